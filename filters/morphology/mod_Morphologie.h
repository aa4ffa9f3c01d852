// The morphology and edge operations on the working picture of a pixel edit,
// the distance filter of the morphology family and the freehand tool's snap
// onto bright pixels. Every operation runs on the user-interface thread to
// its end: it copies the picture into mod_Declaration::data (and the copy
// buffer DataCopie), computes there, writes the result back and draws it on
// the canvas. The workbench operations are cumulative and take no undo
// snapshot: the workbench's Reset goes back to the untouched picture.
#ifndef FILTERS_MORPHOLOGY_MOD_MORPHOLOGIE_H
#define FILTERS_MORPHOLOGY_MOD_MORPHOLOGIE_H

#include "filters/morphology/noyaux_morphologie.h"

#include <vector>

namespace mod_Morphologie {

using noyaux_morphologie::CandidatHysteresis;

// The candidates of the last hysteresis run, in raster order.
inline std::vector<CandidatHysteresis> Candidats;

// Alpha dilation and erosion by a cross, a square (8) and a diamond (2).
void Dilatation();
void Erosion();
void Dilatation8();
void Erosion8();
void Dilatation2();
void Erosion2();
// Grey conversion and grey-level morphology of the blue byte.
void Gris();
void DilatationNDG();
void ErosionNDG();
void GM();
// Edge detectors.
void Prewitt();
void Sobel();
void Epure();
void SobelDirection();
// The two-threshold edge map, thresholds and mode from the workbench's
// settings (the thresholds clamped into 0 to 255).
void Hysteresis();
// Regional minima of the blue byte.
void MinLocaux();
// Outline of the opaque regions, binary dilation of the blue byte, level
// marking under the pointer, contrast and negative.
void R2C();
void DilatationNB();
void UnNiveau();
void Contraste();
void Inverser();

// The distance filter (family 6, selector 5): the distance map of the
// working picture, its preview and the end of the filter job, with the
// picture undo snapshot armed.
void Distance();

// Moves the freehand pointer (canvas pixels) onto the brightest nearby pixel
// of mod_Declaration::data. False, with the outputs untouched, while
// mod_Declaration::Occupe is set.
bool AimanterPoint(float X, float Y, float& XSortie, float& YSortie);

// The working picture drawn over the blank ground into the current object's
// frame, then presented (nothing without a current object).
void ApercuDansCadre();

} // namespace mod_Morphologie

#endif
