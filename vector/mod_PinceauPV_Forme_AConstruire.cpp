// Services of this module that later work builds: each does nothing.
#include "vector/mod_PinceauPV_Forme.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_PinceauPV_Forme {

// The macro takes the qualified name as plain text, which the compiler does not check against the
// function: a rename has to change both places.
void ChargerFormePV() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::ChargerFormePV");
}

void RecalculerPV() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::RecalculerPV");
}

void DebuterTraitPV() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::DebuterTraitPV"); }
// The two coordinates stay unnamed because the body does not read them, which avoids
// unused-parameter warnings; the header keeps X and Y for the caller.
void DessinerApercuPV(float, float) { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::DessinerApercuPV"); }
void CreerObjetPV() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::CreerObjetPV"); }
void PlacerObjetAuPremierPlan() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::PlacerObjetAuPremierPlan"); }
void LirePointsGuide() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::LirePointsGuide"); }
void TerminerPV() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::TerminerPV"); }
void AnnulerPV() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::AnnulerPV"); }
void RedessinerPVEnCours() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::RedessinerPVEnCours"); }
void ViderTableauxTravail() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::ViderTableauxTravail"); }

void ActualiserFormePV() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Forme::ActualiserFormePV"); }

} // namespace mod_PinceauPV_Forme
