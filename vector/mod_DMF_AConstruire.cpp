// Services of this module that later work builds: each does nothing.
#include "vector/mod_DMF.h"

#include "platform/not_built.h"

namespace mod_DMF {

void CopierMarqueursCourants(int16_t) { QB_NOT_BUILT_NAMED("mod_DMF::CopierMarqueursCourants"); }
void AppliquerStyleTrait() { QB_NOT_BUILT_NAMED("mod_DMF::AppliquerStyleTrait"); }
void AppliquerTailleMarqueurs() { QB_NOT_BUILT_NAMED("mod_DMF::AppliquerTailleMarqueurs"); }

} // namespace mod_DMF
