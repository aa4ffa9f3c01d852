#include "filters/mod_AccepterAnnulerAffecter.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_AccepterAnnulerAffecter {

void Accepter() {
    QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::Accepter");
}

void Annuler() {
    QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::Annuler");
}

void Affecter() {
    QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::Affecter");
}

void ReinitialiserCoins3D() {
    QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::ReinitialiserCoins3D");
}

void PreparerImageObjet() { QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::PreparerImageObjet"); }

void LibererImagesTravail() { QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::LibererImagesTravail"); }
void PreparerApercuObjet() { QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::PreparerApercuObjet"); }
void RestaurerImageTravail() { QB_NOT_BUILT_NAMED("mod_AccepterAnnulerAffecter::RestaurerImageTravail"); }

} // namespace mod_AccepterAnnulerAffecter
