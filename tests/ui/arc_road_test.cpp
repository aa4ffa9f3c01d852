// The pen's arcs and circles on the real canvas: a half circle dragged about
// a centre, a second arc taken back with Delete, the path closed into a
// circle on its first node, undone to the open path, saved and read back; a construction left
// in the middle by a tool switch.
#include "brushes/state_stroke.h"
#include "canvas/CanvasView.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/pointer_warp.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_ribbon.h"
#include "vector/state_arcs.h"

#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::Ecran;

constexpr double Pi = 3.14159265358979;

class ArcRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::TypeConstructionBezier = 0;
        D::ConstructionEnCours = D::NoeudRelache = D::ArcEnCours = D::SensArc = vb::False;
        D::BasculeMainLevee = D::Option1535 = D::AimantationAngle = vb::False;
        D::BalayageArc = D::AnglePrecedent = D::AnglePrecedentArc = 0;
        D::ReglageLargeurHauteur = 0;
        qb::SetDeplacementPointeurRefuse(false);
        if (vue) {
            D::Zoom = (*vue)[0];
            D::DecalageX = (*vue)[1];
            D::DecalageY = (*vue)[2];
            vue.reset();
        }
    }
    void Touche(int touche) {
        QTest::keyClick(window->picDraw, Qt::Key(touche));
        QCoreApplication::processEvents();
    }
    void Bouger(QPointF p) { QTest::mouseMove(window->picDraw, Ecran(p)); }
    void Clic(QPointF p) {
        Bouger(p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(p));
        QCoreApplication::processEvents();
    }
    // A press on the centre c, then a drag about it from angle `de` to `a`
    // (radians, counter-clockwise on the screen) at radius r, released there.
    void Arc(QPointF c, double r, double de, double a) {
        auto point = [&](double t) { return c + QPointF(r * std::cos(t), -r * std::sin(t)); };
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(c));
        QCoreApplication::processEvents();
        for (int i = 0; i <= 12; ++i) Bouger(point(de + (a - de) * i / 12));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(point(a)));
        QCoreApplication::processEvents();
    }
    // The view at zoom 1, the page's corner 20 pixels into the canvas; the
    // fitted view comes back after the test.
    void AZoom1() {
        vue = {D::Zoom, D::DecalageX, D::DecalageY};
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 20;
        mod_Tracer::Redessiner(true);
    }
    std::optional<std::array<float, 3>> vue;
    static const ObjetDessin& O(int k) { return D::Objets[size_t(k)]; }
    static std::vector<std::array<PointF, 4>> Forme(int k) {
        std::vector<std::array<PointF, 4>> f;
        for (const NoeudChemin& n : O(k).Noeuds) f.push_back(n.Points);
        return f;
    }
    // Every node's curve lies within the tolerance of the circle about c through the path's start.
    static void ExpectCercle(int k, PointF c, double tolerance) {
        const PointF s = O(k).Noeuds[0].Debut();
        const double r = std::hypot(s.X - c.X, s.Y - c.Y);
        for (const NoeudChemin& n : O(k).Noeuds)
            for (double t = 0; t <= 1.0; t += 0.125) {
                const double u = 1 - t;
                auto b = [&](float p0, float p1, float p2, float p3) {
                    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
                };
                const double x = b(n.Points[0].X, n.Points[1].X, n.Points[2].X, n.Points[3].X);
                const double y = b(n.Points[0].Y, n.Points[1].Y, n.Points[2].Y, n.Points[3].Y);
                EXPECT_NEAR(std::hypot(x - c.X, y - c.Y), r, tolerance);
            }
    }
};

TEST_F(ArcRoadTest, AHalfCircleASecondArcTakenBackAndTheCircleClosedUndoneAndSaved) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    Commande(2008);
    Commande(1532);
    AZoom1();
    const double pixel = 1;
    ASSERT_EQ(D::ModeOutil, OutilBezier);
    ASSERT_EQ(D::TypeConstructionBezier, 1);
    const int objets = qbtest::NombreObjets();

    // The start, then the centre and a drag under it round to the right.
    const QPointF A(100, 100), C(200, 100);
    Clic(A);
    Arc(C, 100, Pi + 0.05, 2 * Pi);
    const int k = D::DernierObjetCree;
    ASSERT_GT(k, 0);
    ASSERT_EQ(O(k).Noeuds.size(), 2u) << "a half circle in two quarters";
    EXPECT_NEAR(O(k).Noeuds[0].Debut().X, 100, pixel);
    EXPECT_NEAR(O(k).Noeuds.back().Fin().X, 300, pixel);
    EXPECT_NEAR(O(k).Noeuds.back().Fin().Y, 100, pixel);
    EXPECT_GT(O(k).Noeuds[0].Fin().Y, 150) << "below, the side the drag took";
    const PointF centre{D::PointFixeX, D::PointFixeY};
    EXPECT_NEAR(centre.X, 200, pixel) << "the proposed centre is the arc's own";
    ExpectCercle(k, centre, 0.5);
    const auto demiCercle = Forme(k);

    // A press on the proposed centre and a quarter turn further; Delete takes it back.
    Arc(QPointF(centre.X, centre.Y), 100, 0.05, Pi / 2);
    ASSERT_EQ(O(k).Noeuds.size(), 3u);
    EXPECT_NEAR(O(k).Noeuds.back().Fin().Y, 0, pixel);
    Touche(Qt::Key_Delete);
    ASSERT_EQ(O(k).Noeuds.size(), demiCercle.size());
    for (size_t i = 0; i < demiCercle.size(); ++i)
        for (size_t j = 0; j < 4; ++j) {
            EXPECT_NEAR(O(k).Noeuds[i].Points[j].X, demiCercle[i][j].X, 1e-3);
            EXPECT_NEAR(O(k).Noeuds[i].Points[j].Y, demiCercle[i][j].Y, 1e-3);
        }
    EXPECT_TRUE(D::ConstructionEnCours);

    // Round over the top to the first node: the path closes into a filled circle.
    const int32_t etat = D::EtatCourant;
    Arc(QPointF(centre.X, centre.Y), 100, 0.05, Pi);
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_TRUE(O(k).Ferme);
    EXPECT_EQ(O(k).TypeRemplissage, 0);
    EXPECT_EQ(O(k).Noeuds.size(), 4u);
    EXPECT_EQ(O(k).Noeuds.back().Fin(), O(k).Noeuds.front().Debut());
    ExpectCercle(k, centre, 0.5);
    EXPECT_EQ(D::EtatCourant, etat + 1) << "one undo step";
    const auto cercle = Forme(k);

    // Undo gives the open path back, redo the circle.
    Commande(2000);
    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(window->picDraw, Qt::Key_Control);
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    EXPECT_FALSE(O(k).Ferme);
    EXPECT_NE(O(k).Noeuds.back().Fin(), O(k).Noeuds.front().Debut());
    QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyRelease(window->picDraw, Qt::Key_Control);
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    EXPECT_EQ(Forme(k), cercle);

    const QString chemin = home.root() + "/arcs.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_GT(D::Objets.size(), size_t(k));
    EXPECT_EQ(Forme(k), cercle);
    EXPECT_TRUE(O(k).Ferme);
    EXPECT_EQ(O(k).TypeRemplissage, 0);
}

TEST_F(ArcRoadTest, ASwitchOfToolInTheMiddleLeavesTheArcsAsAnOpenPath) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    qb::SetDeplacementPointeurRefuse(true);
    Commande(2008);
    Commande(1532);
    AZoom1();
    Clic({500, 100});
    Arc({600, 100}, 100, Pi + 0.05, 3 * Pi / 2);
    const int k = D::DernierObjetCree;
    ASSERT_EQ(O(k).Noeuds.size(), 1u);
    // A press that opens the next node, and the switch before its release.
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({600, 300}));
    QCoreApplication::processEvents();
    ASSERT_EQ(O(k).Noeuds.size(), 2u);
    Commande(2000);
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_EQ(O(k).Noeuds.size(), 1u);
    EXPECT_FALSE(O(k).Ferme);
    EXPECT_EQ(O(k).TypeRemplissage, 7);
    EXPECT_TRUE(O(k).Utilise);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran({600, 300}));
    QCoreApplication::processEvents();
    EXPECT_EQ(O(k).Noeuds.size(), 1u);
}

} // namespace
