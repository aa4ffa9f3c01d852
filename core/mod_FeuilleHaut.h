// Floating windows that stay above the main window.
#ifndef CORE_MOD_FEUILLEHAUT_H
#define CORE_MOD_FEUILLEHAUT_H

class QWidget;

namespace mod_FeuilleHaut {

// Makes the window top-most and shows it, without moving, sizing or
// activating it. A null window is ignored.
void MettreAuPremierPlan(QWidget* fenetre);

} // namespace mod_FeuilleHaut

#endif
