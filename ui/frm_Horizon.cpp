/*
 * Showing the window reaches the QB_NOT_BUILT marker; owner is not used.
 */
#include "ui/frm_Horizon.h"

#include "platform/not_built.h"

void frm_Horizon::AfficherModal(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
