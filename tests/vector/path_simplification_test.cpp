// Merging of segments, smoothing of junctions and the two simplify commands.
#include "path_fixture.h"

#include "document/object_kinds.h"
#include "platform/gdip_region.h"
#include "vector/mod_Path.h"

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace path_fixture;
using SimplificationTest = PathFixture;

// Straight nodes whose control points sit on their own ends.
std::vector<NoeudChemin> Anguleux(const std::vector<PointF>& points) {
    std::vector<NoeudChemin> noeuds;
    // The bound is written as k + 1 < size so that an empty or one-point list gives no nodes
    // instead of wrapping below zero.
    for (size_t k = 0; k + 1 < points.size(); ++k)
        noeuds.push_back(Noeud(points[k], points[k], points[k + 1], points[k + 1], k == 0));
    return noeuds;
}

// The junction at (300, 0) goes and the two straight nodes become one from (0, 0) to (600, 0).
// Five points make four nodes, the smallest count that merging touches, so three are left.
TEST_F(SimplificationTest, MergeJoinsTwoSegmentsWhoseCurvePassesTheJunction) {
    // Two straight nodes and two far ones the first pass does not reach.
    std::vector<NoeudChemin> noeuds = Polyligne({{0, 0}, {300, 0}, {600, 0}, {600, 900}, {-900, 900}});
    const int o = Poser(noeuds, false);
    mod_Path::FusionnerSegments(o, 1);
    ASSERT_EQ(O(o).Noeuds.size(), 3u);
    EXPECT_EQ(N(o, 0).Debut(), (PointF{0, 0}));
    EXPECT_EQ(N(o, 0).Controle1(), (PointF{100, 0}));
    EXPECT_EQ(N(o, 0).Controle2(), (PointF{475, 0}));
    EXPECT_EQ(N(o, 0).Fin(), (PointF{600, 0}));
    for (const NoeudChemin& n : O(o).Noeuds) {
        EXPECT_FALSE(n.CheminSegment) << "the handles are freed for the rebuild";
        for (const RegionHandle& r : n.RegionsPoignees) EXPECT_FALSE(r);
    }
}

// Lying on the candidate curve is not enough for a junction: merging measures against sampled
// points, and one of them has to be within the tolerance.
TEST_F(SimplificationTest, MergeLeavesAJunctionTheSamplesMiss) {
    // The junction lies on the candidate curve, its nearest sample 3.3 px away.
    const int o = Poser(Polyligne({{0, 0}, {100, 0}, {1000, 0}, {1000, 900}, {-900, 900}}), false);
    mod_Path::FusionnerSegments(o, 1);
    ASSERT_GE(O(o).Noeuds.size(), 3u);
    EXPECT_EQ(N(o, 0).Fin(), (PointF{100, 0}));
}

TEST_F(SimplificationTest, MergeKeepsShortPathsFigureStartsAndTheToleranceBorder) {
    // reste is the node count expected after the merge. The second row has four nodes, so it gets
    // past the short-path limit and its result depends on the distance test alone, 1 px against a
    // tolerance of 1.
    const struct {
        const char* cas;
        std::vector<NoeudChemin> noeuds;
        size_t reste;
    } cas[] = {
        // Three nodes or fewer: untouched, however close the junctions.
        {"three nodes", Anguleux({{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 0}}), 3},
        // The only sample at the tolerance (the path's start, 1 px from the
        // junction; the candidate runs away from it) is not close.
        {"equal distance", Anguleux({{0, 0}, {1, 0}, {-50, 0}, {-50, 50}, {0, 50}}), 4},
    };
    for (const auto& c : cas) {
        const int o = Poser(c.noeuds, false);
        mod_Path::FusionnerSegments(o, 1);
        EXPECT_EQ(O(o).Noeuds.size(), c.reste) << c.cas;
        EXPECT_EQ(N(o, 0).Debut(), c.noeuds[0].Debut()) << c.cas;
    }
    // Node 2 starts a figure: it is never absorbed, the junctions on either
    // side of it merge.
    const int o = Poser(Anguleux({{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 0}, {0.4f, 0}}), false);
    // The flag splits four nodes into two figures of two. The junctions at 0.1 and 0.3 merge and
    // the one at 0.2 stays, which leaves two nodes.
    O(o).Noeuds[2].DebutFigure = vb::True;
    mod_Path::FusionnerSegments(o, 1);
    ASSERT_EQ(O(o).Noeuds.size(), 2u);
    EXPECT_TRUE(N(o, 1).DebutFigure);
    EXPECT_EQ(N(o, 1).Debut(), (PointF{0.2f, 0}));
}

TEST_F(SimplificationTest, SmoothingPutsStraightJunctionsOnOneTangent) {
    const int o = Poser(Anguleux({{0, 0}, {300, 0}, {600, 0}, {900, 0}, {1200, 0}}), false);
    mod_Path::LisserChemin(o, true);
    // Each inner handle stands a third of its 300 px segment away from the junction: around 300
    // they are at 200 and 400, around 600 at 500 and 700. The two outer handles, 0 and 1200, stay
    // on the ends of the open path.
    const float c2[] = {200, 500, 800, 1200}, c1[] = {0, 400, 700, 1000};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(N(o, k).Controle2().X, c2[k], 1e-3) << k;
        EXPECT_NEAR(N(o, k).Controle1().X, c1[k], 1e-3) << k;
        EXPECT_NEAR(N(o, k).Controle1().Y, 0, 1e-3) << k;
        EXPECT_EQ(N(o, k).Debut(), (PointF{300.0f * k, 0})) << "anchors never move";
    }
}

TEST_F(SimplificationTest, SmoothingWithoutLisserOrOnASquareChangesNothing) {
    const int droit = Poser(Anguleux({{0, 0}, {300, 0}, {600, 0}, {900, 0}, {1200, 0}}), false);
    const std::vector<NoeudChemin> avant = O(droit).Noeuds;
    mod_Path::LisserChemin(droit, false);
    EXPECT_EQ(O(droit).Noeuds, avant);

    // The fifth point repeats the first, so the four sides close and each junction is a right
    // angle, which smoothing must keep as a corner.
    const int carre = Poser(Anguleux({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), true);
    const std::vector<NoeudChemin> coins = O(carre).Noeuds;
    mod_Path::LisserChemin(carre, true);
    EXPECT_EQ(O(carre).Noeuds, coins);
}

TEST_F(SimplificationTest, SimplifyCurrentNeedsACurrentObject) {
    Poser(Polyligne({{0, 0}, {300, 0}, {600, 0}, {600, 900}, {-900, 900}}), false);
    // Index 0 means no current object; the path just placed is object 1. The second call, on the
    // same path, shows that the missing current object was what held the first one back.
    D::ObjetCourant = 0;
    const int etats = D::DernierEtat;
    mod_Path::SimplifierChemin();
    EXPECT_EQ(O(1).Noeuds.size(), 4u);
    EXPECT_EQ(redessins, 0);
    EXPECT_EQ(D::DernierEtat, etats);

    D::ObjetCourant = 1;
    mod_Path::SimplifierChemin();
    EXPECT_EQ(O(1).Noeuds.size(), 3u);
    EXPECT_EQ(redessins, 1);
    EXPECT_EQ(D::DernierEtat, etats + 1);
}

TEST_F(SimplificationTest, SimplifyAllTreatsTheCurrentAndSelectedPathsOnly) {
    const auto longue = Polyligne({{0, 0}, {300, 0}, {600, 0}, {600, 900}, {-900, 900}});
    // Four cases in one list: current but not selected, selected text, selected but too short to
    // merge, and neither selected nor current. One call treats the first and third and records a
    // single undo state for both.
    const int courant = Poser(longue, false, object_kinds::GenreEllipse);
    const int texte = Poser(longue, false, object_kinds::GenreTexte);
    const int court = Poser(Chaine(2), false, object_kinds::GenreEtoile);
    const int ignore = Poser(longue, false, object_kinds::GenreEllipse);
    O(texte).Selectionne = O(court).Selectionne = vb::True;
    D::ObjetCourant = courant; // not selected
    const int etats = D::DernierEtat;
    mod_Path::SimplifierTousChemins();
    EXPECT_LT(O(courant).Noeuds.size(), longue.size());
    EXPECT_EQ(O(courant).TypeObjet, object_kinds::GenreRectangle);
    EXPECT_EQ(O(texte).Noeuds.size(), longue.size());
    EXPECT_EQ(O(texte).TypeObjet, object_kinds::GenreTexte);
    EXPECT_EQ(O(court).Noeuds.size(), 3u) << "under four nodes nothing merges";
    EXPECT_EQ(O(court).TypeObjet, object_kinds::GenreRectangle) << "but the kind still becomes a free path";
    EXPECT_EQ(O(ignore).TypeObjet, object_kinds::GenreEllipse);
    EXPECT_EQ(D::DernierEtat, etats + 1);
}

TEST_F(SimplificationTest, SimplifyAllWithNothingToTreatStillRefreshesAndRecords) {
    // A path neither selected nor current, and a selected text.
    const int libre = Poser(Polyligne({{0, 0}, {300, 0}, {600, 0}, {600, 900}, {-900, 900}}), false);
    const int texte = Poser(Chaine(5), false, object_kinds::GenreTexte);
    O(texte).Selectionne = vb::True;
    D::ObjetCourant = 0;
    // The region is dropped beforehand so that finding one after the call proves a rebuild, even
    // for a path the command does not simplify.
    O(libre).Region.reset();
    const int etats = D::DernierEtat;
    mod_Path::SimplifierTousChemins();
    EXPECT_EQ(O(libre).Noeuds.size(), 4u);
    EXPECT_EQ(O(texte).Noeuds.size(), 6u);
    EXPECT_TRUE(O(libre).Region) << "the regions are rebuilt";
    // Unlike the single-object command, which does nothing without a current object, this one
    // redraws and records a state although no node changed.
    EXPECT_EQ(redessins, 1);
    EXPECT_EQ(D::DernierEtat, etats + 1);
}

} // namespace
