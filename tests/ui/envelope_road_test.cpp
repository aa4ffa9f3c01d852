// The envelope tool in the started window: a rectangle and an ellipse are
// drawn and selected, command 2018 appends the two red guides, the ring kind
// bends both shapes between its arcs, the top-and-bottom kind gives them back,
// and the selection tool ends editing with the ring form kept, both selected.
// The bent page is saved and reopened; undo goes back to the drawn shapes.
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"

#include <QFileInfo>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

using Formes = std::vector<std::vector<PointF>>;

class EnvelopeRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        ASSERT_GT(D::Zoom, 0);
    }
    void Commande(int32_t id) {
        qb::CommandBarControl* bouton = window->CommandBars->FindControl(id);
        ASSERT_NE(bouton, nullptr) << id;
        bouton->Execute();
        QCoreApplication::processEvents();
    }
    void Touche(Qt::Key touche) {
        QTest::keyClick(window->picDraw, touche, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    // The node points of objects 1 and 2.
    static Formes Points() {
        Formes f;
        for (size_t i = 1; i <= 2 && i < D::Objets.size(); ++i) {
            std::vector<PointF> p;
            for (const NoeudChemin& n : D::Objets[i].Noeuds) p.insert(p.end(), n.Points.begin(), n.Points.end());
            f.push_back(p);
        }
        return f;
    }
    static bool Guide(size_t i) {
        return i < D::Objets.size() && uint32_t(D::Objets[i].CouleurBordure) == 0xFFFF0000u &&
               D::Objets[i].Ferme == vb::False && D::Objets[i].EpaisseurBordure == 2;
    }
    static void ExpectPres(const Formes& a, const Formes& b, float tolerance) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].size(), b[k].size());
            for (size_t j = 0; j < a[k].size(); ++j) {
                EXPECT_NEAR(a[k][j].X, b[k][j].X, tolerance) << k << " " << j;
                EXPECT_NEAR(a[k][j].Y, b[k][j].Y, tolerance) << k << " " << j;
            }
        }
    }
    // Every point lies between the ring's two circles (within 1.5).
    static void ExpectDansAnneau(const Formes& f) {
        const float exterieur = D::LargeurEllipse / 2, interieur = (D::LargeurEllipse - D::EcartArcs) / 2;
        for (const auto& forme : f)
            for (const PointF& p : forme) {
                const double r = std::hypot(p.X - D::CentreEnveloppeX, p.Y - D::CentreEnveloppeY);
                EXPECT_GE(r, interieur - 1.5);
                EXPECT_LE(r, exterieur + 1.5);
            }
    }
};

TEST_F(EnvelopeRoadTest, TwoShapesBentAroundTheRingKeepTheirFormSaveAndUndo) {
    Commande(2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    Commande(2004);
    qbtest::Glisser(window->picDraw, Ecran({350, 120}), Ecran({500, 260}));
    ASSERT_EQ(qbtest::NombreObjets(), 2);
    ASSERT_EQ(D::Objets.size(), 3u);
    for (ObjetDessin& o : D::Objets) o.Selectionne = o.Utilise;
    D::MultiSelection = vb::True;
    D::ObjetCourant = 2;
    const Formes dessinees = Points();

    Commande(2018);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilTransformation);
    ASSERT_EQ(D::Objets.size(), 5u);
    EXPECT_TRUE(Guide(3) && Guide(4));
    EXPECT_EQ(D::ObjetCourant, 4);

    Commande(1662);
    ASSERT_EQ(D::Objets.size(), 5u);
    ExpectDansAnneau(Points());

    Commande(1660);
    ExpectPres(Points(), dessinees, 0.01f);

    Commande(1662);
    const Formes courbees = Points();
    Commande(2000);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_FALSE(Guide(1) || Guide(2));
    ExpectPres(Points(), courbees, 0);
    EXPECT_NE(D::Objets[1].Selectionne, vb::False);
    EXPECT_NE(D::Objets[2].Selectionne, vb::False);
    EXPECT_NE(D::MultiSelection, vb::False);

    const QString projet = home.root() + "/enveloppe.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();

    // The whole bend is one step.
    Touche(Qt::Key_Z);
    ASSERT_EQ(qbtest::NombreObjets(), 2);
    ExpectPres(Points(), dessinees, 0);

    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), 2);
    ExpectPres(Points(), courbees, 0);
}

} // namespace
