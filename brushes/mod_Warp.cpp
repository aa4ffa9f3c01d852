#include "brushes/mod_Warp.h"

#include "platform/not_built.h"

namespace mod_Warp {

void ActualiserLegendesOutils() { QB_NOT_BUILT(); }
void PreparerEditionTexte() { QB_NOT_BUILT(); }

} // namespace mod_Warp
