#include "filters/mod_PlugIn.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_PlugIn {

void AppliquerPlugIn() {
    QB_NOT_BUILT_NAMED("mod_PlugIn::AppliquerPlugIn");
}

} // namespace mod_PlugIn
