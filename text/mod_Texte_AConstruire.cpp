// Services of this module that later work builds: each does nothing.
#include "text/mod_Texte.h"

#include "core/state_resources.h"
#include "platform/not_built.h"

namespace mod_Texte {

void AfficherCorrectionOrthographe() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherCorrectionOrthographe");
}

} // namespace mod_Texte
