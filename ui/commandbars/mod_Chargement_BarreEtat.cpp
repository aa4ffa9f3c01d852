// The status bar's panes, built last: the page switches (hidden until the
// document has more than one page), the page counter, and the message pane
// that the tool hints write to.
#include "ui/commandbars/mod_Chargement_Barres.h"

#include "core/state_preferences.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"

#include <QMainWindow>
#include <QStatusBar>

namespace mod_Chargement {

namespace {

void Construire(qb::CommandBars& barres, int32_t& Index) {
    qb::StatusBarPanes& etat = barres.StatusBar();
    barres.Host().statusBar()->setVisible(mod_Declaration::BarreEtatVisible != 0);
    // The first caption the table lacks ends the build: the panes made so far stay.
    const int commutateurs = etat.AddSwitchPane(PaneCommutateurs);
    for (const int32_t id : {51, 52}) {
        const std::optional<QString> legende = mod_Caption::TryCaption(Index);
        if (!legende) return;
        etat.AddSwitchButton(id, *legende);
        ++Index;
    }
    const std::optional<QString> pages = mod_Caption::TryCaption(974);
    if (!pages) return;
    etat.SetPaneCaption(commutateurs, *pages);
    etat.SetPaneVisible(commutateurs, false);

    const int compteur = etat.AddPane(PaneNumeroPage, 100);
    const std::optional<QString> libelle = mod_Caption::TryCaption(Index);
    if (!libelle) return;
    etat.SetPaneCaption(compteur, *libelle);
    ++Index;
    const std::optional<QString> page = mod_Caption::TryCaption(1470);
    if (!page) return;
    etat.SetPaneText(compteur, *page + QStringLiteral(" 1/1"));
    etat.SetPaneVisible(compteur, false);

    // The message pane takes the width the others leave.
    const int messages = etat.AddPane(PaneMessages, 0);
    etat.SetPaneText(messages, QStringLiteral("Prêt"));
}

} // namespace

void CreerBarreEtat(qb::CommandBars& barres, int32_t& Index) {
    // The build ends with the counter three captions on, whatever the table held.
    const int32_t fin = Index + 3;
    Construire(barres, Index);
    Index = fin;
}

} // namespace mod_Chargement
