// The main window's canvas and view joined: the canvas widget with its rulers
// and scroll bars, the wheel's zoom, the back buffer following the window,
// the guide commands through the dispatch, and the buffer freed at unload.
#include "app/mod_Ouverture.h"
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_transformation.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "support/window_fixture.h"
#include "ui/cScrollBars.h"
#include "ui/frm_Repere.h"
#include "ui/frm_SVG.h"
#include "ui/rulers.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPoint>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class WindowViewTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        if (HasFatalFailure()) return;
        QCoreApplication::processEvents();
    }
    // The start-up state, and what these tests change besides.
    void ResetState() override {
        StartedWindowTest::ResetState();
        using namespace mod_Declaration;
        Effet3DEnCours = DefilementEnCours = ChangementVue = MoletteBloquee = vb::False;
        CanevasActif = vb::False;
        DechargementEnCours = vb::False;
        ModeOutil = 0;
        ObjetCourant = 0;
        GuidesRegleV.clear();
        GuidesRegleH.clear();
    }

    // One wheel turn over the canvas, as the user gives it.
    void Molette(int distance, Qt::KeyboardModifiers modifiers) {
        const QPointF centre = QRectF(window->picDraw->rect()).center();
        QWheelEvent e(centre, window->picDraw->mapToGlobal(centre), QPoint(), QPoint(0, distance), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
        e.setTimestamp(++instant);
        QApplication::sendEvent(window->picDraw, &e);
    }
    void DonnerFocusCanevas() {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(window->picDraw, &e);
    }

    quint64 instant = 1000;
};

TEST_F(WindowViewTest, TheCanvasSitsBetweenItsRulersAndScrollBars) {
    CanvasView* canvas = window->picDraw;
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(D::BoiteDessin.data(), canvas);
    ASSERT_NE(window->RulerH, nullptr);
    ASSERT_NE(window->RulerV, nullptr);
    EXPECT_TRUE(window->RulerH->isVisible());
    EXPECT_TRUE(window->RulerV->isVisible());
    // Rulers along the top and the left, the canvas in the corner they leave.
    EXPECT_EQ(window->RulerH->geometry().bottom() + 1, canvas->geometry().top());
    EXPECT_EQ(window->RulerV->geometry().right() + 1, canvas->geometry().left());
    EXPECT_EQ(window->RulerH->geometry().left(), canvas->geometry().left());
    ASSERT_NE(window->mScroll, nullptr);
    EXPECT_EQ(window->mScroll->Window(), canvas);
    QScrollBar* horizontal = window->mScroll->Barre(cScrollBars::Horizontal);
    QScrollBar* vertical = window->mScroll->Barre(cScrollBars::Vertical);
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_EQ(horizontal->geometry().bottom(), canvas->height() - 1);
    EXPECT_EQ(vertical->geometry().right(), canvas->width() - 1);
    // The back buffer has the canvas's size and holds a composed page.
    EXPECT_EQ(D::GraphicsCanvas.Taille(), canvas->size());
    EXPECT_GT(D::PageLargeur, 0);
}

// The sizes the canvas goes through while the window is laid out and the
// panes take their widths are never painted: what is shown at the end of the
// start-up is the page composed at the canvas's last size, as a redraw now
// composes it.
TEST_F(WindowViewTest, TheStartUpShowsThePageComposedAtTheCanvasSize) {
    QCoreApplication::processEvents();
    const QImage montre = mod_Tracer::ImagePresentee().copy();
    ASSERT_FALSE(montre.isNull());
    EXPECT_EQ(montre.size(), window->picDraw->size());
    mod_Tracer::Redessiner(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(mod_Tracer::ImagePresentee(), montre);
}

TEST_F(WindowViewTest, CtrlWheelOnTheCanvasZoomsAndTheRulersAndBarsFollow) {
    DonnerFocusCanevas();
    ASSERT_TRUE(D::CanevasActif);
    const float avant = D::Zoom;
    const QImage regleAvant = window->RulerH->Image().copy();
    const int etendueAvant = window->mScroll->Max(cScrollBars::Horizontal);

    Molette(120, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(D::Zoom, float(double(avant) * 1.1));
    EXPECT_NE(window->RulerH->Image(), regleAvant);
    EXPECT_GT(window->mScroll->Max(cScrollBars::Horizontal), etendueAvant);
    EXPECT_TRUE(window->TimerZoom.isActive()) << "the deferred work waits 500 ms";

    // The wheel alone scrolls instead.
    const float zoom = D::Zoom;
    const int valeur = window->mScroll->Value(cScrollBars::Vertical);
    Molette(-120, Qt::NoModifier);
    EXPECT_FLOAT_EQ(D::Zoom, zoom);
    EXPECT_NE(window->mScroll->Value(cScrollBars::Vertical), valeur);

    // Without the focus on the canvas the wheel does not zoom.
    QFocusEvent perte(QEvent::FocusOut);
    QApplication::sendEvent(window->picDraw, &perte);
    Molette(120, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(D::Zoom, zoom);
}

TEST_F(WindowViewTest, ResizingTheWindowResizesTheBackBuffer) {
    // Room for the drawing tools, the canvas and a pane beside it: the test
    // screen is narrower than any the program runs on.
    window->resize(1280, 800);
    ASSERT_TRUE(WaitFor([&] { return window->picDraw->isVisible() && window->picDraw->width() > 200; }));
    const QSize avant = window->picDraw->size();
    window->resize(window->width() + 120, window->height() + 80);
    ASSERT_TRUE(WaitFor([&] { return window->picDraw->size() != avant; }));
    EXPECT_EQ(window->picDraw->width(), avant.width() + 120);
    EXPECT_EQ(D::GraphicsCanvas.Taille(), window->picDraw->size());
    // The rulers keep to the canvas's edges.
    EXPECT_EQ(window->RulerH->width(), window->picDraw->width());
}

TEST_F(WindowViewTest, GuideCommandsRunThroughTheDispatch) {
    qb::RibbonTab* tab = window->CommandBars->InsertTab(window->CommandBars->TabCount(), 99, "Vue");
    qb::CommandBar* group = tab->AddGroup("Repères");
    auto commande = [&](int32_t id) {
        group->Add(qb::ControlType::Button, id, QString::number(id))->Execute();
        EXPECT_FALSE(D::Occupe) << id;
    };
    commande(1224);
    commande(1224);
    commande(1225);
    ASSERT_EQ(D::GuidesRegleV.size(), 3u);
    EXPECT_EQ(D::GuidesRegleV[1].Position, 960);
    ASSERT_EQ(D::GuidesRegleH.size(), 2u);
    EXPECT_EQ(D::GuidesRegleH[1].Position, 590);
    EXPECT_NE(D::GuidesRegleH[1].Chemin, nullptr);
    commande(1226);
    EXPECT_EQ(D::GuidesRegleV.size(), 1u);
    EXPECT_EQ(D::GuidesRegleH.size(), 1u);

    delete frm_Repere::Instance(); // a dialog another test left open would only be raised
    commande(1221);
    frm_Repere* grille = frm_Repere::Instance();
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->parentWidget(), window);
    grille->close();
}

TEST_F(WindowViewTest, TheUnloadFreesTheBackBuffer) {
    ASSERT_FALSE(D::GraphicsCanvas.Taille().isEmpty());
    window->close();
    ASSERT_TRUE(window->Decharge());
    EXPECT_TRUE(D::DechargementEnCours);
    EXPECT_TRUE(D::GraphicsCanvas.Taille().isEmpty());
    EXPECT_FALSE(D::GraphicsCanvas.EstPret());
    // Nothing the closed window still receives makes it again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(D::GraphicsCanvas.Taille().isEmpty());
}

} // namespace
