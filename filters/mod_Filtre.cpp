#include "filters/mod_Filtre.h"

#include "platform/not_built.h"

namespace mod_Filtre {

void CalculerHistogramme() { QB_NOT_BUILT(); }
void AppliquerContrasteLocal() { QB_NOT_BUILT(); }
void CalculerEgaliseur() { QB_NOT_BUILT(); }
void FlouterTampon() { QB_NOT_BUILT(); }
void DefinirGammasFixes() { QB_NOT_BUILT(); }

void AfficherChance() { QB_NOT_BUILT_NAMED("mod_Filtre::AfficherChance"); }

} // namespace mod_Filtre
