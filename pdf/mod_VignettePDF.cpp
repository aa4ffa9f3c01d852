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

// The viewer's busy flag is lowered by the job's ending, on the
// user-interface thread (the worker's job table).
void DessinerVignettes() { QB_NOT_BUILT_NAMED("mod_VignettePDF::DessinerVignettes"); }

} // namespace mod_VignettePDF
