// Windows that later work builds: each reports that it is not built.
#include "ui/fenetres_AConstruire.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace frm_Calendrier {
void AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_Calendrier::AfficherEnfant");
}
} // namespace frm_Calendrier

namespace frm_Enregistrer {
void AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_Enregistrer::AfficherEnfant");
}
} // namespace frm_Enregistrer

namespace frm_ICC {
void AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_ICC::AfficherEnfant");
}
} // namespace frm_ICC



namespace frm_Miroir {
void AfficherModal(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_Miroir::AfficherModal");
}
} // namespace frm_Miroir

namespace frm_Pagination {
void AfficherModal(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_Pagination::AfficherModal");
}
} // namespace frm_Pagination

namespace frm_ExifEdit {
void AfficherModal(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_ExifEdit::AfficherModal");
}
} // namespace frm_ExifEdit

namespace frm_Calendrier {
void CouleurChoisie(uint32_t couleur) {
    Q_UNUSED(couleur);
    QB_NOT_BUILT_NAMED("frm_Calendrier::CouleurChoisie");
}
} // namespace frm_Calendrier

namespace frm_Enregistrer {
void SetPreview() { QB_NOT_BUILT_NAMED("frm_Enregistrer::SetPreview"); }
} // namespace frm_Enregistrer


namespace fMaintenance {
void AfficherModal(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("fMaintenance::AfficherModal");
}
} // namespace fMaintenance
