#include "brushes/ellipse_coverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace ellipse_coverage {

namespace {

constexpr int32_t SousLignes = 16;

// Pixel columns [debut, fin) and rows of `limite` inside the picture.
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

void Couverture(const Ellipse& e, const QRect& limite, const Ligne& ligne) {
    const QRect zone = Pixels(e, limite);
    if (zone.isEmpty()) return;
    const int32_t n = zone.width();
    const double debut = zone.left(), fin = double(zone.right()) + 1;
    // Per pixel: the partial lengths at the sub-rows' ends, and the steps of
    // the count of sub-rows crossing it whole (summed along the row).
    std::vector<double> partiel(size_t(n) + 1, 0.0);
    std::vector<int32_t> entiers(size_t(n) + 1, 0);
    std::vector<uint8_t> couverture(size_t(n), 0);
    for (int32_t y = zone.top(); y <= zone.bottom(); ++y) {
        double gauches[SousLignes], droites[SousLignes];
        int32_t m = 0;
        for (int32_t s = 0; s < SousLignes; ++s) {
            double x0 = 0, x1 = 0;
            if (!CordeEn(e, y + (s + 0.5) * (1.0 / SousLignes), x0, x1)) continue;
            x0 = std::max(x0, debut) - debut;
            x1 = std::min(x1, fin) - debut;
            if (!(x1 > x0)) continue;
            gauches[m] = x0;
            droites[m++] = x1;
        }
        if (m == 0) continue;
        const double minG = *std::min_element(gauches, gauches + m), maxG = *std::max_element(gauches, gauches + m);
        const double minD = *std::min_element(droites, droites + m), maxD = *std::max_element(droites, droites + m);
        const auto lo = int32_t(minG), hi = std::min(n, int32_t(std::ceil(maxD)));
        // Pixels every sub-row crosses whole are full; only the two edges
        // need their shares summed.
        int32_t pleinDebut = hi, pleinFin = hi;
        if (m == SousLignes && std::ceil(maxG) < std::floor(minD)) {
            pleinDebut = int32_t(std::ceil(maxG));
            pleinFin = int32_t(std::floor(minD));
        }
        std::fill(partiel.begin() + lo, partiel.begin() + hi + 1, 0.0);
        std::fill(entiers.begin() + lo, entiers.begin() + hi + 1, 0);
        for (int32_t k = 0; k < m; ++k) {
            const double x0 = gauches[k], x1 = droites[k];
            const auto i0 = int32_t(x0), i1 = int32_t(x1);
            if (i0 == i1) {
                partiel[size_t(i0)] += x1 - x0;
                continue;
            }
            partiel[size_t(i0)] += i0 + 1 - x0;
            partiel[size_t(i1)] += x1 - i1;
            ++entiers[size_t(i0) + 1];
            --entiers[size_t(i1)];
        }
        const auto bord = [&](int32_t de, int32_t a, int32_t plein) {
            for (int32_t i = de; i < a; ++i) {
                plein += entiers[size_t(i)];
                const double part = (partiel[size_t(i)] + plein) * (255.0 / SousLignes) + 0.5;
                couverture[size_t(i)] = uint8_t(std::min(255.0, part));
            }
        };
        bord(lo, pleinDebut, 0);
        if (pleinFin > pleinDebut) {
            std::fill(couverture.begin() + pleinDebut, couverture.begin() + pleinFin, uint8_t(255));
            bord(pleinFin, hi, std::accumulate(entiers.begin() + lo, entiers.begin() + pleinFin, 0));
        }
        ligne(y, zone.left() + lo, couverture.data() + lo, hi - lo);
    }
}

void Assombrir(QImage& image, const Ellipse& e, const QRect& limite) {
    if (image.depth() != 32) return;
    Couverture(e, Coupe(image, limite), [&](int32_t y, int32_t x0, const uint8_t* couverture, int32_t n) {
        uint32_t* pixel = Ligne32(image, y) + x0;
        for (int32_t i = 0; i < n; ++i) {
            const uint32_t reste = 255u - couverture[i], v = pixel[i];
            if (reste == 0) {
                pixel[i] = v & 0xFF000000u;
                continue;
            }
            pixel[i] = (v & 0xFF000000u) | (Attenuer((v >> 16) & 255, reste) << 16) |
                       (Attenuer((v >> 8) & 255, reste) << 8) | Attenuer(v & 255, reste);
        }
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
        const auto uneParUne = [&](double de, double a) {
            for (double k = de; k <= a; ++k)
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
