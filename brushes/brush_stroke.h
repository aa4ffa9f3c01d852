// What the raster stroke engines and the eraser share: the pen-pressure
// factors of the brush pane's options, the dab count and spacing of a
// segment, the stroke direction and its smoothing, the dab size under the
// size dynamics, and the rectangle of the picture a step touches.
#ifndef BRUSHES_BRUSH_STROKE_H
#define BRUSHES_BRUSH_STROKE_H

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <array>
#include <cstdint>

class QImage;
class QPainter;

namespace brush_stroke {

// Each factor is the pen's pressure when its "Pression" option is on, else
// 1; the size always follows the pressure while strokes are replayed along
// curves.
struct Pressions {
    double dispersion = 1, rotation = 1, taille = 1, opacite = 1;
};
Pressions FacteursPression();

// Dabs of a segment d (frame units): one every tenth of the diameter along
// the longer axis, halves to even, at least one, twice as many for type 4.
int32_t NombreTampons(QPointF d, int32_t diametre, int32_t type);

// The direction of a segment in [0, 2 pi): right pi, down pi / 2, left 0,
// up 3 pi / 2; a zero-length segment gives 0.
double AngleSegment(QPointF u);
// The smoothed direction: a fifth of the way from the previous direction to
// the new one, or the previous one when that moves it by more than pi / 10.
double LisserAngle(double precedent, double angle);
// The colour speckles' strength along the smoothed direction: strongest at
// 45 degrees down-left or up-right, none down-right or up-left.
double AlphaDirection(double angleLisse);
// The tip's two speckle layers (their first side x side pixels, side the
// brush diameter) drawn into the target under the painter's transform: the
// shadow at one opacity, the background-coloured light at the other.
void PoserGrains(QPainter& g, const QRectF& cible, double ombre, double lumiere);

// The side of a dab of nominal side d0 under the size dynamics: variation T
// (per cent) scaled by the size factor pt; with a random size, rho is the
// uniform draw in [0, 1).
double CoteVariable(double d0, double pt, double variation, bool aleatoire, double rho);

// The picture pixels (right and bottom exclusive) a step from p0 to p1 (frame
// units) touches, widened by the margin and kept within the picture; empty
// when the step lies outside it.
QRect RectangleTouche(QPointF p0, QPointF p1, double marge);
// A rectangle of picture pixels in frame units.
QRectF RectangleCadre(const QRect& pixels);
// Draws the pixels of a picture in their place, on a painter set up in frame
// units and clipped to those pixels in whole canvas pixels (SetClipRect),
// from a rectangle of the picture a little larger than them: the clip cuts
// the drawing, and the pixels at its edges take the picture whole. Drawn to
// its own rectangle alone, a picture scaled smoothly covers those pixels in
// part, over a view drawn whole, and a stroke showed a seam at the edge of
// every step.
void DessinerPixels(QPainter& p, const QImage& image, const QRect& pixels);

// The tip-level table the Tarnwick dabs read: level i gives i / 255.
const std::array<float, 256>& TableNormalisation();

} // namespace brush_stroke

#endif
