// Services of this module that later work builds: each does nothing.
#include "filters/mod_Filtre.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Filtre {

void DemarrerProgression() {
    QB_NOT_BUILT_NAMED("mod_Filtre::DemarrerProgression");
}

} // namespace mod_Filtre
