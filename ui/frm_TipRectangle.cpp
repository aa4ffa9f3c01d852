/*
 * Passes a request for the rectangle tip to QB_NOT_BUILT(), leaving owner unused.
 */
#include "ui/frm_TipRectangle.h"

#include "platform/not_built.h"

void frm_TipRectangle::AfficherModal(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
