// Brush tips and raster brush engines. Not built yet.
#ifndef BRUSHES_MOD_BROSSE_H
#define BRUSHES_MOD_BROSSE_H

namespace mod_Brosse {

// Prepares the warp brush's buffer (from the working picture when asked).
void PreparerTampon(bool depuisImage);

} // namespace mod_Brosse

#endif
