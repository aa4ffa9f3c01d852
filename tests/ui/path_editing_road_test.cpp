// The path tool on the real canvas: a point added on a rectangle's top side,
// dragged, its handles retracted, deleted, the path reversed and simplified;
// each step undone and redone with the keys, and the path saved and read back.
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::Ecran;

class PathEditingRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::MultiSelection = vb::False;
        D::Option4017 = vb::False;
        D::OptionsTransformation = {};
        D::AfficherTangentes = vb::True;
    }
    void Touche(int touche) {
        QTest::keyClick(window->picDraw, Qt::Key(touche), Qt::ControlModifier);
        // The offscreen platform keeps Ctrl down for the mouse events that follow.
        QTest::keyRelease(window->picDraw, Qt::Key_Control);
        QCoreApplication::processEvents();
    }
    void Cliquer(QPoint p) {
        QTest::mouseMove(window->picDraw, p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
    }
    // The points and figure starts of the path, which undo must bring back.
    static std::vector<std::pair<std::array<PointF, 4>, bool>> Forme(int k) {
        std::vector<std::pair<std::array<PointF, 4>, bool>> f;
        for (const NoeudChemin& n : D::Objets[size_t(k)].Noeuds) f.emplace_back(n.Points, n.DebutFigure != 0);
        return f;
    }
    // The step undone with Ctrl+Z gives back the path before it, and Ctrl+Y
    // the path after it.
    void AnnulerRetablir(int k, const char* etape, const std::vector<std::pair<std::array<PointF, 4>, bool>>& avant) {
        const auto apres = Forme(k);
        EXPECT_NE(apres, avant) << etape << " changed the path";
        Touche(Qt::Key_Z);
        EXPECT_EQ(Forme(k), avant) << etape << " undone";
        Touche(Qt::Key_Y);
        EXPECT_EQ(Forme(k), apres) << etape << " redone";
        D::ObjetCourant = k;
        mod_CreerPathRegionBorder::CreerRegion();
        mod_Tracer::Redessiner(false);
    }
};

TEST_F(PathEditingRoadTest, APointAddedDraggedRetractedAndDeletedThenThePathReversedAndSimplified) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Zoom, 0);
    D::ModeOutil = OutilRectangle;
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    ASSERT_EQ(D::Objets[size_t(k)].Noeuds.size(), 4u);

    // The point tool; a click on the top side selects its node and records the press.
    D::ModeOutil = OutilChemin;
    window->ChangeCommandBars(false, false);
    D::ObjetCourant = k;
    D::AfficherTangentes = vb::False;
    mod_Tracer::Redessiner(false);
    // The top side as drawn (the drag's ends fall on whole canvas pixels).
    const PointF gauche = D::Objets[size_t(k)].Noeuds[0].Debut(), droite = D::Objets[size_t(k)].Noeuds[0].Fin();
    const QPoint surCote = Ecran({gauche.X + 0.3 * (droite.X - gauche.X), gauche.Y});
    const double pixel = 1.0 / D::Zoom;
    QTest::mouseMove(window->picDraw, surCote);
    ASSERT_EQ(D::TypePoignee, PoigneeSegment);
    ASSERT_EQ(D::NoeudSurvol, 0);
    Cliquer(surCote);
    ASSERT_TRUE(D::Objets[size_t(k)].Noeuds[0].Selectionne);

    auto avant = Forme(k);
    Commande(4003);
    ASSERT_EQ(D::Objets[size_t(k)].Noeuds.size(), 5u);
    const PointF ancre = D::Objets[size_t(k)].Noeuds[1].Debut();
    EXPECT_NEAR(ancre.X, gauche.X + 0.3 * (droite.X - gauche.X), pixel);
    EXPECT_NEAR(ancre.Y, gauche.Y, 0.01);
    EXPECT_TRUE(D::Objets[size_t(k)].Noeuds[1].Selectionne);
    AnnulerRetablir(k, "4003", avant);

    // The new point dragged up by 40 units.
    mod_Tracer::Redessiner(false);
    const QPoint prise = Ecran({ancre.X, ancre.Y});
    QTest::mouseMove(window->picDraw, prise + QPoint(0, 30)); // the pointer already stood there
    QTest::mouseMove(window->picDraw, prise);
    ASSERT_EQ(D::TypePoignee, PoigneePointDebut);
    ASSERT_EQ(D::NoeudSurvol, 1);
    avant = Forme(k);
    qbtest::Glisser(window->picDraw, prise, Ecran({ancre.X, ancre.Y - 40}));
    EXPECT_NEAR(D::Objets[size_t(k)].Noeuds[1].Debut().Y, ancre.Y - 40, pixel);
    EXPECT_TRUE(D::Objets[size_t(k)].Noeuds[1].Selectionne) << "the release selects the dragged point";
    AnnulerRetablir(k, "the drag", avant);

    avant = Forme(k);
    Commande(4005);
    const NoeudChemin& retire = D::Objets[size_t(k)].Noeuds[1];
    EXPECT_EQ(retire.Controle1(), retire.Debut());
    EXPECT_EQ(D::Objets[size_t(k)].Noeuds[0].Controle2(), retire.Debut());
    AnnulerRetablir(k, "4005", avant);

    avant = Forme(k);
    D::Objets[size_t(k)].Noeuds[1].Selectionne = vb::True;
    Commande(4004);
    EXPECT_EQ(D::Objets[size_t(k)].Noeuds.size(), 4u);
    AnnulerRetablir(k, "4004", avant);

    avant = Forme(k);
    Commande(1913);
    EXPECT_EQ(D::Objets[size_t(k)].Noeuds[0].Debut(), avant.back().first[3]);
    AnnulerRetablir(k, "1913", avant);

    // Simplifying a rectangle changes no point: the undo step is still one.
    avant = Forme(k);
    const int32_t etat = D::EtatCourant;
    Commande(1512);
    EXPECT_EQ(D::EtatCourant, etat + 1);
    Touche(Qt::Key_Z);
    EXPECT_EQ(Forme(k), avant);
    EXPECT_EQ(D::EtatCourant, etat);
    Touche(Qt::Key_Y);

    const auto laissee = Forme(k);
    const QString chemin = home.root() + "/chemin.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_GT(D::Objets.size(), size_t(k));
    EXPECT_EQ(Forme(k), laissee);
}

} // namespace
