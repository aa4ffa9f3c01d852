/*
 * The static entry point of the page-setup dialog; it ignores owner.
 */
#include "pages/frm_Page.h"

#include "platform/not_built.h"

void frm_Page::AfficherModal(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
