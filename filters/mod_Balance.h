// Colour-balance presets. Not built yet: each service does nothing.
#ifndef FILTERS_MOD_BALANCE_H
#define FILTERS_MOD_BALANCE_H

#include <cstdint>

namespace mod_Balance {

// Applies the preset at list position n.
void AppliquerBalance(int32_t n);
// Deletes the preset chosen in the list after asking.
void SupprimerBalance();

} // namespace mod_Balance

#endif
