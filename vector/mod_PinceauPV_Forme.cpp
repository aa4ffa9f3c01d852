/*
 * Two vector-brush entry points whose bodies hold only the QB_NOT_BUILT macro.
 */
#include "vector/mod_PinceauPV_Forme.h"

#include "platform/not_built.h"

namespace mod_PinceauPV_Forme {

void AnnulerObjetPV() { QB_NOT_BUILT(); }

void ActualiserGuidePV() { QB_NOT_BUILT(); }

} // namespace mod_PinceauPV_Forme
