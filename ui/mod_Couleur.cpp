#include "ui/mod_Couleur.h"

#include "platform/not_built.h"

namespace mod_Couleur {

void TracerGradientEditeur() { QB_NOT_BUILT(); }
void TracerCurseurTeinte() { QB_NOT_BUILT(); }
void AfficherCouleurRemplissage(uint32_t) { QB_NOT_BUILT_NAMED("mod_Couleur::AfficherCouleurRemplissage"); }

} // namespace mod_Couleur
