/*
 * Passes a request for the crop tip to QB_NOT_BUILT(), leaving owner unused.
 */
#include "ui/frm_TipRecadrer.h"

#include "platform/not_built.h"

void frm_TipRecadrer::AfficherModal(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
