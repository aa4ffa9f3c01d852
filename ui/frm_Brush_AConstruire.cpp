// Members of the brush pane that later work builds: each reports that it is not built.
#include "ui/frm_Brush.h"

#include "platform/not_built.h"

#include <QtGlobal>

void frm_Brush::ResetDynamicPinceau() { QB_NOT_BUILT_NAMED("frm_Brush::ResetDynamicPinceau"); }

void frm_Brush::ReplierGroupe(int32_t groupe) {
    Q_UNUSED(groupe);
    QB_NOT_BUILT_NAMED("frm_Brush::ReplierGroupe");
}

void frm_Brush::OuvrirDossierMask() { QB_NOT_BUILT_NAMED("frm_Brush::OuvrirDossierMask"); }

QString frm_Brush::ElementMaskSelectionne() {
    QB_NOT_BUILT_NAMED("frm_Brush::ucMaskView.SelectedItem");
    return QString();
}

void frm_Brush::RafraichirMask() { QB_NOT_BUILT_NAMED("frm_Brush::RafraichirMask"); }
