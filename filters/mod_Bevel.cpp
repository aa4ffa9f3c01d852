// Bevels (not built yet).
#include "filters/mod_Bevel.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Bevel {

void CreerBevel() {
    QB_NOT_BUILT_NAMED("mod_Bevel::CreerBevel");
}

} // namespace mod_Bevel
