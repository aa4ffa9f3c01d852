// The holder's sliders and spin edits: what each stores and shows, the live
// preview they drive on the worker, and the timers that finish their work.
#include "brushes/brush_pane.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "filters/filter_preview.h"
#include "filters/state_filters.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"
#include "document/state_transformation.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "document/state_retouche.h"

#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

using namespace mod_Declaration;
using filter_preview::Parametres;

// Runs the holder's handlers on a started window and checks the globals, boxes, timers and worker
// passes they leave. DefinirPasse replaces a filter pass by a lambda under its code, so a preview
// becomes a count or a recorded value. With SansThread true a pass runs inside the handler call;
// otherwise it runs on the worker and the test waits for ActionEnCours to fall. The parameters are
// globals that outlive a test, so ResetState puts back those that would leak, and several tests
// restore the objects and modes they changed.
class ControlesParametresTest : public StartedWindowTest {
protected:
    // The base reset runs first, so the values written here are the ones a test starts with.
    void ResetState() override {
        StartedWindowTest::ResetState();
        // A PasseFinaleFiltre left up by a release would make the next test's slider moves be
        // ignored, as the light slider case shows.
        RetablissementEnCours = PasseFinaleFiltre = vb::False;
        // The line-spacing case ends with InterligneEnCours up, while the load case expects it
        // down.
        SynchroEnCours = InterligneEnCours = vb::False;
        // The worker case presses the corrector's angle slider and leaves it
        // held: the canvas would take the next release as that slider's.
        RotationCorrecteur = vb::False;
        // The light-level cases leave their level and a quick preview's
        // result waiting; the light-and-dark filter starts from neither.
        NiveauClair = 0;
        ApercuRapide = ResultatFiltreEnAttente = vb::False;
        // The typed-star test puts edits 2 and 3 back to 0 itself but leaves 40 branches in this
        // one.
        frm_Controles::spinEtoile1 = "6";
        // The replacement passes capture locals of their test by reference, so none may stay
        // registered once that test has returned.
        for (int32_t code : {0, 4, 50, 51, 60, 61, 70, 80}) filter_preview::DefinirPasse(code, nullptr);
    }
    // The filter timer is stopped and the worker ended before the base class takes over, while
    // window can still be used to reach them. Both pointers are checked, so a test that got no
    // window can still be torn down.
    void TearDown() override {
        if (window) {
            window->TimerFiltre.stop();
            if (window->MTC) window->MTC->EndThread();
        }
        StartedWindowTest::TearDown();
    }
    // Fetches the instance again at each call, so no test keeps a pointer to an earlier holder. It
    // is dereferenced unchecked: a holder must exist.
    frm_Controles& C() { return *frm_Controles::Instance(); }
    // Expected texts are written with a dot and turned into the default locale's form: "0.67"
    // becomes "0,67" where the decimal sign is a comma.
    static QString Decimal(const char* text) {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
};

// A move made without a press (the keyboard, a reset by the program) stores
// the parameter and shows it, and previews nothing.
TEST_F(ControlesParametresTest, FilterSlidersStoreAndShowTheirValue) {
    // Atomic because a pass can run on the worker thread; SansThread is set only for the
    // double-click at the end.
    std::atomic<int> passes{0};
    // Codes 50, 4 and 51 add to one counter, so a zero covers all three at once, without telling
    // which one ran.
    filter_preview::DefinirPasse(50, [&](const Parametres&) { ++passes; });
    filter_preview::DefinirPasse(4, [&](const Parametres&) { ++passes; });
    filter_preview::DefinirPasse(51, [&](const Parametres&) { ++passes; });
    // The global keeps the slider's position while the box can show a percentage. SliderClair at
    // 40 shows 50, which fits 100 * 40 / 80. SliderFonce at 89 shows 98, which fits 100 * 89 / 90
    // = 98.9 with the fraction dropped. The blur is different: position 4 is kept as 4, but 3 is
    // both stored and shown as 0.
    const struct {
        qb::Slider* frm_Controles::*slider;
        QLineEdit* frm_Controles::*boite;
        double position;
        const char* texte;
        // A function rather than a value, so the global is read after the move and not when the
        // table is built.
        std::function<int32_t()> parametre;
        int32_t stocke;
    } cases[] = {
        {&frm_Controles::SliderClair, &frm_Controles::txtClair, 80, "100", [] { return NiveauClair.load(); }, 80},
        {&frm_Controles::SliderClair, &frm_Controles::txtClair, 40, "50", [] { return NiveauClair.load(); }, 40},
        {&frm_Controles::SliderClair, &frm_Controles::txtClair, 1, "1", [] { return NiveauClair.load(); }, 1},
        {&frm_Controles::SliderFonce, &frm_Controles::txtFonce, 45, "50", [] { return NiveauFonce.load(); }, 45},
        {&frm_Controles::SliderFonce, &frm_Controles::txtFonce, 89, "98", [] { return NiveauFonce.load(); }, 89},
        {&frm_Controles::SliderVibranceCF, &frm_Controles::txtVibranceCF, 50, "20",
         [] { return VibranceClairFonce.load(); }, 50},
        {&frm_Controles::SliderVibranceCF, &frm_Controles::txtVibranceCF, -50, "-20",
         [] { return VibranceClairFonce.load(); }, -50},
        {&frm_Controles::SliderVibrance, &frm_Controles::txtVibrance, 255, "100", [] { return NiveauVibrance.load(); },
         255},
        {&frm_Controles::SliderVibrance, &frm_Controles::txtVibrance, 128, "50", [] { return NiveauVibrance.load(); },
         128},
        {&frm_Controles::SliderVibrance, &frm_Controles::txtVibrance, -255, "-100",
         [] { return NiveauVibrance.load(); }, -255},
        {&frm_Controles::SliderFlou, &frm_Controles::txtFlou, 4, "4", [] { return int32_t(NiveauFlou.load()); }, 4},
        {&frm_Controles::SliderFlou, &frm_Controles::txtFlou, 3, "0", [] { return int32_t(NiveauFlou.load()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((C().*c.slider)->objectName().toStdString() + " at " + std::to_string(c.position));
        (C().*c.slider)->SetPosition(c.position);
        // Box and global are read straight after SetPosition with no wait, so the handler has to
        // write both before it returns.
        EXPECT_EQ((C().*c.boite)->text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(c.parametre(), c.stocke);
    }
    // The count alone could be zero because a pass had not begun yet; the busy flag being down as
    // well shows that no job was started.
    EXPECT_EQ(passes.load(), 0);
    EXPECT_FALSE(ActionEnCours);

    // Cancelling the light/dark correction writes its reset positions under
    // the reset flag: the boxes read 0 again and nothing is previewed, even
    // while a slider counts as held.
    ReglageEnCours = vb::True;
    RetablissementEnCours = vb::True;
    // Margin and detail do not rest at 0: 125 is also the position the load gives the margin
    // slider, and 50 is what DetailClairFonce must hold afterwards.
    for (auto [slider, position] : {std::pair{C().SliderClair, 0.0}, std::pair{C().SliderFonce, 0.0},
                                    std::pair{C().SliderMargeClairFonce, 125.0}, std::pair{C().SliderDetailCF, 50.0},
                                    std::pair{C().SliderPenteClairFonce, 0.0},
                                    std::pair{C().SliderVibranceCF, 0.0}})
        slider->SetPosition(position);
    RetablissementEnCours = vb::False;
    ReglageEnCours = vb::False;
    EXPECT_EQ(C().txtClair->text(), "0");
    EXPECT_EQ(C().txtFonce->text(), "0");
    EXPECT_EQ(C().txtVibranceCF->text(), "0");
    // The reset flag holds back the previews but not the storing: the global has followed its
    // slider.
    EXPECT_EQ(DetailClairFonce.load(), 50);
    EXPECT_EQ(passes.load(), 0);

    // A double-click on the vibrance slider previews the neutral value at
    // once, held or not.
    SansThread = true;
    // This move has no press, so it previews nothing, and the single pass counted below comes from
    // the double-click.
    C().SliderVibrance->SetPosition(100);
    C().SliderVibrance_OnDblClick();
    EXPECT_EQ(C().txtVibrance->text(), "0");
    EXPECT_EQ(NiveauVibrance.load(), 0);
    EXPECT_EQ(passes.load(), 1);
}

// Takes one slider through press, moves and release. The press raises ReglageEnCours and the quick
// preview, moves then run code 50, and the release hands over to TimerFiltre for the final pass.
// Between the release and that pass the slider refuses both moves and presses.
TEST_F(ControlesParametresTest, PressMoveReleaseOfALightDarkSliderInline) {
    SansThread = true;
    // A plain vector is enough here: inline passes run on the test's own thread.
    std::vector<int32_t> vus;
    // For code 50 the first value is the light level the pass was given.
    filter_preview::DefinirPasse(50, [&](const Parametres& p) { vus.push_back(p.valeurs[0]); });
    // Started so that the press has a running timer to stop.
    C().TimerEnabled.start();
    // Both are raised beforehand because the press has to clear them.
    AfficherCanal = ApercuDesactive = vb::True;
    C().SliderClair->MouseDown_();
    EXPECT_FALSE(C().TimerEnabled.isActive());
    EXPECT_TRUE(ReglageEnCours);
    EXPECT_TRUE(ApercuRapide);
    EXPECT_FALSE(AfficherCanal);
    EXPECT_FALSE(ApercuDesactive);
    // Inline, each move's pass has run to its end before the handler returns.
    C().SliderClair->SetPosition(10);
    C().SliderClair->SetPosition(20);
    // Two entries for two moves: unlike the blur slider, the press itself ran no pass here.
    EXPECT_EQ(vus, (std::vector<int32_t>{10, 20}));
    EXPECT_FALSE(ActionEnCours);

    C().SliderClair->MouseUp_();
    EXPECT_TRUE(PasseFinaleFiltre);
    EXPECT_FALSE(ReglageEnCours);
    EXPECT_TRUE(window->TimerFiltre.isActive());
    // Until the final pass has run, moves change neither the value nor the
    // box, and a press does nothing but stop the re-enabling timer.
    C().SliderClair->SetPosition(70);
    EXPECT_EQ(NiveauClair.load(), 20);
    // The box still stands for the stored 20, as 100 * 20 / 80 = 25; the refused 70 would have
    // shown 87.
    EXPECT_EQ(C().txtClair->text(), "25");
    C().SliderClair->MouseDown_();
    EXPECT_FALSE(ReglageEnCours);
    // The final pass hangs on this timer, so its stopping is the sign that the slider's work is
    // over and the quick preview can be checked.
    EXPECT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive(); }, 2000));
    EXPECT_FALSE(ApercuRapide);
    // The final pass does not go through code 50, so the list still holds the two moves and
    // nothing else.
    EXPECT_EQ(vus.size(), 2u);
}

// The other filter sliders run the current filter's dispatcher once at the
// press; blur and detail hold the busy flag around it.
TEST_F(ControlesParametresTest, ABlurPressRunsTheDispatcherOnceThenMovesPreviewTheBlur) {
    SansThread = true;
    std::vector<std::pair<int, int32_t>> vus;
    // Copied inside the pass, because the busy flag is down again by the time the press returns.
    bool occupe = false;
    // Code 0 stands for the dispatcher run by the press and code 4 for the preview run by a move;
    // both find the blur level in value 9.
    filter_preview::DefinirPasse(0, [&](const Parametres& p) {
        occupe = ActionEnCours;
        vus.push_back({0, p.valeurs[9]});
    });
    filter_preview::DefinirPasse(4, [&](const Parametres& p) { vus.push_back({4, p.valeurs[9]}); });
    // Stores 10 without a preview, which gives the press below a known value to hand to the
    // dispatcher.
    C().SliderFlou->SetPosition(10);
    C().SliderFlou->MouseDown_();
    EXPECT_TRUE(occupe);
    EXPECT_FALSE(ActionEnCours);
    C().SliderFlou->SetPosition(12);
    // Each pair is the pass code and the blur level it saw: the press ran code 0 with the stored
    // 10, then the move ran code 4 with 12.
    const std::vector<std::pair<int, int32_t>> attendus{{0, 10}, {4, 12}};
    EXPECT_EQ(vus, attendus);
    // A press while a job runs changes nothing: the moves after it preview nothing.
    C().SliderFlou->MouseUp_();
    window->TimerFiltre.stop();
    ActionEnCours = true;
    C().SliderFlou->MouseDown_();
    EXPECT_FALSE(ReglageEnCours);
    ActionEnCours = false;
    C().SliderFlou->SetPosition(20);
    EXPECT_EQ(vus.size(), 2u);
}

// Fifty quick moves of a held slider: the worker runs one pass at a time,
// never queues the moves, and its last pass uses the last value.
TEST_F(ControlesParametresTest, FiftyQuickMovesRunOnePassAtATimeAndEndOnTheLastValue) {
    // Inline passes could not overlap and no move could arrive during one, so the case has a
    // meaning only with the worker.
    ASSERT_FALSE(SansThread);
    // enCours counts the passes running at this moment and maximum the highest count seen, so two
    // overlapping passes would leave 2 there.
    std::atomic<int> enCours{0}, maximum{0}, passes{0};
    std::atomic<int32_t> dernier{-1};
    filter_preview::DefinirPasse(50, [&](const Parametres& p) {
        const int n = ++enCours;
        int m = maximum.load();
        // Raises maximum to n without a lock. A failed exchange reloads m with the current
        // maximum, and the loop ends once that is at least n or the exchange succeeds.
        while (n > m && !maximum.compare_exchange_weak(m, n)) {
        }
        // A pass takes at least 3 ms while moves are paced from 0.3 ms apart, so many moves can
        // fall within one pass and have to be merged.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        dernier = p.valeurs[0];
        ++passes;
        --enCours;
    });
    C().SliderClair->MouseDown_();
    for (int i = 1; i <= 50; ++i) {
        // The positions jump between two closing ends: 30, 69, 31, 68 and so on, down to 45 at i =
        // 50. The last value is therefore neither the lowest nor the highest, and a pass that kept
        // an extreme would be noticed.
        C().SliderClair->SetPosition(i % 2 ? 30 + i / 2 : 70 - i / 2);
        // Events are let through at every fifth move only, so the moves come in runs with no event
        // handled between them.
        if (i % 5 == 0) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    const int32_t fin = NiveauClair.load();
    // The slider is still held here: the last value has to be previewed without the help of the
    // release.
    EXPECT_TRUE(WaitFor([] { return !ActionEnCours; }, 5000));
    EXPECT_EQ(maximum.load(), 1);
    EXPECT_EQ(dernier.load(), fin);
    EXPECT_GT(passes.load(), 0);
    // Fewer passes than moves shows that moves were merged rather than queued.
    EXPECT_LT(passes.load(), 50);
    C().SliderClair->MouseUp_();
    EXPECT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive(); }, 2000));
    // Checked again after the final pass, so the release must not have run code 50 with another
    // value.
    EXPECT_EQ(dernier.load(), fin);
}

// Pressing the correction-tip or line-spacing slider while a job runs does
// not restart the worker under it: the job is asked to stop, ends on its
// own, and the next preview starts on a fresh worker.
TEST_F(ControlesParametresTest, APressDuringAJobStopsItCooperativelyInsteadOfRestartingTheWorker) {
    // The worker's identity is what this case compares, so passes must not run inline.
    ASSERT_FALSE(SansThread);
    std::atomic<bool> arrete{false};
    std::atomic<int> passes{0};
    filter_preview::DefinirPasse(50, [&](const Parametres&) {
        ++passes;
        // Waits for the stop request as a long filter would. The 2000 steps are a limit: if no
        // request came, the pass would still end and the test would fail instead of hanging.
        for (int i = 0; i < 2000 && !window->MTC->AbortRequested(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Tells the two ways out of the loop apart: it stays false when the steps ran out without
        // a request.
        arrete = window->MTC->AbortRequested();
    });
    C().SliderClair->MouseDown_();
    // Taken after the press and before the job, so the comparisons below concern the worker that
    // runs this very job.
    const int32_t travailleur = window->MTC->ThreadId();
    C().SliderClair->SetPosition(5);
    ASSERT_TRUE(ActionEnCours);
    // Waits until the pass has really begun; a slider pressed earlier would meet a job that is
    // started but not yet inside the loop.
    ASSERT_TRUE(WaitFor([&] { return passes.load() == 1; }, 2000));
    for (qb::Slider* slider : {C().SliderCorrecteurAngle, C().SliderLineSpace}) {
        slider->MouseDown_();
        // The same identity right after each press means the worker was not replaced under the
        // running pass.
        EXPECT_EQ(window->MTC->ThreadId(), travailleur);
    }
    EXPECT_TRUE(WaitFor([] { return !ActionEnCours; }, 3000));
    EXPECT_TRUE(arrete.load());
    // The next preview runs to its end on a fresh worker.
    filter_preview::DefinirPasse(50, [&](const Parametres&) { ++passes; });
    // No new press is made: the light slider still counts as held from before the job, so a move
    // is enough to preview.
    C().SliderClair->SetPosition(9);
    EXPECT_TRUE(WaitFor([] { return !ActionEnCours; }, 3000));
    EXPECT_EQ(passes.load(), 2);
    // The old worker was left alone until its job ended; the new preview is what brings in another
    // one.
    EXPECT_NE(window->MTC->ThreadId(), travailleur);
}

// Goes through the sliders that belong to tools rather than filters. Several handlers depend on
// the current brush or object, so those globals are set just before the moves that need them.
TEST_F(ControlesParametresTest, ToolSlidersStoreAndShowTheirValue) {
    // Zero is the neutral ratio and the two sides mirror each other: 10 shows 2 and -10 shows 0.5.
    // At -5 the box shows 0.67, which fits 1 / 1.5 rounded to two decimals.
    const QString ratios[][2] = {{"10", "2"}, {"-10", "0.5"}, {"-5", "0.67"}, {"0", "1"}};
    for (const auto& r : ratios) {
        C().SliderWonH->SetPosition(r[0].toDouble());
        EXPECT_EQ(C().txtWonH->text(), Decimal(r[1].toLatin1().constData())) << r[0].toStdString();
        // The global keeps the slider's position, not the ratio shown: -10 is stored where the box
        // reads 0.5.
        EXPECT_FLOAT_EQ(ReglageLargeurHauteur, r[0].toFloat());
    }
    // Moves off the neutral position first, so that the double-click has something to reset.
    C().SliderWonH->SetPosition(-5);
    C().SliderWonH_OnDblClick();
    EXPECT_EQ(C().txtWonH->text(), "1");

    // The scale is not even: from 100 to 200 the size grows one for one, from 40 to 140, while
    // positions 1 to 99 share the sizes 1 to 39.
    const int32_t bevel[][2] = {{1, 1}, {10, 6}, {99, 39}, {100, 40}, {200, 140}};
    for (const auto& b : bevel) {
        C().SliderBevelSize->SetPosition(b[0]);
        EXPECT_EQ(TailleBevel.load(), b[1]) << b[0];
    }

    // With brushes 9, 10 and 11 the box shows a signed percentage around 128, with brushes 0 and 3
    // the position itself. 255 shows 99, which fits 100 * 127 / 128 = 99.2 rounded down, and 127
    // shows -1, from -0.8 rounded down as well.
    const struct {
        int32_t pinceau;
        double position;
        const char* texte;
    } transparences[] = {{9, 127, "-1"}, {10, 128, "0"}, {11, 255, "99"}, {0, 127, "127"}, {3, 128, "128"}};
    for (const auto& t : transparences) {
        ModePinceau = t.pinceau;
        C().SliderTransparence->SetPosition(t.position);
        EXPECT_EQ(C().txtTransparence->text(), QString::fromLatin1(t.texte)) << t.pinceau << " " << t.position;
        // Whatever the box shows, the global holds the plain position.
        EXPECT_EQ(TransparencePinceau.load(), int32_t(t.position));
    }
    ModePinceau = 9;
    C().SliderTransparence->SetPosition(55);
    C().SliderTransparence_OnMouseUp();
    // With brush 9 the release also sets a grey fill: 255 - 55 = 200, which is C8 in hexadecimal,
    // in all three components.
    EXPECT_EQ(CouleurRemplissage, 0xC8C8C8u);
    EXPECT_EQ(RougeRemplissage, 200);
    EXPECT_EQ(VertRemplissage, 200);
    EXPECT_EQ(BleuRemplissage, 200);

    // Eleven steps, 0 to 10, stand for opacities that are not proportional to them: 5 gives 50, 7
    // gives 100 and 10 gives 255, while 0 still gives 20. The box shows the step, the brush pane
    // gets the opacity.
    const int32_t opacites[][2] = {{7, 100}, {0, 20}, {10, 255}, {5, 50}};
    for (const auto& o : opacites) {
        C().SliderOpacite->SetPosition(o[0]);
        C().SliderOpacite_OnMouseUp();
        EXPECT_EQ(C().txtOpacite->text(), QString::number(o[0]));
        EXPECT_DOUBLE_EQ(brush_pane::OpaciteDemandee(), o[1]) << o[0];
    }

    // Line spacing in tenths: 85 shows 8.5; a picture as the current object
    // takes no spacing and nothing is previewed.
    Objets.assign(2, ObjetDessin{});
    Objets[1].TypeObjet = 10;
    // The tests put their object at index 1 and go back to ObjetCourant 0 with a single entry when
    // they are done.
    ObjetCourant = 1;
    SansThread = true;
    C().SliderLineSpace->SetPosition(85);
    EXPECT_EQ(C().txtLineSpace->text(), Decimal("8.5"));
    EXPECT_EQ(InterligneTexte, 85);
    // The flag stays up after the move and TimerLineSpace is left running, so a spacing change is
    // not finished when the handler returns.
    EXPECT_TRUE(InterligneEnCours);
    EXPECT_TRUE(window->TimerLineSpace.isActive());
    // The number is still written into the object, even though its type gets no preview.
    EXPECT_EQ(Objets[1].Interligne, 85);
    EXPECT_FALSE(ActionEnCours);
    C().SliderLineSpace->SetPosition(80);
    // A whole number of tenths is shown without a decimal part: 80 reads 8, not 8.0.
    EXPECT_EQ(C().txtLineSpace->text(), "8");
    ObjetCourant = 0;
    Objets.assign(1, ObjetDessin{});

    // The shadow previews every change, also one written by code.
    C().SliderOmbreSize->SetPosition(12);
    EXPECT_EQ(TailleOmbre.load(), 12);
    EXPECT_EQ(C().txtOmbreSize->text(), "12");
    // SansThread is still true from the line-spacing part, so the shadow's preview has ended
    // inside SetPosition and the busy flag is down.
    EXPECT_FALSE(ActionEnCours);

    C().SliderCorrecteurAngle->SetPosition(90);
    EXPECT_EQ(C().txtCorrecteurAngle->text(), "90");
    // The box shows degrees and the global holds radians: 90 becomes about 1.5708.
    EXPECT_FLOAT_EQ(AngleCorrecteur.load(), float(90 * 3.14159265358979 / 180));
    C().SliderCorrecteurOpacite->SetPosition(200);
    EXPECT_EQ(OpaciteCorrecteur.load(), 200);
}

// A press during a job is refused. A normal press keeps the same worker, and the release disables
// the slider, which comes back on a little later without any further call.
TEST_F(ControlesParametresTest, TheStrokeThicknessSliderIsOffForATickAfterItsRelease) {
    ActionEnCours = true;
    C().SliderCalliEpaisseur->MouseDown_();
    EXPECT_FALSE(ReglageEnCours);
    ActionEnCours = false;
    Choix6303 = vb::False;
    GenreEnveloppe = 0;
    const int32_t travailleur = window->MTC->ThreadId();
    C().SliderCalliEpaisseur->MouseDown_();
    EXPECT_TRUE(ReglageEnCours);
    EXPECT_EQ(window->MTC->ThreadId(), travailleur);
    // A position between two whole numbers is rounded before it is stored: 33.4 gives 33 in both
    // the global and the box.
    C().SliderCalliEpaisseur->SetPosition(33.4);
    EXPECT_FLOAT_EQ(EpaisseurCalligraphie.load(), 33.0f);
    EXPECT_EQ(C().txtCalliEpaisseur->text(), "33");
    C().SliderCalliEpaisseur->MouseUp_();
    EXPECT_FALSE(ReglageEnCours);
    EXPECT_FALSE(C().SliderCalliEpaisseur->isEnabled());
    EXPECT_TRUE(WaitFor([&] { return C().SliderCalliEpaisseur->isEnabled(); }, 2000));
}

// ---------------------------------------------------------------------------
// Spin edits
// ---------------------------------------------------------------------------

TEST_F(ControlesParametresTest, FilterSpinEditsKeepTheirValuesInRange) {
    // Here tape is what is written into the edit and texte what the edit holds afterwards. The
    // rows run in order on the same controls and some lean on the row before: contour 100 gives
    // 255 - 100 = 155, and the cleared contour must still find that 155. The dust sensitivity does
    // the same with 255.
    const struct {
        const char* nom;
        qb::SpinEdit* frm_Controles::*spin;
        const char* tape;
        const char* texte;
        std::function<int32_t()> parametre;
        int32_t stocke;
    } cases[] = {
        {"clearing the radius writes 1", &frm_Controles::SpinRayonFiltre, "", "1", [] { return RayonFiltre.load(); },
         1},
        {"a radius of 9 becomes 5", &frm_Controles::SpinRayonFiltre, "9", "5", [] { return RayonFiltre.load(); }, 5},
        {"clearing the high-pass radius ends at 1", &frm_Controles::SpinRayonFlouHP, "", "1",
         [] { return RayonFlouHP.load(); }, 1},
        {"clearing the sensitivity stores 0", &frm_Controles::SpinSenseFiltre, "", "0",
         [] { return SenseFiltre.load(); }, 0},
        {"contour 300 writes 255, threshold 0", &frm_Controles::SpinContourFiltre, "300", "255",
         [] { return SeuilContour.load(); }, 0},
        {"contour 100 gives threshold 155", &frm_Controles::SpinContourFiltre, "100", "100",
         [] { return SeuilContour.load(); }, 155},
        {"a cleared contour keeps its threshold", &frm_Controles::SpinContourFiltre, "", "",
         [] { return SeuilContour.load(); }, 155},
        {"dust sensitivity 40 is stored as typed", &frm_Controles::spinSenseDepous, "40", "40",
         [] { return SenseDepous.load(); }, 40},
        {"dust sensitivity above a byte is kept to 255", &frm_Controles::spinSenseDepous, "300", "255",
         [] { return SenseDepous.load(); }, 255},
        {"a cleared dust sensitivity keeps its value", &frm_Controles::spinSenseDepous, "", "",
         [] { return SenseDepous.load(); }, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        (C().*c.spin)->SetText(QString::fromLatin1(c.tape));
        // The correction is made during SetText itself, so the box can be read at once.
        EXPECT_EQ((C().*c.spin)->Text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(c.parametre(), c.stocke);
    }
}

TEST_F(ControlesParametresTest, SpinArrowsStepWithinTheirRange) {
    // Direction 0 is up and 1 is down. A value already at its bound stays: 254 for the contour, 40
    // for the dust sensitivity, 1 for the other sensitivity. Clearing the radius writes 1 by
    // itself, which is why up then gives 2.
    const struct {
        const char* nom;
        qb::SpinEdit* frm_Controles::*spin;
        const char* avant;
        int direction;
        const char* apres;
    } cases[] = {
        {"up on an empty radius", &frm_Controles::SpinRayonFiltre, "", 0, "2"},
        {"down on a sensitivity of 1", &frm_Controles::SpinSenseFiltre, "1", 1, "1"},
        {"up on a contour of 254", &frm_Controles::SpinContourFiltre, "254", 0, "254"},
        {"down from a typed dust sensitivity", &frm_Controles::spinSenseDepous, "40", 1, "39"},
        {"up from a typed dust sensitivity", &frm_Controles::spinSenseDepous, "40", 0, "40"},
        {"up on an empty calligraphy angle", &frm_Controles::spinCalliAngle, "", 0, "1"},
        {"up on a star of 40 branches", nullptr, "40", 0, "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        // A null member pointer stands for the branch edit of the star, which is an element of an
        // array and cannot be named by a pointer to member.
        qb::SpinEdit* spin = c.spin ? C().*c.spin : C().spinEtoileEdit[0];
        spin->SetText(QString::fromLatin1(c.avant));
        // An edit with its own arrow handler is driven through it; the others use the step of the
        // Qt spin box, where up is +1 and down is -1.
        if (spin->SpinDemande_) spin->SpinDemande_(c.direction);
        else spin->stepBy(c.direction == 0 ? 1 : -1);
        EXPECT_EQ(spin->Text(), QString::fromLatin1(c.apres));
    }
    // The globals must have followed the arrows too: the radius from the first row, and the nib
    // angle of 1 degree in radians.
    EXPECT_EQ(RayonFiltre.load(), 2);
    EXPECT_FLOAT_EQ(AngleCalligraphie.load(), float(3.14159265358979 / 180));

}

// The painting effect takes its parameters from the arrows only: what is
// typed is stored, unbounded, by the next arrow click, stepped or not.
TEST_F(ControlesParametresTest, PaintSpinEditsStoreWhatTheArrowsLeave) {
    // The starting value is remembered rather than assumed, since this case needs only to see that
    // typing leaves it alone.
    const int32_t avant = PeintureSize.load();
    C().spinPeintureSize->SetText(QStringLiteral("12"));
    EXPECT_EQ(C().spinPeintureSize->Text(), "12");
    EXPECT_EQ(PeintureSize.load(), avant) << "typing alone stores nothing";
    // Up at 12 and down at a softness of 2 do not step, yet the text is stored. An empty size
    // counts as 0, so up gives 1 and down stays at 0. The last row depends on the one before it:
    // "abc" cannot be read as a number, so the parameter keeps the 2 stored there.
    const struct {
        const char* nom;
        qb::SpinEdit* frm_Controles::*spin;
        std::atomic<int32_t>* parametre;
        const char* avant;
        int direction;
        const char* apres;
        int32_t stocke;
    } cases[] = {
        {"up at a typed 12", &frm_Controles::spinPeintureSize, &PeintureSize, "12", 0, "12", 12},
        {"down from a typed 12", &frm_Controles::spinPeintureSize, &PeintureSize, "12", 1, "11", 11},
        {"up on an empty size", &frm_Controles::spinPeintureSize, &PeintureSize, "", 0, "1", 1},
        {"down on an empty size", &frm_Controles::spinPeintureSize, &PeintureSize, "", 1, "0", 0},
        {"up at a typed softness of 500", &frm_Controles::spinPeintureDoux, &PeintureDoux, "500", 0, "500", 500},
        {"down on a softness of 2", &frm_Controles::spinPeintureDoux, &PeintureDoux, "2", 1, "2", 2},
        {"a text that is no number", &frm_Controles::spinPeintureDoux, &PeintureDoux, "abc", 0, "abc", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        (C().*c.spin)->SetText(QString::fromLatin1(c.avant));
        (C().*c.spin)->SpinDemande_(c.direction);
        EXPECT_EQ((C().*c.spin)->Text(), QString::fromLatin1(c.apres));
        EXPECT_EQ(c.parametre->load(), c.stocke);
    }
}

// The calligraphy and freehand edits have no Change handler: a typed value
// outside the arrows' range stays as typed, and the calligraphy globals
// take it only with the next arrow click.
TEST_F(ControlesParametresTest, ToolSpinEditsKeepWhatIsTyped) {
    // Read before the typing, to show below that a typed 95 has not reached the global.
    const float angle = AngleCalligraphie.load();
    const struct {
        const char* nom;
        qb::SpinEdit* frm_Controles::*spin;
        const char* tape;
    } cases[] = {
        {"nib angle above 90", &frm_Controles::spinCalliAngle, "95"},
        {"trail of 0", &frm_Controles::spinCalliTraine, "0"},
        {"freehand smoothing above 20", &frm_Controles::spinFreeHand1, "25"},
        {"freehand precision of 0", &frm_Controles::spinFreeHand2, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        (C().*c.spin)->SetText(QString::fromLatin1(c.tape));
        EXPECT_EQ((C().*c.spin)->Text(), QString::fromLatin1(c.tape));
    }
    EXPECT_FLOAT_EQ(AngleCalligraphie.load(), angle);
    // At a bound the arrow steps nothing but still stores the text.
    C().spinCalliAngle->SpinDemande_(0);
    EXPECT_EQ(C().spinCalliAngle->Text(), "95");
    // The typed 95 is taken as it is, past the arrows' limit, and converted from degrees to
    // radians.
    EXPECT_FLOAT_EQ(AngleCalligraphie.load(), float(95 * 3.14159265358979 / 180));
    C().spinCalliTraine->SpinDemande_(1);
    // The trail behaves the same at its lower end: down on a typed 0 stores 0.
    EXPECT_EQ(TraineCalligraphie.load(), 0);
}

// A star spin edit changed by the user reshapes the current star, unless
// the button is held on the canvas or the current object is no star.
TEST_F(ControlesParametresTest, StarSpinEditsWriteTheCurrentStar) {
    Objets.assign(2, ObjetDessin{});
    // Type 4 is the star; the star edits write to the current object only while it has this type.
    Objets[1].TypeObjet = 4;
    ObjetCourant = 1;
    C().spinEtoileEdit[1]->SetValue(50);
    // The edit counts hundredths of pi: 50 becomes 50 * pi / 100, about 1.5708.
    EXPECT_FLOAT_EQ(Objets[1].TorsionEtoile, float(50 * 3.14159265358979 / 100));
    C().spinEtoileEdit[2]->SetValue(-20);
    EXPECT_EQ(Objets[1].CourbureEtoile, -20);
    C().spinEtoileEdit[0]->SetValue(9);
    EXPECT_EQ(Objets[1].NbBranches, 9);
    // The branch count also goes to a global beside the star's own field.
    EXPECT_EQ(BranchesEtoile, 9);
    SourisEnfoncee = vb::True;
    // With the mouse button down the edit takes 12, but the star keeps its 9 branches.
    C().spinEtoileEdit[0]->SetValue(12);
    SourisEnfoncee = vb::False;
    EXPECT_EQ(Objets[1].NbBranches, 9);
    // Any type other than 4 will do here: the curvature written next must leave the field at -20.
    Objets[1].TypeObjet = 6;
    C().spinEtoileEdit[2]->SetValue(5);
    EXPECT_EQ(Objets[1].CourbureEtoile, -20);
    // Text written by the drawing code reshapes nothing.
    Objets[1].TypeObjet = 4;
    frm_Controles::spinEtoile3 = "7";
    EXPECT_EQ(Objets[1].CourbureEtoile, -20);
    ObjetCourant = 0;
    Objets.assign(1, ObjetDessin{});
    // ResetState puts back only the branch edit, so the curvature text is returned to 0 here.
    frm_Controles::spinEtoile3 = "0";
}

// The star edits' arrows stop at their bounds, but what the user types
// outside them reaches the current star; a branch count below 2 becomes 2.
TEST_F(ControlesParametresTest, TypedStarValuesOutsideTheArrowsReachTheStar) {
    Objets.assign(2, ObjetDessin{});
    Objets[1].TypeObjet = 4;
    ObjetCourant = 1;
    // Each row types into one of the three edits and reads back the field it drives. The twist is
    // converted back from radians and rounded: 150 is stored as about 4.712 and comes out as 150
    // again.
    const struct {
        const char* nom;
        int edit;
        const char* tape;
        const char* texte;
        std::function<int(const ObjetDessin&)> champ;
        int attendu;
    } cases[] = {
        {"one branch typed", 0, "1", "2", [](const ObjetDessin& o) { return int(o.NbBranches); }, 2},
        {"fifty branches typed", 0, "50", "50", [](const ObjetDessin& o) { return int(o.NbBranches); }, 50},
        {"a curvature of 35 typed", 2, "35", "35", [](const ObjetDessin& o) { return int(o.CourbureEtoile); }, 35},
        {"a curvature of -30 typed", 2, "-30", "-30",
         [](const ObjetDessin& o) { return int(o.CourbureEtoile); }, -30},
        {"a twist of 150 typed", 1, "150", "150",
         [](const ObjetDessin& o) { return int(std::lround(o.TorsionEtoile * 100 / 3.14159265358979)); }, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nom);
        qb::SpinEdit* spin = C().spinEtoileEdit[c.edit];
        // The old text is selected so that the first key replaces it instead of adding to it.
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(c.tape));
        // The keys arrive one by one, so "150" passes through "1" and "15"; the checks wait for
        // Return, which ends the entry.
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_EQ(spin->Text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(c.champ(Objets[1]), c.attendu);
    }
    // The arrows still stop at 40 branches.
    C().spinEtoileEdit[0]->SetText(QStringLiteral("40"));
    QTest::keyClick(C().spinEtoileEdit[0], Qt::Key_Up);
    EXPECT_EQ(C().spinEtoileEdit[0]->Text(), "40");
    // SetText reaches the star as well: an earlier row had left 50 branches there.
    EXPECT_EQ(Objets[1].NbBranches, 40);
    ObjetCourant = 0;
    Objets.assign(1, ObjetDessin{});
    // The branch edit is missing here because ResetState writes it before each test.
    frm_Controles::spinEtoile2 = "0";
    frm_Controles::spinEtoile3 = "0";
}

// In the blend tool a blend-level change starts one blend pass (which leaves
// a blend result), none while a job runs and none outside the tool; Enter
// in the contour edit runs the filter.
TEST_F(ControlesParametresTest, BlendLevelAndContourEnter) {
    ImageLargeur = ImageHauteur = 2;
    curImage = QImage(2, 2, QImage::Format_ARGB32);
    curImage.fill(Qt::white);
    // Four entries for each of the 4 pixels and one more, 17 in all.
    DataRoot.assign(2 * 2 * 4 + 1, 255);
    FusionImage = curImage;
    FusionTexture = QBrush(FusionImage);
    // A pass shows itself by raising this flag, so it is lowered before every step that is
    // checked.
    FiltreApplique = vb::False;
    C().SpinNiveauFusion->SetText(QStringLiteral("2"));
    EXPECT_EQ(NiveauFusion.load(), 2);
    EXPECT_EQ(FiltreApplique, vb::False) << "outside the blend tool";
    // Tool and sub-mode together make up the blend tool; the same change of level now has to start
    // a pass.
    ModeOutil = tool_modes::OutilRetouche;
    SousModeOutil = tool_modes::RetoucheMasqueFusion;
    C().SpinNiveauFusion->SetText(QStringLiteral("3"));
    EXPECT_EQ(NiveauFusion.load(), 3);
    // Read right after SetText without waiting, so the blend pass has to be over before the change
    // returns.
    EXPECT_FALSE(ActionEnCours);
    EXPECT_EQ(FiltreApplique, vb::True);
    FiltreApplique = vb::False;
    ActionEnCours = true;
    C().SpinNiveauFusion->SetText(QStringLiteral("7"));
    // Even during a job the level is brought down to its limit of 4 and stored; only the pass is
    // left out.
    EXPECT_EQ(C().SpinNiveauFusion->Text(), "4");
    EXPECT_EQ(NiveauFusion.load(), 4);
    ActionEnCours = false;
    EXPECT_EQ(FiltreApplique, vb::False);
    ModeOutil = SousModeOutil = 0;
    // The image is emptied together with its size and data, so later tests do not meet a size
    // without pixels.
    ImageLargeur = ImageHauteur = 0;
    curImage = FusionImage = QImage();
    FusionTexture = QBrush();
    DataRoot.clear();
    // Enter runs the current filter (threshold here, which leaves a filter
    // result); another key runs nothing.
    FamilleFiltre = 5;
    FiltreApplique = vb::False;
    // 13 is the character code of the Enter key.
    int key = 13;
    C().SpinContourFiltre_KeyPress(key);
    EXPECT_EQ(FiltreApplique, vb::True);
    FiltreApplique = vb::False;
    key = 'a';
    C().SpinContourFiltre_KeyPress(key);
    EXPECT_EQ(FiltreApplique, vb::False);
    FamilleFiltre = 0;
}

// The numbering start is corrected only from below: a typed number past
// the arrows' 10, or past the page count, is kept. The background start is
// brought back within 1 to 10.
TEST_F(ControlesParametresTest, PaginationStartsKeepTheirOwnBounds) {
    Objets.assign(3, ObjetDessin{});
    // The numbering start goes to the object at this index, while the background start is checked
    // on Objets[1].
    IndexPagination = 2;
    // Three pages, so that the 25 typed below is past the page count as well as past the arrows'
    // 10.
    NombrePages = 3;
    C().SpinPagineDeb->SetText(QStringLiteral("25"));
    EXPECT_EQ(C().SpinPagineDeb->Text(), "25");
    // The object counts from zero: a start of 25 is stored as 24, and the lowest start, 1, as 0.
    EXPECT_EQ(Objets[2].NbColonnes, 24);
    C().SpinPagineDeb->SetText(QStringLiteral("0"));
    EXPECT_EQ(C().SpinPagineDeb->Text(), "1");
    EXPECT_EQ(Objets[2].NbColonnes, 0);
    // Moves off 1 first; otherwise clearing the edit could not be told from leaving it alone.
    C().SpinPagineDeb->SetText(QStringLiteral("7"));
    C().SpinPagineDeb->SetText(QString());
    EXPECT_EQ(C().SpinPagineDeb->Text(), "1");
    EXPECT_EQ(Objets[2].NbColonnes, 0);
    C().spinFondDeb->SetText(QStringLiteral("25"));
    EXPECT_EQ(C().spinFondDeb->Text(), "10");
    // The value is stored after the correction: 25 becomes 10 in the edit and 9 in the object.
    EXPECT_FLOAT_EQ(Objets[1].PageDebutFond, 9);
    IndexPagination = 0;
    NombrePages = 0;
    Objets.assign(1, ObjetDessin{});
}

TEST_F(ControlesParametresTest, PageWidthAndHeightKeepTheRatio) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the not-built marker is silent in optimised builds";
#endif
    // The ratio is width over height: a width of 300 gives 300 / 1.5 = 200, and a height of 210
    // gives 210 * 1.5 = 315.
    RapportLargeurHauteur = 1.5f;
    // The conversion to pixels is a not-built routine that leaves its name in this journal, so
    // counting the name counts the calls.
    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    C().spinWidth->SetValue(300);
    EXPECT_DOUBLE_EQ(C().spinHeight->Value(), 200);
    // A change of width reaches the conversion twice, a change of height once; the journal is
    // cleared between the two so the counts do not add up.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mod_Publication::ConvertirDimensionsPixels"), 2);
    journal.clear();
    C().spinHeight->SetValue(210);
    EXPECT_DOUBLE_EQ(C().spinWidth->Value(), 315);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mod_Publication::ConvertirDimensionsPixels"), 1);
    // The journal is a local vector and has to be detached before the test returns. The checks
    // above are EXPECTs, which do not leave the function, so this line is reached even when one
    // fails.
    qb::SetNotBuiltJournal(nullptr);
    EXPECT_FALSE(MiseAJourEnCours);
    RapportLargeurHauteur = 0;
}

// ---------------------------------------------------------------------------
// Timers
// ---------------------------------------------------------------------------

TEST_F(ControlesParametresTest, HolderTimers) {
    // Disabled by hand, so that the timer has sliders to bring back.
    for (qb::Slider* s : {C().SliderFlou, C().SliderClair, C().SliderStretch}) s->setEnabled(false);
    C().TimerEnabled.start();
    EXPECT_TRUE(WaitFor([&] { return C().SliderStretch->isEnabled(); }, 2000));
    EXPECT_TRUE(C().SliderFlou->isEnabled());
    EXPECT_FALSE(C().TimerEnabled.isActive());

    // The thumbnail strip slides from -300 to 0 in 31 ticks.
    DecalageBandeauPDF = -300;
    C().TimerVignettePDF.start();
    int ticks = 0;
    // The handler is called directly and no events run in the loop, so the count is exact. The
    // limit of 100 keeps a strip that never arrives from looping for ever.
    while (C().TimerVignettePDF.isActive() && ticks < 100) {
        C().TimerVignettePDF_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(DecalageBandeauPDF, 0);

    AvisCalqueTransparent = vb::True;
    AvisEffetTermine = vb::True;
    C().TimerCalqueTrans.setInterval(1500);
    C().TimerCalqueTrans.start();
    // One tick takes down one notice: the transparent-layer one goes first, the finished-effect
    // one on the second tick, and the timer stops when neither is left.
    C().TimerCalqueTrans_Timer();
    EXPECT_FALSE(AvisCalqueTransparent);
    EXPECT_TRUE(AvisEffetTermine);
    C().TimerCalqueTrans_Timer();
    EXPECT_FALSE(AvisEffetTermine);
    EXPECT_FALSE(C().TimerCalqueTrans.isActive());

    DefilementVisionneuse = vb::True;
    C().TimerScrollingImageViewer.start();
    // A single tick is enough here: it lowers the flag and stops its own timer.
    C().TimerScrollingImageViewer_Timer();
    EXPECT_FALSE(DefilementVisionneuse);
    EXPECT_FALSE(C().TimerScrollingImageViewer.isActive());
    EXPECT_EQ(C().TimerPicDrawFocus.interval(), 100);
    EXPECT_EQ(C().TimerEnabledPV.interval(), 100);
}

// The margin slider is set at load without storing or previewing anything.
TEST_F(ControlesParametresTest, TheLoadSetsTheMarginSliderQuietly) {
    EXPECT_DOUBLE_EQ(C().SliderMargeClairFonce->Position(), 125);
    // The line-spacing slider starts from the global instead of a fixed position, and setting it
    // must not leave the in-progress flag up.
    EXPECT_DOUBLE_EQ(C().SliderLineSpace->Position(), InterligneTexte);
    EXPECT_FALSE(InterligneEnCours);
    EXPECT_FALSE(C().ChargementEnCours);
    EXPECT_EQ(C().cnrClair->objectName(), "cnrClair");
    EXPECT_EQ(C().SliderClair->parentWidget(), C().cnrClair);
    EXPECT_EQ(C().txtClair->parentWidget(), C().cnrClair);
    // The bottom margin depends on the ribbon variant, so the expected value is chosen at run
    // time.
    EXPECT_EQ(C().cnrClair->layout()->contentsMargins().bottom(), VarianteRuban15 ? 2 : 0);
}

} // namespace
