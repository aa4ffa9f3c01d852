// Windows of the filters that later work builds, as the command rows open
// them. Each shows nothing yet.
#ifndef FILTERS_FENETRES_FILTRES_ACONSTRUIRE_H
#define FILTERS_FENETRES_FILTRES_ACONSTRUIRE_H

// The tone windows of the filters (curves, levels, selective correction):
// shown as children of the main window, unloaded.
namespace frm_Curves {
void AfficherEnfant();
void Decharger();
} // namespace frm_Curves
namespace frm_Niveaux {
void AfficherEnfant();
void Decharger();
} // namespace frm_Niveaux
namespace frm_CorrectionSelect { void AfficherEnfant(); }
// The colour-balance tip (modal).
namespace frm_TipBalance { void AfficherModal(); }

#endif
