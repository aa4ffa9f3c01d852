/*
 * Passes a request for the star tip to QB_NOT_BUILT(), leaving owner unused.
 */
#include "ui/frm_TipEtoile.h"

#include "platform/not_built.h"

void frm_TipEtoile::AfficherModal(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
