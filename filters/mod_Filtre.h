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

// The filter passes the ribbon's sliders start (each reads the parameters of
// filters/state_filters.h): the dispatcher of the current filter, blur,
// light/dark correction, equaliser, detail, histogram stretch, lens. Not built.
void AppliquerFiltre();
void AppliquerFlou();
void AppliquerClairFonce();
void AppliquerEgaliseur();
void AppliquerDetail();
void AppliquerEtirement();
void AppliquerLentille();

// The automatic-correction chooser.
void AfficherChance();

} // namespace mod_Filtre

#endif
