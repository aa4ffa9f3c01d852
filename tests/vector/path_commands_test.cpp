// The whole-path commands (close, open, reverse, convert, fill modes), the
// figure bounds and the rubber band's selection.
#include "path_fixture.h"

#include "canvas/state_canvas.h"
#include "document/object_kinds.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "vector/mod_Path.h"
#include "vector/mod_SelectionVectorielle.h"

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace path_fixture;
using PathCommandsTest = PathFixture;

// Both searches leave the given node itself out when it starts a figure. Forward from 2, the next
// start is 5, so the end is 4; backward from 5, the answer is 2 and not 5. At the two ends of the
// path, with no further start to find, they give the last node and node 0.
TEST_F(PathCommandsTest, FigureBoundsFindTheEndsOfTheFigureOfANode) {
    // Figures 0-1, 2-4, 5-6.
    const int o = Poser(Chaine(6, {0, 2, 5}), false);
    EXPECT_EQ(mod_Path::IndexPointSuivant(o, 6), 6) << "the last node gives n";
    EXPECT_EQ(mod_Path::IndexPointSuivant(o, 1), 1) << "the next node starts a figure";
    EXPECT_EQ(mod_Path::IndexPointSuivant(o, 2), 4) << "a figure start gives the end of its own figure";
    EXPECT_EQ(mod_Path::IndexPointPrecedent(o, 0), 0);
    EXPECT_EQ(mod_Path::IndexPointPrecedent(o, 5), 2) << "the third figure's start gives the second's";
}

TEST_F(PathCommandsTest, CloseAddsAStraightClosingSegmentToEachFigure) {
    // Four points make three nodes, 0 to 2, so the closing segment is expected as node 3, from the
    // last point (0, 100) back to (0, 0).
    const int un = Poser(Polyligne({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), false);
    const int etats = D::DernierEtat;
    mod_Path::AjouterRemplissage();
    ASSERT_EQ(O(un).Noeuds.size(), 4u);
    const NoeudChemin& fermeture = N(un, 3);
    EXPECT_EQ(fermeture.Debut(), (PointF{0, 100}));
    // The control points of a closing segment sit on its two ends, unlike the nodes Droit builds,
    // whose control points lie at the thirds.
    EXPECT_EQ(fermeture.Controle1(), (PointF{0, 100}));
    EXPECT_EQ(fermeture.Controle2(), (PointF{0, 0}));
    EXPECT_EQ(fermeture.Fin(), (PointF{0, 0}));
    EXPECT_FALSE(fermeture.DebutFigure);
    EXPECT_TRUE(O(un).Ferme);
    EXPECT_TRUE(O(un).Brosse) << "a solid fill of the current colours";
    EXPECT_EQ(O(un).TypeRemplissage, 0);
    EXPECT_EQ(D::DernierEtat, etats + 1) << "the state after the change is kept";
    EXPECT_EQ(redessins, 1);

    // Each Polyligne marks its own first node, so the joined list holds figures 0-1 and 2-3. The
    // first closing segment goes in at 2 and pushes the second figure to 3, whose own closing
    // segment then lands at 5. Appending both segments at the end of the list would break the
    // first figure.
    std::vector<NoeudChemin> deux = Polyligne({{0, 0}, {10, 0}, {10, 10}});
    std::vector<NoeudChemin> seconde = Polyligne({{50, 0}, {60, 0}, {60, 10}});
    deux.insert(deux.end(), seconde.begin(), seconde.end());
    const int d = Poser(deux, false);
    mod_Path::AjouterRemplissage();
    ASSERT_EQ(O(d).Noeuds.size(), 6u);
    EXPECT_EQ(N(d, 2).Debut(), (PointF{10, 10}));
    EXPECT_EQ(N(d, 2).Fin(), (PointF{0, 0}));
    EXPECT_TRUE(N(d, 3).DebutFigure);
    EXPECT_EQ(N(d, 3).Debut(), (PointF{50, 0}));
    EXPECT_EQ(N(d, 5).Fin(), (PointF{50, 0}));
}

TEST_F(PathCommandsTest, CloseTwiceDoesNothingAndOpenThenCloseAddsASecondSet) {
    const int o = Poser(Polyligne({{0, 0}, {100, 0}, {100, 100}}), false);
    mod_Path::AjouterRemplissage();
    const std::vector<NoeudChemin> ferme = O(o).Noeuds;
    const int etats = D::DernierEtat;
    // Ferme is already set, so this call must change no node and keep no undo state.
    mod_Path::AjouterRemplissage();
    EXPECT_EQ(O(o).Noeuds, ferme);
    EXPECT_EQ(D::DernierEtat, etats);

    mod_Path::SupprimerRemplissage();
    EXPECT_FALSE(O(o).Ferme);
    EXPECT_FALSE(O(o).Brosse);
    EXPECT_EQ(O(o).TypeRemplissage, 7);
    EXPECT_EQ(O(o).Noeuds.size(), 3u) << "the closing segment stays";
    // The last node already ends on the figure's first point, yet the count goes from 3 to 4: what
    // decides is the Ferme flag, which the open command cleared, and not the geometry.
    mod_Path::AjouterRemplissage();
    EXPECT_EQ(O(o).Noeuds.size(), 4u);
}

TEST_F(PathCommandsTest, OpenLeavesPicturesAndTablesAndMakesARoundedRectangleAFreePath) {
    for (uint8_t genre : {object_kinds::GenreImage, object_kinds::GenreTableau}) {
        const int o = Poser(Chaine(3), true, genre);
        mod_Path::SupprimerRemplissage();
        EXPECT_TRUE(O(o).Ferme) << int(genre);
        EXPECT_EQ(O(o).TypeObjet, genre);
    }
    // A free path carries the kind GenreRectangle, so a rounded rectangle changes kind when it is
    // opened, while the picture and the table above keep both their kind and their closed flag.
    const int arrondi = Poser(Chaine(3), true, object_kinds::GenreRectangleArrondi);
    mod_Path::SupprimerRemplissage();
    EXPECT_FALSE(O(arrondi).Ferme);
    EXPECT_EQ(O(arrondi).TypeObjet, object_kinds::GenreRectangle);
}

TEST_F(PathCommandsTest, CloseAndSimplifyLeaveTextsTablesAndEveryPageCopies) {
    for (uint8_t genre : {object_kinds::GenreTexte, object_kinds::GenreTableau,
                          uint8_t(object_kinds::DecalageToutesPages + object_kinds::GenreRectangle)}) {
        // Five points on one line, 0.2 apart, so the inner nodes add nothing to the shape and
        // simplifying would have something to remove if the kind did not prevent it.
        const int o = Poser(Polyligne({{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {0.8f, 0}}), false, genre);
        const std::vector<NoeudChemin> avant = O(o).Noeuds;
        const int etats = D::DernierEtat;
        mod_Path::AjouterRemplissage();
        mod_Path::SimplifierChemin();
        EXPECT_EQ(O(o).Noeuds, avant) << int(genre);
        EXPECT_FALSE(O(o).Ferme);
        EXPECT_EQ(O(o).TypeObjet, genre);
        EXPECT_EQ(D::DernierEtat, etats);
    }
}

TEST_F(PathCommandsTest, ReverseTwiceGivesBackTheGeometryAndTheFigureStarts) {
    std::vector<NoeudChemin> noeuds;
    // The control points differ (y 1 and y 2), so a reversal that swaps the ends but not the
    // controls is caught. Node 5 runs from (5, 0) to (6, 0); reversed it becomes node 0, starting
    // at (6, 0) with (5, 2) as first control.
    for (int k = 0; k < 6; ++k)
        noeuds.push_back(Noeud({float(k), 0}, {float(k), 1}, {float(k), 2}, {float(k + 1), 0}, k == 0 || k == 2 || k == 3));
    const int o = Poser(noeuds, false);
    const int etats = D::DernierEtat;
    mod_Path::InverserSensChemin();
    EXPECT_EQ(N(o, 0).Debut(), (PointF{6, 0}));
    EXPECT_EQ(N(o, 0).Controle1(), (PointF{5, 2}));
    EXPECT_EQ(D::DernierEtat, etats + 1) << "the reversal is an undo step of its own";
    // Figures 0-1, 2, 3-5 come out as 3-5, 2, 0-1 reversed.
    std::vector<bool> debuts;
    for (const NoeudChemin& n : O(o).Noeuds) debuts.push_back(n.DebutFigure != 0);
    // The start flag can't simply travel with its node: the last node of each old figure becomes
    // the first of the new one. Old node 5 leads figure 3-5, node 2 stays alone at position 3, and
    // old node 1 takes the flag at position 4.
    EXPECT_EQ(debuts, (std::vector<bool>{true, false, false, true, true, false}));
    mod_Path::InverserSensChemin();
    for (size_t k = 0; k < noeuds.size(); ++k) {
        EXPECT_EQ(N(o, int(k)).Points, noeuds[k].Points) << k;
        EXPECT_EQ(N(o, int(k)).DebutFigure, noeuds[k].DebutFigure) << k;
    }
}

TEST_F(PathCommandsTest, ConvertTurnsStandardShapesOnlyIntoFreePaths) {
    const struct {
        uint8_t genre, attendu;
    } cas[] = {{object_kinds::GenreRectangle, object_kinds::GenreRectangle},
               {object_kinds::GenreTexte, object_kinds::GenreTexte},
               {object_kinds::GenreEllipse, object_kinds::GenreRectangle},
               {object_kinds::GenreEtoile, object_kinds::GenreRectangle}};
    for (const auto& c : cas) {
        const int o = Poser(Chaine(2), true, c.genre);
        const int etats = D::DernierEtat;
        mod_Path::ConvertirEnChemin();
        EXPECT_EQ(O(o).TypeObjet, c.attendu) << int(c.genre);
        // A kind that stays as it was must leave no undo state; a converted one adds exactly one.
        EXPECT_EQ(D::DernierEtat, etats + (c.genre == c.attendu ? 0 : 1)) << int(c.genre);
    }
}

TEST_F(PathCommandsTest, FillModesDecideWhetherTheOverlapOfTwoFiguresIsFilled) {
    std::vector<NoeudChemin> noeuds = Polyligne({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    std::vector<NoeudChemin> seconde = Polyligne({{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}});
    noeuds.insert(noeuds.end(), seconde.begin(), seconde.end());
    const int o = Poser(noeuds, true);
    // Both squares turn the same way, so (75, 75), inside both, has winding number 2: filled under
    // the winding rule, empty under the alternate rule because 2 is even. (25, 25) lies in the
    // first square alone and stays filled.
    const QPointF recouvrement(75, 75), seul(25, 25);
    mod_Path::ChoisirRecouvrementEnroulement();
    EXPECT_EQ(O(o).ModeRemplissage, 1);
    EXPECT_TRUE(O(o).Chemin->IsVisible(recouvrement));
    mod_Path::ChoisirRecouvrementAlterne();
    EXPECT_EQ(O(o).ModeRemplissage, 0);
    EXPECT_FALSE(O(o).Chemin->IsVisible(recouvrement));
    EXPECT_TRUE(O(o).Chemin->IsVisible(seul));
}

TEST_F(PathCommandsTest, RubberBandTakesTheVisibleObjectsStrictlyInside) {
    // Overwrites the bounds that Poser computed, so the band is tested against round numbers
    // instead of the outline of Chaine.
    auto cadre = [](int o, float g, float h, float l, float ht, bool visible = true) {
        O(o).Gauche = g;
        O(o).Haut = h;
        O(o).Largeur = l;
        O(o).Hauteur = ht;
        O(o).Visible = vb::ToBool16(visible);
    };
    const int touche = Poser(Chaine(1), false), cache = Poser(Chaine(1), false);
    const int a = Poser(Chaine(1), false), b = Poser(Chaine(1), false);
    cadre(touche, 0, 10, 50, 50); // its left edge on the band's
    cadre(cache, 20, 20, 10, 10, false);
    cadre(a, 20, 20, 10, 10);
    cadre(b, 40, 40, 10, 10);
    // Selected beforehand, so the test shows that the band clears a hidden object's flag and does
    // not merely skip it.
    O(cache).Selectionne = vb::True;
    D::ObjetCourant = 0;

    mod_Path::SelectionnerDansRectangle(0, 0, 100, 100);
    EXPECT_FALSE(O(touche).Selectionne) << "touching the band is not inside it";
    EXPECT_FALSE(O(cache).Selectionne) << "a hidden object is deselected";
    EXPECT_TRUE(O(a).Selectionne);
    EXPECT_TRUE(O(b).Selectionne);
    EXPECT_TRUE(D::MultiSelection);
    // With several objects taken, the current one is the last in page order.
    EXPECT_EQ(D::ObjetCourant, b);

    // The last two arguments are a width and a height: the band covers 15 to 35 both ways, which
    // holds a (20 to 30) but not b (40 to 50). The new band replaces the earlier selection.
    mod_Path::SelectionnerDansRectangle(15, 15, 20, 20);
    EXPECT_FALSE(D::MultiSelection);
    EXPECT_EQ(D::ObjetCourant, a);
    EXPECT_FALSE(O(b).Selectionne);
}

TEST_F(PathCommandsTest, SelectionBoundsCoverTheSelectedUnlockedOutlines) {
    const int a = Poser(Polyligne({{10, 20}, {30, 20}, {30, 60}}), true);
    const int b = Poser(Polyligne({{100, 100}, {120, 110}}), false);
    const int verrou = Poser(Polyligne({{500, 500}, {600, 600}}), false);
    O(a).Selectionne = O(b).Selectionne = O(verrou).Selectionne = vb::True;
    // Selected but locked, so it must not count; if it did, the frame would reach 600 instead of
    // stopping at b.
    O(verrou).Verrouille = vb::True;
    mod_SelectionVectorielle::CalculerBornesSelection();
    EXPECT_FLOAT_EQ(D::CadreSelection.Gauche, 10);
    EXPECT_FLOAT_EQ(D::CadreSelection.Haut, 20);
    // The union runs from x 10 (a) to 120 (b) and from y 20 (a) to 110 (b), giving 110 by 90.
    EXPECT_FLOAT_EQ(D::CadreSelection.Largeur, 110);
    EXPECT_FLOAT_EQ(D::CadreSelection.Hauteur, 90);
}

} // namespace
