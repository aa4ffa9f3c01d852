// Services of this module that later work builds: each does nothing.
#include "vector/mod_Combine.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Combine {

void ExtraireFormeDecoupe() {
    QB_NOT_BUILT_NAMED("mod_Combine::ExtraireFormeDecoupe");
}

} // namespace mod_Combine
