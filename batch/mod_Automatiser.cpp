// Batch processing (not built yet).
#include "batch/mod_Automatiser.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Automatiser {

void OuvrirAutomatiser() {
    QB_NOT_BUILT_NAMED("mod_Automatiser::OuvrirAutomatiser");
}

} // namespace mod_Automatiser
