// Services of this module that later work builds: each does nothing.
#include "brushes/mod_Brosse.h"

#include "platform/not_built.h"

namespace mod_Brosse {

void TracerPinceauMotif() { QB_NOT_BUILT_NAMED("mod_Brosse::TracerPinceauMotif"); }

} // namespace mod_Brosse
