#include "filters/mod_PlugIn.h"

namespace mod_PlugIn {

// No plug-in host exists on this platform: the command is disabled and a
// run changes nothing, records nothing and marks no filter as applied.
void AppliquerPlugIn() {}

} // namespace mod_PlugIn
