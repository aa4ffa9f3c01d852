// The 3D effect's drag in the started window: the canvas scales the preview
// fast while the button is held and smoothly again once it is released; the
// torsion set up only once a pass still on the worker has ended.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/mod_Effet3D.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"

#include <QPainter>

#include <atomic>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class Effect3DRoadTest : public FilterRoadTest {
protected:
    static bool Lisse() {
        QPainter* p = D::GraphicsCanvas.Painter();
        return p && p->testRenderHint(QPainter::SmoothPixmapTransform);
    }
};

TEST_F(Effect3DRoadTest, TheDragScalesFastAndTheReleaseSmoothly) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnRetouche(qbtest::MotifCouleurs(320, 240), "photo.png"));
    const qbtest::Cadre c = qbtest::CadreObjet(D::ObjetCourant);
    Commande(2026);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheEffet3D);
    ASSERT_NE(D::GraphicsCanvas.Painter(), nullptr);
    ASSERT_TRUE(Lisse());

    const QPoint de = qbtest::Ecran({c.L + c.W / 2, c.T + c.H / 2});
    QTest::mouseMove(window->picDraw, de);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, de);
    EXPECT_FALSE(Lisse()) << "pressed";
    QTest::mouseMove(window->picDraw, de + QPoint(15, 0));
    QTest::mouseMove(window->picDraw, de + QPoint(30, 0));
    EXPECT_FALSE(Lisse()) << "dragged";
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, de + QPoint(30, 0));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Lisse()) << "released";
    EXPECT_NEAR(D::AnglesEffet3D[mod_Effet3D::Lacet], 30, 1) << "the drag turned the picture";
}

// The torsion started as the 3D sub-mode ends, while a pass launched before
// still runs on the worker with the busy flag down: that pass ends before the
// torsion's work is set up (its progress is still the one it ran with).
TEST_F(Effect3DRoadTest, TheTorsionWaitsForThePassStillOnTheWorkerBeforeItsSetUp) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnRetouche(qbtest::MotifCouleurs(320, 240), "photo.png"));
    Commande(2026);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheEffet3D);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    if (D::curImageRoot.isNull()) D::curImageRoot = D::curImage.copy();
    D::Effet3DApplique = vb::True;
    D::Effet3DEnCours = vb::False;
    PasseRetenue passe;
    std::atomic<int32_t> progressionVue{-1};
    passe.aLaFin = [&] { progressionVue = D::ValeurProgression.load(); };
    ASSERT_NO_FATAL_FAILURE(passe.Lancer());
    D::ValeurProgression = 77;

    EXPECT_TRUE(mod_Effet3D::LancerTorsion3D());
    EXPECT_TRUE(passe.fini);
    EXPECT_EQ(progressionVue.load(), 77) << "the pass ended before the torsion was set up";
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours && !vb::IsTrue(D::Effet3DEnCours); }));
}

} // namespace
