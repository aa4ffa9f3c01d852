#include "brushes/mod_Calli_FreeHand.h"

#include "platform/not_built.h"

namespace mod_Calli_FreeHand {

void PreparerPinceauVectoriel() { QB_NOT_BUILT(); }
void FermerPinceauVectoriel() { QB_NOT_BUILT(); }

} // namespace mod_Calli_FreeHand
