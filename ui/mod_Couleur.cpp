#include "ui/mod_Couleur.h"

#include "platform/not_built.h"

namespace mod_Couleur {

void TracerGradientEditeur() { QB_NOT_BUILT(); }
void TracerCurseurTeinte() { QB_NOT_BUILT(); }

} // namespace mod_Couleur
