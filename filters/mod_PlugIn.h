// Filter plug-ins. Not built yet: each service does nothing.
#ifndef FILTERS_MOD_PLUGIN_H
#define FILTERS_MOD_PLUGIN_H

#include <cstdint>

namespace mod_PlugIn {

// Runs the plug-in chosen on the ribbon on the working picture.
void AppliquerPlugIn();

} // namespace mod_PlugIn

#endif
