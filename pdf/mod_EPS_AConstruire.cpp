// Services of this module that later work builds: each does nothing.
#include "pdf/mod_EPS.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_EPS {

void ChoisirFichierEPS() {
    QB_NOT_BUILT_NAMED("mod_EPS::ChoisirFichierEPS");
}

} // namespace mod_EPS
