#include "brushes/mod_Curseur.h"

#include "platform/not_built.h"

namespace mod_Curseur {

void InitialiserCurseur() { QB_NOT_BUILT(); }

void ChoisirCurseur() { QB_NOT_BUILT(); }

} // namespace mod_Curseur
