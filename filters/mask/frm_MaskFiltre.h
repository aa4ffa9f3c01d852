// The mask-filter panel: a modeless child of the main window; unloading it.
#ifndef FILTERS_MASK_FRM_MASKFILTRE_H
#define FILTERS_MASK_FRM_MASKFILTRE_H

class QWidget;

namespace frm_MaskFiltre {
void AfficherEnfant(QWidget* owner);
void Decharger();
} // namespace frm_MaskFiltre

#endif
