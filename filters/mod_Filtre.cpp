#include "filters/mod_Filtre.h"

#include "platform/not_built.h"

namespace mod_Filtre {

void CalculerHistogramme() { QB_NOT_BUILT(); }
void AppliquerContrasteLocal() { QB_NOT_BUILT(); }
void CalculerEgaliseur() { QB_NOT_BUILT(); }
void FlouterTampon() { QB_NOT_BUILT(); }
void DefinirGammasFixes() { QB_NOT_BUILT(); }

void AppliquerFlou() { QB_NOT_BUILT(); }
void AppliquerClairFonce() { QB_NOT_BUILT(); }
void AppliquerEgaliseur() { QB_NOT_BUILT(); }
void AppliquerDetail() { QB_NOT_BUILT(); }
void AppliquerEtirement() { QB_NOT_BUILT(); }
void AppliquerLentille() { QB_NOT_BUILT(); }

void AfficherChance() { QB_NOT_BUILT_NAMED("mod_Filtre::AfficherChance"); }

} // namespace mod_Filtre
