#include "brushes/ellipse_coverage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ellipse_coverage {

namespace {

// Eight sub-rows: an edge pixel's share is at most a sixteenth off, at less
// than half the cost per stamp of sixteen.
constexpr int32_t SousLignes = 8;

// The part of `limite` inside the picture.
QRect Coupe(const QImage& image, const QRect& limite) { return limite.intersected(image.rect()); }

uint32_t* Ligne32(QImage& image, int32_t y) { return reinterpret_cast<uint32_t*>(image.scanLine(y)); }

// The chord of a non-empty ellipse at height y.
inline bool CordeEn(const Ellipse& e, double y, double& x0, double& x1) {
    const double dy = y - e.centre.y();
    const double carre = e.carre * dy * dy + e.inverse;
    if (!(carre >= 0)) return false;
    const double demi = std::sqrt(carre), milieu = e.centre.x() + e.pente * dy;
    x0 = milieu - demi;
    x1 = milieu + demi;
    return true;
}

// The square roots of a row's sub-row values (0 for a negative one), two at
// a time where the processor can.
inline void Racines(const double (&v)[SousLignes], double (&r)[SousLignes]) {
#if defined(__SSE2__)
    for (int32_t s = 0; s < SousLignes; s += 2)
        _mm_storeu_pd(r + s, _mm_sqrt_pd(_mm_max_pd(_mm_loadu_pd(v + s), _mm_setzero_pd())));
#else
    for (int32_t s = 0; s < SousLignes; ++s) r[s] = std::sqrt(std::max(v[s], 0.0));
#endif
}

// The copies k (whole numbers) of a sweep whose chords on one row form a
// chain, each overlapping the next, and the chain's outer ends; empty when
// debut > fin.
struct Bloc {
    double debut = 1, fin = 0, gauche = 0, droite = 0;
};

// On a row at dy0 from the first copy's centre, copy k's chord is centred on
// m0 + k δ and has the half length h(k) = sqrt(carre v² + inverse) with
// v = dy0 - k pas.y: the centres move evenly and h is concave in k. Where
// h(k) >= |δ| / 2 a copy overlaps the next, so those copies, a run of k, lay
// one interval from the least left end to the greatest right end. The left
// end m0 + k δ - h(k) is convex in k and the right end concave, so each
// extreme is found from where its slope vanishes and a walk to the best
// whole k, instead of from every copy.
Bloc BlocJoint(const Ellipse& e, double dy0, QPointF pas, double kMin, double kMax) {
    Bloc bloc;
    const double delta = pas.x() - e.pente * pas.y();
    const double u2 = (e.inverse - delta * delta / 4) / -e.carre * (1 - 1e-12);
    if (!(u2 >= 0)) return bloc;
    const double u = std::sqrt(u2);
    double debut = kMin, fin = kMax;
    if (pas.y() != 0) {
        const double t0 = (dy0 - u) / pas.y(), t1 = (dy0 + u) / pas.y();
        debut = std::max(kMin, std::ceil(std::min(t0, t1)));
        fin = std::min(kMax, std::floor(std::max(t0, t1)));
    } else if (std::abs(dy0) > u) {
        return bloc;
    }
    if (debut > fin) return bloc;
    const double milieu0 = e.centre.x() + e.pente * dy0;
    const auto demi = [&](double k) {
        const double v = dy0 - k * pas.y();
        return std::sqrt(std::max(0.0, e.carre * v * v + e.inverse));
    };
    // cote -1: the least left end; +1: the greatest right end. Both are the
    // greatest of cote × end, a concave function of k.
    const auto extreme = [&](double cote) {
        const auto bout = [&](double k) { return cote * (milieu0 + k * delta) + demi(k); };
        double k = delta * cote >= 0 ? fin : debut;
        if (pas.y() != 0) {
            // Where the slope of bout vanishes: carre v / h(v) = cote δ / pas.y.
            const double t = cote * delta / pas.y();
            const double v = -std::copysign(std::sqrt(t * t * e.inverse / (e.carre * (e.carre - t * t))), t);
            k = std::clamp(std::round((dy0 - v) / pas.y()), debut, fin);
        }
        double meilleur = bout(k);
        for (const double sens : {-1.0, 1.0})
            while (k + sens >= debut && k + sens <= fin && bout(k + sens) > meilleur) {
                k += sens;
                meilleur = bout(k);
            }
        return cote * meilleur;
    };
    bloc.debut = debut;
    bloc.fin = fin;
    bloc.gauche = extreme(-1);
    bloc.droite = extreme(1);
    return bloc;
}

// v × (255 - c) / 255, rounded, for one colour byte.
inline uint32_t Attenuer(uint32_t v, uint32_t reste) {
    const uint32_t t = v * reste + 128;
    return (t + (t >> 8)) >> 8;
}

} // namespace

Ellipse Inscrite(const QRectF& boite, const QTransform& m) {
    Ellipse e;
    const double rx = boite.width() / 2, ry = boite.height() / 2;
    if (!(rx > 0) || !(ry > 0)) return e;
    // M = linear part of m × diag(rx, ry); the ellipse is C + M u, |u| <= 1,
    // so its form is (M Mᵀ)⁻¹.
    const double m11 = m.m11() * rx, m12 = m.m21() * ry, m21 = m.m12() * rx, m22 = m.m22() * ry;
    const double p = m11 * m11 + m12 * m12, q = m11 * m21 + m12 * m22, r = m21 * m21 + m22 * m22;
    const double det = p * r - q * q;
    if (!(det > 1e-18 * (p * r)) || !(p > 0) || !(r > 0)) return e;
    const double a = r / det, b = -q / det, c = p / det;
    e.centre = m.map(boite.center());
    e.demiLargeur = std::sqrt(p);
    e.demiHauteur = std::sqrt(r);
    // a x² + 2b dy x + c dy² = 1 gives x = (-b dy ± sqrt((b² - ac) dy² + a)) / a.
    e.pente = -b / a;
    e.carre = (b * b - a * c) / (a * a);
    e.inverse = 1 / a;
    e.vide = false;
    return e;
}

bool Corde(const Ellipse& e, double y, double& x0, double& x1) { return !e.vide && CordeEn(e, y, x0, x1); }

QRect Pixels(const Ellipse& e, const QRect& limite) {
    if (e.vide) return QRect();
    const double gauche = std::floor(e.centre.x() - e.demiLargeur), droite = std::ceil(e.centre.x() + e.demiLargeur);
    const double haut = std::floor(e.centre.y() - e.demiHauteur), bas = std::ceil(e.centre.y() + e.demiHauteur);
    // Cut in doubles first: a stamp thrown far away must not overflow.
    const double l = std::max(gauche, double(limite.left())), r = std::min(droite - 1, double(limite.right()));
    const double t = std::max(haut, double(limite.top())), b = std::min(bas - 1, double(limite.bottom()));
    if (l > r || t > b) return QRect();
    return QRect(QPoint(int32_t(l), int32_t(t)), QPoint(int32_t(r), int32_t(b)));
}

namespace {

// Calls f(y, x0, couverture, n, pleinDebut, pleinFin) for each pixel row of
// the ellipse inside `limite`, as Couverture does; the pixels [pleinDebut,
// pleinFin) of the row are wholly inside (255).
template <typename F>
void ParLigne(const Ellipse& e, const QRect& limite, F&& f) {
    const QRect zone = Pixels(e, limite);
    if (zone.isEmpty()) return;
    const int32_t n = zone.width();
    const double debut = zone.left(), fin = double(zone.right()) + 1;
    std::vector<uint8_t> couverture(size_t(n), 0);
    for (int32_t y = zone.top(); y <= zone.bottom(); ++y) {
        // The sub-rows' chords, their square roots taken together.
        double dys[SousLignes], carres[SousLignes], demis[SousLignes];
        for (int32_t s = 0; s < SousLignes; ++s) {
            dys[s] = y + (s + 0.5) * (1.0 / SousLignes) - e.centre.y();
            carres[s] = e.carre * dys[s] * dys[s] + e.inverse;
        }
        Racines(carres, demis);
        // Each sub-row's chord in the zone's columns; one that misses the
        // row or the zone is [0, 0], which adds nothing to any pixel.
        double gauches[SousLignes], droites[SousLignes];
        int32_t m = 0;
        double minG = n, maxG = 0, minD = n, maxD = 0;
        for (int32_t s = 0; s < SousLignes; ++s) {
            const double milieu = e.centre.x() + e.pente * dys[s];
            double x0 = std::max(milieu - demis[s], debut) - debut;
            double x1 = std::min(milieu + demis[s], fin) - debut;
            if (!(carres[s] >= 0) || !(x1 > x0)) {
                x0 = x1 = 0;
            } else {
                ++m;
                minG = std::min(minG, x0);
                maxG = std::max(maxG, x0);
                minD = std::min(minD, x1);
                maxD = std::max(maxD, x1);
            }
            gauches[s] = x0;
            droites[s] = x1;
        }
        if (m == 0) continue;
        const auto lo = int32_t(minG), hi = std::min(n, int32_t(std::ceil(maxD)));
        // Pixels every sub-row crosses whole are full; only the two edges
        // need their shares summed, each sub-row adding what of [i, i + 1]
        // its chord holds.
        int32_t pleinDebut = hi, pleinFin = hi;
        if (m == SousLignes && std::ceil(maxG) < std::floor(minD)) {
            pleinDebut = int32_t(std::ceil(maxG));
            pleinFin = int32_t(std::floor(minD));
        }
        const auto part = [&](int32_t i) {
            // Four sums side by side: one chain of additions would wait on
            // each in turn.
            double sommes[4] = {0, 0, 0, 0};
            for (int32_t k = 0; k < SousLignes; ++k)
                sommes[k % 4] += std::max(0.0, std::min(droites[k], i + 1.0) - std::max(gauches[k], double(i)));
            const double somme = (sommes[0] + sommes[1]) + (sommes[2] + sommes[3]);
            return uint8_t(std::min(255.0, somme * (255.0 / SousLignes) + 0.5));
        };
        for (int32_t i = lo; i < pleinDebut; ++i) couverture[size_t(i)] = part(i);
        std::fill(couverture.begin() + pleinDebut, couverture.begin() + pleinFin, uint8_t(255));
        for (int32_t i = pleinFin; i < hi; ++i) couverture[size_t(i)] = part(i);
        f(y, zone.left() + lo, couverture.data() + lo, hi - lo, pleinDebut - lo, pleinFin - lo);
    }
}

} // namespace

void Couverture(const Ellipse& e, const QRect& limite, const Ligne& ligne) {
    ParLigne(e, limite, [&](int32_t y, int32_t x0, const uint8_t* couverture, int32_t n, int32_t, int32_t) {
        ligne(y, x0, couverture, n);
    });
}

void Assombrir(QImage& image, const Ellipse& e, const QRect& limite) {
    if (image.depth() != 32 || image.isNull()) return;
    // One detach for the whole stamp, not one per row.
    uchar* const pixels = image.bits();
    const qsizetype ligne = image.bytesPerLine();
    ParLigne(e, Coupe(image, limite),
             [&](int32_t y, int32_t x0, const uint8_t* couverture, int32_t n, int32_t pleinDebut, int32_t pleinFin) {
                 uint32_t* pixel = reinterpret_cast<uint32_t*>(pixels + y * ligne) + x0;
                 const auto bord = [&](int32_t de, int32_t a) {
                     for (int32_t i = de; i < a; ++i) {
                         const uint32_t reste = 255u - couverture[i], v = pixel[i];
                         pixel[i] = (v & 0xFF000000u) | (Attenuer((v >> 16) & 255, reste) << 16) |
                                    (Attenuer((v >> 8) & 255, reste) << 8) | Attenuer(v & 255, reste);
                     }
                 };
                 bord(0, pleinDebut);
                 for (int32_t i = pleinDebut; i < pleinFin; ++i) pixel[i] &= 0xFF000000u;
                 bord(pleinFin, n);
             });
}

void RemplirBalayage(QImage& image, const Ellipse& e, QPointF pas, int32_t n, uint32_t valeur) {
    if (e.vide || image.depth() != 32 || image.isNull() || n < 0) return;
    const int32_t w = image.width(), h = image.height();
    const double cy = e.centre.y(), hh = e.demiHauteur;
    const double yMin = std::min(cy, cy + n * pas.y()) - hh, yMax = std::max(cy, cy + n * pas.y()) + hh;
    // Rows whose centres the copies reach.
    const double premiere = std::max(0.0, std::ceil(yMin - 0.5)), derniere = std::min(h - 1.0, std::floor(yMax - 0.5));
    for (double ly = premiere; ly <= derniere; ++ly) {
        const auto y = int32_t(ly);
        const double yc = ly + 0.5;
        // The copies whose height holds the row: k × pas.y within hh of yc - cy.
        double kMin = 0, kMax = n;
        if (pas.y() != 0) {
            const double t0 = (yc - cy - hh) / pas.y(), t1 = (yc - cy + hh) / pas.y();
            kMin = std::max(0.0, std::ceil(std::min(t0, t1)));
            kMax = std::min(double(n), std::floor(std::max(t0, t1)));
        }
        uint32_t* ligne = Ligne32(image, y);
        // Runs of pixels, joined while the copies' runs touch, laid once each.
        double a = 0, b = -1;
        const auto poser = [&] {
            if (b >= a) std::fill(ligne + int32_t(a), ligne + int32_t(b) + 1, valeur);
        };
        const auto ajouter = [&](double x0, double x1) {
            const double g = std::max(0.0, std::ceil(x0 - 0.5)), d = std::min(w - 1.0, std::floor(x1 - 0.5));
            if (g > d) return;
            if (b >= a && g <= b + 1 && d >= a - 1) {
                a = std::min(a, g);
                b = std::max(b, d);
                return;
            }
            poser();
            a = g;
            b = d;
        };
        const auto corde = [&](double k, double& x0, double& x1) {
            if (!CordeEn(e, yc - k * pas.y(), x0, x1)) return false;
            x0 += k * pas.x();
            x1 += k * pas.x();
            return true;
        };
        const auto uneParUne = [&](double premier, double dernier) {
            for (double k = premier; k <= dernier; ++k)
                if (double x0 = 0, x1 = 0; corde(k, x0, x1)) ajouter(x0, x1);
        };
        const Bloc bloc = BlocJoint(e, yc - cy, pas, kMin, kMax);
        if (bloc.debut > bloc.fin) {
            uneParUne(kMin, kMax);
        } else {
            uneParUne(kMin, bloc.debut - 1);
            ajouter(bloc.gauche, bloc.droite);
            uneParUne(bloc.fin + 1, kMax);
        }
        poser();
    }
}

} // namespace ellipse_coverage
