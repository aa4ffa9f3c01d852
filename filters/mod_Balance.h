// Colour-balance presets: the preset files of the colour-balance filter and
// the list of the tool-options bar that offers them. Not built yet: each
// service does nothing.
#ifndef FILTERS_MOD_BALANCE_H
#define FILTERS_MOD_BALANCE_H

#include <cstdint>

namespace mod_Balance {

// Fills the preset list of the tool-options bar (control 3652) with the
// names of the preset files.
void RemplirListeBalance();
// Applies the preset at list position n.
void AppliquerBalance(int32_t n);
// Deletes the preset chosen in the list after asking.
void SupprimerBalance();

} // namespace mod_Balance

#endif
