// The road of the blend tool in the started window: a photo opened in the
// blend sub-mode, a neutral layer overlaid, a dropped picture as the layer,
// darkened, accepted and undone; the layer edited and blended again; the tool
// left and entered again with the edited layer kept; the canvas menu's
// layer entries can be chosen.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "support/picture_fixtures.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"
#include "ui/state_dialogs.h"

#include <QCursor>
#include <QMenu>
#include <QFrame>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

namespace D = mod_Declaration;

class BlendRoadTest : public FilterRoadTest {
protected:
    void OuvrirEnFusion(const QImage& photo) {
        const QString fichier = home.root() + "/photo.png";
        ASSERT_TRUE(photo.save(fichier));
        window->picDraw_OLEDragDrop(QStringList{fichier});
        ASSERT_GT(D::ObjetCourant, 0);
        auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        ASSERT_NE(onglets, nullptr);
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
        QCoreApplication::processEvents();
        Commande(3908);
        ASSERT_EQ(D::SousModeOutil, 10);
    }
    // What the canvas shows at the middle of the picture.
    static QRgb EcranAuCentre() {
        const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
        const double x = (o.PointsCadre[0].X + o.PointsCadre[1].X) / 2, y = (o.PointsCadre[0].Y + o.PointsCadre[1].Y) / 2;
        return D::GraphicsCanvas.Tampon().pixel(int(x * D::Zoom + D::DecalageX), int(y * D::Zoom + D::DecalageY));
    }
    static int Luminosite(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }
    static int EcartMax(const QImage& a, const QImage& b) {
        int ecart = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                for (int d : {0, 8, 16})
                    ecart = std::max(ecart, std::abs(int(a.pixel(x, y) >> d & 0xff) - int(b.pixel(x, y) >> d & 0xff)));
        return ecart;
    }
};

TEST_F(BlendRoadTest, NeutralOverlayDroppedLayerDarkenAcceptUndoAndLayerEditing) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFusion(qbtest::MotifCouleurs(60, 40)));
    const QImage photo = D::curImage.copy();
    ASSERT_FALSE(photo.isNull());
    EXPECT_TRUE(window->cnrCalque->isVisible());
    EXPECT_FALSE(window->cmdFermerEditMask->isVisible()) << "no mask is edited";
    EXPECT_FALSE(window->cmdFermerEditFusion->isVisible()) << "nor the layer";
    {
        // The box's own background under its title, not the canvas's.
        const QRect boite = window->cnrCalque->geometry();
        const QImage vue = window->picDraw->grab(boite).toImage();
        EXPECT_EQ(vue.pixelColor(2, 2), window->cnrCalque->palette().color(QPalette::Window));
    }

    Commande(30316);
    D::NiveauFusion = 2;
    Commande(42111);
    EXPECT_EQ(D::TypeFusion, 1);
    EXPECT_LE(EcartMax(D::curImage, photo), 1) << "a neutral layer barely changes the picture";

    // A picture dropped on the layer box becomes the layer; the blend goes.
    const QString calque = home.root() + "/calque.png";
    ASSERT_TRUE(qbtest::MotifCouleurs(20, 20).save(calque));
    QMimeData depot;
    depot.setUrls({QUrl::fromLocalFile(calque)});
    window->picCalque_OLEDragDrop(depot);
    EXPECT_EQ(D::TypeFusion, 0);
    EXPECT_EQ(D::FusionImage.size(), photo.size());
    EXPECT_EQ(D::curImage, photo);

    const QRgb avant = EcranAuCentre();
    Commande(42113);
    const QImage assombrie = D::curImage.copy();
    ASSERT_NE(assombrie, photo);
    EXPECT_LT(Luminosite(EcranAuCentre()), Luminosite(avant)) << "the canvas shows the darkened picture";
    // No blend (42110) shows the picture as it was again.
    Commande(42110);
    EXPECT_EQ(D::curImage, photo);
    EXPECT_EQ(EcranAuCentre(), avant);
    Commande(42113);
    ASSERT_EQ(D::curImage, assombrie);
    const int32_t etats = D::DernierEtatImage;
    Commande(42153);
    EXPECT_EQ(D::TypeFusion, 0);
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "one undo state";
    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, photo);

    // Layer edit mode with an overlay shown, not kept: the layer is the
    // working picture until the close button, which blends again.
    Commande(42111);
    // The light-and-dark filter's sliders go back to rest, no filter run.
    frm_Controles* c = frm_Controles::Instance();
    ASSERT_NE(c, nullptr);
    D::FamilleFiltre = 0, D::FiltreCourant = 6;
    c->SliderMargeClairFonce->SetPosition(200);
    c->SliderDetailCF->SetPosition(10);
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    QTest::mouseClick(window->cmdCalque, Qt::LeftButton);
    ASSERT_TRUE(vb::IsTrue(D::EditionFusion));
    EXPECT_EQ(D::SousModeOutil, 9);
    EXPECT_TRUE(window->cmdFermerEditFusion->isVisible());
    EXPECT_EQ(c->SliderMargeClairFonce->Position(), 125);
    EXPECT_EQ(c->SliderDetailCF->Position(), 50);
    EXPECT_FALSE(D::ActionEnCours);
    Commande(3901);
    D::curImage.fill(qRgb(128, 128, 128));
    QTest::mouseClick(window->cmdFermerEditFusion, Qt::LeftButton);
    EXPECT_EQ(script.pendingAnswers(), 0);
    EXPECT_FALSE(vb::IsTrue(D::EditionFusion));
    EXPECT_EQ(D::SousModeOutil, 10);
    EXPECT_EQ(D::TypeFusion, 1) << "blended again with the edited layer";
    EXPECT_LE(EcartMax(D::curImage, photo), 1);
    EXPECT_EQ(D::FusionImage.pixel(3, 3), qRgb(128, 128, 128));

    // Leaving the tool and entering it again keeps the edited layer.
    Commande(3901);
    EXPECT_FALSE(window->cnrCalque->isVisible());
    Commande(3908);
    EXPECT_EQ(D::FusionImage.pixel(3, 3), qRgb(128, 128, 128));
}

// In layer edit mode a double-click places the centre marker; pressing it
// keeps the layer in the cached view, and the drag moves the marker.
TEST_F(BlendRoadTest, TheCentreMarkerIsPlacedGrabbedAndDraggedInLayerEditMode) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFusion(qbtest::MotifCouleurs(60, 40)));
    Commande(30316);
    QTest::mouseClick(window->cmdCalque, Qt::LeftButton);
    ASSERT_TRUE(vb::IsTrue(D::EditionFusion));
    ASSERT_EQ(D::SousModeOutil, 9);
    const ObjetDessin& objet = D::Objets[size_t(D::ObjetCourant)];
    ASSERT_TRUE(objet.Chemin);
    const QPointF centre = objet.Chemin->toQPainterPath().boundingRect().center();
    const QPoint p(qRound(centre.x() * D::Zoom + D::DecalageX), qRound(centre.y() * D::Zoom + D::DecalageY));
    QCursor::setPos(window->picDraw->mapToGlobal(p));
    QTest::mouseDClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
    QCoreApplication::processEvents();
    const int32_t x = qRound((p.x() - D::DecalageX) / D::Zoom), y = qRound((p.y() - D::DecalageY) / D::Zoom);
    EXPECT_EQ(D::CentreRotationX, x);
    EXPECT_EQ(D::CentreRotationY, y);
    ASSERT_TRUE(vb::IsTrue(D::ModeRotationCadre)) << "the marker shows";

    // The grab zone lies 21 canvas pixels up and left of the marker's
    // 42 x 42 document square: a pointer over the square's middle grabs it.
    const QPointF prise(p.x() + 21 * D::Zoom - 21, p.y() + 21 * D::Zoom - 21);
    window->picDraw_MouseMove(0, 0, float(prise.x()), float(prise.y()));
    ASSERT_EQ(D::TypePoignee, 27);
    window->picDraw_MouseDown(1, 0, float(prise.x()), float(prise.y()));
    EXPECT_TRUE(vb::IsTrue(D::DeplacementFusionEnCours));
    EXPECT_EQ(D::VueEnCache.pixel(p), qRgb(128, 128, 128)) << "the cached view shows the neutral layer";
    // The marker follows the pointer while it is held.
    const QPointF arrivee = prise + QPointF(10 * D::Zoom, 0);
    window->picDraw_MouseMove(1, 0, float(arrivee.x()), float(arrivee.y()));
    EXPECT_EQ(D::CentreRotationX, qRound((arrivee.x() - D::DecalageX) / D::Zoom));
    EXPECT_EQ(D::CentreRotationY, qRound((arrivee.y() - D::DecalageY) / D::Zoom));
    window->picDraw_MouseUp(1, 0, float(arrivee.x()), float(arrivee.y()));
    EXPECT_FALSE(vb::IsTrue(D::DeplacementFusionEnCours));

    QTest::mouseClick(window->cmdFermerEditFusion, Qt::LeftButton);
    EXPECT_FALSE(vb::IsTrue(D::EditionFusion));
    EXPECT_EQ(D::SousModeOutil, 10);
}

// A right click on the canvas in the blend tool opens the layer menu: its
// entries can be chosen, except taking back a memorised picture when none is.
TEST_F(BlendRoadTest, TheCanvasMenuOffersTheLayerEntries) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFusion(qbtest::MotifCouleurs(60, 40)));
    ASSERT_FALSE(vb::IsTrue(D::ImageMemorisee));
    // Each entry that can be chosen is triggered; the commands are only noted.
    std::vector<int32_t> choisies;
    auto precedent = window->CommandBars->Execute_;
    window->CommandBars->Execute_ = [&](qb::CommandBarControl& c) { choisies.push_back(c.Id()); };
    int entrees = 0;
    window->ChoixMenu = [&](QMenu& menu) {
        for (QAction* a : menu.actions()) {
            if (a->isSeparator() || a->menu()) continue;
            ++entrees;
            if (a->isEnabled()) a->trigger();
        }
    };
    const qbtest::Cadre photo = qbtest::CadreObjet(D::ObjetCourant);
    const QPoint sur = qbtest::Ecran(QPointF(photo.L + photo.W / 2, photo.T + photo.H / 2));
    QTest::mouseMove(window->picDraw, sur);
    QTest::mousePress(window->picDraw, Qt::RightButton, Qt::NoModifier, sur);
    QTest::mouseRelease(window->picDraw, Qt::RightButton, Qt::NoModifier, sur);
    QCoreApplication::processEvents();
    window->CommandBars->Execute_ = precedent;
    window->ChoixMenu = nullptr;
    EXPECT_EQ(entrees, 5);
    std::sort(choisies.begin(), choisies.end());
    EXPECT_EQ(choisies, (std::vector<int32_t>{30315, 30316, 30318, 30319}));
}

} // namespace
