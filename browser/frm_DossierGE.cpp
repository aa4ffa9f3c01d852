/*
 * Showing the chooser only invokes the not-built macro; owner is ignored.
 */
#include "browser/frm_DossierGE.h"

#include "platform/not_built.h"

void frm_DossierGE::AfficherModal(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
