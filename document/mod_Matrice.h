// Small builders of transformation matrices: rotations about a point or a
// frame centre, a scale that keeps one anchor of a frame fixed, and the
// product of two 5 x 5 colour matrices. Matrices belong to the caller; each
// operation adds to what the matrix already holds.
#ifndef DOCUMENT_MOD_MATRICE_H
#define DOCUMENT_MOD_MATRICE_H

#include <QTransform>
#include <array>
#include <cstdint>
#include <optional>

struct ObjetDessin;

namespace mod_Matrice {

using MatriceCouleur = std::array<std::array<float, 5>, 5>;

// Appends a rotation by the angle (radians, clockwise on screen) that keeps
// the point (x, y) in its place.
void TournerMatricePoint(QTransform& matrice, float angle, float x, float y);
// Prepends a rotation by the angle (radians), then appends the translation of
// a rotation about the centre of the frame (x, y, largeur, hauteur).
void TournerMatriceCadre(QTransform& matrice, float angle, float x, float y, float largeur, float hauteur);
// Appends a rotation by the angle (degrees) about (x, y), as three steps.
void TournerMatricePointDegres(QTransform& matrice, float angle, float x, float y);
// Appends the scale (sx, sy), then the translation that keeps the anchor of
// the frame fixed: 0 top-left, 1 top-right, 3 bottom-right, 4 bottom-left,
// 5 top edge, 6 right edge, 7 bottom edge, 8 left edge; any other code
// scales about the origin.
void RedimensionnerMatriceAncre(QTransform& matrice, int32_t ancre, float x, float y, float largeur, float hauteur,
                                float sx, float sy);
// The transform that lays an object's shadow over its outline: a drop shadow
// (kind 1) grown by its size about the frame's centre and moved to its centre
// point; a cast shadow (kind 2) flattened onto the frame's bottom edge and
// sheared towards its centre point; identity for other kinds. None for a flat
// frame: no growth can be computed, and no shadow is drawn.
std::optional<QTransform> MatriceOmbre(const ObjetDessin& objet);
// c = a x b, summed as Singles. c must be another array than a and b.
void MultiplierMatrices5x5(const MatriceCouleur& a, const MatriceCouleur& b, MatriceCouleur& c);

} // namespace mod_Matrice

#endif
