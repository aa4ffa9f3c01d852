/*
 * Turns a few control points into a smooth curve and samples it into a table of whole values.
 * Echantillonner drives the work: it has CalculerDeriveesSpline solve for the second derivatives
 * M, then calls EvaluerSpline at each whole x of each segment. M and H are only right for the
 * points they were computed from, so CalculerDeriveesSpline must run again after any change of X
 * or Y and before EvaluerSpline. Values that are not finite are dropped on the way and do not
 * reach the table.
 */
#include "filters/spline_naturelle.h"

#include "platform/vb_numbers.h"

#include <algorithm>
#include <cmath>

namespace spline_naturelle {

namespace {

// A step whose quotient has no value (points sharing an abscissa) leaves
// its target as it was.
void Garder(float& cible, float valeur) {
    if (std::isfinite(valeur)) cible = valeur;
}

} // namespace

// Allocates n + 1 elements because element 0 is unused; n at 0 or below leaves one element, for
// which Nombre gives 0.
void Spline::Redimensionner(int32_t n) {
    const size_t taille = size_t(std::max(n, 0)) + 1;
    X.resize(taille, 0.0f);
    Y.resize(taille, 0.0f);
    H.resize(taille, 0.0f);
    M.resize(taille, 0.0f);
}

void CalculerTermeSpline(float x, float& terme) { terme = x * x * x - x; }

// Solves the tridiagonal system of the inner points, d being its diagonal and r its right side, by
// forward elimination then back substitution. For (0, 0), (1, 1), (2, 0): d = 4, r = -12, so M[2]
// = -3. Two points give M = 0, a straight line.
void CalculerDeriveesSpline(Spline& s) {
    const int32_t n = s.Nombre();
    if (n < 2) return;
    std::vector<float> d(size_t(n) + 1, 0.0f), r(size_t(n) + 1, 0.0f);
    for (int32_t i = 2; i <= n - 1; ++i) d[size_t(i)] = 2.0f * (s.X[size_t(i + 1)] - s.X[size_t(i - 1)]);
    for (int32_t i = 1; i <= n - 1; ++i) s.H[size_t(i)] = s.X[size_t(i + 1)] - s.X[size_t(i)];
    for (int32_t i = 2; i <= n - 1; ++i) {
        const size_t k = size_t(i);
        Garder(r[k], 6.0f * ((s.Y[k + 1] - s.Y[k]) / s.H[k] - (s.Y[k] - s.Y[k - 1]) / s.H[k - 1]));
    }
    for (int32_t i = 2; i <= n - 2; ++i) {
        const size_t k = size_t(i);
        Garder(r[k + 1], r[k + 1] - r[k] * s.H[k] / d[k]);
        Garder(d[k + 1], d[k + 1] - s.H[k] * s.H[k] / d[k]);
    }
    // Both ends are natural (zero); the back substitution starts from the last.
    s.M[1] = 0.0f;
    s.M[size_t(n)] = 0.0f;
    for (int32_t i = n - 1; i >= 2; --i) {
        const size_t k = size_t(i);
        Garder(s.M[k], (r[k] - s.H[k] * s.M[k + 1]) / d[k]);
    }
}

float EvaluerSpline(const Spline& s, int32_t i, float x) {
    if (i < 1 || i + 1 > s.Nombre()) return 0;
    const size_t k = size_t(i);
    const float h = s.H[k];
    // Two points on one abscissa (a pipette can put them there): the
    // segment has no value, and the table takes 0 rather than a NaN.
    if (h == 0) return 0;
    // At t = 0 and t = 1 both cubic terms vanish, so the curve passes exactly through the control
    // points.
    const float t = (x - s.X[k]) / h;
    float a = 0, b = 0;
    CalculerTermeSpline(t, a);
    CalculerTermeSpline(1.0f - t, b);
    const float y = (1.0f - t) * s.Y[k] + t * s.Y[k + 1] + (a * s.M[k + 1] + b * s.M[k]) * h * h / 6.0f;
    return std::isfinite(y) ? y : 0.0f;
}

void Reinitialiser(Spline& s) {
    s.Redimensionner(2);
    // H and M are not set here; they wait for CalculerDeriveesSpline.
    for (int32_t i = 1; i <= 2; ++i) {
        s.X[size_t(i)] = 256.0f / float(2 - 1) * float(i - 1);
        s.Y[size_t(i)] = 255.0f - s.X[size_t(i)];
    }
}

void Echantillonner(Spline& s, Valeurs& valeurs, int32_t& xMin, int32_t& xMax) {
    xMin = 255;
    xMax = 0;
    CalculerDeriveesSpline(s);
    const int32_t n = s.Nombre();
    for (int32_t i = 1; i <= n - 1; ++i) {
        // Rounded ends can lie just outside the segment: a point at 10.4 with a width of 10 is
        // sampled from x = 10, where t = -0.04.
        const int32_t a = vb::CLng(s.X[size_t(i)]), b = vb::CLng(s.X[size_t(i + 1)]);
        if (b < a) continue;
        for (int32_t x = std::max(a, 0); x <= std::min(b, int32_t(valeurs.size()) - 1); ++x) {
            float y = EvaluerSpline(s, i, float(x));
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            if (y > 255) y = 254;
            if (y < 0) y = 1;
            valeurs[size_t(x)] = vb::CLng(y);
        }
    }
    // If xMax reached 256 the second loop does not run, and entry 256 keeps its own sample.
    for (int32_t x = 0; x <= xMin; ++x) valeurs[size_t(x)] = valeurs[size_t(xMin)];
    for (int32_t x = 255; x >= xMax; --x) valeurs[size_t(x)] = valeurs[size_t(xMax)];
}

} // namespace spline_naturelle
