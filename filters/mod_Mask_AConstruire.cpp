// Services of this module that later work builds: each does nothing.
#include "filters/mod_Mask.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Mask {

void DessinerMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::DessinerMasque");
}

} // namespace mod_Mask
