// Pictures of the line markers' fills, kept to be blitted. A page of arrows
// draws the same few markers at the same sizes and angles thousands of times
// per redraw, and Qt's antialiased rasteriser costs about ten times a blit of
// the same pixels. A picture is made from the second time a fill is met: a
// marker seen once is filled as usual.
#ifndef VECTOR_MARKER_SPRITES_H
#define VECTOR_MARKER_SPRITES_H

#include <QBrush>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <cstdint>

class CanvasGraphics;

namespace marker_sprites {

// What, apart from the brush and the transform, makes two fills' pixels the
// same: the template shape (its slot and its object) and the pen whose
// outline of it is filled (width 0 for a template filled as it is).
struct Empreinte {
    int32_t forme = 0;
    const void* source = nullptr;
    qreal largeur = 0, miter = 0;
    int32_t bout = 0, jointure = 0;
    bool operator==(const Empreinte&) const = default;
};

// Fills `chemin`, which lies inside `bornes`, with the brush under `copie`
// (template units to canvas pixels) from a picture of the same fill at the
// same sub-pixel position, and leaves the world transform at the identity.
// Returns false, having drawn nothing, where the caller is to fill it
// itself: the first time this fill is met, or where a picture would not give
// the fill's pixels (a brush other than a solid colour, a painter that does
// not antialias or blends otherwise than source over at full opacity, a
// picture larger than 128 pixels a side), and in a frame recorded to be
// drawn in tiles.
bool Poser(CanvasGraphics& g, const Empreinte& empreinte, const QPainterPath& chemin, const QRectF& bornes,
           const QBrush& brosse, const QTransform& copie);

} // namespace marker_sprites

#endif
