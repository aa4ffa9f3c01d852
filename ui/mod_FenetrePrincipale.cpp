#include "ui/mod_FenetrePrincipale.h"

#include "platform/not_built.h"

namespace mod_FenetrePrincipale {

void ChangeCommandBars(bool flag1, bool flag2) {
    Q_UNUSED(flag1);
    Q_UNUSED(flag2);
    QB_NOT_BUILT();
}

void SetRibbonToGraphic() { QB_NOT_BUILT(); }

void ExeRecent(uint8_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT();
}

void ModifierTitrePinceau() { QB_NOT_BUILT(); }

void ModifierTitreFiltre() { QB_NOT_BUILT(); }

void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption) {
    Q_UNUSED(barre);
    Q_UNUSED(id);
    Q_UNUSED(caption);
    QB_NOT_BUILT();
}

} // namespace mod_FenetrePrincipale
