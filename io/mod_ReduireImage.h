// Reducing a picture object (not built yet).
#ifndef IO_MOD_REDUIREIMAGE_H
#define IO_MOD_REDUIREIMAGE_H

#include <cstdint>

namespace mod_ReduireImage {

// The reduce-picture dialog for the selected picture object.
void ReduireImage();

} // namespace mod_ReduireImage

#endif
