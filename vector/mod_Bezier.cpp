#include "vector/mod_Bezier.h"

#include "platform/not_built.h"

namespace mod_Bezier {

void SupprimerDernierNoeud() { QB_NOT_BUILT(); }

} // namespace mod_Bezier
