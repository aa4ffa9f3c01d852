// The main window's shell: panes, status bar and ribbon frame after the load,
// the close request's paths, recent files, title, save indicator, Base64.
#include "app/mod_Ouverture.h"
#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_system.h"
#include "document/ObjetDessin.h"
#include "document/command_ids.h"
#include "document/recent_files.h"
#include "document/state_project.h"
#include "i18n/mod_Caption.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "support/window_fixture.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using namespace mod_Declaration;

// One started program: the whole start-up, with the shipped language files.
class MainWindowTest : public StartedWindowTest {
protected:
    // The start-up state, and what these tests change besides.
    void ResetState() override {
        // The base class resets first, so the values below are the ones that hold when both set
        // the same global.
        StartedWindowTest::ResetState();
        // These flags put a close off or mark one as pending. One left set by an earlier test
        // would change how the next close behaves.
        Effet3DEnCours = VignettesPDFEnCours = FermetureApresVignettesPDF = FermetureDemandee = vb::False;
        ChargementVignettes.fill(vb::False);
        CheminProjet.clear();
        NomProjet.clear();
        ModeOutil = 0;
        ObjetCourant = 0;
        // Panes are numbered from 1, so 0 stands for no pane.
        PanneauCourant = PanneauMemorise = PanneauSortiePrecedent = 0;
        PanneauxVisibles = vb::True;
    }
    // A document with content: one object on the page.
    static void AddContent() {
        // Slot 0 holds no object, so a size of 2 is one object. That is enough for the close to
        // ask about saving.
        Objets.resize(2);
        NombrePages = 1;
    }
};

TEST_F(MainWindowTest, OpensWithItsPanesStatusBarAndRibbonFrame) {
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->CommandBars->HasRibbon());
    EXPECT_NE(window->menuWidget(), nullptr);
    EXPECT_TRUE(window->statusBar()->isVisible());
    // The page switches, the page counter and the message pane.
    EXPECT_EQ(window->CommandBars->StatusBar().PaneCount(), 3);
    qb::DockingPaneManager& panes = *window->DockingPaneManager;
    ASSERT_EQ(panes.Count(), 7);
    // The ids in the order of the panes, which is not their numerical order: the brushes pane
    // 10105 is the fifth and 10104 comes last. Pane() counts from 1 and the array from 0. The
    // other tests choose panes by position, so a change of order here affects them too.
    const int32_t ids[] = {10106, 10101, 10102, 10103, 10105, 10107, 10104};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(panes.Pane(i)->Id(), ids[i - 1]);
    EXPECT_EQ(panes.Pane(2)->Title(), mod_Caption::TryCaption(625).value_or(QString()));
    // The canvas lies in the client area, beside its rulers.
    EXPECT_EQ(window->picDraw->parentWidget(), window->centralWidget());
}

// The brushes pane hosts the brush pane, whose four "Pression" boxes carry
// their captions and, with no tablet on this platform, are disabled.
TEST_F(MainWindowTest, TheBrushesPaneHoldsThePressureBoxesDisabledWithoutATablet) {
    qb::DockingPane* pane = window->DockingPaneManager->FindPane(10105);
    ASSERT_NE(pane, nullptr);
    frm_Brush* volet = frm_Brush::Instance();
    ASSERT_NE(volet, nullptr);
    EXPECT_EQ(pane->Window(), volet);
    // The precondition of the disabled boxes below: with a tablet connected the test would not
    // hold.
    EXPECT_FALSE(vb::IsTrue(TabletteConnectee));
    // Caption 392 is used twice, for the dispersion and the rotation.
    const std::pair<QCheckBox*, int> cases[] = {{volet->chkDispersionPression, 392},
                                                 {volet->chkRotationPression, 392},
                                                 {volet->chkTaillePression, 393},
                                                 {volet->chkOpacitePression, 397}};
    for (const auto& [box, caption] : cases) {
        EXPECT_EQ(box->text(), mod_Caption::CaptionOuVide(caption)) << caption;
        // The comparison above would also pass with two empty strings, so the text must be shown
        // to be there.
        EXPECT_FALSE(box->text().isEmpty()) << caption;
        EXPECT_FALSE(box->isEnabled()) << caption;
    }
    EXPECT_EQ(volet->cnrOpacite->title(), mod_Caption::CaptionOuVide(389));
    EXPECT_EQ(volet->chkOpacitePression->parentWidget(), volet->cnrOpacite);
}

TEST_F(MainWindowTest, CloseRequestPaths) {
    // One way through the close request: the document's state, the answers given in turn, whether
    // the file dialog is then given up, and what must come of it.
    struct Case {
        const char* name;
        bool content;
        QString projet;
        std::vector<int> answers;
        bool saveAsCancelled;
        bool stays;
        int questions;
    };
    // Yes is answered only where the document has no file, so that it leads to the save-as dialog.
    // The cases with a path answer No or Cancel, so they never ask for a save to it.
    const Case cases[] = {
        {"empty document closes unasked", false, "", {}, false, false, 0},
        {"Annuler keeps the window", true, "", {vb::vbCancel}, false, true, 1},
        {"Non closes without saving", true, "", {vb::vbNo}, false, false, 1},
        {"Oui with a save-as given up keeps the document", true, "", {vb::vbYes}, true, true, 1},
        {"a document with a file: Annuler keeps the window", true, "/tmp/x.qbt", {vb::vbCancel}, false, true, 1},
        {"a document with a file: Non closes", true, "/tmp/x.qbt", {vb::vbNo}, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A script for each case, so that asked() lists the dialogs of that case alone.
        qb::DialogScript local;
        for (int answer : c.answers) local.answerMessage(answer);
        // An empty file name stands for a file dialog that was cancelled.
        if (c.saveAsCancelled) local.answerFile(QString());
        Objets.resize(c.content ? 2 : 1);
        NombrePages = 1;
        CheminProjet = c.projet;
        // The handler returns true when the window may close. It is called directly, so the window
        // stays for the next case whatever the answer.
        EXPECT_EQ(window->Form_QueryUnload(), !c.stays);
        int questions = 0, saveAs = 0;
        // The dialogs are counted by kind, since the save-as dialog is recorded in the same list
        // as the question.
        for (const qb::ScriptedDialog& d : local.asked()) {
            questions += d.kind == qb::ScriptedDialog::Kind::MessageBox;
            saveAs += d.kind == qb::ScriptedDialog::Kind::SaveFile;
        }
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(saveAs, c.saveAsCancelled ? 1 : 0);
        if (c.questions > 0) {
            EXPECT_EQ(local.asked()[0].style, vb::vbYesNoCancel);
        }
    }
    // Back to an empty document without a file, so that nothing is left to ask about later.
    CheminProjet.clear();
    Objets.resize(1);
}

TEST_F(MainWindowTest, ACloseWhileThumbnailsLoadWaitsForTheLoaders) {
    // One loader marked as busy is enough to put the close off.
    ChargementVignettes[0] = vb::True;
    window->close();
    EXPECT_TRUE(window->isVisible());
    // The request is remembered, and the timer checked below stays active to take it up again.
    EXPECT_TRUE(FermetureDemandee);
    EXPECT_TRUE(window->lblFin->text().startsWith("Fermeture en cours..."));
    EXPECT_TRUE(window->Controles->TimerLoadVignettes.isActive());
    EXPECT_EQ(window->Controles->TimerLabelFin.interval(), 1500);
    // With the loader done, the pending close goes through without a second close(), until
    // Decharge() reports the window as unloaded.
    ChargementVignettes[0] = vb::False;
    EXPECT_TRUE(WaitFor([&] { return window->Decharge(); }, 2000));
}

// A close put off while work runs asks about the document once the work has
// ended; "Annuler" then keeps the window with no closing notice left on the
// canvas, and the thumbnail loaders that the close stopped may load again.
TEST_F(MainWindowTest, AClosePutOffAndThenCancelledLeavesNoClosingNoticeBehind) {
    // Holds a pointer to the busy flag, so that both reasons for waiting go through the same
    // steps.
    struct Cas {
        const char* nom;
        vb::Bool16* occupe;
    };
    const Cas cas[] = {{"a 3D job", &Effet3DEnCours}, {"thumbnails loading", &ChargementVignettes[0]}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        AddContent();
        qb::DialogScript local;
        // The answer is prepared before the close, because the question comes later, from within
        // the event loop.
        local.answerMessage(vb::vbCancel);
        *c.occupe = vb::True;
        window->close();
        ASSERT_TRUE(window->isVisible());
        *c.occupe = vb::False;
        // No question can be expected until the flag has dropped and the event loop has run, so
        // the test waits for the dialog to be recorded instead of checking at once.
        ASSERT_TRUE(WaitFor([&] { return local.asked().size() == 1; }, 3000));
        // Lets whatever follows the answer finish before the notice and its timer are looked at.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->lblFin->isVisible());
        EXPECT_FALSE(window->Controles->TimerLabelFin.isActive());
        // The request itself has to be forgotten as well. The second case uses the same window and
        // needs the first close to be entirely over.
        EXPECT_FALSE(vb::IsTrue(FermetureDemandee));
    }
    Objets.resize(1);
}

// A close put off while the window is busy puts up no closing notice, neither
// while it waits nor under the save question it then asks. The File menu's
// Quit always takes this way: the command holds the window busy while it runs.
struct CasFermetureDifferee {
    const char* nom;
    const char* projet; // a saved document gets the save dialog, another the message box
    bool parLeMenu;     // Quit from the File menu, else a close during a long operation
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test.
// TestWithParam would bring that base in a second time.
class ClosePutOffTest : public MainWindowTest, public testing::WithParamInterface<CasFermetureDifferee> {};

TEST_P(ClosePutOffTest, AsksAboutTheDocumentWithNoClosingNoticeOnTheCanvas) {
    const CasFermetureDifferee& c = GetParam();
    AddContent();
    CheminProjet = QString::fromUtf8(c.projet);
    qb::DialogScript local;
    // No lets the close go on without saving, so nothing is written to the path of the saved
    // document.
    local.answerMessage(vb::vbNo);
    if (c.parLeMenu) {
        // Runs the command through the ribbon's own dispatch, because that is what holds the
        // window busy during the close. Calling close() directly would not take this path.
        qb::CommandBarControl* quitter = window->CommandBars->FindControl(command_ids::Quit);
        ASSERT_NE(quitter, nullptr);
        window->CommandBars_Execute(*quitter);
    } else {
        // The window is busy only for the length of the close() call. That is enough to put the
        // close off, and it is free again by the time the timer's handler runs.
        Occupe = vb::True;
        window->close();
        Occupe = vb::False;
    }
    ASSERT_TRUE(window->isVisible()) << "the close waits for the work";
    EXPECT_TRUE(window->lblFin->isHidden());
    // The put-off close lives on in this timer. Nothing has been asked yet, since the question
    // belongs to the moment the work is over.
    ASSERT_TRUE(window->TimerUnLoad.isActive());
    EXPECT_TRUE(local.asked().empty());

    // Called by hand instead of waiting for the tick, so the state before and after the question
    // can be checked without the event loop running in between.
    window->TimerUnLoad_Timer();
    ASSERT_EQ(local.asked().size(), 1u);
    EXPECT_EQ(local.asked()[0].style, vb::vbYesNoCancel);
    EXPECT_TRUE(window->Decharge());
    // Nothing hides the notice between the question and the tear-down.
    EXPECT_TRUE(window->lblFin->isHidden());
    EXPECT_FALSE(window->Controles->TimerLabelFin.isActive());
}

// The last argument makes the test names from the field nom. Googletest accepts only letters,
// digits and underscores there and needs each name to be unique, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    Shell, ClosePutOffTest,
    testing::Values(CasFermetureDifferee{"QuitFromTheFileMenuWithASavedDocument", "/tmp/x.qbt", true},
                    CasFermetureDifferee{"QuitFromTheFileMenuWithANewDocument", "", true},
                    CasFermetureDifferee{"CloseDuringALongOperation", "", false}),
    [](const testing::TestParamInfo<CasFermetureDifferee>& info) { return info.param.nom; });

// Here the first close is used up by stopping the pass. The flag FermetureApresVignettesPDF falls
// once the pass has ended, but the window stays until a second close(). The thumbnail loaders and
// the 3D job differ: with them the first close goes through by itself.
TEST_F(MainWindowTest, ACloseDuringThePdfThumbnailPassStopsItAndKeepsTheWindow) {
    VignettesPDFEnCours = vb::True;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(FermetureApresVignettesPDF);
    VignettesPDFEnCours = vb::False;
    // Waits for the pending mark to fall. A second close made before that would still meet the
    // unfinished stop.
    EXPECT_TRUE(WaitFor([] { return !FermetureApresVignettesPDF; }, 2000));
    EXPECT_TRUE(window->isVisible()) << "the window stays; a new close proceeds";
    window->close();
    EXPECT_TRUE(window->Decharge());
}

TEST_F(MainWindowTest, ACloseWhileA3DJobRunsGoesThroughOnceTheJobEnds) {
    Effet3DEnCours = vb::True;
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->lblFin->isVisible()) << "no closing notice while the close waits";
    Effet3DEnCours = vb::False;
    // The close made above is taken up again by itself: no second close() is needed once the flag
    // is down.
    EXPECT_TRUE(WaitFor([&] { return window->Decharge(); }, 2000));
}

// The tab shown on screen in the panes' group.
QString ShownTab(QMainWindow& window) {
    // Takes the first tab bar that has tabs and is not one of the two excluded by name. A further
    // kind of tab bar in the window would have to be excluded here too.
    for (QTabBar* bar : window.findChildren<QTabBar*>())
        // The docked panes' tabs, not the ribbon's nor a tool bar's.
        if (bar->objectName() != "ribbonTabs" && bar->objectName() != "barTabs" && bar->count() > 0)
            return bar->tabText(bar->currentIndex());
    // An empty string when the panes show no tab bar, which matches none of the titles the test
    // compares with.
    return {};
}

TEST_F(MainWindowTest, SelectingPanes) {
    // Each pane is titled with its own number, so the text of the tab on screen tells which pane
    // is in front, whatever the language.
    for (int i = 1; i <= 7; ++i) window->DockingPaneManager->Pane(i)->SetTitle(QString::number(i));
    window->SelectPane(3);
    EXPECT_EQ(PanneauCourant, 3);
    EXPECT_EQ(window->DockingPaneManager->SelectedIndex(), 3);
    // The tab bar is checked only after the pending events have run, so that the docked panes can
    // bring the chosen tab forward.
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownTab(*window), QString("3"));
    // The visibility flag is turned off first so that a change would show: selecting pane 3 while
    // it is already current must not turn it on again.
    PanneauxVisibles = vb::False;
    window->SelectPane(3);
    EXPECT_FALSE(PanneauxVisibles) << "the active pane again changes nothing";
    EXPECT_EQ(PanneauMemorise, 3);

    // Mode 18 with no current object. The pane chosen then is 7, whatever was selected before,
    // which was pane 3.
    ModeOutil = 18;
    ObjetCourant = 0;
    PanneauxVisibles = vb::True;
    window->ModifierPaneVisible();
    EXPECT_EQ(window->DockingPaneManager->SelectedIndex(), 7) << "no picture: the photo browser";
    // The busy flag must be down again after the switch, since a window left busy would put off
    // its next close.
    EXPECT_FALSE(Occupe);
    // Hiding applies to all seven panes. Showing them again has to bring back pane 7 as the
    // selected one.
    PanneauxVisibles = vb::False;
    window->ModifierPaneVisible();
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(window->DockingPaneManager->Pane(i)->Hidden());
    PanneauxVisibles = vb::True;
    window->ModifierPaneVisible();
    EXPECT_EQ(window->DockingPaneManager->SelectedIndex(), 7);
    EXPECT_FALSE(window->DockingPaneManager->Pane(7)->Hidden());
}

// Back on the drawing tab with the photo browser's pane showing: the pane is
// closed and selected again, as its events say.
TEST_F(MainWindowTest, TheDrawingTabChosenAgainSelectsThePhotoBrowserPaneAgain) {
    window->SelectPane(7);
    qb::DockingPane* photos = window->DockingPaneManager->Pane(7);
    ASSERT_TRUE(photos->Selected());
    std::vector<int> evenements;
    // The handler in place is kept, called from the recorder and put back afterwards, so the
    // window reacts to the events as usual while they are noted.
    const auto suivant = window->DockingPaneManager->Action_;
    window->DockingPaneManager->Action_ = [&](int code, qb::DockingPane& pane, bool& annuler) {
        // Notes the events of the photo browser's pane alone, since the other panes raise theirs
        // through the same handler.
        if (&pane == photos) evenements.push_back(code);
        if (suivant) suivant(code, pane, annuler);
    };
    // The tab strip raises the tab's row as the dispatch runs it.
    ASSERT_NO_FATAL_FAILURE(LigneCommande(command_ids::PictureTab));
    // Put back before the test ends: the recorder holds references to local variables and must not
    // be called once they are gone.
    window->DockingPaneManager->Action_ = suivant;
    // The order counts: the pane is expanded first and activated after that. A pane that was
    // simply left alone would give an empty list.
    EXPECT_EQ(evenements, (std::vector<int>{qb::PaneActionExpanded, qb::PaneActionActivated}));
    EXPECT_TRUE(photos->Selected());
}

// A click on a pane's tab makes it the current pane, which showing and
// hiding the panes later brings back.
TEST_F(MainWindowTest, AClickedPaneTabBecomesTheCurrentPane) {
    window->SelectPane(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(PanneauCourant, 1);
    // Raising the dock brings its tab to the front without SelectPane, so the current pane can
    // change only if the window follows the dock's own events.
    window->DockingPaneManager->Pane(3)->Dock()->raise();
    EXPECT_TRUE(WaitFor([] { return PanneauCourant == 3; }));
}

TEST_F(MainWindowTest, TheRibbonRecentListShowsEntryOneOnTop) {
    FichiersRecents.fill(QString());
    window->ActuRecent("/home/u/a.qbt");
    window->ActuRecent("/home/u/b.png");
    qb::RecentFileList& list = window->CommandBars->RecentFiles();
    // The list has nine places whether they are filled or not, so the count is 9 with two files in
    // it. Items count from 1 and the file added last comes first.
    EXPECT_EQ(list.Count(), 9);
    EXPECT_EQ(list.Item(1), QString("/home/u/b.png"));
    EXPECT_EQ(list.Item(2), QString("/home/u/a.qbt"));
}

// Choosing a recent picture in the file menu opens it, and the opening puts
// it on top of the list again, which rebuilds the menu the choice came from.
TEST_F(MainWindowTest, ARecentPictureChosenInTheFileMenuOpensAndComesOnTop) {
    FichiersRecents.fill(QString());
    const QString photo = home.root() + "/recente.png";
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(qRgb(20, 120, 200));
    ASSERT_TRUE(image.save(photo));
    // Adding another entry after the picture pushes it down to the second place, so that coming
    // back on top can be seen. The other file is never created: only its entry matters.
    window->ActuRecent(photo);
    window->ActuRecent(home.root() + "/autre.qbt");
    auto* fichier = window->findChild<QToolButton*>(QStringLiteral("ribbonFileButton"));
    ASSERT_NE(fichier, nullptr);
    ASSERT_NE(fichier->menu(), nullptr);
    // Emitted by hand, as when the user opens the menu, so that the entries are up to date before
    // they are searched.
    Q_EMIT fichier->menu()->aboutToShow();
    QAction* entree = nullptr;
    // Entries begin with their number, and the '&' before it makes that digit the key. "&2 "
    // therefore finds the second entry.
    for (QAction* a : fichier->menu()->actions())
        if (a->text().startsWith(QStringLiteral("&2 "))) entree = a;
    ASSERT_NE(entree, nullptr);
    ASSERT_TRUE(entree->text().endsWith(photo));
    // The opening rebuilds the menu this action belongs to, so entree is not used again after
    // this.
    entree->trigger();
    QCoreApplication::processEvents();
    // Guards the index below: with 0 the checks would read the slot that holds no object.
    ASSERT_GT(ObjetCourant, 0);
    EXPECT_EQ(Objets[size_t(ObjetCourant)].TypeObjet, 10) << "a picture object";
    EXPECT_EQ(Objets[size_t(ObjetCourant)].FichierSource, photo);
    EXPECT_EQ(window->CommandBars->RecentFiles().Item(1), photo);
}

// An '&' in a file's path shows as itself in the recent files, and the
// entry still opens that file.
TEST_F(MainWindowTest, ARecentEntryShowsItsPathAsItIs) {
    for (const char* nom : {"R&D.png", "a&&b.png"}) {
        SCOPED_TRACE(nom);
        // Emptied for each name, so that the picture is always entry 1.
        FichiersRecents.fill(QString());
        const QString photo = home.root() + "/" + QString::fromLatin1(nom);
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(qRgb(20, 120, 200));
        ASSERT_TRUE(image.save(photo, "PNG"));
        window->ActuRecent(photo);
        auto* fichier = window->findChild<QToolButton*>(QStringLiteral("ribbonFileButton"));
        ASSERT_NE(fichier, nullptr);
        Q_EMIT fichier->menu()->aboutToShow();
        QAction* entree = nullptr;
        for (QAction* a : fichier->menu()->actions())
            if (a->text().startsWith(QStringLiteral("&1 "))) entree = a;
        // The path is copied because replace() changes the string it is called on. "R&D.png" is
        // expected as "R&&D.png" and "a&&b.png" as "a&&&&b.png".
        ASSERT_NE(entree, nullptr);
        // "&&" is how a menu shows one '&'.
        EXPECT_EQ(entree->text(), QStringLiteral("&1 ") + QString(photo).replace(u'&', QStringLiteral("&&")));
        entree->trigger();
        QCoreApplication::processEvents();
        ASSERT_GT(ObjetCourant, 0);
        // The object must carry the path as it is on disk, without the doubling used for the menu.
        EXPECT_EQ(Objets[size_t(ObjetCourant)].FichierSource, photo);
    }
}

// A tab the user chooses switches the mode; a tab the program selects (as
// the mode switch itself does) runs no command.
TEST_F(MainWindowTest, TheRibbonTabTheUserChoosesSwitchesTheMode) {
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    ASSERT_GT(onglets->count(), 3);
    ASSERT_EQ(ModeOutil, 0);
    // The tab bar emits currentChanged here as it does for a click, and that signal is what
    // switches the mode.
    onglets->setCurrentIndex(3); // the publication tab, as a click leaves it
    EXPECT_EQ(ModeOutil, 19);
    // The strip moves to the first tab but the mode stays 19, so for a moment the two no longer
    // match.
    window->CommandBars->SelectTab(0);
    EXPECT_EQ(ModeOutil, 19);
    // The strip already stands on tab 0 after SelectTab, and a tab bar emits nothing when its
    // index does not change. Going to 3 first makes the return to 0 a real change.
    onglets->setCurrentIndex(3);
    onglets->setCurrentIndex(0);
    EXPECT_EQ(ModeOutil, 0);
}

TEST_F(MainWindowTest, OutputTabs) {
    FormatEnregistrement = 0;
    // Until the start-up is marked as ended, a tab change is ignored. Tab 4 is chosen so that
    // PanneauSortiePrecedent would show it if it were not.
    DemarrageTermine = false;
    window->TabToolBar_SelectedChanged(4);
    EXPECT_EQ(PanneauSortiePrecedent, 0) << "nothing before start-up has ended";
    DemarrageTermine = true;
    // Tab 1 sets the source to 0 and tab 4 brings the 2 back, so the earlier value must have been
    // kept in between.
    SourcePublication = 2;
    window->TabToolBar_SelectedChanged(1);
    EXPECT_EQ(SourcePublication, 0);
    window->TabToolBar_SelectedChanged(4);
    EXPECT_EQ(SourcePublication, 2);

    // Leaving the mail tab asks nothing and keeps the mail being written.
    FenetreMailOuverte = vb::True;
    // No answer is prepared: a dialog that appeared all the same would be caught by the two checks
    // below.
    qb::DialogScript local;
    window->TabToolBar_SelectedChanged(0);
    EXPECT_TRUE(local.asked().empty());
    EXPECT_EQ(local.unexpected(), 0);
    EXPECT_EQ(OngletSortie, 0);
    EXPECT_EQ(PanneauSortiePrecedent, 0);
    // The format was 0 at the start and becomes 1 when tab 4 is left for tab 0.
    EXPECT_EQ(FormatEnregistrement, 1) << "coming from the mail tab";
    EXPECT_EQ(FenetreMailOuverte, vb::True);
    FenetreMailOuverte = vb::False;
}

// ---------------------------------------------------------------------------
// Without the start-up
// ---------------------------------------------------------------------------

TEST(RecentFilesTest, ListRules) {
    // Makes a full list from file numbers: entries({5, 1, ...}) starts with /d/f5.qbt. The list
    // has nine places, so no more than nine numbers may be given.
    const auto entries = [](std::initializer_list<int> order) {
        std::array<QString, 9> list;
        size_t i = 0;
        for (int n : order) list[i++] = QStringLiteral("/d/f%1.qbt").arg(n);
        return list;
    };
    struct Case {
        const char* name;
        QString path;
        std::array<QString, 9> expected;
        bool preferencesWritten;
    };
    // Moving entry 5 up shifts entries 1 to 4 down by one and leaves 6 to 9 where they are. A new
    // path shifts the whole list and drops f9. The preferences are written only in that last case,
    // not for a mere change of order.
    const Case cases[] = {
        {"entry 5 again goes to the top", "/d/f5.qbt", entries({5, 1, 2, 3, 4, 6, 7, 8, 9}), false},
        {"entry 1 again changes nothing", "/d/f1.qbt", entries({1, 2, 3, 4, 5, 6, 7, 8, 9}), false},
        {"a path with Temp_ is ignored", "/d/Temp_1.qbt", entries({1, 2, 3, 4, 5, 6, 7, 8, 9}), false},
        {"another case is another file", "/d/F1.qbt",
         {"/d/F1.qbt", "/d/f1.qbt", "/d/f2.qbt", "/d/f3.qbt", "/d/f4.qbt", "/d/f5.qbt", "/d/f6.qbt", "/d/f7.qbt",
          "/d/f8.qbt"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mod_Declaration::FichiersRecents = entries({1, 2, 3, 4, 5, 6, 7, 8, 9});
        for (size_t i = 0; i < 9; ++i) mod_Declaration::NomsFichiersRecents[i] = QStringLiteral("n%1").arg(i + 1);
        // Empty preferences for each case, so that an entry found there afterwards was written by
        // this call.
        mod_Declaration::Preferences = PreferencesFichier();
        recent_files::Ajouter(c.path);
        EXPECT_EQ(mod_Declaration::FichiersRecents, c.expected);
        // The list in the preferences counts from 1, unlike the array above, so [1] is the newest
        // file.
        EXPECT_EQ(!mod_Declaration::Preferences.FichiersRecents[1].isEmpty(), c.preferencesWritten);
    }
    // The names follow their entries.
    mod_Declaration::FichiersRecents = entries({1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (size_t i = 0; i < 9; ++i) mod_Declaration::NomsFichiersRecents[i] = QStringLiteral("n%1").arg(i + 1);
    recent_files::Ajouter("/d/f5.qbt");
    // Name n5 moves to the top with its file, and n4 goes from index 3 to index 4 to make room.
    EXPECT_EQ(mod_Declaration::NomsFichiersRecents[0], QString("n5"));
    EXPECT_EQ(mod_Declaration::NomsFichiersRecents[4], QString("n4"));
    // A path that is not in the list gets its file name as its name.
    recent_files::Ajouter("/d/neuf.png");
    EXPECT_EQ(mod_Declaration::NomsFichiersRecents[0], QString("neuf.png"));
    EXPECT_EQ(mod_Declaration::Preferences.FichiersRecents[1], QString("/d/neuf.png"));
    // After f5 went up, the order ended in f7, f8, f9. The new file pushes f9 out, which leaves f8
    // in the ninth place.
    EXPECT_EQ(mod_Declaration::Preferences.FichiersRecents[9], QString("/d/f8.qbt")) << "the oldest went";
    // The lists are global, so they are emptied for the tests that follow.
    mod_Declaration::FichiersRecents.fill(QString());
    mod_Declaration::NomsFichiersRecents.fill(QString());
}

TEST(RecentFilesTest, OpenersByExtension) {
    using recent_files::OuvertureRecente;
    using recent_files::Ouvreur;
    using recent_files::Pagination;
    struct Case {
        const char* ext;
        Ouvreur ouvreur;
        int mode;
        Pagination pagination;
    };
    // Extensions are given in lower case and without the dot. The pictures ask for mode 7, but psd
    // stays at 0. An unknown extension has no opener and yet gets the same Pagination value as a
    // picture, so the two results have to be read separately.
    const Case cases[] = {
        {"jpg", Ouvreur::Image, 7, Pagination::Ouvre},      {"tiff", Ouvreur::ImageTIFF, 7, Pagination::Ouvre},
        {"psd", Ouvreur::PSD, 0, Pagination::SansOuvreur},  {"cr2", Ouvreur::ImageConvertie, 7, Pagination::Ouvre},
        {"pdf", Ouvreur::PDF, 0, Pagination::SansOuvreur},  {"odt", Ouvreur::OpenOffice, 0, Pagination::Rien},
        {"docx", Ouvreur::Word, 0, Pagination::Rien},       {"qbt", Ouvreur::Projet, 0, Pagination::Rien},
        {"ai", Ouvreur::EPS, 0, Pagination::Ouvre},         {"xyz", Ouvreur::Aucun, 0, Pagination::Ouvre},
    };
    for (const Case& c : cases) {
        const recent_files::Ouverture o = OuvertureRecente(c.ext);
        EXPECT_EQ(o.ouvreur, c.ouvreur) << c.ext;
        EXPECT_EQ(o.modeCible, c.mode) << c.ext;
        EXPECT_EQ(o.pagination, c.pagination) << c.ext;
    }
}

TEST(WindowTitleTest, ByModeAndFormat) {
    // Twenty spaces separate the parts of the title, and they are there even when the part after
    // them is empty.
    const QString s(20, ' ');
    ObjetDessin picture;
    picture.LargeurImage = 640;
    picture.HauteurImage = 480;
    picture.Nom = "photo";
    using recent_files::TitreFenetre;
    // Without a caption table the caption parts are empty (an earlier test of
    // the same run may have loaded one).
    mod_Declaration::Captions.clear();
    // A page in millimetres shows its resolution, 300 dpi for the value 3. With 9 none is shown,
    // and neither is one for a page in pixels.
    EXPECT_EQ(TitreFenetre(0, nullptr, 210, 297, true, 3, "p.qbt"),
              s + "Format : 210 X 297 mm / 300 dpi" + s + "p.qbt");
    // 1536.5 is exact in a float, so the text can be compared without rounding.
    EXPECT_EQ(TitreFenetre(0, nullptr, 2048, 1536.5f, false, 3, ""), s + "Format : 2048 X 1536.5 Pixel" + s);
    EXPECT_EQ(TitreFenetre(0, nullptr, 10, 10, true, 9, ""), s + "Format : 10 X 10 mm" + s);
    // In mode 18 the size and the name come from the picture: the page size of 1 X 1 and the name
    // "p" must not appear.
    EXPECT_EQ(TitreFenetre(18, &picture, 1, 1, true, 0, "p"), s + "photo" + s + "640 X 480 Pixel");
    // No value means that the title is not to be changed, which is not the same as an empty title.
    EXPECT_EQ(TitreFenetre(18, nullptr, 1, 1, true, 0, "p"), std::nullopt) << "left as it was";
    EXPECT_EQ(TitreFenetre(20, nullptr, 1, 1, true, 0, "p"), QString("Quillobant - "));
}

TEST(SaveIndicatorTest, ShrinksInSeventeenTicks) {
    frm_SVG window;
    window.resize(800, 600);
    // The window is shown so that the last check on picSave means something: in a hidden window it
    // would count as invisible from the start.
    window.show();
    window.ShowRectangleSave();
    // The steps grow from 3 to 9 points, so the rectangle shrinks faster and faster: 98 to 95 at
    // the beginning, 14 to 5 at the end.
    const int expected[] = {98, 95, 92, 88, 84, 80, 75, 70, 64, 58, 52, 45, 38, 30, 22, 14, 5};
    int ticks = 0;
    for (int percent : expected) {
        // The timer must still be running before each tick, so it may stop only in the
        // seventeenth. The handler is called by hand, which keeps the count exact.
        ASSERT_TRUE(window.TimerSave.isActive()) << "tick " << ticks;
        window.TimerSave_Timer();
        ++ticks;
        EXPECT_EQ(window.PourcentSauvegarde, percent) << "tick " << ticks;
    }
    EXPECT_FALSE(window.TimerSave.isActive());
    EXPECT_FALSE(window.picSave->isVisible());
    // The tick that reaches 5 hides the rectangle and stops the timer without resizing it, so the
    // width is still that of 14 %. The division drops the fraction, hence the tolerance of 1.
    const int w = window.picDraw->width() * 14 / 100;
    EXPECT_NEAR(window.Shape->width(), w, 1) << "the last move was at 14 %";
}

TEST(Base64Test, RoundTripInMemory) {
    TempHome home;
    frm_SVG window;
    QByteArray bytes;
    // Steps of 7 modulo 256 go through every byte value before repeating, so zero bytes and bytes
    // above 127 are covered. The content is not a real picture: the file is converted byte for
    // byte, whatever its extension.
    for (int i = 0; i < 1000; ++i) bytes.append(char(i * 7));
    const QString source = home.root() + "/p.png";
    ASSERT_TRUE(WriteTestFile(source, bytes));
    QString text;
    window.Image2Base64(source, text);
    // Lines are made from 54 bytes each, which gives 72 characters and then CR LF. The 1000 bytes
    // therefore take 18 full lines and one of 28 bytes.
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(bytes.left(54).toBase64() + "\r\n")));
    const QString target = home.root() + "/q.png";
    // One more line end is added, so the decoding must pass over line ends between the lines and
    // after the last one.
    window.Base642Image(text + "\r\n", target);
    EXPECT_EQ(ReadTestFile(target), bytes);
    // The variable still holds the text of the first file, so a source that cannot be read must
    // clear it and not just leave it alone.
    window.Image2Base64(home.root() + "/absent.png", text);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
