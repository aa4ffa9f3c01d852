// Services of this module that later work builds: each does nothing.
#include "filters/mod_Morphologie.h"

#include "platform/not_built.h"

namespace mod_Morphologie {

void Distance() { QB_NOT_BUILT_NAMED("mod_Morphologie::Distance"); }

} // namespace mod_Morphologie
