// Bevels (not built yet).
#ifndef FILTERS_MOD_BEVEL_H
#define FILTERS_MOD_BEVEL_H

#include <cstdint>

namespace mod_Bevel {

// Builds the bevel of the current shape.
void CreerBevel();

// Services later work builds; each does nothing yet.
// Renders the bevel of the current shape with the bevel sliders.
void AppliquerBevel();

} // namespace mod_Bevel

#endif
