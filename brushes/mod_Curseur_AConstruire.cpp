// Services of this module that later work builds: each does nothing.
#include "brushes/mod_Curseur.h"

#include "platform/not_built.h"

namespace mod_Curseur {

void CalculerBordsCurseur() { QB_NOT_BUILT(); }

} // namespace mod_Curseur
