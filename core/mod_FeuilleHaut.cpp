#include "core/mod_FeuilleHaut.h"

#include <QWidget>

namespace mod_FeuilleHaut {

void MettreAuPremierPlan(QWidget* fenetre) {
    if (!fenetre) return;
    const QRect geometry = fenetre->geometry();
    const bool wasActivating = !fenetre->testAttribute(Qt::WA_ShowWithoutActivating);
    // Changing the flags hides the window; show it again where it was.
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->setGeometry(geometry);
    fenetre->show();
    if (wasActivating) fenetre->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

} // namespace mod_FeuilleHaut
