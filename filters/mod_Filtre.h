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

// Services later work builds; each does nothing yet.
// Runs the current filter (directly or on the worker) with the progress bar.
void AppliquerFiltre();
// Black-and-white outline filter of the working picture, then its preview.
void AppliquerDetourNB();
// Refreshes the filter preview (the channel view shown at once, else through the filter timer).
void RafraichirApercuFiltre(bool SansCanal);
// Draws the preview (or the untouched picture) with the filter gizmo.
void DessinerApercuFiltre(bool flag1, bool flag2);
// The filter-drag cursor while on-canvas adjustment is on, else the normal one.
void DefinirCurseurFiltre();

// The passes of the worker's job table (each reads the parameters of
// filters/state_filters.h, shows its preview and lowers its busy flag):
// Gaussian blurs, sharpening, dust removal, flattening, painting effect,
// contour, colour balance in CIELAB, vibrance, CIELAB gamma, noise
// reduction, sharpness, high pass. Not built.
void AppliquerFlouGaussien();
void AppliquerFlouGaussien99();
void AppliquerAccentuer();
void AppliquerDepoussierage();
void AppliquerAPlat();
void AppliquerPeinture();
void AppliquerContour();
void AppliquerBalanceCouleurs();
void AppliquerVibrance();
void AppliquerGammaLab();
void AppliquerReductionBruit();
void AppliquerNettete();
void AppliquerPasseHaut();

// Releases of the filter tables: fixed gammas, filter pictures, histogram,
// equaliser, and the look-up tables of the current filter.
void LibererGammasFixes();
void LibererImagesFiltre();
void LibererHistogramme();
void LibererEgaliseur();
void LibererTablesFiltre();
// Starts the progress display and freezes the canvas for a long preparation.
void DemarrerProgression();

} // namespace mod_Filtre

#endif
