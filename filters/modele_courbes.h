// What the curves dialog computes, apart from its window: the four channel
// curves (0 all three components or L*, 1 red or a*, 2 green or b*, 3 blue),
// the mouse edits of the current one, the range handles under the input
// strip and the pipettes. Box units: x the input level 0 to 255, y from 0 at
// the top (output 255) to 255 at the bottom (output 0).
#ifndef FILTERS_MODELE_COURBES_H
#define FILTERS_MODELE_COURBES_H

#include "filters/spline_naturelle.h"

#include <array>
#include <cstdint>

namespace modele_courbes {

using spline_naturelle::Spline;
using Courbes = std::array<Spline, 4>;

constexpr int32_t PointsMax = 32;
constexpr float RayonPoint = 10;

// Every channel back to the identity line (0, 255) to (256, -1).
void ResetCourbe(Courbes& c);
// Red, green and blue get three points: their first, (125, 125), their last.
void ResetBalanceGris(Courbes& c);

// The first point (lowest index) strictly within 10 of the rounded pointer,
// else -1.
int32_t ChercherPoint(const Spline& s, int32_t x, int32_t y);
float CalculerDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A press in the box: the point hit, else the point on the pointer's exact
// abscissa, else a new point inserted in abscissa order (not beyond 32);
// the index taken or -1. inseree tells whether a point was added.
int32_t Presser(Spline& s, float x, float y, bool& inseree);
// A drag of point k to (x, y): the abscissa only between its neighbours
// (the first within [0, X(2)), the last within (X(n - 1), 255]), the
// ordinate only within 0 to 255, each test on its own.
void Deplacer(Spline& s, int32_t k, float x, float y);

// The range handles, positions in strip units from the strip's left edge
// bandeGauche. A drag by dx pixels from the handle's position gauche: the
// new position, held at least 10 from the neighbouring point (the left
// handle at or right of the strip's edge, the right one at most
// bandeLargeur - 5 right of it); and the abscissa the handle gives.
float GlisserGauche(float gauche, float dx, float bandeGauche, const Spline& s);
float GlisserDroite(float gauche, float dx, float bandeGauche, float bandeLargeur, const Spline& s);
float AbscisseGauche(float gauche, float bandeGauche);
// Above 250 the right handle gives 256 (the identity's end).
float AbscisseDroite(float gauche, float bandeGauche);

// The pipettes (picked components 0 to 255). White and black: straight red,
// green and blue curves through the picked level at the top (white) or the
// bottom (black) of the box and the old first (white) or last (black)
// point, the overall curve reset. Grey: the three-point curves with the
// middle abscissas spread around 125 as the components are. Colour: the
// middle points map the picked levels onto the target's.
void BalanceBlanc(Courbes& c, uint8_t r, uint8_t g, uint8_t b);
void BalanceNoir(Courbes& c, uint8_t r, uint8_t g, uint8_t b);
void BalanceGris(Courbes& c, uint8_t r, uint8_t g, uint8_t b);
void BalanceCouleur(Courbes& c, std::array<uint8_t, 3> pris, std::array<uint8_t, 3> cible);

} // namespace modele_courbes

#endif
