// Filled ellipses rasterised straight into 32-bit pixel rows, for the brush
// steps that stamp many of them per mouse move (the eraser's plain discs, the
// clone stamp's swept stroke bitmap). A painter fill of each would build and
// flatten a path and set up a span pipeline per stamp, which costs more than
// the pixel work of the step itself.
//
// Two ways of filling:
// - smoothed: each pixel gets the part of its area the ellipse covers
//   (8 sub-rows a pixel, each cut exactly at its ends);
// - plain: a pixel is in when its centre is inside, the rule of a fill
//   without antialiasing.
// Rows are cut to the picture and to the caller's rectangle; nothing outside
// them is read or written.
#ifndef BRUSHES_ELLIPSE_COVERAGE_H
#define BRUSHES_ELLIPSE_COVERAGE_H

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>

namespace ellipse_coverage {

// The points p with a dx² + 2b dx dy + c dy² <= 1, (dx, dy) = p - centre,
// held by its chords: the one at height dy is centred on centre.x + pente × dy
// and has the half length sqrt(carre × dy² + inverse) (pente = -b / a,
// carre = (b² - ac) / a², inverse = 1 / a), so rows need no division.
struct Ellipse {
    QPointF centre;
    double pente = 0, carre = 0, inverse = 0;
    double demiLargeur = 0, demiHauteur = 0; // half sizes of its bounding box
    bool vide = true;                        // nothing inside (a flat or empty box)
};

// The ellipse inscribed in `boite`, mapped by `m` (any affine matrix; its
// perspective part, which the stamps never have, is ignored).
Ellipse Inscrite(const QRectF& boite, const QTransform& m = QTransform());

// The part [x0, x1] of the horizontal line y inside the ellipse; false when
// the line misses it.
bool Corde(const Ellipse& e, double y, double& x0, double& x1);

// The pixels the ellipse may touch, cut to `limite`.
QRect Pixels(const Ellipse& e, const QRect& limite);

// Calls ligne(y, x0, couverture, n) for each pixel row of the ellipse inside
// `limite`: couverture[i] (0 to 255, 255 wholly inside) is the share of pixel
// (x0 + i, y) inside the ellipse. The array is valid during the call only.
using Ligne = std::function<void(int32_t y, int32_t x0, const uint8_t* couverture, int32_t n)>;
void Couverture(const Ellipse& e, const QRect& limite, const Ligne& ligne);

// An opaque black fill of the ellipse laid over a 32-bit picture, smoothed:
// blue, green and red of each pixel are scaled by 1 - coverage, alpha is
// kept. Cut to the picture and `limite`.
void Assombrir(QImage& image, const Ellipse& e, const QRect& limite);

// Sets to `valeur` every pixel of the 32-bit picture whose centre lies in one
// of the n + 1 copies of `e` moved by k × pas (k = 0 .. n): the plain fill of
// their union, without building it.
void RemplirBalayage(QImage& image, const Ellipse& e, QPointF pas, int32_t n, uint32_t valeur);

} // namespace ellipse_coverage

#endif
