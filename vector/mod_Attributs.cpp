#include "vector/mod_Attributs.h"

#include "platform/not_built.h"

namespace mod_Attributs {

void AfficherAttributs(bool) { QB_NOT_BUILT_NAMED("mod_Attributs::AfficherAttributs"); }
void AppliquerCouleur() { QB_NOT_BUILT_NAMED("mod_Attributs::AppliquerCouleur"); }

} // namespace mod_Attributs
