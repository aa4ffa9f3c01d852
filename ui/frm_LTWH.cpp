#include "ui/frm_LTWH.h"

#include "platform/not_built.h"

#include <QtGlobal>

void frm_LTWH::SetSpin(bool reinitialiser, int32_t exclu) {
    Q_UNUSED(reinitialiser);
    Q_UNUSED(exclu);
    QB_NOT_BUILT();
}

void frm_LTWH::AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_LTWH::AfficherEnfant");
}

void frm_LTWH::Decharger() { QB_NOT_BUILT_NAMED("frm_LTWH::Decharger"); }
