// Brush tips and raster brush engines. Not built yet.
#ifndef BRUSHES_MOD_BROSSE_H
#define BRUSHES_MOD_BROSSE_H

namespace mod_Brosse {

// Prepares the warp brush's buffer (from the working picture when asked).
void PreparerTampon(bool depuisImage);

// Stroke engines of the brush kinds (one step each): the standard brush,
// its variants 1 to 5, the retouching brushes (tint, red eyes, density,
// saturation, sharpness) and the motif brush. Not built yet.
void TracerPinceauStandard();
void TracerPinceauVariante();
void TracerPinceauRetouche();
void TracerPinceauMotif();

} // namespace mod_Brosse

#endif
