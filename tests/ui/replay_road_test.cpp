// The road of a selection shape replayed as a brush stroke in the started
// window: a picture in picture mode, a drawn selection shape marked in the
// layers pane, converted into recorded strokes that follow it, then painted
// along it by the pane's play button with the clone stamp; with the replay
// on (3157) the shape's outline follows the pointer.
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_path.h"
#include "support/canvas_gestures.h"
#include "support/picture_fixtures.h"
#include "support/filter_road.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Vignette.h"
#include "ui/mod_Vignette.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/tool_switch.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

class ReplayRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        D::SelectionsMatricielles.clear();
        D::LimiteSelectionsMatricielles = D::NombreSelectionsMatricielles = 0;
        D::PremierGroupeSelections = D::SelectionPresente = D::Option3001 = vb::False;
        D::TraceEnregistre = D::RejeuTrace = vb::False;
        D::Preferences.TipPlayMasque = vb::False;
        FilterRoadTest::TearDown();
    }
    QPointF Point(double fx, double fy) const { return {cadre_.L + cadre_.W * fx, cadre_.T + cadre_.H * fy}; }
    QPoint PixelImage(QPointF p) const {
        return QPoint(int((p.x() - cadre_.L) / cadre_.W * kW), int((p.y() - cadre_.T) / cadre_.H * kH));
    }
    // A drawn selection shape, the segment debut-fin of the document, given
    // in the picture's units (the current object's matrix and the picture's
    // position bring it to the document), marked by a click on its row, which
    // heads the layers pane's list.
    void SegmentMarque(QPointF debut, QPointF fin) {
        const int k = D::ObjetCourant;
        const QTransform matrice = D::Objets[size_t(k)].Matrice ? *D::Objets[size_t(k)].Matrice : QTransform();
        const QTransform versImage =
            matrice.inverted() * QTransform::fromTranslate(-D::ImagePositionX, -D::ImagePositionY);
        auto trait = std::make_shared<qb::GdipPath>();
        trait->AddLine(float(versImage.map(debut).x()), float(versImage.map(debut).y()),
                       float(versImage.map(fin).x()), float(versImage.map(fin).y()));
        const int n = int(D::Objets.size()) - 1;
        D::SelectionsMatricielles.assign(size_t(n) + 2, FormeSelection{});
        D::SelectionsMatricielles[size_t(n) + 1].Chemin = trait;
        D::LimiteSelectionsMatricielles = n;
        D::NombreSelectionsMatricielles = n + 1;
        mod_Vignette::ActualiserListeCalques();
        mod_Vignette::DessinerCalques(0, 0, false, false);
        frm_Vignette* volet = frm_Vignette::Instance();
        ASSERT_NE(volet, nullptr);
        D::Occupe = false;
        volet->picLayer_MouseDown(1, 0, 100, 25 + D::DecalageCalques);
        volet->picLayer_MouseUp(1, 0, 100, 25 + D::DecalageCalques);
        ASSERT_NE(D::SelectionsMatricielles[size_t(n) + 1].Active, vb::False);
    }
    // A pointer move with no button held, as the pointer delivers it; then
    // the canvas as presented.
    QImage Survoler(QPoint p) {
        QMouseEvent event(QEvent::MouseMove, QPointF(p), window->picDraw->mapToGlobal(QPointF(p)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picDraw, &event);
        QCoreApplication::processEvents();
        return mod_Tracer::ImagePresentee();
    }

    static constexpr int kW = 120, kH = 80;
    qbtest::Cadre cadre_{};
};

TEST_F(ReplayRoadTest, AMarkedShapeIsConvertedAlongItsOutlineAndPaintedWithTheCloneStamp) {
    const QImage photo = qbtest::MotifCouleurs(kW, kH);
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    const int k = D::ObjetCourant;
    cadre_ = CadreObjet(k);
    Commande(3901);
    Commande(41006);
    ASSERT_EQ(D::ModePinceau, 5);
    D::OpacitePinceau = 255;
    D::TaillePinceau = int32_t(std::lround(cadre_.W * 0.06));
    const QPointF source = Point(0.25, 0.25);
    QTest::mouseMove(window->picDraw, Ecran(source));
    QTest::mouseClick(window->picDraw, Qt::LeftButton, Qt::AltModifier, Ecran(source));
    QCoreApplication::processEvents();
    ASSERT_EQ(D::SourceCloneChoisie, vb::True);

    // A drawn selection across the yellow quarter.
    const QPointF debut = Point(0.55, 0.75), fin = Point(0.8, 0.75);
    SegmentMarque(debut, fin);
    ASSERT_FALSE(HasFatalFailure());
    frm_Vignette* volet = frm_Vignette::Instance();
    frm_Vignette::Courbe2DataMouse();
    ASSERT_NE(D::TraceEnregistre, vb::False);
    ASSERT_EQ(D::PointsTraits.size(), 3u);
    EXPECT_NEAR(D::PointsTraits[1].x(), debut.x(), 1e-3);
    EXPECT_NEAR(D::PointsTraits[1].y(), debut.y(), 1e-3);
    EXPECT_NEAR(D::PointsTraits[2].x(), fin.x(), 1e-3);
    EXPECT_NEAR(D::PointsTraits[2].y(), fin.y(), 1e-3);

    // Play paints the source's pixels along the shape, and nowhere far from it.
    const QImage avant = D::curImage.copy();
    auto* play = qobject_cast<QAbstractButton*>(volet->cmdPlay);
    ASSERT_NE(play, nullptr);
    play->click();
    QCoreApplication::processEvents();
    const QImage apres = D::curImage.copy();
    ASSERT_NE(apres, avant);
    const QPoint a = PixelImage(debut), b = PixelImage(fin);
    const double rayon = (D::TaillePinceau / 2.0 + 2) * kW / cadre_.W;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (apres.pixel(x, y) == avant.pixel(x, y)) continue;
            const double dx = x < a.x() ? a.x() - x : x > b.x() ? x - b.x() : 0;
            ASSERT_LE(std::hypot(dx, y - a.y()), rayon + 1) << x << "," << y;
        }
    EXPECT_EQ(apres.pixel(PixelImage(Point(0.62, 0.75))), photo.pixel(20, 20)) << "the red of the source";
    EXPECT_TRUE(play->isEnabled());
    EXPECT_NE(D::TraceEnregistre, vb::False);
}

// With the replay on (3157) the outline of the recorded shape follows the
// pointer, its first point under it, so that the user sees where the replay
// will paint.
TEST_F(ReplayRoadTest, WithTheReplayOnTheShapesOutlineFollowsThePointer) {
    OuvrirEnRetouche(qbtest::MotifCouleurs(kW, kH), QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    cadre_ = CadreObjet(D::ObjetCourant);
    Commande(3901);
    Commande(41020);
    ASSERT_EQ(D::ModePinceau, 0);
    const QPointF debut = Point(0.55, 0.75), fin = Point(0.8, 0.75);
    SegmentMarque(debut, fin);
    ASSERT_FALSE(HasFatalFailure());
    D::Preferences.TipPlayMasque = vb::True;
    Commande(3157);
    ASSERT_TRUE(vb::IsTrue(D::RejeuTrace));
    ASSERT_TRUE(vb::IsTrue(D::SelectionPresente));

    // Two pointer places a few rows apart: the outline drawn under the first
    // runs right from it, and is gone from there under the second.
    const QPoint ici = Ecran(Point(0.2, 0.3)), la = ici + QPoint(0, 12);
    const int longueur = Ecran(fin).x() - Ecran(debut).x();
    ASSERT_GT(longueur, 20);
    const QImage vueIci = Survoler(ici), vueLa = Survoler(la);
    const auto differe = [&](QPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            if (vueIci.pixel(p + QPoint(0, dy)) != vueLa.pixel(p + QPoint(0, dy))) return true;
        return false;
    };
    for (const double f : {0.25, 0.5, 0.75}) {
        const QPoint p = ici + QPoint(int(longueur * f), 0);
        EXPECT_TRUE(differe(p)) << "the outline under the pointer at " << f;
        EXPECT_TRUE(differe(p + QPoint(0, 12))) << "the outline under the second place at " << f;
    }
    // Where the shape was recorded nothing moves.
    EXPECT_FALSE(differe(Ecran((debut + fin) / 2)));
}

} // namespace
