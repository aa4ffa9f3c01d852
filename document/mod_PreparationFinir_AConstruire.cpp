// Services of this module that later work builds: each does nothing.
#include "document/mod_PreparationFinir.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_PreparationFinir {

void ReinitialiserTeinte() {
    QB_NOT_BUILT_NAMED("mod_PreparationFinir::ReinitialiserTeinte");
}

} // namespace mod_PreparationFinir
