// Filter plug-ins. The plug-ins of the other platform's format cannot run
// here: the list stays empty and the command is disabled.
#ifndef FILTERS_MOD_PLUGIN_H
#define FILTERS_MOD_PLUGIN_H

#include <cstdint>

namespace mod_PlugIn {

// Runs the plug-in chosen on the ribbon on the working picture: with none
// available, nothing.
void AppliquerPlugIn();

} // namespace mod_PlugIn

#endif
