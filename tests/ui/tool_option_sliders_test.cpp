// The main window's tool-option sliders: the value each writes, the jobs
// their moves run, their start positions, and the opacity slider's refusal
// on a picture; the sliders the commands set.
#include "brushes/state_brushes.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "ui/worker_jobs.h"

#include <QLineEdit>
#include <QSlider>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// Moves are made through SetPosition and the mouse through MouseDown_ and MouseUp_, so a test can
// tell what a slider does while moving from what it does on release.
class ToolOptionSlidersTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        // Worker passes then run without the thread, which lets a test read their count straight
        // after a move, without waiting.
        D::SansThread = true;
    }
    void TearDown() override {
        // Tests install procedures that capture their own locals by reference. This one is removed
        // first, before the base fixture takes the window down, so that no late pass can call into
        // a finished test.
        worker_jobs::DefinirProcedure(2, {});
        qb::SetNotBuiltJournal(nullptr);
        D::ModeOutil = 0;
        D::SousModeOutil = 0;
        D::ModeRemplissage = 0;
        D::SynchroAttenuation = vb::False;
        D::ObjetCourant = 0;
        StartedWindowTest::TearDown();
    }
};

TEST_F(ToolOptionSlidersTest, TheStartPositionsReachTheCombValuesButNotTheOpacity) {
    EXPECT_EQ(D::MelangePeigne, 50);
    EXPECT_EQ(D::AjoutPeigne, 0);
    EXPECT_DOUBLE_EQ(window->SliderTransColor->Position(), 255);
    EXPECT_DOUBLE_EQ(window->SliderNiveauBrosse->Position(), 255);
    // Before start-up has ended the opacity slider's moves store nothing.
    D::DemarrageTermine = false;
    // The 7 is a marker: if the move to 100 were stored, the value would read 100.
    D::Opacite = 7;
    window->SliderTransColor->SetPosition(100);
    EXPECT_EQ(D::Opacite, 7);
}

TEST_F(ToolOptionSlidersTest, TheCombBlendAndTheFadeReadFromTheRightEnd) {
    D::SynchroAttenuation = vb::True; // no fade redraw here
    // Each slider goes to 30 first so that the move to 0 is a real change. The stored value is 100
    // minus the position: 0 gives 100, and 100 gives 0.
    for (qb::Slider* s : {window->SliderMelangePeigne, window->SliderAttenuation}) {
        s->SetPosition(30);
        s->SetPosition(0);
    }
    EXPECT_EQ(D::MelangePeigne, 100);
    EXPECT_EQ(D::Attenuation, 100);
    window->SliderMelangePeigne->SetPosition(100);
    EXPECT_EQ(D::MelangePeigne, 0);
}

TEST_F(ToolOptionSlidersTest, ReleasingTheFadeActivatesItOnlyBelowFullOpacity) {
    D::SynchroAttenuation = vb::True;
    const struct {
        double position;
        vb::Bool16 active;
    } cas[] = {{0, vb::False}, {50, vb::True}, {100, vb::True}};
    for (const auto& c : cas) {
        // The slider is first put somewhere other than the target, so that the second call always
        // moves it. Position 0 means a fade value of 100, full opacity, and stays inactive; 50 and
        // 100 give 50 and 0 and activate it.
        window->SliderAttenuation->SetPosition(c.position == 10 ? 20 : 10);
        window->SliderAttenuation->SetPosition(c.position);
        window->SliderAttenuation->MouseUp_();
        EXPECT_EQ(D::AttenuationEnAttente, c.active) << c.position;
    }
}

TEST_F(ToolOptionSlidersTest, TheConversionLevelStaysAtThreeOrMoreAndWaitsForTheFilterTimer) {
    window->SliderConvertTo->SetPosition(0);
    EXPECT_EQ(D::NiveauConversion, 3);
    EXPECT_EQ(window->txtConvertTo->text(), QStringLiteral("3"));
    // While this timer is active a move is ignored: 120 is not stored and the level keeps the 3 to
    // which position 0 was raised.
    window->TimerFiltre.start();
    window->SliderConvertTo->SetPosition(120);
    EXPECT_EQ(D::NiveauConversion, 3);
    window->TimerFiltre.stop();
}

TEST_F(ToolOptionSlidersTest, TheBrushLevelIsStoredAsAByteAtTheReleaseOnly) {
    // The holder is shown first so that finding it hidden at the end proves the release hid it.
    // The move to 77.6 leaves the old 200 in place, and the release rounds it to 78 instead of
    // cutting it to 77.
    window->cnrNiveauBrosse->show();
    D::NiveauBrosse = 200;
    window->SliderNiveauBrosse->SetPosition(77.6);
    EXPECT_EQ(D::NiveauBrosse, 200);
    window->SliderNiveauBrosse->MouseUp_();
    EXPECT_EQ(D::NiveauBrosse, 78);
    EXPECT_TRUE(window->cnrNiveauBrosse->isHidden());
}

TEST_F(ToolOptionSlidersTest, TheFillSlidersPreviewOnlyInTheFillSubMode) {
    int passes = 0;
    worker_jobs::DefinirProcedure(2, [&] { ++passes; });
    D::ModeOutil = tool_modes::OutilRetouche;
    // Outside the fill sub-mode: values stored, no fill.
    D::SousModeOutil = tool_modes::RetouchePinceau;
    // A fill mode is on here, so only the sub-mode can be what holds the passes back. The next
    // block reverses this, with the right sub-mode and no fill mode.
    D::ModeRemplissage = 1;
    window->SliderSeuil->SetPosition(40);
    window->SliderRemplissageOpacite->SetPosition(90);
    window->SliderNombreMarches->SetPosition(5);
    window->SliderDecontaminer->SetPosition(6);
    EXPECT_EQ(D::Seuil, 40);
    EXPECT_EQ(D::RemplissageOpacite, 90);
    EXPECT_EQ(D::NombreMarches, 5);
    EXPECT_EQ(D::Decontamination, 6);
    EXPECT_EQ(passes, 0);
    // Fill sub-mode without a fill mode: only the opacity previews.
    D::SousModeOutil = tool_modes::RetoucheMotif;
    D::ModeRemplissage = 0;
    window->SliderSeuil->SetPosition(41);
    window->SliderNombreMarches->SetPosition(7);
    window->SliderDecontaminer->SetPosition(8);
    EXPECT_EQ(passes, 0);
    window->SliderRemplissageOpacite->SetPosition(91);
    EXPECT_EQ(passes, 1);
    // With a fill mode every one of them does.
    D::ModeRemplissage = 1;
    // Each step uses a position not used before, 40, 41 then 42, so every call is a real move. The
    // running count goes 0, 0, 1 for the opacity, then 2 for this threshold move.
    window->SliderSeuil->SetPosition(42);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(ToolOptionSlidersTest, TheOpacityOfAPictureIsSetInTheAttributesPane) {
    D::Objets.resize(2);
    D::Objets[1].TypeObjet = object_kinds::GenreImage;
    D::ObjetCourant = 1;
    script.answerMessage(vb::vbOK);
    window->SliderTransColor->MouseDown_();
    ASSERT_EQ(script.asked().size(), 1u);
    const qb::ScriptedDialog& d = script.asked()[0];
    EXPECT_EQ(d.text, mod_Caption::GetCaption178(46) + QStringLiteral("\r\n") + mod_Caption::GetCaption178(47));
    // The low four bits of a message style hold its set of buttons. The mask leaves out the icon
    // and other options, which this test does not fix.
    EXPECT_EQ(d.style & 0xF, vb::vbOKOnly);
    EXPECT_EQ(D::PanneauCourant, 3);
    EXPECT_EQ(D::ReglageEnCours, vb::False);
    // Its moves then change only the opacity value.
    window->SliderTransColor->SetPosition(40);
    // The slider's own value follows the move, while the picture's opacity keeps the 0 it had when
    // the object was created.
    EXPECT_EQ(D::Opacite, 40);
    EXPECT_EQ(D::Objets[1].Opacite, 0);
}

TEST_F(ToolOptionSlidersTest, KeysAndTheWheelStepByOneAndPagesByTen) {
    qb::Slider* s = window->SliderGrain;
    s->SetPosition(50);
    s->Inner()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(s->Position(), 51);
    s->Inner()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_DOUBLE_EQ(s->Position(), 41);
    // An angle of 120 is one notch of a usual wheel and counts as one step. The position goes from
    // 50 to 51 by the key step, to 41 by the page step and to 42 here.
    QWheelEvent molette(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(s->Inner(), &molette);
    EXPECT_DOUBLE_EQ(s->Position(), 42);
    EXPECT_EQ(D::Grain, 42);
}

// What the commands set on the ribbon reaches its sliders: the transparent
// fill's opacity of 0, the threshold's bounds for the cut-out modes (whose
// tolerance is the threshold's position), the ribbon's brush opacity and
// transparency that the brush kinds choose.
TEST_F(ToolOptionSlidersTest, TheCommandsSetTheRibbonSlidersTheyAskFor) {
    // An empty pass takes the place of the fill, so the slider moves below can start one without
    // painting anything.
    worker_jobs::DefinirProcedure(2, [] {});
    window->SliderRemplissageOpacite->SetPosition(200);
    main_window::ReglerOpaciteRemplissage(0.0);
    EXPECT_DOUBLE_EQ(window->SliderRemplissageOpacite->Position(), 0);
    EXPECT_EQ(D::RemplissageOpacite, 0);

    // The half is chosen to show the rounding: 36.5 gives 36, the even neighbour, where rounding
    // halves up would give 37.
    window->SliderSeuil->SetPosition(36.5);
    Commande(42002);
    EXPECT_EQ(D::ModeDetourage, 1);
    EXPECT_EQ(D::ToleranceDetourage, 36) << "the threshold's position, half to even";
    EXPECT_DOUBLE_EQ(window->SliderSeuil->PositionMin(), 1);
    EXPECT_DOUBLE_EQ(window->SliderSeuil->PositionMax(), 100);

    frm_Controles* c = frm_Controles::Instance();
    ASSERT_NE(c, nullptr);
    c->SliderTransparence->SetPosition(40);
    main_window::ReglerRubanPinceau(10, 255);
    EXPECT_DOUBLE_EQ(c->SliderOpacite->Position(), 10);
    EXPECT_DOUBLE_EQ(c->SliderTransparence->Position(), 255);
    EXPECT_EQ(D::TransparencePinceau.load(), 255);
}

// The brush pane's button (3153) with the panes shown brings the brush pane
// to the front.
TEST_F(ToolOptionSlidersTest, TheBrushPaneButtonShowsTheBrushPane) {
    // Another pane is selected first, so that finding pane 5 in front can only be the effect of
    // the command.
    window->SelectPane(1);
    ASSERT_EQ(D::PanneauxVisibles, vb::True);
    Commande(3153);
    EXPECT_EQ(window->DockingPaneManager->SelectedIndex(), 5);
    EXPECT_EQ(D::PanneauCourant, 5);
}

} // namespace
