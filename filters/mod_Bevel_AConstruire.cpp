// Services of this module that later work builds: each does nothing.
#include "filters/mod_Bevel.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Bevel {

void AppliquerBevel() {
    QB_NOT_BUILT_NAMED("mod_Bevel::AppliquerBevel");
}

} // namespace mod_Bevel
