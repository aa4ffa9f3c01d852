// Services of this module that later work builds: each does nothing.
#include "vector/mod_PinceauPV_Forme.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_PinceauPV_Forme {

void ChargerFormePV() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::ChargerFormePV");
}

void RecalculerPV() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::RecalculerPV");
}

void ActualiserFormePV() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::ActualiserFormePV"); }

} // namespace mod_PinceauPV_Forme
