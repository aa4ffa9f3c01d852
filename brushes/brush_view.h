// What the clone stamp and the eraser share to place their work: canvas
// points taken into the picture object's own space, and the canvas set up
// to draw in that space (view, clip to the outline, object matrix).
#ifndef BRUSHES_BRUSH_VIEW_H
#define BRUSHES_BRUSH_VIEW_H

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class CanvasGraphics;
struct ObjetDessin;

namespace brush_view {

// A canvas point (pixels) in the picture object's untransformed space.
QPointF VersImage(QPointF canvas);
// The picture's rectangle in that space.
QRectF RectangleImage();
// The current object of the page, or null.
const ObjetDessin* ObjetCourant();
// Appends the view (zoom, offsets), clips to the outline when the view is
// limited to it, and prepends the object's matrix.
void AppliquerVueObjet(CanvasGraphics& g, const ObjetDessin* objet);
// The object's hit region in its own space (the whole plane when it has none).
QPainterPath RegionObjetImage(const ObjetDessin* objet);

} // namespace brush_view

#endif
