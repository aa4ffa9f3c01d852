// Services of this module that later work builds: each does nothing.
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"

#include "core/state_resources.h"
#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Texte {

void AfficherRemplacerTexte() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherRemplacerTexte");
}

void SupprimerRetoursLigne() {
    QB_NOT_BUILT_NAMED("mod_Texte::SupprimerRetoursLigne");
}

void EnregistrerTexteSous() {
    QB_NOT_BUILT_NAMED("mod_Texte::EnregistrerTexteSous");
}

void AfficherCorrectionOrthographe() {
    QB_NOT_BUILT_NAMED("mod_Texte::AfficherCorrectionOrthographe");
}


void ConvertirRTFEnRuns() { QB_NOT_BUILT_NAMED("mod_Texte::ConvertirRTFEnRuns"); }
void RedessinerTexte() { QB_NOT_BUILT(); }

} // namespace mod_Texte

namespace mod_Texte {

void DeposerTexteDeplace(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT_NAMED("mod_Texte::DeposerTexteDeplace");
}

void AppliquerRetraitTexte(float retrait) {
    Q_UNUSED(retrait);
    QB_NOT_BUILT_NAMED("mod_Texte::AppliquerRetraitTexte");
}

void SupprimerMarqueInitiale() { QB_NOT_BUILT_NAMED("mod_Texte::SupprimerMarqueInitiale"); }

void FusionnerMarquesParagraphe() { QB_NOT_BUILT_NAMED("mod_Texte::FusionnerMarquesParagraphe"); }

} // namespace mod_Texte
