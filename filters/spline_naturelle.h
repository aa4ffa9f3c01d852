// The natural cubic spline of the curve editors (the transparency profile
// dialog, the curves dialog): control points in a 256 x 256 box, y from 0 at
// the top, sampled at every whole x into a table of 258 values. Computed in
// single precision, as the stored profiles were made.
#ifndef FILTERS_SPLINE_NATURELLE_H
#define FILTERS_SPLINE_NATURELLE_H

#include <array>
#include <cstdint>
#include <vector>

namespace spline_naturelle {

// Control points, index 1 to n (element 0 unused): x strictly increasing.
// H (segment widths) and M (second derivatives) follow the points.
struct Spline {
    std::vector<float> X{0.0f}, Y{0.0f}, H{0.0f}, M{0.0f};
    int32_t Nombre() const { return int32_t(X.size()) - 1; }
    // The four arrays resized together to 1 to n, keeping their contents.
    void Redimensionner(int32_t n);
};

using Valeurs = std::array<int32_t, 258>;

// x^3 - x.
void CalculerTermeSpline(float x, float& terme);
// Fills H and M for the current points.
void CalculerDeriveesSpline(Spline& s);
// The spline's y at x within segment i (1 to n - 1).
float EvaluerSpline(const Spline& s, int32_t i, float x);
// The two points (0, 255) and (256, -1): the identity profile.
void Reinitialiser(Spline& s);
// The curve at every whole x of the points' span (y above 255 becomes 254,
// below 0 becomes 1; a shared x takes the later segment's value), flat from
// 0 to xMin and from xMax to 255.
void Echantillonner(Spline& s, Valeurs& valeurs, int32_t& xMin, int32_t& xMax);

} // namespace spline_naturelle

#endif
