// The numeric strips of the tool-options bar: drags of the pop-up slider,
// typed numbers, the image over the button, the save panel's block on the
// CIELAB strips, the gamma strip against brightness and contrast, and the
// road through the ribbon in the fill tool.
#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/frm_Niveaux.h"
#include "filters/state_filters.h"
#include "platform/colour_reduction.h"
#include "platform/command_bars.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "support/window_fixture.h"
#include "ui/frm_SVG_strips.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "ui/worker_jobs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

namespace D = mod_Declaration;

// A mouse event on a widget, with the buttons held.
void Souris(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons boutons) {
    // Only x varies, since the strips are dragged sideways; y stays at 5 for each event.
    const QPointF p(x, 5);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, boutons,
                  Qt::NoModifier);
    // sendEvent delivers the event directly and returns after the handler has run, so a test can
    // check the strip on the very next line.
    QCoreApplication::sendEvent(w, &e);
}
void Appuyer(QWidget* w, int x) { Souris(w, QEvent::MouseButtonPress, x, Qt::LeftButton); }
// A move names no button as its cause but reports the left one as held, which is what makes it a
// drag.
void Glisser(QWidget* w, int x) { Souris(w, QEvent::MouseMove, x, Qt::LeftButton); }
// Qt leaves the button being released out of the held buttons, hence NoButton here.
void Relacher(QWidget* w, int x) { Souris(w, QEvent::MouseButtonRelease, x, Qt::NoButton); }

// Fixture for the strips: it puts the filter state at a known start, records calls to not-built
// services in the journal, and resets the values the tests change.
class NumericStripsTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        // Tests run without the worker thread by default; the ribbon test turns this off again and
        // then has to wait for ActionEnCours to drop.
        D::SansThread = true;
        // The levels filter: its preview runs nothing, and its acceptance
        // (with its dialog open) one full pass, which asks for one picture
        // undo snapshot: Acceptations() counts them once Compter is called.
        D::FamilleFiltre = 0;
        D::FiltreCourant = 13;
        qb::SetNotBuiltJournal(&journal);
    }
    // Opens the levels dialog and wraps the snapshot service in a counter that still forwards to
    // the saved one. Call it at most once per test: a second call would save the wrapper itself as
    // instantane_, and the wrapper would then call itself without end.
    void CompterAcceptations() {
        frm_Niveaux::AfficherEnfant();
        ServicesFenetre& s = main_window::Services();
        instantane_ = s.DemarrerTimerSaveDataImage;
        s.DemarrerTimerSaveDataImage = [this] {
            ++acceptations_;
            if (instantane_) instantane_();
        };
    }
    void TearDown() override {
        if (instantane_) main_window::Services().DemarrerTimerSaveDataImage = instantane_;
        frm_Niveaux::Decharger();
        // The journal is a member of the fixture, so it is detached before the fixture is
        // destroyed.
        qb::SetNotBuiltJournal(nullptr);
        // Drops the procedure set by the ribbon test, whose lambda refers to that test's local
        // counters.
        worker_jobs::DefinirProcedure(2, {});
        // A release on a colour strip leaves this timer running towards an acceptance; stopping it
        // keeps that from firing after the test.
        window->TimerFiltre.stop();
        if (window->picSave) window->picSave->hide();
        D::ModeOutil = D::SousModeOutil = D::ModeRemplissage = 0;
        D::ReglageFiltreEnCours = vb::False;
        D::GammaEnCours = false;
        D::FamilleFiltre = D::FiltreCourant = D::FiltreEffet = 0;
        // Atomics cannot be copied into an initialiser list, so the loop goes over their
        // addresses.
        for (std::atomic<int32_t>* v : {&D::Contraste, &D::Brillance, &D::Gamma, &D::DeltaL}) *v = 0;
        D::NiveauBrosse = 255;
        // The drag tests count from these values: 50 plus 4 units gives the 54 they expect for the
        // grain, and the threshold drag starts at 18.
        D::Grain = 50;
        D::Seuil = 18;
        StartedWindowTest::TearDown();
    }
    int Compter(const char* nom) const { return int(std::count(journal.begin(), journal.end(), std::string(nom))); }
    std::vector<std::string> journal;
    std::function<void()> instantane_;
    int acceptations_ = 0;
};

TEST_F(NumericStripsTest, DragsMoveByTheSliderScaleAndStayInRange) {
    // A colour strip: W / (Pmax - Pmin) pixels make one unit.
    BandeNumerique* contraste = window->cnrContrasteTB;
    // Contrast runs from -100 to 100, so 200 units share the width. On a slider 400 pixels wide,
    // the move below would be 20 pixels for 10 units.
    qb::Slider* s = window->SliderContraste;
    const double W = s->width();
    contraste->MouseDown(Qt::LeftButton, 5);
    contraste->MouseMove(Qt::LeftButton, float(5 + 10 * W / 200));
    EXPECT_NEAR(s->Position(), 10, 1);
    EXPECT_EQ(D::Contraste, vb::CLng(s->Position()));
    EXPECT_EQ(contraste->txt->text(), QString::number(vb::CLng(s->Position())));
    contraste->MouseMove(Qt::LeftButton, 100000);
    EXPECT_DOUBLE_EQ(s->Position(), 100);
    contraste->MouseMove(Qt::LeftButton, -100000);
    EXPECT_DOUBLE_EQ(s->Position(), -100);
    contraste->MouseUp();
    // The release may have armed the filter timer; it is stopped so that no acceptance runs during
    // the tool strip's half of the test.
    window->TimerFiltre.stop();
    // A tool strip: W / Pmax pixels make one unit; no button, no move.
    BandeNumerique* grain = window->cnrGrainTB;
    qb::Slider* g = window->SliderGrain;
    grain->MouseDown(Qt::LeftButton, 3);
    // The grain has 100 units over the width, so this distance is 4 units and takes the slider
    // from 50 to 54.
    grain->MouseMove(Qt::LeftButton, float(3 + 4 * g->width() / 100.0));
    EXPECT_DOUBLE_EQ(g->Position(), 54);
    EXPECT_EQ(D::Grain, 54);
    // This move would reach the maximum if it counted; with no button held the position has to
    // stay at 54, and the same move with the button then gives 100.
    grain->MouseMove(Qt::NoButton, 3000);
    EXPECT_DOUBLE_EQ(g->Position(), 54);
    grain->MouseMove(Qt::LeftButton, 3000);
    EXPECT_DOUBLE_EQ(g->Position(), 100);
    grain->MouseUp();
    EXPECT_TRUE(window->cnrGrain->isHidden());
}

TEST_F(NumericStripsTest, TypedNumbersAreTheirLeadingWholePartHeldInRange) {
    // Counting starts before the first row. Three of the seven rows are on colour strips, one for
    // brightness and two for contrast, and they make up the 3 acceptances expected at the end; the
    // tool strips add none.
    CompterAcceptations();
    // Expected results are the slider position and the text written back. In the last row -1e9
    // gives -100 and not -1, so the exponent is read before the value is held in range.
    const struct {
        BandeNumerique* frm_SVG::*bande;
        const char* texte;
        double position;
        const char* affiche;
    } cas[] = {
        {&frm_SVG::cnrSeuilTB, "12abc", 12, "12"},
        {&frm_SVG::cnrSeuilTB, "abc", 0, "0"},
        {&frm_SVG::cnrSeuilTB, "7.9", 7, "7"},
        {&frm_SVG::cnrNiveauBrosseTB, "", 1, "1"},
        {&frm_SVG::cnrBrillanceTB, "-7", -7, "-7"},
        {&frm_SVG::cnrContrasteTB, "999", 100, "100"},
        {&frm_SVG::cnrContrasteTB, "-1e9", -100, "-100"},
    };
    for (const auto& c : cas) {
        BandeNumerique* b = window->*c.bande;
        SCOPED_TRACE(b->objectName().toStdString() + " " + c.texte);
        b->txt->setText(QString::fromUtf8(c.texte));
        // setText sends no key event, so the strip is told by hand that a key came up, and reads
        // its text then.
        b->KeyUp();
        EXPECT_DOUBLE_EQ(b->Curseur()->Position(), c.position);
        EXPECT_EQ(b->txt->text(), QString::fromUtf8(c.affiche));
        EXPECT_EQ(b->txt->cursorPosition(), int(b->txt->text().size()));
    }
    EXPECT_EQ(D::Brillance, -7);
    EXPECT_EQ(D::NiveauBrosse, 1);
    // A typed colour value is previewed, then accepted.
    EXPECT_EQ(acceptations_, 3);
    EXPECT_EQ(D::ReglageFiltreEnCours, vb::False);
}

TEST_F(NumericStripsTest, PressingTheImageIsPressingTheButton) {
    BandeNumerique* b = window->cnrGrainTB;
    Appuyer(b->pic, 6);
    ASSERT_TRUE(window->cnrGrain->isVisible());
    // The pop-up's place after a press on the first image is kept as the reference for the same
    // press, at the same x, on the second.
    const QPoint parLeBouton = window->cnrGrain->pos();
    Relacher(b->pic, 6);
    EXPECT_FALSE(window->cnrGrain->isVisible());
    Appuyer(b->pic12, 6);
    ASSERT_TRUE(window->cnrGrain->isVisible());
    EXPECT_EQ(window->cnrGrain->pos(), parLeBouton);
    // Two units' worth of pixels: on a slider 200 wide this is 4 pixels, taking the grain from 50
    // to 52.
    Glisser(b->pic12, 6 + 2 * window->SliderGrain->width() / 100);
    EXPECT_DOUBLE_EQ(window->SliderGrain->Position(), 52);
    Relacher(b->pic12, 6);
    EXPECT_FALSE(window->cnrGrain->isVisible());
}

TEST_F(NumericStripsTest, TheSavePanelBlocksTheCielabStrips) {
    window->picSave->show();
    ASSERT_TRUE(window->picSave->isVisible());
    for (BandeNumerique* b : {window->cnrDeltaLTB, window->cnrDeltaATB, window->cnrDeltaBTB}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // A whole press, drag and release is tried, so a block that covered the press alone would
        // still show up as a pop-up, a running timer or a moved slider.
        Appuyer(b->pic12, 5);
        Glisser(b->pic12, 60);
        Relacher(b->pic12, 60);
        EXPECT_FALSE(b->Popup()->isVisible());
        EXPECT_FALSE(window->TimerFiltre.isActive());
        QTest::keyClick(b->txt, Qt::Key_3);
        EXPECT_DOUBLE_EQ(b->Curseur()->Position(), 0);
        EXPECT_EQ(D::ReglageFiltreEnCours, vb::False);
    }
    EXPECT_TRUE(journal.empty());
    // The other colour strips go on.
    Appuyer(window->cnrSaturationTB->pic12, 5);
    EXPECT_TRUE(window->cnrSaturation->isVisible());
}

TEST_F(NumericStripsTest, GammaAndBrightnessOrContrastResetEachOther) {
    // Slider and text are set separately, so the zeroes checked below have to come from the press
    // on the gamma strip resetting both.
    window->SliderContraste->SetPosition(30);
    window->cnrContrasteTB->txt->setText(QStringLiteral("30"));
    window->SliderBrillance->SetPosition(-20);
    window->cnrBrillanceTB->txt->setText(QStringLiteral("-20"));
    window->cnrGammaTB->MouseDown(Qt::LeftButton, 5);
    EXPECT_TRUE(D::GammaEnCours);
    for (BandeNumerique* b : {window->cnrContrasteTB, window->cnrBrillanceTB}) {
        EXPECT_DOUBLE_EQ(b->Curseur()->Position(), 0);
        EXPECT_EQ(b->txt->text(), QStringLiteral("0"));
    }
    // No release is sent for the gamma press, so its timer and busy flag are cleared by hand
    // before the opposite direction is tried.
    window->TimerFiltre.stop();
    D::ActionEnCours = false;
    window->SliderGamma->SetPosition(12);
    window->cnrGammaTB->txt->setText(QStringLiteral("12"));
    window->cnrBrillanceTB->MouseDown(Qt::LeftButton, 5);
    EXPECT_DOUBLE_EQ(window->SliderGamma->Position(), 0);
    EXPECT_EQ(window->cnrGammaTB->txt->text(), QStringLiteral("0"));
    // The same from the keyboard.
    window->SliderContraste->SetPosition(15);
    // Only the press is sent: the reset has to happen on key down, without waiting for the release
    // that reads the number.
    QTest::keyPress(window->cnrGammaTB->txt, Qt::Key_5);
    EXPECT_DOUBLE_EQ(window->SliderContraste->Position(), 0);
    EXPECT_EQ(window->cnrContrasteTB->txt->text(), QStringLiteral("0"));
}

TEST_F(NumericStripsTest, APressAndReleaseOnAColourStripRunsOnePassThenTheAcceptance) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "counts calls of not-built services, which optimised builds do not record";
#endif
    // Colour reduction: its pass and its acceptance run the same routine,
    // whose reductions are counted.
    int reductions = 0;
    qb::ReductionCouleurs::DefinirMoteur([&reductions](QImage&, int32_t, bool) { return ++reductions > 0; });
    D::FamilleFiltre = 7;
    D::FiltreEffet = 4;
    BandeNumerique* b = window->cnrSaturationTB;
    Appuyer(b->pic12, 5);
    Relacher(b->pic12, 5);
    EXPECT_EQ(reductions, 1) << "one pass, no acceptance yet";
    EXPECT_TRUE(window->TimerFiltre.isActive());
    // The acceptance is left to the timer, so the second reduction can be counted only once the
    // timer has stopped.
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive(); }));
    EXPECT_EQ(reductions, 2) << "then the acceptance";
    // The engine refers to the local counter, so it is removed while the counter still exists.
    qb::ReductionCouleurs::DefinirMoteur({});
    EXPECT_FALSE(window->cnrSaturation->isVisible());
    EXPECT_EQ(D::ReglageFiltreEnCours, vb::False);
}

// The user's road: the fill tool in its sub-mode, its threshold strip on the
// ribbon, then the contrast strip.
TEST_F(NumericStripsTest, TheFillThresholdAndContrastStripsOnTheRibbon) {
    CompterAcceptations();
    D::SansThread = false;
    D::RetoucheActive = vb::True;
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetoucheMotif;
    D::ModeRemplissage = 1;
    qb::CommandBar* barre = window->CommandBars->Bar(4);
    ASSERT_NE(barre, nullptr);
    // The bar is updated after the tool, sub-mode and fill mode are set, so that it shows the
    // controls for that state.
    window->CommandBars->UpdateBar(*barre);
    qb::CommandBarControl* controle = window->CommandBars->FindControl(4, 3416);
    ASSERT_NE(controle, nullptr);
    ASSERT_EQ(controle->HostedWindow(), window->cnrSeuilTB);
    ASSERT_TRUE(window->cnrSeuilTB->isVisible());

    std::atomic<int> passes{0}, enCours{0}, maximum{0};
    // Stands in for the filter pass. It notes how many passes are inside at once, and the short
    // sleep gives later drag steps a chance to arrive while one is running.
    worker_jobs::DefinirProcedure(2, [&] {
        const int n = ++enCours;
        maximum = std::max(maximum.load(), n);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++passes;
        --enCours;
    });
    BandeNumerique* seuil = window->cnrSeuilTB;
    qb::Slider* s = window->SliderSeuil;
    const int x0 = 6;
    Appuyer(seuil->pic12, x0);
    // Right under the ribbon (within the control's own height of it, not
    // further down over the picture), the thumb under the pointer.
    ASSERT_TRUE(window->cnrSeuil->isVisible());
    EXPECT_GT(window->cnrSeuil->y(), controle->Rect().bottom());
    EXPECT_LE(window->cnrSeuil->y() - controle->Rect().bottom(), controle->Rect().height());
    const int pointeur = seuil->pic12->mapTo(window, QPoint(x0, 0)).x();
    // The thumb sits at position / maximum of the width. With a maximum of 100 and a width of 200,
    // a threshold of 18 puts it 36 pixels in, so the pop-up would start 36 pixels left of the
    // pointer.
    EXPECT_NEAR(window->cnrSeuil->x() + s->Position() * s->width() / s->PositionMax(), pointeur, 1);
    // A drag of 40 pixels, in steps.
    for (int dx = 2; dx <= 40; dx += 2) {
        Glisser(seuil->pic12, x0 + dx);
        EXPECT_EQ(seuil->txt->text(), QString::number(vb::CLng(s->Position())));
        QCoreApplication::processEvents();
    }
    // The distance is taken from the press, not added up step by step. With a maximum of 100 over
    // 500 pixels, each 2-pixel step is 0.4 units and would round to nothing, while the whole 40
    // pixels give 8 and end at 26.
    EXPECT_DOUBLE_EQ(s->Position(), 18 + vb::CLng(40 * s->PositionMax() / s->width()));
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    // Passes must not overlap. Their number is not fixed, since the twenty moves need not each
    // start one.
    EXPECT_EQ(maximum, 1);
    EXPECT_GE(passes, 1);
    EXPECT_EQ(D::Seuil, vb::CLng(s->Position()));
    Relacher(seuil->pic12, x0 + 40);
    EXPECT_FALSE(window->cnrSeuil->isVisible());
    // Typed.
    seuil->txt->setText(QStringLiteral("25"));
    // Only the release is sent, so no further 5 is typed and the text read is still 25.
    QTest::keyRelease(seuil->txt, Qt::Key_5);
    EXPECT_DOUBLE_EQ(s->Position(), 25);
    EXPECT_EQ(D::Seuil, 25);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));

    // The contrast strip: the release hands over to the filter timer, which accepts once.
    BandeNumerique* contraste = window->cnrContrasteTB;
    Appuyer(contraste->pic12, x0);
    ASSERT_TRUE(window->cnrContraste->isVisible());
    Glisser(contraste->pic12, x0 + 40);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    Relacher(contraste->pic12, x0 + 40);
    EXPECT_TRUE(window->TimerFiltre.isActive());
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive(); }));
    // The count covers the whole test, so the threshold's drag and typed number must have added no
    // acceptance.
    EXPECT_EQ(acceptations_, 1);
    EXPECT_FALSE(window->cnrContraste->isVisible());
}

} // namespace
