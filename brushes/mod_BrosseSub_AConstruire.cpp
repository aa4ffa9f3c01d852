// Services of this module that later work builds: each does nothing.
#include "brushes/mod_BrosseSub.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_BrosseSub {

void DessinerBrosse() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::DessinerBrosse");
}

void DefinirClipSelection() {
    QB_NOT_BUILT_NAMED("mod_BrosseSub::DefinirClipSelection");
}

} // namespace mod_BrosseSub
