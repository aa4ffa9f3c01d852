#include "ui/frm_Repere.h"

#include "platform/not_built.h"

void frm_Repere::AfficherEnfant(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
