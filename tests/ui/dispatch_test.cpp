// The command dispatch frame and the command-state refresh of the main window.
#include "canvas/state_view.h"
#include "core/commands.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/edit_commands.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/undo_commands.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Rechercher.h"
#include "ui/command_rules.h"
#include "ui/frm_SVG.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include "platform/dialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_Declaration;

// The fixture puts its own handler under this id, so pressing `control` ends in a lambda that the
// tests can observe.
constexpr int32_t kCommande = 5555;

// Drives commands through a real main window and watches the global state around the handler. That
// state lives in `mod_Declaration` and outlasts each test, so SetUp sets it explicitly and
// TearDown puts it back, while the window is built anew with each fixture object.
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Occupe = ActionEnCours = false;
        Effet3DEnCours = MasqueEnCours = vb::False;
        // Serves as a probe: the common exit of the dispatch clears it, so a test that still finds
        // it true knows that exit was not taken.
        AideSommaire = vb::True;
        ModeOutil = SousModeOutil = FamilleFiltre = FiltreCourant = 0;
        ReglageFiltreSouris = vb::False;
        ObjetCourant = 0;
        // Slot 0 holds no object: objects are numbered from 1 and `ObjetCourant` 0 means none, so
        // a size of 1 is an empty drawing.
        Objets.resize(1);
        tab0 = window.CommandBars->InsertTab(0, 1, "Dessin");
        tab1 = window.CommandBars->InsertTab(1, 2, "Image");
        group = tab0->AddGroup("G");
        control = group->Add(qb::ControlType::Button, kCommande, "Commande");
        tabCommand = group->Add(qb::ControlType::Button, 9604, "Onglet");
        // The handler notes whether `Occupe` was set while it ran and returns `issue`, which lets
        // a test choose how the command ends. It captures the fixture, so it must not stay
        // registered once the test is over.
        commands::EnregistrerCommande(kCommande, [this](qb::CommandBarControl&) {
            ++runs;
            busyDuringRun = Occupe;
            return issue;
        });
    }
    void TearDown() override {
        // An empty function replaces the lambda that points at this fixture, which is destroyed
        // right after TearDown. The rule is emptied too, whether or not the test registered one.
        commands::EnregistrerCommande(kCommande, {});
        commands::EnregistrerRegle(kCommande, {});
        Occupe = ActionEnCours = false;
        Effet3DEnCours = MasqueEnCours = vb::False;
        Objets.clear();
        ObjetCourant = 0;
    }

    frm_SVG window;
    qb::RibbonTab* tab0 = nullptr;
    qb::RibbonTab* tab1 = nullptr;
    qb::CommandBar* group = nullptr;
    qb::CommandBarControl* control = nullptr;
    qb::CommandBarControl* tabCommand = nullptr;
    int runs = 0;
    bool busyDuringRun = false;
    commands::Issue issue = commands::Issue::Sortie;
};

TEST_F(DispatchTest, CommandsAreDroppedWhileAGuardIsSet) {
    // The flags differ in type and one belongs to the window, so each is wrapped in a setter and
    // the loop can treat them alike.
    const std::function<void(bool)> guards[] = {
        [](bool on) { Occupe = on; },
        [](bool on) { ActionEnCours = on; },
        [](bool on) { Effet3DEnCours = on ? vb::True : vb::False; },
        [](bool on) { MasqueEnCours = on ? vb::True : vb::False; },
        [this](bool on) { window.ChangementBarres = on; },
    };
    int index = 0;
    for (const auto& guard : guards) {
        guard(true);
        control->Execute();
        EXPECT_EQ(runs, 0) << "guard " << index;
        EXPECT_TRUE(AideSommaire) << "guard " << index;
        // Lowered before the next round so that each guard is tested alone; otherwise the first
        // one would hide a later one that does nothing.
        guard(false);
        ++index;
    }
    // The first guard was `Occupe` itself; the four dropped commands after it must not have left
    // it set.
    EXPECT_TRUE(Occupe == false);
}

TEST_F(DispatchTest, TheHandlerRunsBusyAndTheFlagIsAlwaysGivenBack) {
    control->Execute();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(busyDuringRun);
    EXPECT_FALSE(Occupe);
    EXPECT_FALSE(AideSommaire) << "the common exit";

    // The first run cleared the probe, so it is set again; without this the early stop could not
    // be told from the common exit.
    AideSommaire = vb::True;
    issue = commands::Issue::ArretAnticipe;
    control->Execute();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(Occupe) << "an early stop leaves the flag clear";
    EXPECT_TRUE(AideSommaire) << "and skips the common exit";
}

TEST_F(DispatchTest, AnIdWithoutHandlerStillTakesTheCommonExit) {
    qb::CommandBarControl* other = group->Add(qb::ControlType::Button, 111, "x");
    other->Execute();
    EXPECT_FALSE(Occupe);
    EXPECT_FALSE(AideSommaire);
}

TEST_F(DispatchTest, AFrozenCanvasLetsOnlyTheImageTabThrough) {
    // Qt counts a child widget as visible only when its window is shown, so the window comes
    // first.
    window.show();
    window.picSave->show();
    struct Case {
        int mode, sub, filter;
        bool mouse;
        bool selectsTab1;
    };
    // In mode 18 with sub-mode 3, filter 1 passes without the mouse setting, while filter 3 passes
    // only with it. The last case keeps filter 1 but leaves mode 18, and is refused.
    const Case cases[] = {
        {18, 3, 1, false, true}, {18, 3, 3, true, true}, {18, 3, 3, false, false}, {0, 3, 1, false, false},
    };
    for (const Case& c : cases) {
        ModeOutil = c.mode;
        SousModeOutil = c.sub;
        FiltreCourant = c.filter;
        ReglageFiltreSouris = c.mouse ? vb::True : vb::False;
        // Goes back to the first tab each round; otherwise the selection made by the second case
        // would still be there when the third expects a refusal.
        tab0->SetSelected(true);
        tabCommand->Execute();
        EXPECT_EQ(tab1->Selected(), c.selectsTab1) << c.mode << " " << c.filter << " " << c.mouse;
    }
    control->Execute();
    EXPECT_EQ(runs, 0) << "every other command is dropped";
    // The probe was not set again in the loop, so this also covers the tab command: none of its
    // four runs went through the common exit.
    EXPECT_TRUE(AideSommaire);
    EXPECT_FALSE(Occupe);
}

TEST_F(DispatchTest, StateRulesApplyUnlessTheCurrentObjectIsGone) {
    commands::EnregistrerRegle(kCommande, [](qb::CommandBarControl& c) { c.SetChecked(ObjetCourant > 0); });
    // Three slots give objects 1 and 2, so the current object 2 is valid and the last index is 2.
    Objets.resize(3);
    ObjetCourant = 2;
    window.CommandBars->RecalcLayout();
    EXPECT_TRUE(control->Checked());
    EXPECT_EQ(IndexDernierObjet, 2);

    Objets.resize(2); // the current object was just removed
    ObjetCourant = 2;
    // The rule would check the control again, since 2 > 0. Finding it still unchecked therefore
    // proves that the rule was skipped.
    control->SetChecked(false);
    window.CommandBars_Update(*control);
    EXPECT_FALSE(control->Checked()) << "left as it was";
    EXPECT_EQ(IndexDernierObjet, 1) << "but the bound is recorded";
}

TEST_F(DispatchTest, ADropDownChoiceParksTheBrushOutlineBeforeTheRedraw) {
    struct Case {
        int mode, sub;
        float expectedX;
    };
    // The outline is parked at -1000 only in mode 18 with sub-mode 1; changing either one leaves
    // the mouse position at 5.
    const Case cases[] = {{18, 1, -1000}, {18, 2, 5}, {0, 1, 5}};
    for (const Case& c : cases) {
        ModeOutil = c.mode;
        SousModeOutil = c.sub;
        SourisX = SourisY = 5;
        window.ListeRubanModifiee = true;
        window.CommandBars_Notify();
        EXPECT_EQ(SourisX, c.expectedX) << c.mode << " " << c.sub;
        EXPECT_FALSE(window.ListeRubanModifiee);
    }
}

// ---- Select all and search ----------------------------------------------

class EditCommandsTest : public DispatchTest {
protected:
    void SetUp() override {
        // The base must run first, because it creates the group that receives the two buttons.
        DispatchTest::SetUp();
        edit_commands::Enregistrer();
        selectAll = group->Add(qb::ControlType::Button, 1106, "Tout");
        search = group->Add(qb::ControlType::Button, 1109, "Rechercher");
    }
    void TearDown() override {
        // The search window is a child of the main window, so it is unloaded while the fixture
        // still holds that window.
        frm_Rechercher::Decharger();
        QApplication::processEvents();
        ModeOutil = 0;
        MultiSelection = vb::False; // left by select-all
        DispatchTest::TearDown();
    }
    void PressOnCanvas(int key, Qt::KeyboardModifiers modifiers) {
        // `sendEvent` delivers the key at once and straight to the canvas, whichever widget has
        // the focus, so the result can be checked on return.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(window.picDraw, &press);
    }

    qb::CommandBarControl* selectAll = nullptr;
    qb::CommandBarControl* search = nullptr;
};

TEST_F(EditCommandsTest, SelectAllAndSearchAreEnabledByTheObjectsAndTheMode) {
    struct Case {
        int objects;
        int mode;
        bool selectAllEnabled;
        bool searchEnabled;
    };
    // Without objects both commands are off. With two objects select-all stays on in each mode
    // tried, while modes 15 and 16 turn off the search alone.
    const Case cases[] = {
        {0, 0, false, false}, {2, 0, true, true},  {2, 15, true, false},
        {2, 16, true, false}, {2, 11, true, true}, {0, 16, false, false},
    };
    for (const Case& c : cases) {
        // One more than the object count, for the unused slot 0.
        Objets.resize(size_t(c.objects) + 1);
        ModeOutil = c.mode;
        window.CommandBars_Update(*selectAll);
        window.CommandBars_Update(*search);
        EXPECT_EQ(selectAll->Enabled(), c.selectAllEnabled) << c.objects << " " << c.mode;
        EXPECT_EQ(search->Enabled(), c.searchEnabled) << c.objects << " " << c.mode;
    }
}

TEST_F(EditCommandsTest, SelectAllSelectsEveryVisibleObject) {
    Objets.resize(4);
    Objets[1].Visible = Objets[2].Visible = vb::True;
    Objets[3].Visible = vb::False;
    selectAll->Execute();
    // The current object becomes 2, the last visible one, and not the hidden object 3.
    EXPECT_EQ(ObjetCourant, 2);
    EXPECT_TRUE(MultiSelection);
    EXPECT_TRUE(Objets[1].Selectionne && Objets[2].Selectionne);
    EXPECT_FALSE(Objets[3].Selectionne);
    EXPECT_FALSE(Occupe);
}

TEST_F(EditCommandsTest, SearchOpensTheObjectSearchOverTheMainWindow) {
    search->Execute();
    ASSERT_NE(frm_Rechercher::Instance(), nullptr);
    EXPECT_EQ(frm_Rechercher::Instance()->parentWidget(), &window);
    EXPECT_FALSE(Occupe);
}

TEST_F(EditCommandsTest, CtrlFOnTheCanvasSearchesOutsideThePictureMode) {
    struct Case {
        int mode;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {0, Qt::ControlModifier, true},
        {18, Qt::ControlModifier, false},
        {0, Qt::ControlModifier | Qt::ShiftModifier, false},
        {0, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        ModeOutil = c.mode;
        PressOnCanvas(Qt::Key_F, c.modifiers);
        EXPECT_EQ(frm_Rechercher::Instance() != nullptr, c.opens) << c.mode << " " << int(c.modifiers);
        // Closed after each case, or the window opened by the first would make the later ones,
        // which expect none, fail.
        frm_Rechercher::Decharger();
        QApplication::processEvents();
    }
}

TEST_F(EditCommandsTest, ThePictureAndPublicationModesUnloadTheSearch) {
    qb::DialogScript script;
    script.answerMessage(vb::vbOK); // no transparent layer on a page without a format
    for (int mode : {18, 19}) {
        // Opened anew in each round, since the mode change of the round before has unloaded it.
        frm_Rechercher::Afficher(&window);
        ASSERT_NE(frm_Rechercher::Instance(), nullptr);
        ModeOutil = mode;
        window.ChangeCommandBars(false, false);
        EXPECT_EQ(frm_Rechercher::Instance(), nullptr) << mode;
    }
    frm_Rechercher::Afficher(&window);
    ModeOutil = 3;
    window.ChangeCommandBars(false, false);
    EXPECT_NE(frm_Rechercher::Instance(), nullptr) << "a drawing tool keeps it";
}

TEST(BusyFlagTest, SavedAndGivenBackAsItWas) {
    // Starting from true matters as much as from false: a guard that simply cleared the flag at
    // its end would pass only the second case.
    for (bool before : {false, true}) {
        mod_Declaration::Occupe = before;
        {
            // The object must have a name: a temporary would be destroyed at the end of its own
            // statement, and the flag would be given back before the check.
            const commands::OccupationSauvee occupe;
            EXPECT_TRUE(mod_Declaration::Occupe);
        }
        EXPECT_EQ(mod_Declaration::Occupe, before);
    }
    mod_Declaration::Occupe = false;
}

} // namespace

// ---- Undo and redo --------------------------------------------------------

class UndoCommandsTest : public EditCommandsTest {
protected:
    void SetUp() override {
        // The buttons below go into the group made by the base fixture, so its SetUp comes first.
        EditCommandsTest::SetUp();
        undo_commands::Enregistrer();
        command_rules::Enregistrer();
        undo = group->Add(qb::ControlType::Button, 1101, "Annuler");
        redo = group->Add(qb::ControlType::Button, 1102, "Rétablir");
    }
    void TearDown() override {
        SousModeOutil = 0;
        ModeCalligraphie = 0;
        // These flags are global and the base fixtures do not touch them; left set, they would
        // carry over into later tests.
        AnnulerPossible = RetablirPossible = AnnulerTextePossible = RetablirTextePossible = vb::False;
        AnnulerImagePossible = RetablirImagePossible = AnnulerPinceauPossible = RetablirPinceauPossible = vb::False;
        EditCommandsTest::TearDown();
    }
    qb::CommandBarControl* undo = nullptr;
    qb::CommandBarControl* redo = nullptr;
};

TEST_F(UndoCommandsTest, TheCommandsFollowTheStoreOfTheToolMode) {
    // Only the undo flag of the store named is set, in each case.
    enum Store { Document, Text, Picture, Brush };
    struct Case {
        int mode, sub;
        Store store;
        bool enabled;
    };
    // The tool mode picks which store is read. In mode 11 the text flag enables undo but the
    // document flag does not; in mode 18, sub-mode 1 reads the brush flag and sub-mode 3 the
    // picture flag. Modes 2, 10 and 16 refuse undo even with the document flag set.
    const Case cases[] = {
        {0, 0, Document, true},  {7, 0, Document, true},  {2, 0, Document, false}, {16, 0, Document, false},
        {10, 0, Document, false}, {11, 0, Text, true},     {11, 0, Document, false}, {18, 1, Brush, true},
        {18, 1, Picture, false}, {18, 3, Picture, true},  {18, 6, Picture, false},  {18, 0, Picture, false},
    };
    for (const Case& c : cases) {
        ModeOutil = c.mode;
        SousModeOutil = c.sub;
        AnnulerPossible = vb::ToBool16(c.store == Document);
        AnnulerTextePossible = vb::ToBool16(c.store == Text);
        AnnulerImagePossible = vb::ToBool16(c.store == Picture);
        AnnulerPinceauPossible = vb::ToBool16(c.store == Brush);
        window.CommandBars_Update(*undo);
        window.CommandBars_Update(*redo);
        EXPECT_EQ(undo->Enabled(), c.enabled) << c.mode << " " << c.sub << " " << c.store;
        // No redo flag is set in this test, so an undo flag must never enable redo.
        EXPECT_FALSE(redo->Enabled());
        EXPECT_TRUE(undo->Visible());
    }
    // Mode 19 hides the command, where the modes above only disable it.
    ModeOutil = 19;
    window.CommandBars_Update(*redo);
    EXPECT_FALSE(redo->Visible());
}

TEST_F(UndoCommandsTest, UndoReachesTheStoreOfTheToolMode) {
    // Every store at its one state: an undo only clears that store's flags.
    struct Case {
        int mode, sub;
        vb::Bool16* flag;
    };
    // Last and current state are both 1 in each store, so there is no earlier state to restore and
    // the undo can be seen by its flag alone.
    DernierEtat = EtatCourant = 1;
    DernierEtatTexte = EtatTexteCourant = 1;
    DernierEtatImage = EtatImageCourant = 1;
    DernierEtatPinceau = EtatPinceauCourant = 1;
    const Case cases[] = {
        {0, 0, &AnnulerPossible},
        {11, 0, &AnnulerTextePossible},
        {18, 1, &AnnulerPinceauPossible},
        {18, 2, &AnnulerImagePossible},
    };
    for (const Case& c : cases) {
        ModeOutil = c.mode;
        SousModeOutil = c.sub;
        // All four flags are raised again each round, so the one cleared before does not count,
        // and an undo that reached the wrong store would show up as a second mismatch.
        for (vb::Bool16* f : {&AnnulerPossible, &AnnulerTextePossible, &AnnulerPinceauPossible, &AnnulerImagePossible})
            *f = vb::True;
        undo->Execute();
        for (vb::Bool16* f : {&AnnulerPossible, &AnnulerTextePossible, &AnnulerPinceauPossible, &AnnulerImagePossible})
            EXPECT_EQ(*f, f == c.flag ? vb::False : vb::True) << c.mode << " " << c.sub;
    }
    // Neither SetUp nor TearDown resets these counters, so the test puts them back itself.
    DernierEtat = EtatCourant = DernierEtatTexte = EtatTexteCourant = 0;
    DernierEtatImage = EtatImageCourant = DernierEtatPinceau = EtatPinceauCourant = 0;
}
