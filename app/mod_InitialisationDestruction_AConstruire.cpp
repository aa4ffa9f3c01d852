// Services of this module that later work builds: each does nothing.
#include "app/mod_InitialisationDestruction.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_InitialisationDestruction {

void InitialiserCentreRotation() {
    QB_NOT_BUILT_NAMED("mod_InitialisationDestruction::InitialiserCentreRotation");
}

} // namespace mod_InitialisationDestruction
