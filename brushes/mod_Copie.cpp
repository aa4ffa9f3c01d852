#include "brushes/mod_Copie.h"

#include "platform/not_built.h"

namespace mod_Copie {

void RafraichirVue() { QB_NOT_BUILT(); }

} // namespace mod_Copie
