// Services of this module that later work builds: each does nothing.
#include "filters/mask/mod_Fusion.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Fusion {

void RendreFusionEnImage() {
    QB_NOT_BUILT_NAMED("mod_Fusion::RendreFusionEnImage");
}

} // namespace mod_Fusion
