// Filter helpers (not built yet).
#include "filters/mod_Filtre.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Filtre {

void AfficherChance() {
    QB_NOT_BUILT_NAMED("mod_Filtre::AfficherChance");
}

} // namespace mod_Filtre
