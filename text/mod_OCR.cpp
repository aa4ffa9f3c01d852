// Optical character recognition (not built yet).
#include "text/mod_OCR.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_OCR {

void LancerOCR() {
    QB_NOT_BUILT_NAMED("mod_OCR::LancerOCR");
}

} // namespace mod_OCR
