#include "document/mod_PreparationFinir.h"

#include "platform/not_built.h"

namespace mod_PreparationFinir {

// The ribbon's mode list is not built yet.
void RemplirListeMode() { QB_NOT_BUILT(); }
void ActualiserListeMode() { QB_NOT_BUILT(); }

} // namespace mod_PreparationFinir
