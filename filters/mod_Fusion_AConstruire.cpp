// Services of this module that later work builds: each does nothing.
#include "filters/mod_Fusion.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Fusion {

void DessinerFusion() {
    QB_NOT_BUILT_NAMED("mod_Fusion::DessinerFusion");
}

} // namespace mod_Fusion
