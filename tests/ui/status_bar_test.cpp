// The status bar's panes and the docking panes' titles, built while the main
// window loads from the captions of the language file.
#include "core/state_preferences.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "core/state_resources.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "support/window_fixture.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/frm_SVG.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

using namespace mod_Chargement;

// Checks the status bar first on a bare main window, where CreerBarreEtat runs alone on made-up
// captions, then in the started window, where the captions come from the French language file. The
// numbered table makes each caption spell its own index, so a comparison tells which entry landed
// in which pane. The later tests change the page through the switch buttons, mod_Pages or undo and
// redo, and read the page counter back. Panes are addressed by positions that start at 1, which
// FindPane gives for an identifier.
void NumberedCaptions(int last) {
    auto& captions = mod_Declaration::Captions;
    captions.assign(size_t(last) + 1, QString());
    for (int n = 0; n <= last; ++n) captions[size_t(n)] = QStringLiteral("#%1").arg(n);
}
QString N(int n) { return QStringLiteral("#%1").arg(n); }

TEST(StatusBarBuildTest, ThreePanesWithTheirCaptionsAndFirstStates) {
    NumberedCaptions(2050);
    const auto visible = mod_Declaration::BarreEtatVisible;
    // Set to hidden before the build so that the last check can tell the bar's own visibility from
    // that of its panes; the saved value goes back at the end because the setting is global.
    mod_Declaration::BarreEtatVisible = vb::False;
    QMainWindow host;
    qb::CommandBars bars(host);
    // The builder advances this counter in place, so it needs a variable of its own that starts at
    // CompteurBarreEtat.
    int32_t compteur = CompteurBarreEtat;
    CreerBarreEtat(bars, compteur);
    EXPECT_EQ(compteur, CompteurFin);
    qb::StatusBarPanes& etat = bars.StatusBar();
    ASSERT_EQ(etat.PaneCount(), 3);
    EXPECT_EQ(etat.FindPane(PaneCommutateurs), 1);
    EXPECT_EQ(etat.FindPane(PaneNumeroPage), 2);
    EXPECT_EQ(etat.FindPane(PaneMessages), 3);
    EXPECT_EQ(etat.SwitchButtonText(51), N(1552));
    EXPECT_EQ(etat.SwitchButtonText(52), N(1553));
    EXPECT_EQ(etat.PaneCaption(1), N(974));
    EXPECT_FALSE(etat.PaneVisible(1));
    EXPECT_EQ(etat.PaneCaption(2), N(1554));
    EXPECT_EQ(etat.PaneText(2), N(1470) + " 1/1");
    EXPECT_FALSE(etat.PaneVisible(2));
    EXPECT_EQ(etat.PaneText(3), QStringLiteral("Prêt"));
    EXPECT_TRUE(etat.PaneVisible(3));
    EXPECT_TRUE(host.statusBar()->isHidden()) << "built whole, shown by the user's setting";

    // A table that ends before caption 1554 ends the build there; the
    // counter still leaves three captions on.
    NumberedCaptions(1553);
    // A second window gives the shortened build an empty bar; the first one already holds three
    // panes.
    QMainWindow host2;
    qb::CommandBars bars2(host2);
    compteur = CompteurBarreEtat;
    CreerBarreEtat(bars2, compteur);
    EXPECT_EQ(compteur, CompteurFin);
    EXPECT_EQ(bars2.StatusBar().PaneCount(), 2);
    // FindPane answers 0 for an identifier with no pane, which cannot be mistaken for a position.
    EXPECT_EQ(bars2.StatusBar().FindPane(PaneMessages), 0);
    mod_Declaration::BarreEtatVisible = visible;
    mod_Declaration::Captions.clear();
}

class StartedStatusBarTest : public StartedWindowTest {
protected:
    static QString FileCaption(int n) {
        // Reads the language file again instead of the global table, so a table loaded wrongly
        // cannot agree with itself. An index past the end throws from at() and fails the test.
        const std::vector<QString> file = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue("Français"));
        return file.at(size_t(n));
    }
};

TEST_F(StartedStatusBarTest, PanesAndDockingPanesShowTheirCaptions) {
    qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
    ASSERT_EQ(etat.PaneCount(), 3);
    EXPECT_EQ(etat.SwitchButtonText(51), FileCaption(1552));
    EXPECT_EQ(etat.SwitchButtonText(52), FileCaption(1553));
    EXPECT_FALSE(FileCaption(1552).isEmpty());
    EXPECT_EQ(etat.PaneCaption(1), FileCaption(974));
    EXPECT_EQ(etat.PaneCaption(2), FileCaption(1554));
    EXPECT_EQ(etat.PaneText(2), FileCaption(1470) + " 1/1");
    // The literal pins the file's caption 1470 to "Page"; the line above would also pass with a
    // wrong word on both sides.
    EXPECT_EQ(etat.PaneText(2), QStringLiteral("Page 1/1"));

    // The print tab's builder titles the blend-layer controls of the window.
    EXPECT_EQ(window->lblCalque->text(), FileCaption(1623));

    qb::DockingPaneManager& panes = *window->DockingPaneManager;
    // Listed in pane order, not in caption order: pane 1 takes 1660 and pane 6 takes 1643, between
    // 628 and 629.
    const int captions[] = {1660, 625, 626, 627, 628, 1643, 629};
    ASSERT_EQ(panes.Count(), 7);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(panes.Pane(i)->Title(), FileCaption(captions[i - 1])) << i;
        EXPECT_FALSE(panes.Pane(i)->Title().isEmpty()) << i;
    }
}

TEST_F(StartedStatusBarTest, TheSwitchButtonsStepThroughThePagesWithoutWrapping) {
    qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
    const int commutateurs = etat.FindPane(mod_Chargement::PaneCommutateurs);
    const int compteur = etat.FindPane(mod_Chargement::PaneNumeroPage);
    EXPECT_FALSE(etat.PaneVisible(commutateurs));
    EXPECT_FALSE(etat.PaneVisible(compteur));
    mod_Pages::AjouterPage();
    mod_Pages::AjouterPage();
    ASSERT_EQ(mod_Declaration::NombrePages, 3);
    mod_Pages::AllerPage(1, true, false);
    struct Pas { int32_t bouton; int32_t page; };
    // 51 steps back and 52 steps forward. The first click on page 1 and the third 52 on page 3
    // must leave the page where it is, which is how wrapping would show.
    const Pas pas[] = {{51, 1}, {52, 2}, {52, 3}, {52, 3}, {51, 2}, {51, 1}};
    for (const Pas& p : pas) {
        etat.ClickSwitchButton(p.bouton);
        EXPECT_EQ(mod_Declaration::PageCourante, p.page) << p.bouton;
        EXPECT_EQ(etat.PaneText(compteur), QStringLiteral("Page %1/3").arg(p.page));
    }
    EXPECT_TRUE(etat.PaneVisible(commutateurs)) << "more than one page shows the switches";
    EXPECT_TRUE(etat.PaneVisible(compteur));
    // Back to one page, the switches hide again.
    script.answerMessage(vb::vbYes);
    // One yes is queued for each of the two deletions, and both must be in place before
    // SupprimerPage is called.
    script.answerMessage(vb::vbYes);
    mod_Pages::SupprimerPage();
    mod_Pages::SupprimerPage();
    ASSERT_EQ(mod_Declaration::NombrePages, 1);
    EXPECT_EQ(etat.PaneText(compteur), QStringLiteral("Page 1/1"));
    EXPECT_FALSE(etat.PaneVisible(commutateurs));
    EXPECT_FALSE(etat.PaneVisible(compteur));
}

// Undo and redo across a page change go back to the page the state was taken
// on: the counter follows, as it does when the user steps to that page.
TEST_F(StartedStatusBarTest, TheCounterFollowsAnUndoAndARedoThatChangeThePage) {
    qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
    const int compteur = etat.FindPane(mod_Chargement::PaneNumeroPage);
    mod_Pages::AjouterPage();
    ASSERT_EQ(mod_Declaration::NombrePages, 2);
    ASSERT_EQ(mod_Declaration::PageCourante, 2);
    // Leaves the page that was just added, so that the undo below has to change the page from 1 to
    // 2 and the redo from 2 to 1.
    mod_Pages::AllerPage(1, true, false);
    ASSERT_EQ(etat.PaneText(compteur), QStringLiteral("Page 1/2"));
    mod_UndoRedo::Annuler();
    ASSERT_EQ(mod_Declaration::PageCourante, 2);
    EXPECT_EQ(etat.PaneText(compteur), QStringLiteral("Page 2/2"));
    mod_UndoRedo::Retablir();
    ASSERT_EQ(mod_Declaration::PageCourante, 1);
    EXPECT_EQ(etat.PaneText(compteur), QStringLiteral("Page 1/2"));
    script.answerMessage(vb::vbYes);
    mod_Pages::SupprimerPage();
}

} // namespace
