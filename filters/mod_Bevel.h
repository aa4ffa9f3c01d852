// Bevels (not built yet).
#ifndef FILTERS_MOD_BEVEL_H
#define FILTERS_MOD_BEVEL_H

#include <cstdint>

namespace mod_Bevel {

// Builds the bevel of the current shape.
void CreerBevel();

// Applies the bevel of TailleBevel, ForceBevel and AngleBevel to the current shape.
void AppliquerBevel();

} // namespace mod_Bevel

#endif
