// Services of this module that later work builds: each does nothing.
#include "text/mod_Texte.h"

#include "core/state_resources.h"
#include "platform/not_built.h"

namespace mod_Texte {

void AfficherRemplacerTexte() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherRemplacerTexte");
}

void EnregistrerTexteSous() {
    QB_NOT_BUILT_NAMED("mod_Texte::EnregistrerTexteSous");
}

void AfficherCorrectionOrthographe() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherCorrectionOrthographe");
}


void ConvertirRTFEnRuns() { QB_NOT_BUILT_NAMED("mod_Texte::ConvertirRTFEnRuns"); }

} // namespace mod_Texte
