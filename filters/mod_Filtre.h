// Filters of picture retouching. Not built yet: only what the reloads of the
// working picture call to refresh what the current filter needs.
#ifndef FILTERS_MOD_FILTRE_H
#define FILTERS_MOD_FILTRE_H

namespace mod_Filtre {

void CalculerHistogramme();
void AppliquerContrasteLocal();
void CalculerEgaliseur();
void FlouterTampon();
void DefinirGammasFixes();

// The automatic-correction chooser.
void AfficherChance();

} // namespace mod_Filtre

#endif
