// The path tool on the real canvas with node propagation switched on from
// the ribbon: a closed shape's anchor dragged carries the whole figure, the
// drag is undone, the variant dragged again, and the shape saved and read
// back with its nodes and its line markers.
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_ribbon.h"

#include <QTest>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::Ecran;

using Poids = std::array<int, 4>;

class NodePropagationRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::MultiSelection = vb::False;
        D::AfficherTangentes = vb::True;
        D::MarquerExtremites = vb::False;
        D::Option4031 = vb::False;
    }
    // A closed hexagon of straight sides round (400, 300), node 0 starting at
    // its leftmost corner; it becomes the current object, with an undo step.
    static int PoserHexagone() {
        std::array<PointF, 6> coins{};
        for (size_t i = 0; i < 6; ++i) {
            const double a = M_PI + static_cast<double>(i) * M_PI / 3;
            coins[i] = {static_cast<float>(400 + 150 * std::cos(a)), static_cast<float>(300 + 150 * std::sin(a))};
        }
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Visible = o.Utilise = vb::True;
        o.Rang = static_cast<int16_t>(D::Objets.size());
        o.Ferme = vb::True;
        o.EpaisseurBordure = 1;
        for (size_t i = 0; i < 6; ++i) {
            const PointF a = coins[i], b = coins[(i + 1) % 6];
            NoeudChemin n;
            n.Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                        PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
            n.DebutFigure = vb::ToBool16(i == 0);
            o.Noeuds.push_back(n);
        }
        D::Objets.push_back(std::move(o));
        const auto k = static_cast<int16_t>(D::Objets.size() - 1);
        mod_CreerPathRegionBorder::CreerPath(k);
        D::ObjetCourant = k;
        mod_CreerPathRegionBorder::CreerRegion();
        mod_UndoRedo::SauverEtat(true);
        return k;
    }
    static std::vector<NoeudChemin> Noeuds(int k) { return D::Objets[size_t(k)].Noeuds; }

    // Node 0's start point dragged 90 canvas pixels to the right.
    void GlisserNoeud0(int k) {
        D::ObjetCourant = k;
        mod_CreerPathRegionBorder::CreerRegion();
        mod_Tracer::Redessiner(false);
        // A click on node 0's side selects it and shows its anchors.
        const NoeudChemin& cote = D::Objets[size_t(k)].Noeuds[0];
        const QPoint milieu = Ecran({(cote.Points[0].X + cote.Points[3].X) / 2, (cote.Points[0].Y + cote.Points[3].Y) / 2});
        QTest::mouseMove(window->picDraw, milieu);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, milieu);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, milieu);
        // Just left of the corner: off the last side, whose line would win
        // over the anchor it ends on.
        const PointF p = cote.Points[0];
        const QPoint prise = Ecran({p.X - 3, p.Y});
        QTest::mouseMove(window->picDraw, prise + QPoint(0, 30));
        QTest::mouseMove(window->picDraw, prise);
        ASSERT_EQ(D::TypePoignee, PoigneePointDebut);
        ASSERT_EQ(D::NoeudSurvol, 0);
        qbtest::Glisser(window->picDraw, prise, prise + QPoint(90, 0));
    }
};

// Each point moved right by ten times its weight.
void ExpectPoids(const std::vector<NoeudChemin>& avant, const std::vector<NoeudChemin>& apres,
                 const std::array<Poids, 6>& poids, const char* cas) {
    ASSERT_EQ(apres.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        for (size_t s = 0; s < 4; ++s) {
            EXPECT_NEAR(apres[i].Points[s].X, avant[i].Points[s].X + 10 * poids[i][s], 0.01) << cas << " " << i << " " << s;
            EXPECT_NEAR(apres[i].Points[s].Y, avant[i].Points[s].Y, 0.01) << cas << " " << i << " " << s;
        }
}

TEST_F(NodePropagationRoadTest, ADraggedAnchorCarriesTheFigureAndIsUndoneThenTheVariantIsSaved) {
    window->resize(1200, 900);
    mod_Fichier::NouveauProjet(false);
    QCoreApplication::processEvents();
    // Zoom 1 and no scroll for this test only: the window keeps its view
    // between tests.
    struct Vue {
        float zoom = D::Zoom;
        float x = D::DecalageX, y = D::DecalageY;
        ~Vue() {
            D::Zoom = zoom;
            D::DecalageX = x;
            D::DecalageY = y;
        }
    } vue;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = OutilChemin;
    window->ChangeCommandBars(false, false);
    const int k = PoserHexagone();
    D::AfficherTangentes = vb::False;
    const std::vector<NoeudChemin> dessine = Noeuds(k);

    Commande(4030);
    ASSERT_NE(D::MarquerExtremites, 0);
    GlisserNoeud0(k);
    ExpectPoids(dessine, Noeuds(k),
                {Poids{9, 9, 7, 6}, {6, 5, 4, 3}, {3, 2, 0, 0}, {0, 0, 2, 3}, {3, 4, 5, 6}, {6, 7, 9, 9}}, "propagation");

    mod_UndoRedo::Annuler();
    ExpectPoids(dessine, Noeuds(k), {}, "undone");

    Commande(4031);
    ASSERT_NE(D::Option4031, 0);
    GlisserNoeud0(k);
    const std::vector<NoeudChemin> deplace = Noeuds(k);
    ExpectPoids(dessine, deplace,
                {Poids{9, 9, 6, 6}, {6, 6, 3, 3}, {3, 3, 0, 0}, {0, 0, 3, 3}, {3, 3, 6, 6}, {6, 6, 9, 9}}, "variant");

    // The shape also carries a start and an end marker through the file.
    D::Objets[size_t(k)].NbLignes = 2;
    D::Objets[size_t(k)].NbColonnes = 1;
    const QString chemin = home.root() + "/propagation.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_GT(D::Objets.size(), size_t(k));
    ExpectPoids(deplace, Noeuds(k), {}, "read back");
    EXPECT_EQ(D::Objets[size_t(k)].NbLignes, 2);
    EXPECT_EQ(D::Objets[size_t(k)].NbColonnes, 1);
}

} // namespace
