// The mask-filter panel, which later work builds: each reports that it is not built.
#include "filters/mask/frm_MaskFiltre.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace frm_MaskFiltre {
void AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_MaskFiltre::AfficherEnfant");
}
void Decharger() { QB_NOT_BUILT_NAMED("frm_MaskFiltre::Decharger"); }
} // namespace frm_MaskFiltre
