/*
 * Checks the zoom steps, the fit to the screen, the deferred work after a zoom and the handling of
 * the wheel, without opening the main window. The zoom functions read and write the global view
 * state in mod_Declaration, so a test sets those globals, makes a call and reads them back. What
 * they need of the window comes through a VueCanevas, whose pointers the tests aim at their own
 * widgets, and through the main_window services, where redrawing is replaced by a counter.
 */
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "platform/vb_numbers.h"
#include "ui/cScrollBars.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QPoint>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace D = mod_Declaration;

namespace {

// A view state of its own for each test; redraws are counted, not drawn.
class ZoomTest : public ::testing::Test {
protected:
    // Also called by hand in the middle of a test, so it has to put back whatever an earlier case
    // may have changed, not count on a new process or fixture.
    void SetUp() override {
        D::ModeOutil = 0;
        D::SousModeOutil = 0;
        D::ObjetCourant = 0;
        D::ActionEnCours = false;
        D::Occupe = false;
        D::DefilementEnCours = D::Effet3DEnCours = D::ChangementVue = D::ZoomDiffere = vb::False;
        D::MoletteBloquee = D::InterligneEnCours = vb::False;
        D::FocusPolicesCarSpe = D::FocusBibliothequeFormes = D::FocusListePolices = vb::False;
        D::CanevasActif = vb::True;
        // The reference screen size enters the offsets expected by FitToTheScreen.
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        D::SourisX = D::SourisY = 0;
        D::DecalageX = D::DecalageY = 0;
        D::CentrageX = D::CentrageY = 0;
        D::Zoom = 1;
        main_window::Services() = ServicesFenetre{};
        main_window::Services().Redessiner = [this](bool) { ++redessins; };
        TimerZoom.setInterval(500);
        vue.TimerZoom = &TimerZoom;
    }
    // The redraw service captures this fixture, so it is dropped before the fixture goes away.
    void TearDown() override { main_window::Services() = ServicesFenetre{}; }

    int redessins = 0;
    QTimer TimerZoom;
    VueCanevas vue;
};

// A row whose apres equals its avant stands for a refused step, for which no redraw is expected.
struct CasPas {
    float avant;
    bool agrandir;
    float apres;
};

// A step multiplies by 1.1 or 0.9, and the limit is tested on the zoom before the step, not on its
// result: 49.9 still steps to 54.89, past 50, while 50 itself stays. Likewise 0.1001 goes down to
// 0.09009 and 0.1 is refused.
TEST_F(ZoomTest, StepsMultiplyUpToTheirLimits) {
    const CasPas cas[] = {
        {49.9f, true, 54.89f},   // the last step in
        {50.0f, true, 50.0f},    // at the limit: refused
        {0.1001f, false, 0.09009f}, // the last step out
        {0.1f, false, 0.1f},
        {1.0f, true, 1.1f},
        {1.0f, false, 0.9f},
    };
    for (const CasPas& c : cas) {
        D::Zoom = c.avant;
        redessins = 0;
        c.agrandir ? zoom::AugmenterZoom(vue) : zoom::DiminuerZoom(vue);
        EXPECT_FLOAT_EQ(D::Zoom, c.apres) << c.avant;
        EXPECT_EQ(redessins, c.avant == c.apres ? 0 : 1) << c.avant;
        EXPECT_EQ(D::ChangementVue, vb::False); // also after a refused step
    }
}

// The offset becomes the pointer position less the document point times the new zoom: 100 - 100 *
// 1.1 = -10 across and 50 - 50 * 1.1 = -5 down.
TEST_F(ZoomTest, StepKeepsTheDocumentPointUnderThePointer) {
    D::SourisX = 100;
    D::SourisY = 50;
    zoom::AugmenterZoom(vue);
    EXPECT_NEAR(D::DecalageX, -10, 1e-4);
    EXPECT_NEAR(D::DecalageY, -5, 1e-4);
    // Document (100, 50) is still at canvas (100, 50).
    EXPECT_NEAR(100 * D::Zoom + D::DecalageX, 100, 1e-4);
    EXPECT_NEAR(50 * D::Zoom + D::DecalageY, 50, 1e-4);
    EXPECT_TRUE(TimerZoom.isActive()); // mode 0 defers its region rebuild
    EXPECT_EQ(D::ZoomDiffere, vb::True);
}

TEST_F(ZoomTest, BusyStatesRefuseTheStep) {
    const std::function<void()> etats[] = {
        [] { D::ModeOutil = 19; },
        [] { D::DefilementEnCours = vb::True; },
        [] { D::ActionEnCours = true; },
        [] { D::Effet3DEnCours = vb::True; },
        [] { D::ModeOutil = 18; D::ObjetCourant = 0; },
    };
    for (const auto& etat : etats) {
        // Clears the state left by the case before. Without it the first one, mode 19, would go on
        // refusing the step and the later cases would prove nothing.
        SetUp();
        etat();
        zoom::AugmenterZoom(vue);
        EXPECT_FLOAT_EQ(D::Zoom, 1.0f);
        EXPECT_EQ(redessins, 0);
    }
}

struct CasAjustement {
    int largeur, hauteur;
    float twips;
    float zoom, centrageX, centrageY, decalageX, decalageY;
};

// The expected offsets are half of what the zoom leaves free on the reference screen of 1920 by
// 1200, less the centring. First row: 1920 * 0.2 / 2 - 40 = 152 and 1200 * 0.2 / 2 - 160 = -40.
// Second row: 238.08 - 40 = 198.08 and 148.8 - 110 = 38.8.
TEST_F(ZoomTest, FitToTheScreen) {
    const CasAjustement cas[] = {
        {1920, 1080, 15, 0.8f, 40, 160, 152, -40},
        {1920, 1200, 12, 0.752f, 40, 110, 198.08f, 38.8f},
    };
    cScrollBars barres;
    QWidget canevas;
    canevas.resize(800, 600);
    barres.Create(&canevas);
    vue.mScroll = &barres;
    for (const CasAjustement& c : cas) {
        D::EcranLargeur = c.largeur;
        D::EcranHauteur = c.hauteur;
        // A zoom that neither row expects, so a reset that changed nothing would fail.
        D::Zoom = 3;
        vue.TwipsParPixel = c.twips;
        zoom::ResetZoom(vue);
        EXPECT_FLOAT_EQ(D::Zoom, c.zoom);
        EXPECT_FLOAT_EQ(D::CentrageX, c.centrageX);
        EXPECT_FLOAT_EQ(D::CentrageY, c.centrageY);
        EXPECT_NEAR(D::DecalageX, c.decalageX, 1e-3);
        EXPECT_NEAR(D::DecalageY, c.decalageY, 1e-3);
        EXPECT_EQ(barres.Value(0), 0);
        EXPECT_EQ(barres.Value(1), 0);
        EXPECT_EQ(zoom::ValeurBarreH(), 0);
        EXPECT_EQ(D::ChangementVue, vb::False);
    }
}

// The tick is called directly, with no wait for the 500 ms. While busy it does no work and leaves
// the timer running, so a later tick can try again; once free it rebuilds the regions, stops the
// timer and lowers ZoomDiffere.
TEST_F(ZoomTest, DeferredWaitsWhileBusyThenRunsTheModesWork) {
    int regions = 0;
    main_window::Services().CreerRegionsCadre = [&] { ++regions; };
    TimerZoom.start();
    D::ZoomDiffere = vb::True;
    D::Occupe = true;
    zoom::TimerZoom_Timer(vue);
    EXPECT_EQ(regions, 0);
    EXPECT_TRUE(TimerZoom.isActive());
    D::Occupe = false;
    zoom::TimerZoom_Timer(vue);
    EXPECT_EQ(regions, 1);
    EXPECT_FALSE(TimerZoom.isActive());
    EXPECT_EQ(D::ZoomDiffere, vb::False);
}

// The wheel reaches the zoom through the application's filter: Ctrl+wheel
// steps about the pointer, the wheel alone scrolls the canvas bars.
TEST_F(ZoomTest, WheelScrollsAndCtrlWheelZooms) {
    QWidget canevas;
    canevas.resize(400, 300);
    cScrollBars barres;
    barres.Create(&canevas);
    // The range reaches below 0 so that scrolling up from 0 has room and is not clamped.
    barres.SetMax(cScrollBars::Vertical, 50);
    barres.SetMin(cScrollBars::Vertical, -50);
    vue.mScroll = &barres;
    vue.picDraw = &canevas;
    mod_Wheel::IntercepteurMolette filtre(vue);
    qApp->installEventFilter(&filtre);
    auto tourner = [&](int distance, Qt::KeyboardModifiers mods, quint64 instant) {
        QWheelEvent e(QPointF(10, 10), canevas.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, distance),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        e.setTimestamp(instant);
        QApplication::sendEvent(&canevas, &e);
    };
    tourner(120, Qt::NoModifier, 1); // one notch away from the user: up 3 lines
    EXPECT_FLOAT_EQ(D::Zoom, 1.0f);
    // Scrolling up lowers the value: with 3 lines per notch the bar goes from 0 to -3.
    EXPECT_EQ(barres.Value(cScrollBars::Vertical), -(QApplication::wheelScrollLines() > 0 ? QApplication::wheelScrollLines() : 3));
    const int valeur = barres.Value(cScrollBars::Vertical);
    tourner(120, Qt::ControlModifier, 2);
    EXPECT_FLOAT_EQ(D::Zoom, 1.1f);
    (void)valeur;
    EXPECT_EQ(barres.Value(cScrollBars::Vertical), zoom::ValeurBarreV()); // the bars follow the view
    tourner(-120, Qt::ControlModifier, 3);
    // A step in and a step out do not cancel: 1.1 * 0.9 gives 0.99, not 1. The product is taken in
    // double and then rounded to float.
    EXPECT_FLOAT_EQ(D::Zoom, float(1.1f * 0.9));
    D::CanevasActif = vb::False; // the canvas lost the focus: no zoom
    tourner(120, Qt::ControlModifier, 4);
    EXPECT_FLOAT_EQ(D::Zoom, float(1.1f * 0.9));
    // The filter was given a view that points at locals of this test, so it comes off the
    // application while they still exist.
    qApp->removeEventFilter(&filtre);
}

// The first turn moves the thumbnails by 180 and raises MoletteBloquee; the second arrives while
// it is up and adds nothing, so the sum is 180 and not 360. After the release a turn the other way
// brings -180 and the sum returns to 0.
TEST_F(ZoomTest, WheelOverThePdfViewerMovesTheThumbnailsOncePerBurst) {
    QWidget viewer;
    viewer.show();
    vue.cnrImageViewer = &viewer;
    int deplacement = 0;
    main_window::Services().DefilerVignettesPDF = [&](int d) { deplacement += d; };
    zoom::WheelCtl1_MouseWheel(vue, -120, Qt::NoModifier);
    zoom::WheelCtl1_MouseWheel(vue, -120, Qt::NoModifier);
    EXPECT_EQ(deplacement, 180);
    // The flag falls while events are processed, so the loop keeps pumping them. It gives up after
    // 100 rounds, and the check below then fails instead of the test hanging.
    for (int i = 0; i < 100 && D::MoletteBloquee; ++i) {
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(D::MoletteBloquee, vb::False);
    zoom::WheelCtl1_MouseWheel(vue, 120, Qt::NoModifier);
    EXPECT_EQ(deplacement, 0);
}

} // namespace
