// Services of this module that later work builds: each does nothing.
#include "document/mod_PreparationFinir.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_PreparationFinir {

void Finir(bool IsRemplacer) {
    Q_UNUSED(IsRemplacer);
    QB_NOT_BUILT_NAMED("mod_PreparationFinir::Finir");
}

void ReinitialiserTeinte() {
    QB_NOT_BUILT_NAMED("mod_PreparationFinir::ReinitialiserTeinte");
}

void Preparer() {
    QB_NOT_BUILT_NAMED("mod_PreparationFinir::Preparer");
}

void PreparerFiltre() {
    QB_NOT_BUILT_NAMED("mod_PreparationFinir::PreparerFiltre");
}

} // namespace mod_PreparationFinir
