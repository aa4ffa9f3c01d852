#include "vector/mod_PinceauPV_SVG.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_PinceauPV_SVG {

void RafraichirPinceauPV() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::RafraichirPinceauPV");
}

void ViderFormesEtCopiePinceau() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_SVG::ViderFormesEtCopiePinceau");
}

} // namespace mod_PinceauPV_SVG
