// The boolean engine's contour walker and result builder, on vertex tables
// written by hand: pieces, the end rule, Escape, the result object.
#include "path_fixture.h"

#include "core/state_worker.h"
#include "support/numbered_captions.h"
#include "vector/mod_Combine.h"
#include "vector/mod_Debug.h"

namespace {

namespace D = mod_Declaration;
using path_fixture::Droit;

// Runs the contour walker and the node collector on hand-filled vertex tables, so their rules can
// be checked without computing real crossings. Polygone puts a closed shape on the page and writes
// its table into D::SommetsA, while Jumele makes crossing vertices that belong to no node. A walk
// reads these tables, writes pieces to D::SegmentsResultat and turns them into nodes of a result
// object at the end of D::Objets. D::ResultatCommence decides whether a new object starts or the
// last one grows, and walked vertices stay marked, so tests that go over a table twice reset what
// they need.
class CombineWalkTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        SetNumberedCaptions();
        // While ResultatCommence is false the next figure opens a new object; a value left over
        // from another test would send its nodes to the wrong place.
        D::ResultatCommence = D::FermerFigureResultat = vb::False;
    }
    void TearDown() override {
        // The hooks must go: some hold lambdas that capture locals of the test body by reference,
        // and those no longer exist here.
        mod_Combine::CrochetEvenements() = nullptr;
        mod_Debug::CrochetPause() = nullptr;
        D::Echap.store(false);
        D::SommetsA.clear();
        D::SommetsB.clear();
        D::SousCheminsA.clear();
        D::SousCheminsB.clear();
        D::SegmentsResultat.clear();
        D::Captions.clear();
        PathFixture::TearDown();
    }
    static SommetContour NoeudSommet(int32_t noeud, PointF p) {
        SommetContour s;
        s.X = p.X, s.Y = p.Y;
        s.Noeud = noeud;
        s.SousChemin = 1;
        return s;
    }
    static SommetContour Jumele(PointF p, double pente, int32_t paire, int32_t partenaire) {
        SommetContour s = NoeudSommet(-1, p);
        s.Croisement = s.PaireDirecte = vb::True;
        s.Pente = pente;
        s.SommetPaire = paire;
        s.Partenaire = partenaire;
        return s;
    }
    // A closed polygon of n straight nodes around a circle (radius 200, or n
    // for large n, so that nodes lie far apart) and its vertex table.
    int Polygone(int n) {
        std::vector<NoeudChemin> noeuds;
        // With 40000 nodes the radius is 40000 and neighbours lie about 6.28 units apart; at
        // radius 200 it would be only about 0.03.
        const double rayon = std::max(200, n);
        auto p = [n, rayon](int k) {
            const double t = 2 * 3.14159265358979 * k / n;
            return PointF{float(500 + rayon * std::cos(t)), float(500 + rayon * std::sin(t))};
        };
        // The last node ends at p(n), which is p(0) again after a full turn. Only node 0 starts a
        // figure, so the polygon is a single sub-path.
        for (int k = 0; k < n; ++k) noeuds.push_back(Droit(p(k), p(k + 1), k == 0));
        const int forme = Poser(noeuds, true);
        D::SommetsA.clear();
        for (int k = 0; k < n; ++k) D::SommetsA.push_back(NoeudSommet(k, p(k)));
        // Sub-paths count from 1, like SousChemin in NoeudSommet, so entry 0 is a placeholder.
        D::SousCheminsA = {{}, {0, n - 1}};
        return forme;
    }
};

TEST_F(CombineWalkTest, AWalkOfTwoPiecesMakesAFigureAndOneOfAPieceNone) {
    struct Cas {
        int sommets;
        size_t noeudsAttendus;
    } cas[] = {{2, 2}, {1, 0}};
    for (const Cas& c : cas) {
        const size_t avant = D::Objets.size();
        const int forme = Polygone(c.sommets == 1 ? 3 : 2);
        D::SommetsA.resize(size_t(c.sommets));
        D::ResultatCommence = vb::False;
        mod_Combine::ParcourirContours(0, forme, forme, forme);
        if (c.noeudsAttendus == 0) {
            EXPECT_EQ(D::SegmentsResultat.size(), 3u); // upper bound 2: dropped
            // The one object added since avant is the polygon itself; a walk that succeeds makes
            // it two.
            EXPECT_EQ(D::Objets.size(), avant + 1);
            continue;
        }
        ASSERT_EQ(D::Objets.size(), avant + 2);
        const ObjetDessin& r = D::Objets.back();
        ASSERT_EQ(r.Noeuds.size(), c.noeudsAttendus);
        // Entry 1 runs from the start point back to it, closed by the node
        // before node 0; entry 2 is node 0.
        EXPECT_EQ(r.Noeuds[0].Points[0], O(forme).Noeuds[0].Points[0]);
        EXPECT_EQ(r.Noeuds[0].Points[1], O(forme).Noeuds[0].Points[0]);
        EXPECT_EQ(r.Noeuds[0].Points[2], O(forme).Noeuds[1].Points[2]);
        EXPECT_EQ(r.Noeuds[1].Points, O(forme).Noeuds[0].Points);
        EXPECT_EQ(r.Noeuds[0].DebutFigure, vb::True);
    }
}

TEST_F(CombineWalkTest, PairedCrossingsJoinByTheirTangentsOrStraight) {
    const int a = Poser({Droit({0, 0}, {10, 0})}, false);
    const int b = Poser({Droit({0, 0}, {10, 0})}, false);
    struct Cas {
        double m1, m2;
        PointF p2, c1, c2;
    } cas[] = {
        {1, -1, {10, 0}, {10.0f / 3, 10.0f / 3}, {20.0f / 3, 10.0f / 3}}, // tangents meet at (5, 5)
        {1, 1.005, {10, 0}, {0, 0}, {10, 0}},                              // within 0.01: straight
        {0, 0.01, {10, 0}, {0, 0}, {10, 0}}, // exactly 0.01: straight, not towards (0, 0)
        {0, 0.02, {10, 5}, {0, 0}, {10, 5}}, // tangents meet 250 units away: straight
    };
    // In the last row the tangents are y = 0 and y = 5 + 0.02 * (x - 10). They meet at x = -240,
    // far outside the piece, so the controls stay on its ends.
    for (const Cas& c : cas) {
        // The two vertices of A name each other as pair and carry the slopes under test. Where the
        // tangents are used, each control lies two thirds of the way from its end to their meeting
        // point: from (0, 0) towards (5, 5) that is 10/3, 10/3.
        D::SommetsA = {Jumele({0, 0}, c.m1, 1, 0), Jumele(c.p2, c.m2, 0, 0)};
        D::SommetsB = {Jumele(c.p2, 0, 1, 0), Jumele({0, 0}, 0, 0, 0)};
        D::ResultatCommence = vb::False;
        mod_Combine::ParcourirContours(0, a, a, b);
        ASSERT_EQ(D::Objets.size(), size_t(b) + 1 + size_t(&c - cas) + 1) << c.m2;
        const NoeudChemin& piece = D::Objets.back().Noeuds[0];
        EXPECT_NEAR(piece.Points[1].X, c.c1.X, 1e-4) << c.m2;
        EXPECT_NEAR(piece.Points[1].Y, c.c1.Y, 1e-4) << c.m2;
        EXPECT_NEAR(piece.Points[2].X, c.c2.X, 1e-4) << c.m2;
        EXPECT_NEAR(piece.Points[2].Y, c.c2.Y, 1e-4) << c.m2;
        EXPECT_EQ(piece.Points[3], c.p2);
    }
}

TEST_F(CombineWalkTest, EscapeEndsTheWalkWithThePiecesFinishedSoFar) {
    const int forme = Polygone(40);
    int appels = 0;
    // The hook runs once for each vertex walked, so counting its calls fixes the step at which
    // Escape arrives.
    mod_Combine::CrochetEvenements() = [&appels] {
        if (++appels == 6) D::Echap.store(true); // during the sixth step
    };
    mod_Combine::ParcourirContours(0, forme, forme, forme);
    // Six vertices walked: entries 1 to 7, the last one dropped.
    ASSERT_EQ(D::Objets.size(), size_t(forme) + 2);
    EXPECT_EQ(D::Objets.back().Noeuds.size(), 6u);
    EXPECT_EQ(D::SommetsA[6].Parcouru, vb::False);

    // The next walk starts afresh.
    mod_Combine::CrochetEvenements() = nullptr;
    // Vertex 6 is the first one left unwalked. ResultatCommence is not reset, so the 34 vertices
    // from 6 to 39 add their nodes to the object that already has 6.
    mod_Combine::ParcourirContours(6, forme, forme, forme);
    EXPECT_FALSE(D::Echap.load());
    EXPECT_EQ(D::Objets.back().Noeuds.size(), 6u + 34u);
}

TEST_F(CombineWalkTest, AWalkOnTablesThatGoRoundWithoutProgressEnds) {
    const int a = Poser({Droit({0, 0}, {10, 0})}, false);
    // Crossings that name vertices out of range or themselves.
    SommetContour s = Jumele({0, 0}, 0, 70000, 0);
    SommetContour t = NoeudSommet(-1, {1, 1});
    t.Croisement = vb::True;
    // Here s asks for pair 70000 in a table of two, t links to -3, and the vertex in B is its own
    // pair with a partner far past the end. Both walks must still stop, and neither may leave an
    // object.
    t.SommetLie = -3;
    D::SommetsA = {s, t};
    D::SommetsB = {Jumele({0, 0}, 0, 0, 123456)};
    mod_Combine::ParcourirContours(0, a, a, a);
    mod_Combine::ParcourirContours(1, a, a, a);
    EXPECT_EQ(D::Objets.size(), size_t(a) + 1);
}

TEST_F(CombineWalkTest, OutlinesOfFortyThousandNodesStayWithinTheirTables) {
    // 40000 is above 32767, so an index narrowed to a signed 16-bit integer would wrap on this
    // outline.
    const int n = 40000;
    const int forme = Polygone(n);
    const mod_Combine::ContourPrepare c = mod_Combine::PreparerContour(forme, true);
    std::vector<bool> vu(size_t(n), false);
    D::SommetsA.clear();
    // Points with a negative node number are skipped, and of several points of one node only the
    // first counts. The table thus gets one vertex for each node, in contour order.
    for (int32_t j = 0; j < c.Nombre; ++j) {
        const int32_t k = c.NoeudParPoint[size_t(j)];
        if (k < 0 || vu[size_t(k)]) continue;
        vu[size_t(k)] = true;
        D::SommetsA.push_back(NoeudSommet(k, c.Points[size_t(j)]));
        D::SommetsA.back().CopieNoeuds = vb::True;
    }
    ASSERT_EQ(D::SommetsA.size(), size_t(n));
    EXPECT_EQ(D::SousCheminsA[1].DernierNoeud, n - 1);
    mod_Combine::ParcourirContours(0, forme, forme, forme);
    ASSERT_EQ(D::Objets.size(), size_t(forme) + 2);
    EXPECT_EQ(D::Objets.back().Noeuds.size(), size_t(n));

    // The walk has marked these vertices. Clearing the marks and ResultatCommence lets the
    // collector take the same table again and put its copy in a new object.
    for (SommetContour& s : D::SommetsA) s.Parcouru = vb::False;
    D::ResultatCommence = vb::False;
    mod_Combine::CollecterNoeudsResultat(0, forme, D::SommetsA);
    ASSERT_EQ(D::Objets.size(), size_t(forme) + 3);
    EXPECT_EQ(D::Objets.back().Noeuds[size_t(n) - 1].Points, O(forme).Noeuds[size_t(n) - 1].Points);

    // Runs that address no vertex are skipped.
    mod_Combine::ChercherIntersections(forme, forme, {{0, 0, n + 5, -7}, {0, 0, 3, n * 2}}, {{0, 0, -2, 70000}},
                                       D::SousCheminsA, D::SousCheminsA);
}

TEST_F(CombineWalkTest, FiguresBecomeNodesOfOneResultObject) {
    D::Opacite = 255;
    Poser({Droit({0, 0}, {10, 0})}, false);
    auto figure = [](std::vector<std::array<PointF, 4>> pieces) {
        D::SegmentsResultat.assign(1, SegmentResultat{});
        for (const auto& p : pieces) D::SegmentsResultat.push_back({p});
        mod_Combine::AjouterFigureResultat(int32_t(pieces.size()));
    };
    const size_t avant = D::Objets.size();
    // Unwritten controls, left at (0, 0), become the piece's own ends; a
    // control on an axis is a real one.
    figure({{PointF{1, 1}, PointF{0, 0}, PointF{0, 5}, PointF{10, 10}},
            {PointF{10, 10}, PointF{7, 0}, PointF{0, 0}, PointF{20, 20}}});
    ASSERT_EQ(D::Objets.size(), avant + 1);
    const ObjetDessin& r = D::Objets.back();
    EXPECT_EQ(r.TypeObjet, 1);
    EXPECT_EQ(r.Opacite, 100);
    EXPECT_EQ(r.Nom, "#858");
    EXPECT_EQ(D::DernierObjetCree, int32_t(avant));
    ASSERT_EQ(r.Noeuds.size(), 2u);
    EXPECT_EQ(r.Noeuds[0].Points[1], (PointF{1, 1}));
    EXPECT_EQ(r.Noeuds[0].Points[2], (PointF{0, 5}));
    EXPECT_EQ(r.Noeuds[1].Points[1], (PointF{7, 0}));
    EXPECT_EQ(r.Noeuds[1].Points[2], (PointF{20, 20}));

    // A second figure appends its nodes, closed when asked by a gap of 1 or more.
    D::FermerFigureResultat = vb::True;
    // Both figures end at (10, 10). The first starts 0.5 and 0.9 away on the two axes and is left
    // alone, although the straight distance is about 1.03; the second is exactly 1 away on X, so
    // its start moves onto the end.
    struct Fermeture {
        PointF debut, attendu;
    } fermetures[] = {{{10.5f, 10.9f}, {10.5f, 10.9f}}, {{11, 10}, {10, 10}}};
    size_t base = 2;
    for (const Fermeture& f : fermetures) {
        figure({{f.debut, PointF{1, 1}, PointF{2, 2}, PointF{5, 5}}, {PointF{5, 5}, PointF{1, 1}, PointF{2, 2}, PointF{10, 10}}});
        ASSERT_EQ(D::Objets.size(), avant + 1);
        ASSERT_EQ(D::Objets.back().Noeuds.size(), base + 2);
        EXPECT_EQ(D::Objets.back().Noeuds[base].DebutFigure, vb::True);
        EXPECT_EQ(D::Objets.back().Noeuds[base + 1].DebutFigure, vb::False);
        EXPECT_EQ(D::Objets.back().Noeuds[base].Points[0], f.attendu);
        base += 2;
    }
}

TEST_F(CombineWalkTest, StretchesKeptWholeCopyEachNodeOnce) {
    const int forme = Polygone(5);
    for (SommetContour& s : D::SommetsA) s.CopieNoeuds = vb::True;
    D::SommetsA[2].Noeud = 1;             // a node named twice is copied once
    // Vertex 4 ends the stretch: nodes 0, 1 and 3 are copied, node 4 is not, and the walked mark
    // set below must be cleared by the call.
    D::SommetsA[4].FinCopieNoeuds = vb::True;
    D::SommetsA[4].Parcouru = vb::True;
    mod_Combine::CollecterNoeudsResultat(0, forme, D::SommetsA);
    ASSERT_EQ(D::Objets.size(), size_t(forme) + 2);
    ASSERT_EQ(D::Objets.back().Noeuds.size(), 3u);
    EXPECT_EQ(D::Objets.back().Noeuds[2].Points, O(forme).Noeuds[3].Points);
    EXPECT_EQ(D::SommetsA[4].Parcouru, vb::False);

    // Fewer than three distinct nodes add nothing; the scan does not wrap.
    D::ResultatCommence = vb::False;
    for (SommetContour& s : D::SommetsA) s.Parcouru = s.FinCopieNoeuds = vb::False;
    const size_t avant = D::Objets.size();
    // From vertex 3 on there are just nodes 3 and 4. Going round to vertex 0 would find a third,
    // and vertex 0 would then be marked.
    mod_Combine::CollecterNoeudsResultat(3, forme, D::SommetsA);
    EXPECT_EQ(D::Objets.size(), avant);
    EXPECT_EQ(D::SommetsA[0].Parcouru, vb::False);
}

TEST_F(CombineWalkTest, DebugViewsStayOffUnlessSwitchedOnDuringTheWalk) {
    const int forme = Polygone(4);
    std::vector<int32_t> pauses;
    mod_Debug::CrochetPause() = [&pauses](int32_t ms) { pauses.push_back(ms); };
    D::DebogageParcours = vb::True; // cleared by the walk when it starts
    mod_Combine::ParcourirContours(0, forme, forme, forme);
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(D::DebogageParcours, vb::False);

    for (SommetContour& s : D::SommetsA) s.Parcouru = vb::False;
    // A flag set before the call is lost at the start of the walk, so the hook sets it from
    // inside; the four vertices then give four pauses.
    mod_Combine::CrochetEvenements() = [] { D::DebogageParcours = vb::True; };
    mod_Combine::ParcourirContours(0, forme, forme, forme);
    EXPECT_EQ(pauses, std::vector<int32_t>(4, 2000));
}

} // namespace
