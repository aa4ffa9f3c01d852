// What the region, transparency, comb, mix and water-colour brushes share
// for one step: the stroke segment in the picture object's space, the dirty
// rectangle in picture pixels, the canvas drawing in that space and the end
// of a step.
#ifndef BRUSHES_BRUSH_STEP_FRAME_H
#define BRUSHES_BRUSH_STEP_FRAME_H

#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <functional>

class CanvasGraphics;
class QPainter;

namespace brush_step_frame {

// From the previous step's pointer to the pointer, both taken through the
// view of now (a scroll or zoom between two steps moves both ends).
struct Segment {
    QPointF p0, p1;
};
Segment SegmentDuPas();

// The box of the segment grown by h, in picture pixels, right and bottom
// excluded, within (0, 0, limite); empty when the segment misses it.
QRect RectangleSale(const Segment& s, double h, QSize limite);
// The picture's size less one pixel each way: the limit most kinds use.
QSize LimiteImage();

// The canvas set up in the picture object's space (view, outline clip,
// object matrix), the drawing done, the selection outline drawn when the
// pixel selection limits the brush, then the canvas presented.
void Afficher(const std::function<void(CanvasGraphics&)>& dessin);
// The cached view at the canvas origin, under no transform.
void DessinerVueEnCache(CanvasGraphics& g);
// The clip to the region (picture space less the picture position) within
// the object's hit region.
void ClipRegion(CanvasGraphics& g, const QPainterPath& region);
// The picture's pixels of the rectangle drawn in its place.
void DessinerRectangle(CanvasGraphics& g, const QRect& pixels);
// The whole working picture in its frame.
void DessinerImage(CanvasGraphics& g);

// Paints on the working picture with its open painter when it has one.
void PeindreImage(const std::function<void(QPainter&)>& peinture);

// The previous position becomes the rounded pointer; the stroke has painted.
void FinDuPas();

// The selection limits the brush and its outline is to be drawn.
bool SelectionLimite();

} // namespace brush_step_frame

#endif
