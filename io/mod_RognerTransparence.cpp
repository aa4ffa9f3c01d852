// Cutting away the transparent margin of a picture object (not built yet).
#include "io/mod_RognerTransparence.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_RognerTransparence {

void DetourerTransparence() {
    QB_NOT_BUILT_NAMED("mod_RognerTransparence::DetourerTransparence");
}

} // namespace mod_RognerTransparence
