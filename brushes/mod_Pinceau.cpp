#include "brushes/mod_Pinceau.h"

#include "platform/not_built.h"

namespace mod_Pinceau {

void InitialiserCalquePinceau() { QB_NOT_BUILT(); }

void ValiderPinceau() { QB_NOT_BUILT_NAMED("mod_Pinceau::ValiderPinceau"); }

void TerminerPinceau() { QB_NOT_BUILT(); }
} // namespace mod_Pinceau
