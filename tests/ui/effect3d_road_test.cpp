// The 3D effect's drag in the started window: the canvas scales the preview
// fast while the button is held and smoothly again once it is released; the
// torsion set up only once a pass still on the worker has ended; a torsion
// launched before the last one's ending keeps its own work; the applied turn
// leaves no painter on the picture it replaces; seam carving chosen from the
// 3D sub-mode starts no run before the torsion is done; a zoom step after a
// turn shows the turned picture.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "document/command_ids.h"
#include "document/state_clipboard.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/mod_Effet3D.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"

#include <QLineEdit>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class Effect3DRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        D::Effet3DParAngles = vb::True; // the angle mode a new window starts in
        FilterRoadTest::TearDown();
    }
    // A photo in the 3D sub-mode, its set-up over.
    void Entrer3D() {
        ASSERT_NO_FATAL_FAILURE(OuvrirEnRetouche(qbtest::MotifCouleurs(320, 240), "photo.png"));
        Commande(2026);
        ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheEffet3D);
        ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    }
    // A photo in the 3D sub-mode with its edit applied and no torsion under
    // way: what a torsion's launch finds as the sub-mode ends.
    void EntrerPourTorsion() {
        ASSERT_NO_FATAL_FAILURE(Entrer3D());
        if (D::curImageRoot.isNull()) D::curImageRoot = D::curImage.copy();
        D::Effet3DApplique = vb::True;
        D::Effet3DEnCours = vb::False;
    }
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

// The layer view draws over the cached backdrop: the corners that a turned
// picture leaves bare show the backdrop, not what the canvas held before.
TEST_F(Effect3DRoadTest, TheCornersATurnLeavesBareShowTheBackdropNotTheFramesBefore) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnRetouche(qbtest::MotifCouleurs(320, 240), "photo.png"));
    const qbtest::Cadre c = qbtest::CadreObjet(D::ObjetCourant);
    Commande(2026);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheEffet3D);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    // What earlier frames left on the canvas, in a colour no backdrop has.
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        QPainter* p = D::GraphicsCanvas.Painter();
        ASSERT_NE(p, nullptr);
        p->save();
        p->resetTransform();
        p->fillRect(QRect(QPoint(0, 0), D::GraphicsCanvas.Taille()), QColor(255, 0, 255));
        p->restore();
    }
    // A quarter turn about the vertical axis narrows the picture to a strip:
    // the picture's top-left corner on the screen is left bare.
    D::AnglesEffet3D[mod_Effet3D::Lacet] = 80;
    mod_Effet3D::AfficherEffet3D();
    const QPoint coin = qbtest::Ecran({c.L + c.W * 0.05, c.T + c.H * 0.05});
    const QRgb p = mod_Tracer::ImagePresentee().pixel(coin);
    EXPECT_FALSE(qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) > 200) << std::hex << p;
    EXPECT_FALSE(D::VueEnCache.isNull());
}

// A zoom step after a turn shows the turned picture at the new zoom, not the
// picture as it was before the turn: the view's texture is made from the
// turned reduced copy.
TEST_F(Effect3DRoadTest, AZoomStepAfterATurnShowsTheTurnedPicture) {
    ASSERT_NO_FATAL_FAILURE(Entrer3D());
    const QRgb rouge = D::curImage.pixel(10, 10);
    D::AnglesEffet3D[mod_Effet3D::Lacet] = 80;
    mod_Effet3D::AfficherEffet3D();
    Commande(command_ids::ZoomIn);
    ASSERT_TRUE(WaitFor([this] { return !window->TimerZoom.isActive() && !D::ActionEnCours; }));
    // A quarter turn narrows the picture to a strip: its top-left corner on
    // the screen is bare.
    const qbtest::Cadre c = qbtest::CadreObjet(D::ObjetCourant);
    const QPoint coin = qbtest::Ecran({c.L + c.W * 0.05, c.T + c.H * 0.05});
    EXPECT_NE(mod_Tracer::ImagePresentee().pixel(coin), rouge) << "the unturned picture's corner";
}

// After a zoom step in the 3D sub-mode, the tool chosen next shows the turned
// picture: the view's texture made for the zoom must not outlive the sub-mode
// and keep showing the picture as it was before the turn.
TEST_F(Effect3DRoadTest, TheToolChosenAfterAZoomedTurnShowsTheTurnedPicture) {
    ASSERT_NO_FATAL_FAILURE(Entrer3D());
    const QRgb rouge = D::curImage.pixel(10, 10);
    Commande(command_ids::ZoomOut);
    ASSERT_TRUE(WaitFor([this] { return !window->TimerZoom.isActive() && !D::ActionEnCours; }));
    // A turn dragged on the picture.
    D::AnglesEffet3D[mod_Effet3D::Lacet] = 80;
    D::Effet3DApplique = vb::True;
    mod_Effet3D::AfficherEffet3D();
    Commande(3901);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    mod_Tracer::RedessinerImage();
    const qbtest::Cadre c = qbtest::CadreObjet(D::ObjetCourant);
    const QPoint coin = qbtest::Ecran({c.L + c.W * 0.05, c.T + c.H * 0.05});
    EXPECT_NE(mod_Tracer::ImagePresentee().pixel(coin), rouge) << "the unturned picture's corner";
}

// The torsion started as the 3D sub-mode ends, while a pass launched before
// still runs on the worker with the busy flag down: that pass ends before the
// torsion's work is set up (its progress is still the one it ran with).
TEST_F(Effect3DRoadTest, TheTorsionWaitsForThePassStillOnTheWorkerBeforeItsSetUp) {
    ASSERT_NO_FATAL_FAILURE(EntrerPourTorsion());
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

// The turn applied as the sub-mode ends replaces the working picture: a
// painter still open on it is closed first, never left on the freed one.
TEST_F(Effect3DRoadTest, TheAppliedTurnLeavesNoPainterOnTheReplacedPicture) {
    ASSERT_NO_FATAL_FAILURE(EntrerPourTorsion());
    D::AnglesEffet3D[mod_Effet3D::Lacet] = 30;
    D::curImageGraphics = std::make_unique<QPainter>(&D::curImage);
    ASSERT_TRUE(D::curImageGraphics->isActive());
    const qint64 avant = D::curImage.cacheKey();

    EXPECT_FALSE(mod_Effet3D::AppliquerEffet3D()) << "the turn by angles is applied at once";
    EXPECT_NE(D::curImage.cacheKey(), avant) << "the turned picture was installed";
    EXPECT_EQ(D::curImageGraphics, nullptr) << "the painter was closed before its picture went";
    // A painter left on the freed picture cannot even be ended safely.
    if (D::curImageGraphics) (void)D::curImageGraphics.release();
}

// A torsion launched while the ending of the one before still waits on the
// interface thread (the busy flags lowered early, as a user event between an
// ending's steps finds them): that ending leaves the new job's work alone,
// and the new job's result, with the corners pulled to the middle, is the
// picture the edit ends with.
TEST_F(Effect3DRoadTest, ATorsionLaunchedBeforeTheLastOnesEndingKeepsItsWorkAndResult) {
    ASSERT_NO_FATAL_FAILURE(EntrerPourTorsion());
    D::Effet3DParAngles = vb::False;

    ASSERT_TRUE(mod_Effet3D::LancerTorsion3D());
    for (int k = 0; k < 5000 && worker_jobs::TravailEnCours(); ++k) QThread::msleep(1);
    ASSERT_FALSE(worker_jobs::TravailEnCours()) << "the first torsion ran; its ending waits";
    D::ActionEnCours = false;
    D::Effet3DEnCours = vb::False;

    QPoint centre;
    for (const QPoint& c : D::Coins3D) centre += c / 4;
    for (QPoint& c : D::Coins3D) c = centre + (c - centre) / 2;
    PasseRetenue passe(30);
    passe.aLaFin = mod_Effet3D::CalculerTorsion3D;
    ASSERT_TRUE(mod_Effet3D::LancerTorsion3D());
    ASSERT_TRUE(WaitFor([&] { return passe.commence.load(); }));
    QCoreApplication::processEvents();
    passe.libere = true;
    ASSERT_TRUE(WaitFor([] {
        return !worker_jobs::TravailEnCours() && !D::ActionEnCours && !vb::IsTrue(D::Effet3DEnCours);
    }));

    const QImage& fin = D::curImage;
    ASSERT_EQ(fin.size(), QSize(320, 240));
    for (const QPoint p : {QPoint(0, 0), QPoint(319, 0), QPoint(0, 239), QPoint(319, 239)})
        EXPECT_EQ(qAlpha(fin.pixel(p)), 0) << p.x() << "," << p.y() << ": outside the pulled-in corners";
    EXPECT_GT(qAlpha(fin.pixel(160, 120)), 250) << "the middle shows the picture";
}

// Seam carving chosen from the 3D sub-mode: the torsion starts on the worker,
// and its ending ends the switch once more, freeing the pixel arrays a
// seam-carving run reads. Apply in the seam-carving window meanwhile, with the
// busy flag lowered early, starts no run; once the torsion is done, it does.
TEST_F(Effect3DRoadTest, SeamCarvingAppliedWhileTheTorsionRunsWaitsForIt) {
    ASSERT_NO_FATAL_FAILURE(EntrerPourTorsion());
    D::Effet3DParAngles = vb::False;
    PasseRetenue torsion(30);
    torsion.aLaFin = mod_Effet3D::CalculerTorsion3D;
    Commande(3909);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheSeamCarving);
    ASSERT_TRUE(WaitFor([&] { return torsion.commence.load(); }));
    frm_SeamCarving* f = frm_SeamCarving::Instance();
    ASSERT_NE(f, nullptr);
    D::ActionEnCours = false;

    f->SpinW->setText(QStringLiteral("300"));
    f->cmdAppliquer_Click();
    EXPECT_FALSE(D::ActionEnCours) << "no run was started";

    torsion.libere = true;
    ASSERT_TRUE(WaitFor([] {
        return !MTConnector::AnyJobPending() && !D::ActionEnCours && !vb::IsTrue(D::Effet3DEnCours);
    }));
    ASSERT_EQ(frm_SeamCarving::Instance(), f);
    f->cmdAppliquer_Click();
    EXPECT_TRUE(D::ActionEnCours) << "the run starts once the torsion is done";
    ASSERT_TRUE(WaitFor([] { return !MTConnector::AnyJobPending() && !D::ActionEnCours; }, 20000));
}

} // namespace
