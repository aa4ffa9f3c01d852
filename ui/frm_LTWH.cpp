#include "ui/frm_LTWH.h"

#include "document/state_transformation.h"
#include "platform/not_built.h"
#include "ui/frm_Alignement.h"

#include <QtGlobal>

void frm_LTWH::SetSpin(bool reinitialiser, int32_t exclu) {
    Q_UNUSED(reinitialiser);
    Q_UNUSED(exclu);
    QB_NOT_BUILT();
}

void frm_LTWH::AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    // The two panels share one place.
    frm_Alignement::Decharger();
    mod_Declaration::LTWHOuvert = vb::True;
    QB_NOT_BUILT();
}

void frm_LTWH::Decharger() {
    mod_Declaration::LTWHOuvert = vb::False;
    QB_NOT_BUILT();
}
