// Windows of the filters that later work builds, as the command rows open
// them. Each shows nothing yet.
#ifndef FILTERS_FENETRES_FILTRES_ACONSTRUIRE_H
#define FILTERS_FENETRES_FILTRES_ACONSTRUIRE_H

class QWidget;

// The mask-filter panel: a modeless child of the main window; unloading it.
namespace frm_MaskFiltre {
void AfficherEnfant(QWidget* owner);
void Decharger();
} // namespace frm_MaskFiltre
// Saving the current colour balance as a preset (modal).
namespace frm_SaveBalance { void AfficherModal(QWidget* owner); }

#endif
