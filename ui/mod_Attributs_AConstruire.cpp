// Services of this module that later work builds: each does nothing.
#include "ui/mod_Attributs.h"

#include "platform/not_built.h"

namespace mod_Attributs {

void AppliquerCouleur() { QB_NOT_BUILT_NAMED("mod_Attributs::AppliquerCouleur"); }

} // namespace mod_Attributs
