#include "templates/mod_Modele.h"

#include "platform/not_built.h"

namespace mod_Modele {

void AfficherModeles() { QB_NOT_BUILT(); }

} // namespace mod_Modele
