// The point commands: retract the handles of the selected point (4005), add a
// point where the press fell (4003), delete the selected point (4004).
#include "path_fixture.h"

#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "vector/mod_Path.h"
#include "ui/state_ribbon.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace D = mod_Declaration;
using namespace path_fixture;

// Curved nodes: every control point off the line of its segment, so that a
// retracted handle is seen.
std::vector<NoeudChemin> Courbe(int n, std::vector<int> debuts = {0}) {
    std::vector<NoeudChemin> noeuds = Chaine(n, debuts);
    for (NoeudChemin& noeud : noeuds) {
        noeud.Controle1().Y = 30;
        noeud.Controle2().Y = -30;
    }
    return noeuds;
}

class PathPointsTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        D::SourisDepartX = D::SourisDepartY = 0;
    }
    // A press at canvas point (x, y), as the canvas records it.
    static void Appuyer(int x, int y) {
        D::SourisDepartX = x;
        D::SourisDepartY = y;
    }
    int MessagesHorsChemin() const {
        int n = 0;
        for (const auto& d : script.asked()) n += d.text == mod_Caption::GetCaption178(19);
        return n;
    }
};

// --- Retracting the handles (4005) -----------------------------------------

TEST_F(PathPointsTest, RetractWithoutASelectedNodeDoesNothing) {
    const int o = Poser(Courbe(2), false);
    const std::vector<NoeudChemin> avant = O(o).Noeuds;
    const int etats = D::DernierEtat;
    mod_Path::ModifierPointsSelectionnes();
    EXPECT_EQ(O(o).Noeuds, avant);
    EXPECT_EQ(D::DernierEtat, etats);
    EXPECT_EQ(redessins, 0);
}

TEST_F(PathPointsTest, RetractMovesTheHandlesBesideTheAnchorOntoIt) {
    // Which points land where: (node, point, node of the target, its point).
    struct Retrait {
        int noeud, point, cible, pointCible;
    };
    const struct {
        const char* cas;
        int n;
        std::vector<int> debuts;
        bool ferme;
        std::vector<int> selection;
        std::vector<Retrait> retraits;
    } cas[] = {
        {"open 3 segments, node 1", 2, {0}, false, {1}, {{0, 2, 1, 0}, {1, 1, 1, 0}}},
        {"the lowest selected is treated", 2, {0}, false, {2, 1}, {{0, 2, 1, 0}, {1, 1, 1, 0}}},
        {"open 3 segments, last node", 2, {0}, false, {2}, {{1, 2, 2, 0}, {2, 1, 2, 0}, {2, 2, 2, 3}}},
        {"open 2 segments, node 1", 1, {0}, false, {1}, {{0, 2, 1, 0}, {1, 1, 1, 0}, {1, 2, 1, 3}, {0, 1, 0, 0}}},
        {"open 2 segments, node 0", 1, {0}, false, {0}, {{0, 1, 0, 0}, {0, 2, 0, 3}}},
        {"closed figure 3-6, node 3", 6, {0, 3}, true, {3}, {{6, 2, 3, 0}, {3, 1, 3, 0}}},
        {"open figures, a later figure's start keeps the previous figure's handle", 4, {0, 2}, false, {2},
         {{2, 1, 2, 0}}},
    };
    for (const auto& c : cas) {
        const int o = Poser(Courbe(c.n, c.debuts), c.ferme);
        for (int k : c.selection) Selectionner(o, k);
        std::vector<NoeudChemin> attendu = O(o).Noeuds;
        for (const Retrait& r : c.retraits)
            attendu[size_t(r.noeud)].Points[size_t(r.point)] = attendu[size_t(r.cible)].Points[size_t(r.pointCible)];
        const int etats = D::DernierEtat;
        mod_Path::ModifierPointsSelectionnes();
        for (size_t k = 0; k < attendu.size(); ++k)
            EXPECT_EQ(N(o, int(k)).Points, attendu[k].Points) << c.cas << ", node " << k;
        EXPECT_EQ(D::DernierEtat, etats + 1) << c.cas;
    }
}

TEST_F(PathPointsTest, RetractMakesAnEllipseAFreePathAndKeepsAText) {
    for (auto [genre, attendu] : {std::pair{object_kinds::GenreEllipse, object_kinds::GenreRectangle},
                                  std::pair{object_kinds::GenreTexte, object_kinds::GenreTexte}}) {
        const int o = Poser(Courbe(3), true, genre);
        Selectionner(o, 1);
        mod_Path::ModifierPointsSelectionnes();
        EXPECT_EQ(O(o).TypeObjet, attendu);
    }
}

TEST_F(PathPointsTest, RetractInEnvelopeEditingMapsTheEnvelopeAgainBeforeTheRedraw) {
    // A participant, then envelope editing of kind 0; guide A (the top guide,
    // current) is given curved nodes as a drag would have bent it.
    const int participant = Poser(Chaine(2), false);
    const int32_t largeur = D::PageLargeur, hauteur = D::PageHauteur;
    D::PageLargeur = 800;
    D::PageHauteur = 1100;
    D::ModeOutil = tool_modes::OutilTransformation;
    mod_TransformationNonLineaire::DemarrerTNL();
    const int a = D::ObjetCourant;
    ASSERT_EQ(a, participant + 2);
    O(a).Noeuds = Courbe(2);
    mod_CreerPathRegionBorder::CreerPath(int16_t(a));
    mod_TransformationNonLineaire::MesurerGuideA();
    Selectionner(a, 1);
    const std::vector<NoeudChemin> avant = O(participant).Noeuds;
    std::vector<NoeudChemin> vus;
    main_window::Services().Redessiner = [&](bool) { vus = O(participant).Noeuds; };
    mod_Path::ModifierPointsSelectionnes();
    EXPECT_NE(O(participant).Noeuds, avant);
    EXPECT_EQ(vus, O(participant).Noeuds); // the redraw shows the mapped participant
    mod_TransformationNonLineaire::QuitterTNL();
    D::ModeOutil = 0;
    D::PageLargeur = largeur;
    D::PageHauteur = hauteur;
    D::AfficherTangentes = vb::True;
}

// --- Adding a point (4003) -------------------------------------------------

TEST_F(PathPointsTest, AddNeedsThePressOnTheOutlineAndAwayFromTheEnds) {
    D::Zoom = 2;
    const struct {
        int x;
        bool ajoute;
        int y = 0;
    } cas[] = {{19, false}, {20, true}, {181, false}, {100, true}, {240, false, 60}}; // the last off the outline
    for (const auto& c : cas) {
        // One straight segment (0,0)-(100,0) and a far one, so that the outline
        // runs past the segment's end.
        const int o = Poser({Droit({0, 0}, {100, 0}, true), Droit({100, 0}, {100, 500})}, false);
        Selectionner(o, 0);
        Appuyer(c.x, c.y);
        const int messages = MessagesHorsChemin(), etats = D::DernierEtat;
        mod_Path::AjouterPoint();
        EXPECT_EQ(O(o).Noeuds.size(), c.ajoute ? 3u : 2u) << c.x;
        EXPECT_EQ(MessagesHorsChemin(), messages + (c.ajoute ? 0 : 1)) << c.x;
        EXPECT_EQ(D::DernierEtat, etats + (c.ajoute ? 1 : 0)) << c.x;
    }
}

TEST_F(PathPointsTest, AddSplitsTheSegmentAtTheNearestPointAndSelectsTheNewAnchor) {
    const int o = Poser({Droit({0, 0}, {90, 0}, true), Droit({90, 0}, {90, 90})}, false, object_kinds::GenreEllipse);
    Selectionner(o, 0);
    Appuyer(45, 0); // the middle
    mod_Path::AjouterPoint();
    ASSERT_EQ(O(o).Noeuds.size(), 3u);
    EXPECT_NEAR(N(o, 0).Fin().X, 45, 0.01);
    EXPECT_EQ(N(o, 1).Debut(), N(o, 0).Fin());
    EXPECT_EQ(N(o, 1).Fin(), (PointF{90, 0}));
    EXPECT_NEAR(N(o, 0).Controle1().X, 15, 0.01);
    EXPECT_NEAR(N(o, 1).Controle2().X, 75, 0.01);
    EXPECT_FALSE(N(o, 1).DebutFigure);
    EXPECT_EQ(N(o, 2).Debut(), (PointF{90, 0}));
    EXPECT_FALSE(N(o, 0).Selectionne);
    EXPECT_TRUE(N(o, 1).Selectionne);
    EXPECT_TRUE(N(o, 1).PoigneesVisibles[0]);
    EXPECT_EQ(O(o).TypeObjet, object_kinds::GenreRectangle);

    // A second add without a new click tests the new half against the same
    // press, which now lies on its start.
    const int messages = MessagesHorsChemin();
    mod_Path::AjouterPoint();
    EXPECT_EQ(O(o).Noeuds.size(), 3u);
    EXPECT_EQ(MessagesHorsChemin(), messages + 1);
}

TEST_F(PathPointsTest, AddGoesToTheEndSideOnATie) {
    // A closed loop whose two probes at weights 0.75 and 0.25 lie at the same
    // distance from the press at the loop's centre line: the search keeps
    // going to the end side, so the new point lands nearer the end.
    const int o = Poser({Noeud({0, 0}, {0, 100}, {100, 100}, {100, 0}, true), Droit({100, 0}, {0, 0})}, false);
    Selectionner(o, 0);
    Appuyer(50, 75);
    mod_Path::AjouterPoint();
    ASSERT_EQ(O(o).Noeuds.size(), 3u);
    EXPECT_GT(N(o, 0).Fin().X, 50) << "the end side";
}

TEST_F(PathPointsTest, AddOnTheLastNodeOfAClosedFigureEndsAtItsOwnFirstPoint) {
    // Figures 0-1 and 2-3 (a square cut in two), then a single-node loop.
    std::vector<NoeudChemin> noeuds = {Droit({0, 0}, {100, 0}, true), Droit({100, 0}, {0, 0}),
                                       Droit({200, 0}, {300, 0}, true), Droit({300, 0}, {200, 0}),
                                       Noeud({400, 0}, {400, 100}, {500, 100}, {400, 0}, true)};
    const int o = Poser(noeuds, true);
    Selectionner(o, 1);
    Appuyer(50, 0);
    mod_Path::AjouterPoint();
    ASSERT_EQ(O(o).Noeuds.size(), 6u);
    EXPECT_EQ(N(o, 2).Fin(), (PointF{0, 0})) << "its own figure's first point";
    EXPECT_FALSE(N(o, 2).DebutFigure);
    EXPECT_TRUE(N(o, 3).DebutFigure);
    EXPECT_EQ(N(o, 3).Debut(), (PointF{200, 0}));

    N(o, 2).Selectionne = vb::False;
    Selectionner(o, 5);
    Appuyer(437, 75);
    mod_Path::AjouterPoint();
    ASSERT_EQ(O(o).Noeuds.size(), 7u);
    EXPECT_EQ(N(o, 6).Fin(), (PointF{400, 0})) << "a single-node loop ends at its own start";
    EXPECT_FALSE(N(o, 6).DebutFigure);
}

TEST_F(PathPointsTest, AddIsRefusedAtTheNodeLimit) {
    // Built without its regions: the limit is checked before anything else.
    ObjetDessin chemin;
    chemin.TypeObjet = object_kinds::GenreRectangle;
    chemin.Visible = chemin.Utilise = vb::True;
    chemin.Noeuds.assign(32767, Droit({0, 0}, {100, 0}));
    chemin.Noeuds[0].DebutFigure = chemin.Noeuds[0].Selectionne = vb::True;
    D::Objets.push_back(std::move(chemin));
    const int o = int(D::Objets.size() - 1);
    D::ObjetCourant = o;
    Appuyer(50, 0);
    mod_Path::AjouterPoint();
    EXPECT_EQ(O(o).Noeuds.size(), 32767u);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::CheminTropDePoints).arg(32767));
}

// --- Deleting a point (4004) -----------------------------------------------

TEST_F(PathPointsTest, DeleteJoinsTheSegmentsAtTheSelectedAnchor) {
    const struct {
        const char* cas;
        int n;
        std::vector<int> debuts;
        bool ferme;
        int selection;
        std::vector<float> debutsRestants; // X of each remaining node's start
        int selectionApres;                // -1: none
    } cas[] = {
        {"open, node 2 of 4", 3, {0}, false, 2, {0, 100, 300}, 2},
        {"open, node 0", 3, {0}, false, 0, {100, 200, 300}, 0},
        {"open, last node", 3, {0}, false, 3, {0, 100, 200}, -1},
        {"closed, first node of the figure", 3, {0}, true, 0, {100, 200, 300}, 0},
        {"closed figure of one node", 2, {0, 2}, true, 2, {0, 100}, -1},
    };
    for (const auto& c : cas) {
        const int o = Poser(Chaine(c.n, c.debuts), c.ferme);
        Selectionner(o, c.selection);
        mod_Path::SupprimerPoint();
        std::vector<float> debuts;
        for (const NoeudChemin& n : O(o).Noeuds) debuts.push_back(n.Debut().X);
        EXPECT_EQ(debuts, c.debutsRestants) << c.cas;
        int selection = -1;
        for (size_t k = 0; k < O(o).Noeuds.size(); ++k)
            if (O(o).Noeuds[k].Selectionne) selection = int(k);
        EXPECT_EQ(selection, c.selectionApres) << c.cas;
        EXPECT_TRUE(N(o, 0).DebutFigure) << c.cas;
    }
    // Open, node 2 of 4: node 1 took it and ends where node 2 ended.
    const int o = Poser(Chaine(3), false);
    Selectionner(o, 2);
    mod_Path::SupprimerPoint();
    EXPECT_EQ(N(o, 1).Fin(), (PointF{300, 0}));
    // Closed, the figure's first node: the last node takes it.
    const int f = Poser(Chaine(3), true);
    Selectionner(f, 0);
    mod_Path::SupprimerPoint();
    EXPECT_EQ(N(f, 2).Fin(), (PointF{100, 0}));
}

TEST_F(PathPointsTest, DeleteOnTwoNodesLeavesOneSegmentAndOneNodeStays) {
    const int o = Poser(Courbe(1), false, object_kinds::GenreEllipse);
    const NoeudChemin premier = N(o, 0), second = N(o, 1);
    Selectionner(o, 1);
    mod_Path::SupprimerPoint();
    ASSERT_EQ(O(o).Noeuds.size(), 1u);
    EXPECT_EQ(N(o, 0).Debut(), premier.Debut());
    EXPECT_EQ(N(o, 0).Controle1(), premier.Controle1());
    EXPECT_EQ(N(o, 0).Controle2(), second.Controle2());
    EXPECT_EQ(N(o, 0).Fin(), second.Fin());

    Selectionner(o, 0);
    const int etats = D::DernierEtat;
    mod_Path::SupprimerPoint();
    EXPECT_EQ(O(o).Noeuds.size(), 1u) << "a path keeps its last node";
    EXPECT_EQ(O(o).TypeObjet, object_kinds::GenreRectangle);
    EXPECT_EQ(D::DernierEtat, etats + 1);
}

} // namespace
