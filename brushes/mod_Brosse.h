// Raster brush engines of picture editing: each stroke step lays copies of
// the brush tip (dabs) along the segment from where the previous step ended
// to the pointer, turned, mirrored, scattered and sized by the brush pane's
// dynamics, into the stroke layer, then redraws only the rectangle the
// segment touched over the canvas cached at the stroke start.
#ifndef BRUSHES_MOD_BROSSE_H
#define BRUSHES_MOD_BROSSE_H

#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <random>
#include <vector>

namespace mod_Brosse {

// With the warp brush active: the buffer tables for the warp mode and
// strength, and with depuisImage a fresh capture of the working picture
// (zero displacement). Outside the warp brush: frees every warp array.
void PreparerTampon(bool depuisImage);

// One step each: the plain paint brush (kind 0 type 0), the paint brushes of
// types 1 to 5, the mask brushes (kind 0 type 6, kinds 7, 9, 10, 11: their
// dabs darken the white mask picture through which the tint, red-eye or
// retouch routine changes the working picture in the touched rectangle; for
// the textured transparency brush, kind 2, the mask's blue becomes the
// picture's alpha there) and the motif brush (its dabs show, tint or adjust
// the motif layer's pixels under the tip, by the effect of the ribbon's motif
// list, into the stroke layer).
void TracerPinceau();
void TracerPinceauOriente();
void TracerPinceauMasque();
void TracerPinceauMotif();

// The motif brush's effect code: the list's index, plus 10 for entries 1 and
// 2 inverted, plus 10 or 20 for the two variants of entries 3 and 4.
int32_t EffetMotif();
// The amount a motif dab lays for a pointer move (dx, dy) in canvas pixels at
// the opacity pressure factor: at most half, less for slow moves.
double QuantiteMotif(double dx, double dy, double opacite);
// Motif dabs of a segment (dx, dy) in picture pixels for a tip of radius R:
// less than R / 2 apart, two at least.
int32_t NombreTamponsMotif(double dx, double dy, int32_t rayon);

// The rectangle of the working picture (pixels) redrawn over the cached view
// on the canvas, with the selection outline, and presented.
void RedessinerImage(const QRect& pixels);

// The random draws of the dynamics, uniform in [0, 1) from this generator;
// tests seed it.
std::mt19937& Hasard();

// One dab: its square (frame units relative to the picture frame) and the
// matrix that takes it into the stroke layer's pixels.
struct Tampon {
    QRectF carre;
    QTransform matrice;
};
// The dabs of the last step, in the order they were laid.
const std::vector<Tampon>& DerniersTampons();

} // namespace mod_Brosse

#endif
