// Reading the text of the current picture object into a new text object.
#include "text/mod_OCR.h"

#include "core/main_window.h"
#include "text/frm_OCR.h"

namespace mod_OCR {

void LancerOCR() { frm_OCR::Charger(main_window::Fenetre())->InitialiserOCR(); }

} // namespace mod_OCR
