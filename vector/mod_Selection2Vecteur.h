// The cut-out selection's outline turned into one new vector shape: every
// run of connected outline pixels that is long enough becomes one closed
// figure of a single path object.
#ifndef VECTOR_MOD_SELECTION2VECTEUR_H
#define VECTOR_MOD_SELECTION2VECTEUR_H

#include <cstdint>
#include <vector>

namespace mod_Selection2Vecteur {

// Walks the outline picture (ImageSelection, alpha 255) into the figures of
// one new path object, then merges its nodes, builds its path, frame and
// colours. With nothing kept it shows the notice and takes one off
// NombreFormesDetourees (the command adds one after every call).
void ConvertirSelectionEnVecteur();

// The pieces of one conversion, in the order it runs them. PreparerGrille
// reads the outline picture; TracerContour walks from a start pixel whose
// point the caller put in PointsContour and marked, and adds the contour as
// a figure when it is long enough (true).
void PreparerGrille();
bool TracerContour(int32_t x, int32_t y);
// The walk alone, leaving the contour's points in PointsContour.
void ParcourirContour(int32_t x, int32_t y);
// The next unmarked outline neighbour of (x, y) by the walk's preference
// (false and (x, y) when there is none; branche when several qualified).
bool ChercherVoisin(int32_t x, int32_t y, int32_t& sortieX, int32_t& sortieY, bool& branche);
// Some 8-neighbour of (x, y) inside the grid lies within 9 pixels, on both
// axes, of the contour's start (point 0 of PointsContour).
bool ProcheDuDepart(int32_t x, int32_t y);
// Marks of the walks: pixel (x, y) was stepped on or passed by the scan.
bool Marque(int32_t x, int32_t y);
void Marquer(int32_t x, int32_t y);

} // namespace mod_Selection2Vecteur

#endif
