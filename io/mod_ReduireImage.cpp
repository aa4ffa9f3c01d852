// Reducing a picture object (not built yet).
#include "io/mod_ReduireImage.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_ReduireImage {

void ReduireImage() {
    QB_NOT_BUILT_NAMED("mod_ReduireImage::ReduireImage");
}

} // namespace mod_ReduireImage
