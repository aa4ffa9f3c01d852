// Services of this module that later work builds: the preset list stays
// empty, as it is when the preset folder holds no file.
#include "filters/mod_Balance.h"

#include "platform/not_built.h"

namespace mod_Balance {

void RemplirListeBalance() { QB_NOT_BUILT_NAMED("mod_Balance::RemplirListeBalance"); }

} // namespace mod_Balance
