#include "filters/mask/mask_gradients.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace mask_gradients {

namespace {

constexpr int32_t Noir = 0, Blanc = 255;

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

double Accrocher(double t) {
    if (t < 0.1) return 0.03;
    if (t > 0.9) return 0.97;
    return t;
}

// Every place into 0..1 and none before the one ahead of it: a P2 beyond the
// axis, or an ellipse wider than the frame, would otherwise give places that
// leave the gradient or run backwards.
void Borner(std::vector<Arret>& arrets) {
    double precedente = 0;
    for (Arret& a : arrets) {
        a.position = std::max(precedente, std::clamp(a.position, 0.0, 1.0));
        precedente = a.position;
    }
}

QImage Vierge(QSize taille) {
    QImage image(taille, QImage::Format_ARGB32);
    if (!image.isNull()) image.fill(0);
    return image;
}

QColor Gris(int32_t g) { return QColor(g, g, g); }

} // namespace

QTransform DocumentVersPixels(const QTransform& matriceObjet, const QRectF& rectangleImage, QSize taille) {
    const double sx = rectangleImage.width() != 0 ? taille.width() / rectangleImage.width() : 1;
    const double sy = rectangleImage.height() != 0 ? taille.height() / rectangleImage.height() : 1;
    return matriceObjet.inverted() * QTransform::fromTranslate(-rectangleImage.x(), -rectangleImage.y()) *
           QTransform::fromScale(sx, sy);
}

QGradientStops VersQt(const std::vector<Arret>& arrets) {
    constexpr double pas = 1e-6;
    std::vector<double> places;
    for (const Arret& a : arrets) places.push_back(places.empty() ? a.position : std::max(a.position, places.back() + pas));
    if (!places.empty() && places.back() > 1) {
        places.back() = 1;
        for (size_t i = places.size() - 1; i-- > 0;) places[i] = std::min(places[i], places[i + 1] - pas);
    }
    QGradientStops stops;
    for (size_t i = 0; i < arrets.size(); ++i) stops.append({places[i], Gris(arrets[i].gris)});
    return stops;
}

std::vector<double> FractionsIntermediaires(const Lineaire& l) {
    const bool premierDevant = l.points == 1 || l.poids1 > l.poids2;
    const float a = premierDevant ? l.poids1 : l.poids2, b = premierDevant ? l.poids2 : l.poids1;
    std::vector<double> t{Accrocher(1.0 - double(a)), Accrocher(1.0 - double(b))};
    t.resize(size_t(std::clamp(l.points, 0, 2)));
    return t;
}

std::vector<Arret> ArretsLineaires(const Lineaire& l) {
    const int32_t cA = l.inverse ? Blanc : Noir, cB = l.inverse ? Noir : Blanc;
    const double L = l.demiLongueur;
    const double p2 = L != 0 ? (L + Distance(l.p1, l.p2)) / (2 * L) : 0.5;
    std::vector<Arret> arrets{{0, cA}, {0.5, cA}};
    const std::vector<double> t = FractionsIntermediaires(l);
    for (double ti : t) arrets.push_back({0.5 + (p2 - 0.5) * ti, cB});
    const int32_t fin = t.empty() ? cB : cA;
    arrets.push_back({p2, fin});
    arrets.push_back({1, fin});
    Borner(arrets);
    return arrets;
}

std::pair<QPointF, QPointF> AxeLineaire(const Lineaire& l) {
    // The unit vector from P1 towards P2; to the left when they coincide, so
    // that a click without a drag splits the picture at P1's x.
    const double d = Distance(l.p1, l.p2);
    const QPointF u = d > 0 ? (l.p2 - l.p1) / d : QPointF(-1, 0);
    const QPointF a = l.p1 - l.demiLongueur * u;
    QPointF b = l.p1 + l.demiLongueur * u;
    if (std::floor(a.x()) == std::floor(b.x())) b.setX(a.x() + 1);
    return {a, b};
}

namespace {

// The grey at place t of stops in ascending order: straight between the two
// around it; at a place two stops share, the later one (a sharp edge).
double GrisA(const std::vector<Arret>& arrets, double t) {
    for (size_t i = 1; i < arrets.size(); ++i) {
        const Arret& g = arrets[i - 1];
        const Arret& d = arrets[i];
        if (t >= d.position) continue;
        const double largeur = d.position - g.position;
        if (!(largeur > 0)) return d.gris;
        return g.gris + std::clamp((t - g.position) / largeur, 0.0, 1.0) * (d.gris - g.gris);
    }
    return arrets.empty() ? 0 : arrets.back().gris;
}

// Each painted pixel takes the grey at its centre's place along A..B, the
// axis repeating beyond both ends. Worked out per pixel in double: the axis
// is twice the reference screen width long at the current zoom, and Qt's own
// linear gradient, stepping along such a long axis in fixed point, drifts and
// jumps every 2048 pixels, which left a seam in the filtered photo.
void PeindreRampe(QImage& image, const Lineaire& l, const QTransform& pixelsVersDocument) {
    const auto [a, b] = AxeLineaire(l);
    const std::vector<Arret> arrets = ArretsLineaires(l);
    const QPointF axe = b - a;
    const double carre = QPointF::dotProduct(axe, axe);
    // The place along the axis of pixel centre (x, y); on an affine mapping
    // it grows by the same step from one pixel of a row to the next.
    const auto place = [&](double x, double y) {
        return QPointF::dotProduct(pixelsVersDocument.map(QPointF(x, y)) - a, axe) / carre;
    };
    const bool affine = pixelsVersDocument.isAffine();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double debut = place(0.5, y + 0.5), pas = place(1.5, y + 0.5) - debut;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(ligne[x]) == 0) continue;
            const double t = affine ? debut + x * pas : place(x + 0.5, y + 0.5);
            const int gris = int(std::lround(GrisA(arrets, t - std::floor(t))));
            ligne[x] = qRgb(gris, gris, gris);
        }
    }
}

} // namespace

QImage MasqueLineaire(const Lineaire& l, QSize taille, const QTransform& documentVersPixels,
                      const QPainterPath& contour) {
    QImage image = Vierge(taille);
    if (image.isNull()) return image;
    bool inversible = false;
    const QTransform pixelsVersDocument = documentVersPixels.inverted(&inversible);
    if (!inversible) return image;
    {
        // The outline first, in white: it marks the pixels the ramp then greys.
        QPainter p(&image);
        p.setTransform(documentVersPixels);
        p.fillPath(contour, Qt::white);
    }
    PeindreRampe(image, l, pixelsVersDocument);
    return image;
}

std::array<int32_t, 3> GrisCirculaires(bool inverse) {
    if (inverse) return {255, 105, 0};
    return {0, 150, 255};
}

std::vector<Arret> ArretsCirculaires(const Circulaire& c) {
    const double r1 = Distance(c.axe1, c.centre), r2 = Distance(c.axe2, c.centre);
    const double k = c.cote != 0 ? (r1 + r2) / c.cote : 0;
    const auto gris = GrisCirculaires(c.inverse);
    std::vector<Arret> arrets{{0, gris[0]},
                              {1 - k, gris[0]},
                              {(1 - k) + (1 - c.durete / 100.0) * k, gris[1]},
                              {1, gris[2]}};
    Borner(arrets);
    return arrets;
}

double AngleEllipse(const Circulaire& c) {
    return std::atan2(c.axe1.y() - c.centre.y(), c.axe1.x() - c.centre.x());
}

namespace {
// Unit circle to document: the ellipse of semi-axes 2 r1 and 2 r2 turned about its centre.
QTransform CercleVersEllipse(const Circulaire& c) {
    const double r1 = Distance(c.axe1, c.centre), r2 = Distance(c.axe2, c.centre);
    return QTransform::fromScale(2 * r1, 2 * r2) * QTransform().rotateRadians(AngleEllipse(c)) *
           QTransform::fromTranslate(c.centre.x(), c.centre.y());
}
} // namespace

QPointF FoyerConstruit(const Circulaire& c) {
    const QTransform versEllipse = CercleVersEllipse(c);
    if (!versEllipse.isInvertible()) return c.centre;
    // In the unit circle the ellipse at 90 % is the circle of radius 0.9, and
    // the ray from the centre towards the focus stays a ray.
    const QPointF q = versEllipse.inverted().map(c.foyer);
    const double n = std::hypot(q.x(), q.y());
    if (n <= 0.9) return c.foyer;
    return versEllipse.map(q * (0.9 / n));
}

QImage MasqueCirculaire(const Circulaire& c, QSize taille, const QTransform& documentVersPixels,
                        const QPainterPath& contour) {
    QImage image = Vierge(taille);
    if (image.isNull()) return image;
    const auto gris = GrisCirculaires(c.inverse);
    const QTransform versEllipse = CercleVersEllipse(c);
    QPainter p(&image);
    if (!versEllipse.isInvertible()) {
        // An empty ellipse: all of it is outside.
        p.fillRect(image.rect(), Gris(gris[0]));
        return image;
    }
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), 1, 1);
    ellipse = versEllipse.map(ellipse);
    p.setTransform(documentVersPixels);
    QPainterPath dehors;
    dehors.addRect(documentVersPixels.inverted().mapRect(QRectF(image.rect())).adjusted(-1, -1, 1, 1));
    p.fillPath(dehors.subtracted(ellipse), Gris(gris[0]));
    // Qt counts from the focus (0) to the rim (1): the places are mirrored.
    std::vector<Arret> arrets = ArretsCirculaires(c);
    std::reverse(arrets.begin(), arrets.end());
    for (Arret& a : arrets) a.position = 1 - a.position;
    QRadialGradient degrade(QPointF(0, 0), 1, versEllipse.inverted().map(FoyerConstruit(c)));
    degrade.setStops(VersQt(arrets));
    QBrush brosse(degrade);
    brosse.setTransform(versEllipse);
    p.setClipPath(ellipse);
    p.fillPath(contour, brosse);
    return image;
}

} // namespace mask_gradients
