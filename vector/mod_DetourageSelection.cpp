#include "vector/mod_DetourageSelection.h"

#include "platform/not_built.h"

namespace mod_DetourageSelection {

// No cut-out mask is made yet, so there is nothing to free.
void LibererCalqueMasque() { QB_NOT_BUILT(); }
void LibererMasque() { QB_NOT_BUILT(); }

} // namespace mod_DetourageSelection
