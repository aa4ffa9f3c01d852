#include "pdf/mod_VignettePDF.h"

#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_containers.h"

namespace mod_VignettePDF {

// No thumbnail is made yet, so there is nothing to free.
void LibererVignettes() { QB_NOT_BUILT(); }
void LibererDCVignette() { QB_NOT_BUILT(); }

void RedessinerVignettes(bool flag) {
    Q_UNUSED(flag);
    mod_Declaration::VignettesPDFEnDessin = vb::False;
    QB_NOT_BUILT();
}

} // namespace mod_VignettePDF
