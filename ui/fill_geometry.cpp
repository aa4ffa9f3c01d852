/*
 * Turns the stored gradient handles into what a brush needs: a line or a shape, and the colour
 * stops along it. For linear kinds, CalculerLigne yields q, which the line stop lists take to end
 * the colours at P1. For path kinds, FormeGradient yields the outline, the focus and the ratio k,
 * which ArretsChemin takes to squeeze the colours towards the centre. The Foyer functions measure
 * the focus in the shape's own axes and pull it back along its ray from p1.
 */
#include "ui/fill_geometry.h"

#include "core/mGDIPlus.h"
#include "document/mod_Matrice.h"
#include "platform/gdip_path.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace fill_geometry {

namespace {

QPointF Q(PointF p) { return QPointF(p.X, p.Y); }

// g = f turned by -theta about p1, less p1.
QPointF DansLaForme(QPointF f, QPointF p1, float theta) {
    const double dx = f.x() - p1.x(), dy = f.y() - p1.y();
    // The turn lines the shape's axes up with x and y: with theta a quarter turn, an offset of (0,
    // 10) becomes (10, 0).
    const double c = std::cos(-double(theta)), s = std::sin(-double(theta));
    return QPointF(dx * c - dy * s, dx * s + dy * c);
}

// p1 + r v, v the direction from p1 to f.
QPointF SurLeRayon(QPointF f, QPointF p1, double r) {
    const double dx = f.x() - p1.x(), dy = f.y() - p1.y();
    const double rho = std::hypot(dx, dy);
    // A focus on p1 has no direction, and dividing by rho would fail.
    if (rho == 0) return f;
    return QPointF(p1.x() + r * dx / rho, p1.y() + r * dy / rho);
}

QTransform TourAutour(float theta, QPointF p) {
    QTransform m;
    mod_Matrice::TournerMatricePoint(m, theta, float(p.x()), float(p.y()));
    return m;
}

} // namespace

float Distance(PointF a, PointF b) { return float(std::hypot(double(a.X) - b.X, double(a.Y) - b.Y)); }

float Direction(PointF p1, PointF p0) { return float(std::atan2(double(p0.Y) - p1.Y, double(p0.X) - p1.X)); }

Ligne CalculerLigne(PointF p0, PointF p1, float demiLongueur, bool aligner) {
    const double dx = double(p1.X) - p0.X, dy = double(p1.Y) - p0.Y;
    double phi = mGDIPlus::CalculerAngle(dx, dy);
    if (dy < 0 || (dy == 0 && dx > 0)) phi += Pi;
    float phiF = float(phi);
    if (aligner) {
        // An angle within 1e-6 of Pi is put just below it, while one under 0.001 or within 0.001
        // of a full turn becomes 0: 0.0005 and 6.2828 both give 0.
        if (std::abs(Pi - double(phiF)) < 1e-6) phiF = float(Pi - 1e-6);
        if (phiF < 0.001f) phiF = 0;
        if (2 * Pi - phiF < 0.001) phiF = 0;
    }
    const float ux = float(-std::cos(double(phiF))), uy = float(std::sin(double(phiF)));
    const float L = demiLongueur;
    Ligne l;
    l.phi = phiF;
    const float ax = p0.X - L * ux, ay = p0.Y - L * uy;
    float bx = p0.X + L * ux;
    const float by = p0.Y + L * uy;
    // Keeps the ends of a vertical or very steep line apart in x: 100.2 and 100.9 share a pixel
    // column, so b moves to 101.2.
    if (std::floor(ax) == std::floor(bx)) bx = ax + 1;
    l.a = QPointF(ax, ay);
    l.b = QPointF(bx, by);
    // With L = 200 and the handles 100 apart, q is 300 / 400 = 0.75. L must not be 0, and q passes
    // 1 when p1 lies beyond L.
    l.q = (L + Distance(p0, p1)) / (2 * L);
    return l;
}

std::vector<fill_ramp::Arret> ArretsLigne(const ObjetDessin& o, float q) {
    const auto c = [&](size_t i) { return uint32_t(o.CouleursRemplissage[i]); };
    std::vector<fill_ramp::Arret> arrets{{c(0), 0}, {c(0), 0.5f}};
    const int n = std::min<int>(o.NbArrets, 5);
    // Stored positions run from P0 to P1, so they are fitted between 0.5 and q: with q = 0.75,
    // position 0.5 lands at 0.625. The cap of 5 keeps the loop off slot 6, the end colour.
    for (int i = 1; i <= n; ++i) arrets.push_back({c(size_t(i)), 0.5f + o.PositionsRemplissage[size_t(i)] * (q - 0.5f)});
    arrets.push_back({c(6), q});
    arrets.push_back({c(6), 1});
    return arrets;
}

std::vector<fill_ramp::Arret> ArretsChemin(const ObjetDessin& o, float k) {
    const auto c = [&](size_t i) { return uint32_t(o.CouleursRemplissage[i]); };
    std::vector<fill_ramp::Arret> arrets{{c(6), 0}, {c(6), 1 - k}};
    const int n = std::min<int>(o.NbArrets, 5);
    for (int i = 1; i <= n; ++i) {
        // Path stops run from the boundary inwards, so the list is read backwards and each
        // position mirrored: with k = 0.5, position 0.25 lands at 0.875.
        const size_t j = size_t(n - i + 1);
        arrets.push_back({c(j), (1 - k) + k * (1 - o.PositionsRemplissage[j])});
    }
    arrets.push_back({c(0), 1});
    return arrets;
}

std::vector<fill_ramp::Arret> ArretsTransparenceLigne(uint32_t c, float q, bool inverse) {
    const uint32_t t = mGDIPlus::ComposerARGB(0, 255, 255, 255);
    const uint32_t debut = inverse ? t : c, fin = inverse ? c : t;
    return {{debut, 0}, {debut, 0.5f}, {fin, 0.98f * q}, {fin, 1}};
}

std::vector<fill_ramp::Arret> ArretsTransparenceChemin(uint32_t c, bool inverse) {
    const uint32_t t = mGDIPlus::ComposerARGB(0, 255, 255, 255);
    return inverse ? std::vector<fill_ramp::Arret>{{c, 0}, {t, 1}} : std::vector<fill_ramp::Arret>{{t, 0}, {c, 1}};
}

QPointF FoyerCercle(QPointF f, QPointF p1, float r) {
    const float dx = float(f.x() - p1.x()), dy = float(f.y() - p1.y());
    if (dx * dx + dy * dy > r * r) return SurLeRayon(f, p1, r);
    return f;
}

QPointF FoyerEllipse(QPointF f, QPointF p1, float theta, float ea, float eb) {
    const QPointF g = DansLaForme(f, p1, theta);
    const float gx = float(g.x()), gy = float(g.y());
    // The ellipse equation multiplied out, so a zero axis divides nothing in the test. With ea =
    // 4, eb = 2 and g = (8, 0), somme is 256 against 64, and the focus moves to distance 4.
    const float somme = eb * eb * gx * gx + ea * ea * gy * gy;
    if (!(somme > (ea * eb) * (ea * eb))) return f;
    const double rho = std::hypot(g.x(), g.y());
    return SurLeRayon(f, p1, double(ea) * eb * rho / std::sqrt(double(somme)));
}

QPointF FoyerRectangle(QPointF f, QPointF p1, float theta, float sa, float sb, bool finSansCote) {
    const QPointF g = DansLaForme(f, p1, theta);
    const float gx = std::abs(float(g.x())), gy = std::abs(float(g.y()));
    const double rho = std::hypot(g.x(), g.y());
    if (sa == 0 || sb == 0) {
        if (finSansCote && gy == 0 && gx > sa) return SurLeRayon(f, p1, double(sa) * rho / gx);
        return f;
    }
    // Comparing slopes tells which side the ray leaves by; gy == 0 is tested first to avoid the
    // division. With sa = 4 and sb = 2, g = (6, 2) leaves by the end, and (4, 4) by the long side,
    // stopping at (2, 2).
    const bool parLeBout = gy == 0 || gx / gy >= sa / sb;
    if (parLeBout && gx > sa) return SurLeRayon(f, p1, double(sa) * rho / gx);
    if (!parLeBout && gy > sb) return SurLeRayon(f, p1, double(sb) * rho / gy);
    return f;
}

Forme FormeGradient(int32_t genre, const ObjetDessin& o, bool transparence) {
    const auto& points = transparence ? o.CadreTransparence : o.CadreRemplissage;
    const QPointF foyer = Q(transparence ? o.CentreTransparence : o.CentreRemplissage);
    const QPointF p1 = Q(points[1]);
    // Only the distance of points[2] counts: the second axis is drawn square to the first,
    // wherever that handle lies.
    const float a = Distance(points[0], points[1]), b = Distance(points[2], points[1]);
    const float theta = Direction(points[1], points[0]);
    const float m = std::max(o.Largeur, o.Hauteur);
    const float e = transparence ? 1.0f : 2.0f; // how far the shape reaches, in handle distances
    Forme forme;
    forme.centre = foyer;
    switch (genre) {
    case 2: {
        const float r = transparence ? a : m;
        forme.chemin.addEllipse(QRectF(p1.x() - r, p1.y() - r, 2 * r, 2 * r));
        // The fill's circle has radius m, so k shrinks the colours back to the handle: a = 50 and
        // m = 200 give 0.25.
        forme.k = transparence ? 1 : a / m;
        forme.centre = FoyerCercle(foyer, p1, e * a);
        break;
    }
    case 3: {
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(p1.x() - e * a, p1.y() - e * b, 2 * e * a, 2 * e * b));
        forme.chemin = TourAutour(theta, p1).map(ellipse);
        forme.k = transparence ? 1 : (a + b) / (o.Largeur + o.Hauteur);
        // The fill's focus is held at 1.8 handle distances, inside the ellipse drawn at 2.
        const float f = transparence ? 1.0f : 1.8f;
        forme.centre = FoyerEllipse(foyer, p1, theta, f * a, f * b);
        break;
    }
    case 4: {
        QPainterPath rectangle;
        rectangle.addRect(QRectF(p1.x() - e * a, p1.y() - e * b, 2 * e * a, 2 * e * b));
        forme.chemin = TourAutour(theta, p1).map(rectangle);
        forme.k = transparence ? 1 : (a + b) / m;
        forme.centre = FoyerRectangle(foyer, p1, theta, e * a, e * b, transparence);
        break;
    }
    case 5: {
        if (o.Chemin && o.Largeur != 0 && o.Hauteur != 0) {
            // The frame is scaled to 4a by 4b, for fill and transparency alike. Qt applies the
            // left matrix first: centre to the origin, scale, move to p1, then turn.
            const float sx = 4 * a / o.Largeur, sy = 4 * b / o.Hauteur;
            const QPointF centreCadre(o.Gauche + o.Largeur / 2, o.Haut + o.Hauteur / 2);
            QTransform t = QTransform::fromScale(sx, sy);
            t = QTransform::fromTranslate(-centreCadre.x(), -centreCadre.y()) * t *
                QTransform::fromTranslate(p1.x(), p1.y()) * TourAutour(theta, p1);
            forme.chemin = t.map(o.Chemin->toQPainterPath());
        }
        forme.k = transparence ? 1 : (a + b) / m;
        break;
    }
    default: break;
    }
    return forme;
}

} // namespace fill_geometry
