#include "text/frm_RechercherTexte.h"

#include "platform/not_built.h"

void frm_RechercherTexte::Afficher(QWidget* owner) {
    (void)owner;
    QB_NOT_BUILT();
}
