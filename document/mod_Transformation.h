// Matrices applied to the drawing objects: one operation pushes a matrix into
// every piece of geometry an object record holds; in picture-editing mode the
// matrix goes to what the raster sub-mode edits instead. On top of it, the
// fixed transformations of the selection (mirrors, quarter turns, halving,
// doubling, steps, key moves and turns), their picture-mode twins, and the
// size, position and rotation typed in the position panel.
#ifndef DOCUMENT_MOD_TRANSFORMATION_H
#define DOCUMENT_MOD_TRANSFORMATION_H

#include "platform/vb_numbers.h"

#include <cstdint>

class QTransform;

namespace mod_Transformation {

// A frame in document pixels, as four Singles.
struct RectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const RectF&) const = default;
};

// Applies `matrice` (which stays the caller's) to object `index`: nodes and
// their handle regions, gradient handles, hit region, texture, matrices,
// frame corners, shadow, text and cells, as the transformation options say,
// then rebuilds the outline. Regions are moved, not rebuilt; nothing is
// redrawn. A locked object, or a tool mode that transforms nothing, is left alone.
void TransformerObjet(int16_t index, const QTransform& matrice, vb::Bool16 redistribuerTexte);
// The same without lock, mode or option tests, for moving a text frame:
// contour geometry, outline, text part, shadow.
void TransformerObjetSimple(int16_t index, const QTransform& matrice, vb::Bool16 redistribuerTexte);
// The text part: the glyphs follow the matrix whole, or the text is laid out
// again in the moved outline.
void TransformerTexte(int16_t index, const QTransform& matrice, vb::Bool16 redistribuerTexte);
// The cells of a table and its object matrix (contour option only).
void TransformerCellules(int16_t index, const QTransform& matrice);
// Picture-editing mode: hands the matrix to what the sub-mode edits.
void TransformerSelectionImage(const QTransform& matrice);
// Appends the matrix to every active shape of the matrix selection's group shown.
void TransformerSelectionsMatricielles(const QTransform& matrice);

// The frame enclosing the selected (or current), unlocked objects 1 to
// `nombre`: closed ones by their outline, open ones by their hit region.
// Sides of exactly 0 count as 1.
RectF CalculerCadreSelection(int32_t nombre);

// Fixed transformations of the selection (ribbon commands and keys).
void InverserHorizontalement();
void InverserVerticalement();
void Tourner90();
void ReduireMoitie();
void AgrandirDouble();
void AgrandirPas();
void ReduirePas();
void DeplacerSelection(float dx, float dy);
// Angle in radians, clockwise on screen.
void TournerSelection(float angle);

// Picture mode: the frame of the active shapes, and their scaling and turn about it.
RectF CalculerCadreSelectionImage();
void RedimensionnerSelectionImage(float facteur);
void TournerSelectionImage(float angle);

// Position panel: values in the page unit (sizes and positions), the angle in
// degrees and the pivot in document pixels.
void AppliquerTailleLTWH(float largeur, float hauteur);
void AppliquerPositionLTWH(float x, float y);
void AppliquerRotationLTWH(float angle, float cx, float cy);

} // namespace mod_Transformation

#endif
