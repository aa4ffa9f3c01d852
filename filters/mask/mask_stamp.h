// The mask brush's stamps: a tip composited source-over onto the working
// mask in integer arithmetic. Both pictures hold straight (not
// premultiplied) alpha, as the mask brush and DataMask.dat keep them.
#ifndef FILTERS_MASK_MASK_STAMP_H
#define FILTERS_MASK_MASK_STAMP_H

#include <QImage>
#include <QRectF>

#include <cstdint>

namespace mask_stamp {

// `source` over `fond`, two straight-alpha ARGB pixels. With a = source
// alpha and b = ground alpha: alpha a + b (1 - a) and each colour
// (c a + g b (1 - a)) / that alpha, all rounded to the nearest integer,
// halves up. Over an opaque ground a colour is (c a + g (255 - a)) / 255
// rounded (never a half) and the alpha stays 255.
uint32_t SurPixel(uint32_t source, uint32_t fond);

// `n` pixels of `source` over `fond`, in place; the same result as SurPixel
// pixel by pixel, four pixels at a time where the ground is opaque.
void SurLigne(uint32_t* fond, const uint32_t* source, int32_t n);

// Composites `pointe` over `masque` (ARGB32, straight alpha) where the tip
// covers the rectangle `cible` in the mask's pixels: tip pixel (u, v) covers
// cible.x + u * echelleX and cible.y + v * echelleY onwards. Pixels whose
// centres fall inside `cible` (its edges rounded to whole pixels) take the
// tip pixel under their centre, the tip's edge pixels beyond it; all is
// clipped to the mask.
void Tamponner(QImage& masque, const QImage& pointe, const QRectF& cible, double echelleX, double echelleY);

} // namespace mask_stamp

#endif
