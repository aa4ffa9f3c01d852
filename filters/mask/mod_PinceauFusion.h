// The blend brush: a stroke tints the untouched picture towards the fill
// colour by the darkness its stamps leave in a white stamp buffer
// (curImageBlanche), sparing pixels by a reference picture (DataMask).
#ifndef FILTERS_MASK_MOD_PINCEAUFUSION_H
#define FILTERS_MASK_MOD_PINCEAUFUSION_H

#include <QRect>

namespace Mod_PinceauFusion {

// The reference: the backup copy's pixels (curImageRoot).
void CopierRacineEnReference();
// One stroke step from the previous pointer position to the current one:
// the stamps of the brush tip (TexturePointe) laid on the stamp buffer, the
// segment's rectangle recomputed from the untouched pixels, shown. Nothing
// while the mouse button is up.
void PeindreFusion();
// The rectangle (picture pixels) one step from p0 to p1 (the picture
// object's coordinates) recomputes: the segment's bounds grown by `marge`,
// within the picture.
QRect RectangleSegment(QPointF p0, QPointF p1, float marge);

} // namespace Mod_PinceauFusion

#endif
