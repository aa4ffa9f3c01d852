/*
 * Edits the control points of the tone curves: pressing and dragging points, sliding the end
 * markers, and placing points from picked colours. Points are numbered from 1 to Nombre() with x
 * rising, and y runs downwards, so y 255 stands for output 0. Curves 1 to 3 are red, green and
 * blue. The balance functions first reset the curves, then overwrite chosen points, so any old end
 * they need is read before the reset.
 */
#include "filters/modele_courbes.h"

#include "platform/vb_numbers.h"

#include <algorithm>
#include <cmath>

namespace modele_courbes {

namespace {

float& X(Spline& s, int32_t i) { return s.X[size_t(i)]; }
float& Y(Spline& s, int32_t i) { return s.Y[size_t(i)]; }

} // namespace

// Resets every curve, including curve 0, which ResetBalanceGris leaves alone.
void ResetCourbe(Courbes& c) {
    for (Spline& s : c) {
        s.Redimensionner(0);
        spline_naturelle::Reinitialiser(s);
    }
}

void ResetBalanceGris(Courbes& c) {
    for (int32_t k = 1; k <= 3; ++k) {
        Spline& s = c[size_t(k)];
        const int32_t n = s.Nombre();
        // Copied by value before the resizing, then written back as points 1 and 3 around a new
        // middle at 125, 125.
        const float x1 = X(s, 1), y1 = Y(s, 1), xn = X(s, n), yn = Y(s, n);
        s.Redimensionner(0);
        s.Redimensionner(3);
        X(s, 1) = x1, Y(s, 1) = y1;
        X(s, 2) = 125, Y(s, 2) = 125;
        X(s, 3) = xn, Y(s, 3) = yn;
    }
}

float CalculerDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Subtracting as doubles keeps distant integer coordinates from overflowing.
    const double dx = double(x1) - x2, dy = double(y1) - y2;
    return float(std::sqrt(dx * dx + dy * dy));
}

// Compares whole-number positions. When several points are within reach, the lowest index wins,
// not the nearest point.
int32_t ChercherPoint(const Spline& s, int32_t x, int32_t y) {
    for (int32_t i = 1; i <= s.Nombre(); ++i)
        if (CalculerDistance(x, y, vb::CLng(s.X[size_t(i)]), vb::CLng(s.Y[size_t(i)])) < RayonPoint) return i;
    return -1;
}

int32_t Presser(Spline& s, float x, float y, bool& inseree) {
    inseree = false;
    const int32_t k = ChercherPoint(s, vb::CLng(x), vb::CLng(y));
    if (k >= 1) return k;
    const int32_t n = s.Nombre();
    // Two points may not share an x, so a press straight above or below a point takes that point,
    // however far away it is.
    for (int32_t i = 1; i <= n; ++i)
        if (X(s, i) == x) return i;
    if (n >= PointsMax) return -1;
    s.Redimensionner(n + 1);
    // Stays n + 1 when x lies beyond every point. With points at 0, 100 and 255, a press at 150
    // gives j = 3 and 255 moves to place 4.
    int32_t j = n + 1;
    for (int32_t i = 1; i <= n; ++i)
        if (X(s, i) > x) {
            j = i;
            break;
        }
    // Runs from the end down so that no point is overwritten before it has been copied.
    for (int32_t i = n; i >= j; --i) {
        X(s, i + 1) = X(s, i);
        Y(s, i + 1) = Y(s, i);
    }
    X(s, j) = x;
    Y(s, j) = y;
    inseree = true;
    return j;
}

// x and y are judged separately: between neighbours at 50 and 100, a drag to (120, 80) keeps the
// old x but takes y 80. The curve needs at least two points, since an end is compared with its
// neighbour.
void Deplacer(Spline& s, int32_t k, float x, float y) {
    const int32_t n = s.Nombre();
    if (k < 1 || k > n) return;
    if (k == 1) {
        if (x >= 0 && x < X(s, 2)) X(s, 1) = x;
    } else if (k == n) {
        if (X(s, n - 1) < x && x <= 255) X(s, n) = x;
    } else if (X(s, k - 1) < x && x < X(s, k + 1)) {
        X(s, k) = x;
    }
    if (y >= 0 && y <= 255) Y(s, k) = y;
}

float GlisserGauche(float gauche, float dx, float bandeGauche, const Spline& s) {
    // Keeps the marker 10 units short of point 2. With the band at 20 and point 2 at 100, lim is
    // 110, so moving from 105 by 12 stops at 110.
    const float lim = bandeGauche + s.X[2] - 10;
    float l = gauche;
    if (!((gauche <= bandeGauche && dx <= 0) || (gauche >= lim && dx >= 0))) l = gauche + dx;
    if (l < bandeGauche) l = bandeGauche;
    if (l > lim) l = lim;
    return l;
}

float GlisserDroite(float gauche, float dx, float bandeGauche, float bandeLargeur, const Spline& s) {
    const int32_t n = s.Nombre();
    const float lo = bandeGauche + s.X[size_t(n - 1)] + 10, hi = bandeGauche + bandeLargeur - 5;
    float l = gauche;
    if (!((gauche >= hi && dx >= 0) || (gauche <= lo && dx <= 0))) l = gauche + dx;
    if (l > hi) l = hi;
    // Tested last, so the gap of 10 after the last but one point wins when the two limits cross.
    if (l < lo) l = lo;
    return l;
}

float AbscisseGauche(float gauche, float bandeGauche) { return std::clamp(gauche - bandeGauche, 0.0f, 255.0f); }

float AbscisseDroite(float gauche, float bandeGauche) {
    const float v = gauche - bandeGauche;
    if (v < 0) return 0;
    return v > 250 ? 256 : v;
}

void BalanceBlanc(Courbes& c, uint8_t r, uint8_t g, uint8_t b) {
    const std::array<float, 3> v{float(r), float(g), float(b)};
    std::array<float, 3> x1{}, y1{};
    for (size_t k = 0; k < 3; ++k) x1[k] = c[k + 1].X[1], y1[k] = c[k + 1].Y[1];
    ResetCourbe(c);
    for (size_t k = 0; k < 3; ++k) {
        Spline& s = c[k + 1];
        // Extends the line from the old first point to (v, 0) back to x = 0. Above 255, the point
        // slides along that line to y 255 instead: v = 200 with an old point (50, 255) gives 340,
        // hence (50, 255). The division by y1 is safe from zero, as y0 is then 0.
        float y0 = v[k] - x1[k] != 0 ? v[k] * y1[k] / (v[k] - x1[k]) : v[k] * y1[k];
        float x0 = 0;
        if (y0 > 255) {
            x0 = v[k] - (v[k] - x1[k]) * 255 / y1[k];
            y0 = 255;
        }
        X(s, 1) = x0, Y(s, 1) = y0;
        X(s, 2) = v[k], Y(s, 2) = 0;
    }
}

void BalanceNoir(Courbes& c, uint8_t r, uint8_t g, uint8_t b) {
    const std::array<float, 3> v{float(r), float(g), float(b)};
    std::array<float, 3> xn{}, yn{};
    for (size_t k = 0; k < 3; ++k) {
        const Spline& s = c[k + 1];
        xn[k] = s.X[size_t(s.Nombre())], yn[k] = s.Y[size_t(s.Nombre())];
    }
    ResetCourbe(c);
    for (size_t k = 0; k < 3; ++k) {
        Spline& s = c[k + 1];
        // The mirror of BalanceBlanc: the line from (v, 255) through the old last point is
        // followed to x = 255. With v = 50 and (200, 0) it falls to -93.5, so the point becomes
        // (200, 0). When yn is 255, yN is 255 too, so the later division by 255 - yn is not
        // reached.
        float yN = xn[k] - v[k] != 0 ? (yn[k] - 255) * (255 - v[k]) / (xn[k] - v[k]) + 255
                                     : (yn[k] - 255) * (255 - v[k]) + 255;
        float xN = 255;
        if (yN <= 0) {
            xN = xn[k] + (xn[k] - v[k]) * yn[k] / (255 - yn[k]);
            yN = 0;
        }
        X(s, 2) = xN, Y(s, 2) = yN;
        X(s, 1) = v[k], Y(s, 1) = 255;
    }
}

void BalanceGris(Courbes& c, uint8_t r, uint8_t g, uint8_t b) {
    ResetBalanceGris(c);
    // Channels 1 red, 2 green, 3 blue ranked highest, middle, lowest; the
    // order of the tests settles the ties.
    int32_t haut, milieu, bas;
    if (r < g && r < b && b < g) haut = 2, milieu = 3, bas = 1;
    else if (r < g && r < b) haut = 3, milieu = 2, bas = 1;
    else if (r < g) haut = 2, milieu = 1, bas = 3;
    else if (g < b && b < r) haut = 1, milieu = 3, bas = 2;
    else if (g < b) haut = 3, milieu = 1, bas = 2;
    else haut = 1, milieu = 2, bas = 3;
    const std::array<float, 4> v{0, float(r), float(g), float(b)};
    const float d = v[size_t(haut)] - v[size_t(bas)];
    // Centres the spread on 125. For 200, 150, 100, d is 100 and the middle points go to x 175,
    // 125 and 75, all still at y 125. Equal channels leave all three at 125.
    const float m = 125 - d / 2;
    X(c[size_t(bas)], 2) = m;
    X(c[size_t(haut)], 2) = 125 + d / 2;
    X(c[size_t(milieu)], 2) = m + (v[size_t(milieu)] - v[size_t(bas)]);
}

void BalanceCouleur(Courbes& c, std::array<uint8_t, 3> pris, std::array<uint8_t, 3> cible) {
    ResetBalanceGris(c);
    for (size_t k = 0; k < 3; ++k) {
        X(c[k + 1], 2) = float(pris[k]);
        // Flips the target because y runs downwards: taking 100 to 180 puts the point at (100,
        // 75).
        Y(c[k + 1], 2) = 255 - float(cible[k]);
    }
}

} // namespace modele_courbes
