// Cut-out selections of the working picture (picture editing, sub-mode 6):
// a per-cell mask over the reduced grid (LargeurApercu x HauteurApercu), built
// by colour or with an oval brush, shown as a one-cell outline, and the
// commands that shrink, grow, invert, clear it or turn it into transparency,
// a selection path or a vector shape.
#ifndef VECTOR_MOD_DETOURAGESELECTION_H
#define VECTOR_MOD_DETOURAGESELECTION_H

#include <QPointF>
#include <cstdint>
#include <vector>

namespace mod_DetourageSelection {

// The grid: its size, and the canvas point (canvas pixels) in grid cells.
int32_t LargeurGrille();
int32_t HauteurGrille();
QPointF VersGrille(float sourisX, float sourisY);

// Drawing: the working picture over the cached view, made the new cached
// view; a capture of the whole redrawn canvas into mImagePartielle; the
// overlay (outline, shapes made from selections), avecImage also drawing the
// working picture.
void RafraichirCalque();
void CapturerCanevas();
void DessinerSelection(bool avecImage);
// The outline re-traced over the whole grid in the current colour, then its
// picture rebuilt; the picture alone rebuilt from DataBorder.
void RecalculerContourSelection();
void CreerImageContour();
// Empties the selection (a new all-zero mask, no outline, pointer parked).
void EffacerSelection();
// Frees the outline picture and erases DataBorder and tabDone.
void LibererMasque();
// Frees the mask bitmap and its painter.
void LibererCalqueMasque();

// Colour tools: one selection at the pointer and the outline update; the
// selection itself; the growth of the colour click by two cells.
void SelectionnerParCouleur();
void RemplirMasqueParCouleur();
void EtendreSelection(std::vector<uint8_t>& masque, int32_t x0, int32_t x1, int32_t y0, int32_t y1);
// Smooths sImage in place, the copy the colour tools compare by default.
void LisserImageSource();

// Selection brush: one segment from the previous pointer position to the
// current one.
void TracerPinceauSelection();

// One 3 x 3 erosion or dilation of the first bytes of a grid-sized array,
// from the cells x0 <= x < x1, y0 <= y < y1 (one cell inside the grid).
void EroderMasque(std::vector<uint8_t>& masque, int32_t x0, int32_t x1, int32_t y0, int32_t y1);
void DilaterMasque(std::vector<uint8_t>& masque, int32_t x0, int32_t x1, int32_t y0, int32_t y1);

// Commands 3420, 3421, 3461, 3434, 3460 and 3433.
void ReduireSelection();
void AgrandirSelection();
void InverserSelection();
void SelectionVersTransparence();
void SelectionVersChemin();
void SelectionVersVecteur();

} // namespace mod_DetourageSelection

#endif
