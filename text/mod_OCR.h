// Optical character recognition (not built yet).
#ifndef TEXT_MOD_OCR_H
#define TEXT_MOD_OCR_H

#include <cstdint>

namespace mod_OCR {

// Runs OCR on the current picture.
void LancerOCR();

} // namespace mod_OCR

#endif
