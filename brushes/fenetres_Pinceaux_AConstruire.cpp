// Windows of the brushes that later work builds: each reports that it is not built.
#include "brushes/fenetres_Pinceaux_AConstruire.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace frm_Palette {
bool Visible() { return false; }
void AfficherEnfant(QWidget* owner) {
    Q_UNUSED(owner);
    QB_NOT_BUILT_NAMED("frm_Palette::AfficherEnfant");
}
void Decharger() { QB_NOT_BUILT_NAMED("frm_Palette::Decharger"); }
} // namespace frm_Palette
