#include "document/mod_PreparationFinir.h"

#include "platform/not_built.h"

namespace mod_PreparationFinir {

// No stroke layer is made yet, so there is nothing to free.
void LibererBitmapTravail() { QB_NOT_BUILT(); }

} // namespace mod_PreparationFinir
