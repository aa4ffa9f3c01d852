// The outline geometry of calligraphic strokes on fixed arrays: the nib
// profiles, the layout of the two fitted edges, each nib's end shaping
// (including short strokes whose ends share nodes), the flat nibs' outline
// and the finished stroke's clean-up.
#include "brushes/calligraphy_nibs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

namespace C = calligraphy_nibs;

// Nodes 0 to M with distinct points, node 0 collapsed onto its start as the
// layout leaves it.
std::vector<NoeudChemin> Noeuds(int32_t M) {
    // M is the highest index, so the list holds M + 1 nodes. Point p of node n is (10n + p, 100 +
    // 7n - p * p): node 2 point 3 is (23, 105). Before node 0 is collapsed no two points share an
    // x, so a point taken from the wrong place shows up.
    std::vector<NoeudChemin> noeuds(size_t(M) + 1);
    for (int32_t n = 0; n <= M; ++n)
        for (int p = 0; p < 4; ++p) noeuds[size_t(n)].Points[size_t(p)] = {float(10 * n + p), float(100 + 7 * n - p * p)};
    noeuds[0].Points.fill(noeuds[0].Points[0]);
    return noeuds;
}

using Changement = std::pair<int32_t, int>;

// Lists the points whose value differs, so a test can hold the untouched points to account as well
// as the moved ones. The loop runs over avant: apres must have at least as many nodes. A point
// rewritten with its old value is not reported.
std::set<Changement> Changes(const std::vector<NoeudChemin>& avant, const std::vector<NoeudChemin>& apres) {
    std::set<Changement> changes;
    for (size_t n = 0; n < avant.size(); ++n)
        for (size_t p = 0; p < 4; ++p)
            if (!(avant[n].Points[p] == apres[n].Points[p])) changes.insert({int32_t(n), int(p)});
    return changes;
}

// On the whole-number points of Noeuds these half-sums are exact in float, which lets some tests
// compare a midpoint with EXPECT_EQ.
PointF Milieu(PointF a, PointF b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
float Distance(PointF a, PointF b) { return float(std::hypot(double(a.X) - b.X, double(a.Y) - b.Y)); }

void AttendreEgaux(PointF attendu, PointF vu, const char* quoi) {
    EXPECT_NEAR(vu.X, attendu.X, 1e-4) << quoi;
    EXPECT_NEAR(vu.Y, attendu.Y, 1e-4) << quoi;
}

// Every point of every node equals p.
void AttendreUnPoint(const std::vector<NoeudChemin>& noeuds, PointF p) {
    for (size_t n = 0; n < noeuds.size(); ++n)
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(noeuds[n].Points[k], p) << "node " << n << " point " << k;
}

TEST(CalligraphyNibsTest, ProfilesAtFixedPositionsWithStrictThresholds) {
    const float positions[] = {0, 1, 2, 33, 50, 66, 80, 100};
    // One row per nib, one column per position. Nib 4 is half an ellipse: at 1 of 100 it gives 20
    // * sqrt(1 - 0.98 * 0.98) = 3.97995. Nib 6 falls in a straight line, 20 * 0.99 = 19.8 at 1,
    // yet gives 0 at position 0; nib 8 rises in a straight line to the full 20 at 100.
    const struct {
        int32_t nib;
        float h[8];
    } profils[] = {
        {2, {0.06738f, 0.08213f, 0.69972f, 15.61019f, 20.00000f, 16.19296f, 7.65299f, 0.06738f}},
        {3, {0.13476f, 0.16427f, 0.19943f, 11.22039f, 20.00000f, 11.98592f, 3.30598f, 0.13476f}},
        {4, {0.00000f, 3.97995f, 5.60000f, 18.80851f, 20.00000f, 18.94835f, 16.00000f, 0.00000f}},
        {5, {0.00000f, 6.24500f, 8.71780f, 17.99524f, 11.39566f, 5.32937f, 2.10798f, 0.36631f}},
        {6, {0.00000f, 19.80000f, 19.60000f, 13.40000f, 10.00000f, 6.80000f, 4.00000f, 0.00000f}},
        {7, {0.36631f, 0.40459f, 0.44630f, 5.02843f, 11.39566f, 17.69412f, 20.00000f, 0.00000f}},
        {8, {0.00000f, 0.20000f, 0.40000f, 6.60000f, 10.00000f, 13.20000f, 16.00000f, 20.00000f}},
    };
    for (const auto& profil : profils)
        for (size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(C::DemiLargeur(profil.nib, 20, positions[i], 100), profil.h[i], 1e-4)
                << "nib " << profil.nib << " at p = " << positions[i];
    EXPECT_EQ(C::DemiLargeur(4, 20, 0, 0), 0) << "a stroke of no length has no width";
}

TEST(CalligraphyNibsTest, LayoutRunsTheFirstEdgeForwardAndTheSecondBack) {
    // The eight numbers are x and y of the start, the end, then the two handles, as the expected
    // nodes show: segment(10) ends at (12, 13) and its handles are (14, 15) and (16, 17).
    auto segment = [](float base) {
        return SegmentBezier{base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7};
    };
    // Each list ends with a blank record beyond the count passed to the layout, so a count off by
    // one would change the number of nodes or bring in zeros.
    const std::vector<SegmentBezier> bord1{segment(0), segment(10), {}}, bord2{segment(100), segment(110), segment(120), {}};
    const std::vector<NoeudChemin> noeuds = C::DisposerNoeuds(bord1, 2, bord2, 3);
    ASSERT_EQ(noeuds.size(), 5u);
    const PointF S{0, 1};
    for (const PointF& p : noeuds[0].Points) EXPECT_EQ(p, S) << "node 0 is the point S";
    EXPECT_EQ(noeuds[1].Points, (std::array<PointF, 4>{{{10, 11}, {14, 15}, {16, 17}, {12, 13}}}));
    // Node N1 + 1 + j is segment N2 - j reversed.
    EXPECT_EQ(noeuds[2].Points, (std::array<PointF, 4>{{{122, 123}, {126, 127}, {124, 125}, {120, 121}}}));
    EXPECT_EQ(noeuds[4].Points, (std::array<PointF, 4>{{{102, 103}, {106, 107}, {104, 105}, {100, 101}}}));
}

TEST(CalligraphyNibsTest, SpindleEndsWithSharedNodes) {
    // N1 = 1 and M = N1 + 2: node 1 is reshaped by the start and by the end,
    // node 2 is both N1 + 1 and M - 1.
    const std::vector<NoeudChemin> avant = Noeuds(3);
    std::vector<NoeudChemin> n = avant;
    C::FaconnerExtremites(2, n, 1, 3, {}, 0);
    const PointF S = avant[0].Points[0];
    EXPECT_EQ(n[1].Points[0], S);
    // With S = (0, 100) and the old P2 = (12, 103), the new P1 is (6, 101.5). The new P2 then lies
    // halfway from the old P3 = (13, 98) to that P1, at (9.5, 99.75), so P1 has to be written
    // before P2 is computed.
    AttendreEgaux(Milieu(S, avant[1].Points[2]), n[1].Points[1], "node 1 P1 halfway to its P2");
    AttendreEgaux(Milieu(avant[1].Points[3], n[1].Points[1]), n[1].Points[2], "node 1 P2 from its new P1");
    EXPECT_EQ(n[2].Points[3], S);
    AttendreEgaux(Milieu(S, avant[2].Points[1]), n[2].Points[2], "node M-1 P2");
    AttendreEgaux(Milieu(avant[2].Points[0], n[2].Points[2]), n[2].Points[1], "node N1+1 P1 from the new P2");
    for (const PointF& p : n[3].Points) EXPECT_EQ(p, S);

    // N1 = 0: node 0 stays S and the outline is the second edge closed at S.
    n = Noeuds(2);
    C::FaconnerExtremites(3, n, 0, 2, {}, 0);
    for (const PointF& p : n[0].Points) EXPECT_EQ(p, S);
    EXPECT_EQ(n[1].Points[0], S);
    EXPECT_EQ(n[1].Points[3], S);
}

TEST(CalligraphyNibsTest, EllipseChangesExactlyItsEndPoints) {
    // Long enough for the start and the end to reshape separate nodes: the start works on 1, 6 and
    // 7, the end on 3 and 4.
    const int32_t N1 = 3, M = 7;
    const std::vector<float> angles{0.1f, 0.4f, 0.7f, 1.0f, 1.3f};
    const std::vector<NoeudChemin> avant = Noeuds(M);
    std::vector<NoeudChemin> n = avant;
    C::FaconnerExtremites(4, n, N1, M, angles, 4);
    std::set<Changement> attendus{{N1, 2}, {N1 + 1, 1}, {1, 0}, {1, 1}, {M - 1, 2}, {M - 1, 3}};
    // Node M collapses onto S, but Changes reports a point only if its value moved, so one already
    // equal to S must not be expected.
    for (int p = 0; p < 4; ++p)
        if (!(avant[M].Points[size_t(p)] == avant[0].Points[0])) attendus.insert({M, p});
    EXPECT_EQ(Changes(avant, n), attendus);

    // A handle is a quarter of the distance between two nodes facing each other: from (30, 121) to
    // (50, 135) is 24.41, so qFin is about 6.10; from (20, 114) to (60, 142) is 48.83, so qDebut
    // is about 12.21.
    const float qFin = float(double(Distance(avant[N1].Points[0], avant[N1 + 2].Points[0])) * 0.25);
    const float qDebut = float(double(Distance(avant[2].Points[0], avant[M - 1].Points[0])) * 0.25);
    // The end takes the angle at the index passed in, 4, and the start takes index 1, not 0. The
    // two edges get opposite handles along one direction, which keeps each tip smooth.
    const PointF uFin{std::sin(1.3f), std::cos(1.3f)}, uDebut{std::sin(0.4f), std::cos(0.4f)};
    const PointF S = avant[0].Points[0];
    auto ecart = [](PointF a, PointF b) { return PointF{a.X - b.X, a.Y - b.Y}; };
    AttendreEgaux({qFin * uFin.X, qFin * uFin.Y}, ecart(n[N1].Points[2], n[N1].Points[3]), "end, first edge");
    AttendreEgaux({-qFin * uFin.X, -qFin * uFin.Y}, ecart(n[N1 + 1].Points[1], n[N1 + 1].Points[0]), "end, second edge");
    AttendreEgaux({qDebut * uDebut.X, qDebut * uDebut.Y}, ecart(n[1].Points[1], S), "start follows theta(1)");
    AttendreEgaux({-qDebut * uDebut.X, -qDebut * uDebut.Y}, ecart(n[M - 1].Points[2], S), "start, second edge");

    // Coinciding starts of the last segments: no handle, a pointed end.
    n = avant;
    n[N1 + 2].Points[0] = n[N1].Points[0];
    C::FaconnerExtremites(4, n, N1, M, angles, 4);
    EXPECT_EQ(n[N1].Points[2], n[N1].Points[3]);
    EXPECT_EQ(n[N1 + 1].Points[1], n[N1 + 1].Points[0]);
}

TEST(CalligraphyNibsTest, TeardropShortStrokes) {
    // M = 3: q is 0 and every node is straight.
    std::vector<NoeudChemin> n = Noeuds(3);
    C::FaconnerExtremites(5, n, 1, 3, {0.2f, 0.5f}, 1);
    for (size_t k = 0; k < n.size(); ++k) {
        EXPECT_EQ(n[k].Points[1], n[k].Points[0]) << "node " << k;
        EXPECT_EQ(n[k].Points[2], n[k].Points[3]) << "node " << k;
    }
    // M = 2: a single point.
    n = Noeuds(2);
    const PointF S = n[0].Points[0];
    C::FaconnerExtremites(5, n, 0, 2, {0.2f, 0.5f}, 1);
    AttendreUnPoint(n, S);
    // A first move straight to the right: u = (0, 1), the tip's handle below S.
    n = Noeuds(7);
    C::FaconnerExtremites(5, n, 3, 7, {0.0f, 0.0f, 1.0f}, 2);
    // sin 0 is exactly 0, so the handle keeps the x of S; the angle 1.0 at index 2 would push it
    // sideways if the start read that one. Y grows downwards, so a larger Y is lower.
    EXPECT_EQ(n[1].Points[1].X, S.X);
    EXPECT_GT(n[1].Points[1].Y, S.Y);
    EXPECT_LT(n[6].Points[2].Y, S.Y);
}

TEST(CalligraphyNibsTest, WedgeCutsTheStartThroughItsMidpoint) {
    const std::vector<NoeudChemin> avant = Noeuds(7);
    std::vector<NoeudChemin> n = avant;
    C::FaconnerExtremites(6, n, 3, 7, {}, 0);
    // Q is halfway between (20, 114) and (60, 142), so (40, 128). It replaces S as the start of
    // the outline, while the two edge points it comes from stay put.
    const PointF Q = n[0].Points[0];
    EXPECT_EQ(Q, Milieu(avant[2].Points[0], avant[6].Points[0]));
    EXPECT_EQ(n[2].Points[0], avant[2].Points[0]);
    EXPECT_EQ(n[6].Points[0], avant[6].Points[0]);

    // M = 4: node 2's curve closed by the cut through Q.
    n = Noeuds(4);
    C::FaconnerExtremites(6, n, 2, 4, {}, 0);
    const PointF q4 = n[0].Points[0];
    EXPECT_EQ(n[1].Points, (std::array<PointF, 4>{q4, q4, n[2].Points[0], n[2].Points[0]}));
    EXPECT_EQ(n[3].Points[1], n[3].Points[0]);
    EXPECT_EQ(n[3].Points[2], q4);
    EXPECT_EQ(n[3].Points[3], q4);
    for (const PointF& p : n[4].Points) EXPECT_EQ(p, q4);

    // With so few nodes there is no edge left to cut and all of them collapse. The check compares
    // them with node 0, so it asks for one common point without saying which.
    for (const auto& [N1, M] : {std::pair{0, 2}, std::pair{1, 3}}) {
        n = Noeuds(M);
        C::FaconnerExtremites(6, n, N1, M, {}, 0);
        AttendreUnPoint(n, n[0].Points[0]);
    }
}

TEST(CalligraphyNibsTest, ReversedTeardropWithOneSegmentOnTheFirstEdge) {
    const std::vector<NoeudChemin> avant = Noeuds(2);
    std::vector<NoeudChemin> n = avant;
    C::FaconnerExtremites(7, n, 0, 2, {0.3f, 0.6f}, 1);
    const PointF S = avant[0].Points[0], P2 = avant[1].Points[2];
    for (const PointF& p : n[0].Points) EXPECT_EQ(p, S);
    EXPECT_EQ(n[1].Points[0], S);
    EXPECT_EQ(n[1].Points[1], S) << "q is 0";
    AttendreEgaux({S.X + (P2.X - S.X) / 4, S.Y + (P2.Y - S.Y) / 4}, n[1].Points[2], "a quarter of the way from S");
    EXPECT_EQ(n[1].Points[3], S);
    for (const PointF& p : n[2].Points) EXPECT_EQ(p, S);
}

TEST(CalligraphyNibsTest, ReversedWedgeCutsTheEnd) {
    const std::vector<NoeudChemin> avant = Noeuds(7);
    std::vector<NoeudChemin> n = avant;
    C::FaconnerExtremites(8, n, 3, 7, {}, 0);
    // The cut sits halfway between the starts of nodes 3 and 5, (30, 121) and (50, 135), so at
    // (40, 128). The first edge must end there and the second begin there, or the outline would
    // have a gap.
    const PointF Cut = n[4].Points[0];
    EXPECT_EQ(Cut, Milieu(avant[3].Points[0], avant[5].Points[0]));
    EXPECT_EQ(n[3].Points[3], n[4].Points[0]);
    EXPECT_EQ(n[3].Points[1], n[3].Points[0]);
    EXPECT_EQ(n[4].Points[2], n[5].Points[0]);
    EXPECT_EQ(n[2].Points[2], n[2].Points[3]);

    // N1 = 0: node 0 becomes the segment from S to C.
    n = Noeuds(3);
    // Both are read before the call, since the shaping rewrites the nodes: (0, 100) and (20, 114)
    // put the cut at (10, 107).
    const PointF S = n[0].Points[0], debut2 = n[2].Points[0];
    C::FaconnerExtremites(8, n, 0, 3, {}, 0);
    const PointF c0 = Milieu(S, debut2);
    EXPECT_EQ(n[0].Points, (std::array<PointF, 4>{S, S, c0, c0}));

    n = Noeuds(2);
    C::FaconnerExtremites(8, n, 0, 2, {}, 0);
    AttendreUnPoint(n, S);
}

TEST(CalligraphyNibsTest, FlatNibOutlineJoinsEdgesByCapAndChord) {
    auto seg = [](float x) { return C::SegmentPlume{PointF{x, 0}, PointF{x + 1, 1}, PointF{x + 2, 2}, PointF{x + 3, 3}}; };
    const std::vector<C::SegmentPlume> bord1{{}, seg(10), seg(20), {}}, bord2{seg(100), seg(110), {}};
    std::vector<bool> poses;
    const std::vector<NoeudChemin> n = C::ContourPlume(bord1, 3, bord2, 2, poses);
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(poses, std::vector<bool>(6, true));
    EXPECT_EQ(n[1].Points, bord1[1]);
    EXPECT_EQ(n[2].Points, bord1[2]);
    EXPECT_EQ(n[3].Points, (std::array<PointF, 4>{PointF{23, 3}, PointF{23, 3}, PointF{113, 3}, PointF{113, 3}}));
    EXPECT_EQ(n[4].Points, (std::array<PointF, 4>{PointF{113, 3}, PointF{112, 2}, PointF{111, 1}, PointF{110, 0}}));
    // The chord closing the start is split at its middle, (56.5, 1.5): node 5 leads there from the
    // end of record 0 of edge 2, and node 0 leads on to edge 1. The figure therefore begins in the
    // middle of the chord.
    const PointF m{(10 + 103) / 2.0f, 1.5f};
    EXPECT_EQ(n[5].Points, (std::array<PointF, 4>{PointF{103, 3}, PointF{103, 3}, m, m}));
    EXPECT_EQ(n[0].Points, (std::array<PointF, 4>{m, PointF{10, 0}, PointF{10, 0}, PointF{10, 0}}));
    EXPECT_TRUE(vb::IsTrue(n[0].DebutFigure));

    // A record the list does not hold leaves its node unset.
    C::ContourPlume(bord1, 5, bord2, 2, poses);
    // The count 5 asks for records 1 to 4 of edge 1, but the list stops at 3, so node 4 has
    // nothing to copy. Record 3 is blank but present.
    EXPECT_FALSE(poses[4]);
}

TEST(CalligraphyNibsTest, CleanUpRemovesThreeUnsetMiddleNodesAndShrinks) {
    // Node 3 starts at x = 0, a real point like any other.
    auto chaine = [](size_t taille) {
        std::vector<NoeudChemin> n(taille);
        for (size_t k = 0; k < taille; ++k) n[k].Points.fill(PointF{k == 3 ? 0.0f : float(k), 1});
        return n;
    };
    const struct {
        size_t taille;
        std::vector<bool> poses;
        std::vector<float> attendus; // the x of the nodes that stay
    } cas[] = {
        {5, {true, false, false, false, true}, {0, 1, 2, 0, 4}},         // upper bound 4: never cleaned
        {7, std::vector<bool>(7, true), {0, 1, 2, 0, 4, 5, 6}},         // all set
        {7, {true, true, true, false, true, true, true}, {0, 1, 5, 6}}, // one unset: three go
    };
    for (const auto& c : cas) {
        std::vector<NoeudChemin> n = chaine(c.taille);
        // In the last case nodes 2, 3 and 4 go although node 3 alone is unset, leaving x = 0, 1,
        // 5, 6. In the first case three unset nodes stay, since a list of five is too short to be
        // cleaned.
        C::RetirerNoeudsMilieu(n, c.poses);
        std::vector<float> xs;
        for (const NoeudChemin& noeud : n) xs.push_back(noeud.Points[0].X);
        EXPECT_EQ(xs, c.attendus) << "size " << c.taille;
    }
}

} // namespace
