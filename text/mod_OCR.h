// Reading the text of the current picture object into a new text object.
#ifndef TEXT_MOD_OCR_H
#define TEXT_MOD_OCR_H

#include <cstdint>

namespace mod_OCR {

// Runs OCR on the current picture.
void LancerOCR();

} // namespace mod_OCR

#endif
