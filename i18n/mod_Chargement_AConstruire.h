// Builders of the main window's command bars that later work builds: the
// publication tab bar with its print tab. Until then it makes its bar
// (empty and hidden), so that the bars after it keep their numbers, and
// moves the caption counter by the captions it will take.
#ifndef I18N_MOD_CHARGEMENT_ACONSTRUIRE_H
#define I18N_MOD_CHARGEMENT_ACONSTRUIRE_H

#include <cstdint>

namespace qb {
class CommandBars;
} // namespace qb

namespace mod_Chargement {

// Bar 8 with its print tab; Index from 1463 to 1492.
void CreerBarrePublication(int32_t& Index, qb::CommandBars& Barres);

} // namespace mod_Chargement

#endif
