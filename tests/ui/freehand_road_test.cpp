// The freehand tool on the real canvas: a wave drawn, trimmed with W,
// released, undone and redone with the keys, continued from its end; a
// second stroke closed and filled by option 4000; the first reversed with
// Space; both saved and read back.
#include "brushes/mod_Calli_FreeHand.h"
#include "canvas/CanvasView.h"
#include "canvas/input/hit_tests.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_ribbon.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::Ecran;

// The stroke helpers depend on call order: Appuyer presses the button, Vague moves with it held,
// Relacher lets go. Appuyer and Vague leave their last position in dernier, which is where
// Relacher releases.
class FreehandRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        // The base reset runs first; the fields below live in a namespace, not in the fixture, so
        // a tool, hover or option left by one test would otherwise carry into the next.
        StartedWindowTest::ResetState();
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::BasculeMainLevee = vb::False;
    }
    void Touche(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QTest::keyClick(window->picDraw, Qt::Key(touche), modificateurs);
        // The offscreen platform keeps Ctrl down for the mouse events that follow.
        if (modificateurs & Qt::ControlModifier) QTest::keyRelease(window->picDraw, Qt::Key_Control);
        QCoreApplication::processEvents();
    }
    // A press at document point p, then `n` moves of a wave to the right.
    void Appuyer(QPointF p) {
        dernier = Ecran(p);
        QTest::mouseMove(window->picDraw, dernier);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, dernier);
    }
    // The offsets are in document units and count from k = 1, so the start point itself is not
    // repeated: move 5 lands 20 to the right and about 24.9 down, and 60 moves end 240 to the
    // right of p.
    void Vague(QPointF p, int n) {
        for (int k = 1; k <= n; ++k) {
            dernier = Ecran(p + QPointF(4.0 * k, 25 * std::sin(0.3 * k)));
            QTest::mouseMove(window->picDraw, dernier);
        }
    }
    void Relacher() {
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, dernier);
        QCoreApplication::processEvents();
    }
    // Copies the points and the figure-start flag of each node, so a shape kept in a variable
    // stays comparable after the object is edited, undone or reloaded. Comparisons are exact,
    // without tolerance.
    static std::vector<std::pair<std::array<PointF, 4>, bool>> Forme(int k) {
        std::vector<std::pair<std::array<PointF, 4>, bool>> f;
        for (const NoeudChemin& n : D::Objets[size_t(k)].Noeuds) f.emplace_back(n.Points, n.DebutFigure != 0);
        return f;
    }
    static const ObjetDessin& O(int k) { return D::Objets[size_t(k)]; }

    QPoint dernier;
};

TEST_F(FreehandRoadTest, AStrokeDrawnTrimmedUndoneContinuedAClosedOneAddedTheFirstReversedAndSaved) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    ASSERT_GT(D::Zoom, 0);
    Commande(2007);
    ASSERT_EQ(D::ModeOutil, OutilMainLevee);
    // One screen pixel in document units. Mouse positions are whole pixels, so a drawn point can
    // differ from the requested one by a fraction of this; at a zoom of 0.5 the tolerance would be
    // 2 units.
    const double pixel = 1.0 / D::Zoom;
    const int objets = qbtest::NombreObjets();

    // A click without a move leaves nothing, not even an undo step.
    const int32_t etatVide = D::EtatCourant;
    Appuyer({150, 150});
    Relacher();
    EXPECT_EQ(qbtest::NombreObjets(), objets);
    EXPECT_EQ(D::EtatCourant, etatVide);

    const QPointF depart(100, 200);
    Appuyer(depart);
    Vague(depart, 60);
    const int k = D::DernierObjetCree;
    ASSERT_GT(k, 0);
    EXPECT_EQ(O(k).TypeObjet, 1);
    EXPECT_EQ(qbtest::NombreObjets(), objets + 1);
    EXPECT_NEAR(O(k).Noeuds[0].Debut().X, depart.x(), pixel);
    EXPECT_NEAR(O(k).Noeuds[0].Debut().Y, depart.y(), pixel);
    // Counted while the button is still down: W trims the stroke in progress, and its effect is
    // read before the release.
    const size_t points = mod_ApproximationBezier::PointsContour.size();
    Touche(Qt::Key_W);
    EXPECT_EQ(mod_ApproximationBezier::PointsContour.size(), points - 10);
    // The wave restarts at its own origin, x = 340, where the first 60 moves ended, so its first
    // move goes to x = 344.
    Vague(depart + QPointF(240, 0), 5);
    Relacher();
    EXPECT_EQ(D::ObjetCourant, k);
    EXPECT_EQ(D::EtatCourant, etatVide + 1) << "one stroke, one undo step";
    const auto trait = Forme(k);

    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qbtest::NombreObjets(), objets);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(qbtest::NombreObjets(), objets + 1);
    EXPECT_EQ(Forme(k), trait);

    // Continued from its end handle: the same object grows.
    mod_Tracer::Redessiner(false);
    const PointF fin = O(k).Noeuds.back().Fin();
    // The release left the pointer near this end. Going 20 units away first makes the next move a
    // real change of position that updates the hover.
    QTest::mouseMove(window->picDraw, Ecran({fin.X, fin.Y + 20}));
    QTest::mouseMove(window->picDraw, Ecran({fin.X, fin.Y}));
    ASSERT_EQ(D::TypePoignee, PoigneeFinChemin);
    ASSERT_EQ(D::IndexSurvol, k);
    dernier = Ecran({fin.X, fin.Y});
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, dernier);
    Vague({fin.X, fin.Y}, 20);
    Relacher();
    EXPECT_EQ(qbtest::NombreObjets(), objets + 1);
    ASSERT_GT(O(k).Noeuds.size(), trait.size());
    // Continuing may only append: the earlier nodes keep their exact points at the same indices.
    for (size_t i = 0; i < trait.size(); ++i) EXPECT_EQ(O(k).Noeuds[i].Points, trait[i].first) << i;

    // Option 4000: the next stroke ends closed and filled.
    Commande(4000);
    ASSERT_TRUE(D::BasculeMainLevee);
    Appuyer({100, 500});
    Vague({100, 500}, 40);
    Relacher();
    const int ferme = D::DernierObjetCree;
    ASSERT_NE(ferme, k);
    EXPECT_TRUE(O(ferme).Ferme);
    EXPECT_EQ(O(ferme).TypeRemplissage, 0);
    EXPECT_EQ(O(ferme).Noeuds.back().Fin(), O(ferme).Noeuds.front().Debut());

    // Space over the first path's outline reverses it.
    mod_Tracer::Redessiner(false);
    const NoeudChemin& milieu = O(k).Noeuds[O(k).Noeuds.size() / 2];
    // The last control point of the front half, cut at 0.5, lies on the curve itself. Taking it
    // from a middle node keeps the pointer off the path's end handles, so the hover reports a
    // segment.
    const auto dessus = hit_tests::PartieAvant(milieu.Points, 0.5f)[3];
    QTest::mouseMove(window->picDraw, Ecran({dessus.X, dessus.Y + 20}));
    QTest::mouseMove(window->picDraw, Ecran({dessus.X, dessus.Y}));
    ASSERT_EQ(D::TypePoignee, PoigneeSegment);
    ASSERT_EQ(D::IndexSurvol, k);
    const auto avant = Forme(k);
    const int32_t etat = D::EtatCourant;
    Touche(Qt::Key_Space);
    // Reversed, the path starts at the old last point (index 3 of the last node) and ends at the
    // old first one (index 0 of the first node).
    EXPECT_EQ(O(k).Noeuds.front().Debut(), avant.back().first[3]);
    EXPECT_EQ(O(k).Noeuds.back().Fin(), avant.front().first[0]);
    EXPECT_EQ(D::EtatCourant, etat + 1) << "the reversal can be undone";

    // Both shapes are taken before the project is replaced, since the reload below is compared
    // with them.
    const auto formeOuverte = Forme(k), formeFermee = Forme(ferme);
    const QString chemin = home.root() + "/mainlevee.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    // The objects are looked up by their old indices, so the reloaded list must reach the larger
    // one before O may index it.
    ASSERT_GT(D::Objets.size(), size_t(std::max(k, ferme)));
    EXPECT_EQ(Forme(k), formeOuverte);
    EXPECT_EQ(Forme(ferme), formeFermee);
    EXPECT_FALSE(O(k).Ferme);
    EXPECT_EQ(O(k).TypeRemplissage, 7);
    EXPECT_TRUE(O(ferme).Ferme);
    EXPECT_EQ(O(ferme).TypeRemplissage, 0);
}

} // namespace
