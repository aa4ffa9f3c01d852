// Services of this module that later work builds: each does nothing.
#include "brushes/mod_Warp.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Warp {

void InitialiserWarp() {
    QB_NOT_BUILT_NAMED("mod_Warp::InitialiserWarp");
}

void AppliquerWarp() {
    QB_NOT_BUILT_NAMED("mod_Warp::AppliquerWarp");
}

} // namespace mod_Warp
