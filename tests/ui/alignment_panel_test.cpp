// The alignment panel: its height by mode, the alignment boxes and their
// guide lines, the option cascades, the spacing limits, the settings kept
// between openings, and its turns with the position panel.
#include "document/undo_fixture.h"

#include "canvas/input/canvas_keys.h"
#include "canvas/input/state_input.h"
#include "core/state_startup.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/spin_edit.h"
#include "ui/frm_Alignement.h"
#include "ui/frm_LTWH.h"
#include "vector/state_shapes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QWidget>

namespace {

namespace D = mod_Declaration;

// The panel's settings live in globals and in a static member, so they outlast the panel itself.
// SetUp gives them known values and each test opens the panel on top of them.
class AlignmentPanelTest : public UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        D::ModeOutil = tool_modes::OutilSelection;
        // Both rows start with type 1. A later test relies on this to show that changing one row
        // leaves the other at 1.
        D::TypeAlignementH = D::TypeAlignementV = 1;
        D::LargeursEgales = D::HauteursEgales = D::HauteurEgaleLargeur = vb::False;
        D::ConserverProportionsAlignement = vb::True;
        D::Espacement = 20;
        D::RepartitionAvecBordures = vb::False;
        D::VarianteRuban15 = false;
        D::FacteurAffichage = 1;
        D::LTWHOuvert = D::PanneauLTWHFerme = vb::False;
        // This is static and survives unloading, so without the reset a test that turned it on
        // would change the panel height in the next one.
        frm_Alignement::AfficherDimensions = false;
        principal.resize(1600, 1000);
    }
    void TearDown() override {
        // Unloading comes before the flags are reset, because closing the panel can open the
        // position panel again and set them. It also runs when no panel is open, as in the height
        // test.
        frm_Alignement::Decharger();
        D::VarianteRuban15 = false;
        D::FacteurAffichage = 1;
        D::LTWHOuvert = D::PanneauLTWHFerme = vb::False;
        D::ModeOutil = tool_modes::OutilSelection;
        // Closed panels go now, so that no window of this test takes the focus later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UndoFixture::TearDown();
    }
    // The reference is valid only until Decharger; after that a new one must be fetched. Opening
    // also puts the distribution mode back to 0, so a test that needs another mode sets it
    // afterwards.
    frm_Alignement& Ouvrir() {
        frm_Alignement::AfficherEnfant(&principal);
        return *frm_Alignement::Instance();
    }
    // Runs a command directly, without a click on its button. The control found is dereferenced at
    // once, so the id must exist.
    static void Executer(frm_Alignement& f, int32_t id) { f.CommandBars_Execute(*f.CommandBars->FindControl(id)); }

    QWidget principal;
};

TEST_F(AlignmentPanelTest, HeightFollowsModeDimensionsAndRibbonVariant) {
    struct Cas {
        int32_t mode;
        bool dimensions, variante;
        // Modes 1 and 2 add 900 to the 4240 of mode 0. The dimensions and the ribbon variant
        // together add another 1790, giving 6930. The height is static, so no panel needs to be
        // open.
        int32_t twips;
    } cas[] = {{0, false, false, 4240}, {1, false, false, 5140}, {2, false, false, 5140}, {1, true, true, 6930}};
    for (const Cas& c : cas) {
        D::ModeRepartition = c.mode;
        frm_Alignement::AfficherDimensions = c.dimensions;
        D::VarianteRuban15 = c.variante;
        EXPECT_EQ(frm_Alignement::HauteurTwips(), c.twips) << c.mode;
    }
}

TEST_F(AlignmentPanelTest, OpensInModeZeroWithItsButtonTicked) {
    // A mode left over from earlier use, which opening must replace with 0.
    D::ModeRepartition = 2;
    frm_Alignement& f = Ouvrir();
    // The ticked and visible states are brought up to date here, so this call must come before
    // they are read.
    f.CommandBars->UpdateControls();
    EXPECT_EQ(D::ModeRepartition, 0);
    EXPECT_TRUE(f.CommandBars->FindControl(101)->Checked());
    EXPECT_FALSE(f.CommandBars->FindControl(201)->Checked());
    EXPECT_FALSE(f.CommandBars->FindControl(203)->Visible());
    EXPECT_TRUE(vb::IsTrue(D::AlignementOuvert));
    Executer(f, 201);
    f.CommandBars->UpdateControls();
    EXPECT_EQ(D::ModeRepartition, 1);
    EXPECT_TRUE(f.CommandBars->FindControl(203)->Visible());
    // isHidden reads the widget's own state and does not depend on its parents being on screen, as
    // isVisible would.
    EXPECT_TRUE(f.chkLeft->isHidden());
    EXPECT_TRUE(f.LineV->isHidden());
}

TEST_F(AlignmentPanelTest, OneBoxPerRowAndTheGuideLineFollows) {
    // Set before the panel is opened, so that it is built at this scale.
    D::FacteurAffichage = 1.5f;
    frm_Alignement& f = Ouvrir();
    f.chkLeft->setChecked(true);
    // Ticking a box unticks the others of its row, and the row's type becomes 3.
    f.chkRight->setChecked(true);
    EXPECT_FALSE(f.chkLeft->isChecked());
    EXPECT_FALSE(f.chkVMiddle->isChecked());
    EXPECT_EQ(D::TypeAlignementH, 3);
    EXPECT_FALSE(f.LineV->isHidden());
    // 111 * 1.5 is 166.5, which the cast cuts to 166.
    EXPECT_EQ(f.LineV->x(), int(111 * 1.5f));
    // Unticking the only ticked box is allowed: the row then has type 0 and no guide line.
    f.chkRight->setChecked(false);
    EXPECT_EQ(D::TypeAlignementH, 0);
    EXPECT_TRUE(f.LineV->isHidden());
    EXPECT_EQ(D::TypeAlignementV, 1); // the other row is left alone
}

TEST_F(AlignmentPanelTest, SpacingStaysWithinItsLimits) {
    frm_Alignement& f = Ouvrir();
    struct Cas {
        int tape, attendu;
    } cas[] = {{-900, 0}, {1200, 1000}, {-800, -800}, {35, 35}};
    for (const Cas& c : cas) {
        f.SpinEspacement->SetValue(c.tape);
        EXPECT_EQ(f.SpinEspacement->Value(), c.attendu) << c.tape;
        EXPECT_EQ(D::Espacement, float(c.attendu)) << c.tape;
    }
    f.SpinEspacement->SetValue(1000);
    // Steps stop at the limits. Stepping down from -800 stays there, while a lower typed value
    // would fall to 0.
    f.SpinEspacement->stepBy(1);
    EXPECT_EQ(D::Espacement, 1000);
    f.SpinEspacement->SetValue(-800);
    f.SpinEspacement->stepBy(-1);
    EXPECT_EQ(D::Espacement, -800);
    f.SpinEspacement->stepBy(1);
    EXPECT_EQ(D::Espacement, -799);
}

TEST_F(AlignmentPanelTest, SizeOptionsExcludeEachOther) {
    frm_Alignement& f = Ouvrir();
    ASSERT_TRUE(f.chkProportion->isChecked());
    // While proportions are kept, equal heights and equal widths exclude each other, so the second
    // tick removes the first and clears its global too.
    f.chkH->setChecked(true);
    f.chkW->setChecked(true);
    EXPECT_FALSE(f.chkH->isChecked());
    EXPECT_FALSE(vb::IsTrue(D::HauteursEgales));
    EXPECT_TRUE(vb::IsTrue(D::LargeursEgales));
    // Height equal to width cannot go with kept proportions, so this tick removes the other one.
    f.chkHW->setChecked(true);
    EXPECT_FALSE(f.chkProportion->isChecked());
    EXPECT_FALSE(vb::IsTrue(D::ConserverProportionsAlignement));
    f.chkH->setChecked(true); // without proportions both equal sizes may be on
    EXPECT_TRUE(f.chkW->isChecked());
    // Turning proportions back on undoes what conflicts with them: the height equal to width
    // option, and one of the two equal sizes, here the heights.
    f.chkProportion->setChecked(true);
    EXPECT_FALSE(f.chkHW->isChecked());
    EXPECT_FALSE(vb::IsTrue(D::HauteurEgaleLargeur));
    EXPECT_FALSE(f.chkH->isChecked()); // both equal sizes were on
}

TEST_F(AlignmentPanelTest, ReopeningShowsThePreviousSettings) {
    {
        // The inner block ends the life of this reference together with the panel; the second
        // opening gets its own.
        frm_Alignement& f = Ouvrir();
        f.chkBottom->setChecked(true);
        // Despite its name, this box sets the horizontal type, to 2, and chkBottom sets the
        // vertical one, to 3. They are in different rows, so both stay ticked.
        f.chkVMiddle->setChecked(true);
        f.chkHW->setChecked(true);
        f.chkBordure->setChecked(true);
        f.SpinEspacement->SetValue(55);
        Executer(f, 300);
        Executer(f, 202);
        frm_Alignement::Decharger();
    }
    EXPECT_EQ(frm_Alignement::Instance(), nullptr);
    EXPECT_FALSE(vb::IsTrue(D::AlignementOuvert));
    frm_Alignement& f = Ouvrir();
    // The mode is the exception among the settings: a command changed it before closing, but
    // opening starts at 0 again.
    EXPECT_EQ(D::ModeRepartition, 0);
    EXPECT_TRUE(f.chkVMiddle->isChecked());
    EXPECT_TRUE(f.chkBottom->isChecked());
    EXPECT_FALSE(f.chkTop->isChecked());
    EXPECT_EQ(D::TypeAlignementH, 2);
    EXPECT_EQ(D::TypeAlignementV, 3);
    EXPECT_TRUE(f.chkHW->isChecked());
    EXPECT_FALSE(f.chkProportion->isChecked());
    EXPECT_TRUE(f.chkBordure->isChecked());
    EXPECT_EQ(f.SpinEspacement->Value(), 55);
    EXPECT_TRUE(frm_Alignement::AfficherDimensions);
}

TEST_F(AlignmentPanelTest, ThePanelsTakeTurns) {
    struct Cas {
        int32_t mode;
        bool rouvert;
    } cas[] = {{tool_modes::OutilSelection, true}, {tool_modes::OutilChemin, true}, {tool_modes::OutilRetouche, false}};
    for (const Cas& c : cas) {
        D::ModeOutil = tool_modes::OutilSelection;
        // The position panel is only marked as open, no real one is created. Opening this panel
        // must clear that mark and note that it did the closing.
        D::LTWHOuvert = vb::True;
        D::PanneauLTWHFerme = vb::False;
        Ouvrir();
        EXPECT_FALSE(vb::IsTrue(D::LTWHOuvert)) << c.mode;
        EXPECT_TRUE(vb::IsTrue(D::PanneauLTWHFerme)) << c.mode;
        // Changed after opening, so it is the mode at closing time that decides whether the
        // position panel comes back.
        D::ModeOutil = c.mode;
        const int32_t etats = D::DernierEtat;
        frm_Alignement::Decharger();
        EXPECT_EQ(vb::IsTrue(D::LTWHOuvert), c.rouvert) << c.mode;
        // Reopening the position panel adds one undo state; where it stays closed, none is added.
        EXPECT_EQ(D::DernierEtat - etats, c.rouvert ? 1 : 0) << c.mode;
        EXPECT_EQ(frm_Alignement::Instance(), nullptr);
    }
    // Opening the position panel unloads this one.
    D::ModeOutil = tool_modes::OutilSelection;
    Ouvrir();
    frm_LTWH::AfficherEnfant(&principal);
    EXPECT_EQ(frm_Alignement::Instance(), nullptr);
}

// Ctrl+Shift+L toggles the panel in the selection and path modes only.
TEST_F(AlignmentPanelTest, CtrlShiftLTogglesThePanel) {
    constexpr int16_t CtrlShift = 3;
    canvas_keys::ToucheModificateur('L', CtrlShift);
    EXPECT_NE(frm_Alignement::Instance(), nullptr);
    canvas_keys::ToucheModificateur('L', CtrlShift);
    EXPECT_EQ(frm_Alignement::Instance(), nullptr);
    D::ModeOutil = tool_modes::OutilChemin;
    canvas_keys::ToucheModificateur('L', CtrlShift);
    EXPECT_NE(frm_Alignement::Instance(), nullptr);
    // The panel must be closed before the mode changes, otherwise the last check could not tell an
    // ignored key from one that closed it.
    frm_Alignement::Decharger();
    D::ModeOutil = tool_modes::OutilRectangle;
    canvas_keys::ToucheModificateur('L', CtrlShift);
    EXPECT_EQ(frm_Alignement::Instance(), nullptr);
}

} // namespace
