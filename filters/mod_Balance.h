// Colour-balance presets: the preset files of the colour-balance filter and
// the list of the tool-options bar that offers them.
#ifndef FILTERS_MOD_BALANCE_H
#define FILTERS_MOD_BALANCE_H

namespace mod_Balance {

// Fills the preset list of the tool-options bar (control 3652) with the
// names of the preset files.
void RemplirListeBalance();

} // namespace mod_Balance

#endif
