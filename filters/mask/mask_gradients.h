// The linear and radial gradient masks of the mask filter, drawn from their
// points: grey stops along the gradient, the picture seen from the document
// through the object's matrix, and the object's outline that bounds the paint.
#ifndef FILTERS_MASK_MASK_GRADIENTS_H
#define FILTERS_MASK_MASK_GRADIENTS_H

#include <QGradientStops>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QTransform>

#include <array>
#include <cstdint>
#include <vector>

namespace mask_gradients {

// One stop: its place along the gradient (0..1) and its grey.
struct Arret {
    double position = 0;
    int32_t gris = 0;
    bool operator==(const Arret&) const = default;
};

// The picture's pixels seen from the document: the inverse of the object's
// matrix, then the picture rectangle (x, y, w, h in the object's own units)
// mapped onto a bitmap of `taille`.
QTransform DocumentVersPixels(const QTransform& matriceObjet, const QRectF& rectangleImage, QSize taille);

// ---- Linear ----

// The linear mask's intermediate weights, their count (0..2) and inversion.
struct Lineaire {
    QPointF p1, p2;
    int32_t points = 0;
    float poids1 = 0.5f, poids2 = 0.3f;
    bool inverse = false;
    // Half the length of the gradient's axis, in document units.
    double demiLongueur = 1920;
};
// The fractions from P1 to P2 of the intermediate points, in order and
// snapped (below 0.1 to 0.03, above 0.9 to 0.97).
std::vector<double> FractionsIntermediaires(const Lineaire& l);
// The n + 4 stops along the axis A..B (P1 at 0.5), their places kept in 0..1
// and ascending when P2 lies beyond the axis.
std::vector<Arret> ArretsLineaires(const Lineaire& l);
// The axis ends A and B, B moved one unit to the right of A when both share
// their whole x.
std::pair<QPointF, QPointF> AxeLineaire(const Lineaire& l);
// A bitmap of `taille`: opaque greys inside the outline, 0 outside.
QImage MasqueLineaire(const Lineaire& l, QSize taille, const QTransform& documentVersPixels,
                      const QPainterPath& contour);

// ---- Radial ----

struct Circulaire {
    QPointF centre, axe1, axe2, foyer;
    // The larger side of the object's frame.
    double cote = 1;
    int32_t durete = 75;
    bool inverse = false;
};
// The three greys: outer, middle, inner.
std::array<int32_t, 3> GrisCirculaires(bool inverse);
// The four stops from the rim (0) to the focus (1), kept in 0..1.
std::vector<Arret> ArretsCirculaires(const Circulaire& c);
// The ellipse's angle: its first axis runs from the centre towards axe1.
double AngleEllipse(const Circulaire& c);
// The focus the build uses: kept inside the ellipse scaled to 90 %.
QPointF FoyerConstruit(const Circulaire& c);
// A bitmap of `taille`: the outer grey outside the ellipse over the whole
// bitmap, the gradient inside the ellipse and the outline, 0 elsewhere.
QImage MasqueCirculaire(const Circulaire& c, QSize taille, const QTransform& documentVersPixels,
                        const QPainterPath& contour);

// The stops as Qt takes them, each place strictly after the one before (Qt
// keeps only the last of two stops at one place; a tiny step keeps both, so
// the edge stays sharp).
QGradientStops VersQt(const std::vector<Arret>& arrets);

} // namespace mask_gradients

#endif
