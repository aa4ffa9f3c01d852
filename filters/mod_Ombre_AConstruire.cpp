// Services of this module that later work builds: each does nothing.
#include "filters/mod_Ombre.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Ombre {

void TracerOmbre() {
    QB_NOT_BUILT_NAMED("mod_Ombre::TracerOmbre");
}

} // namespace mod_Ombre
