// Filter helpers (not built yet).
#ifndef FILTERS_MOD_FILTRE_H
#define FILTERS_MOD_FILTRE_H

#include <cstdint>

namespace mod_Filtre {

// The automatic-correction chooser.
void AfficherChance();

} // namespace mod_Filtre

#endif
