// Windows of the shapes and vector brushes that later work builds: each
// reports that it is not built.
#include "vector/fenetres_Formes_AConstruire.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace frm_Shape {
void ModifierPanel() { QB_NOT_BUILT_NAMED("frm_Shape::ModifierPanel"); }
void ModifierAffichage() { QB_NOT_BUILT_NAMED("frm_Shape::ModifierAffichage"); }
void SelectionnerDossier(int32_t entree) {
    Q_UNUSED(entree);
    QB_NOT_BUILT_NAMED("frm_Shape::SelectionnerDossier");
}
void AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_Shape::AfficherEnfant");
}
void Decharger() { QB_NOT_BUILT_NAMED("frm_Shape::Decharger"); }
} // namespace frm_Shape

namespace frm_RotateMotif {
void Decharger() { QB_NOT_BUILT_NAMED("frm_RotateMotif::Decharger"); }
} // namespace frm_RotateMotif

namespace frm_RotatePV {
void Decharger() { QB_NOT_BUILT_NAMED("frm_RotatePV::Decharger"); }
} // namespace frm_RotatePV
