// The boolean engine's preparation of two shapes: working regions and point
// tests, densified outlines matched to nodes, and the crossing finder.
#include "path_fixture.h"

#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "vector/mod_Combine.h"

#include <cmath>

namespace {

namespace D = mod_Declaration;
using path_fixture::Droit;
using path_fixture::Polyligne;

class CombinePreparationTest : public PathFixture {
protected:
    void TearDown() override {
        D::RegionWindingA.reset();
        D::RegionWindingB.reset();
        D::SommetsA.clear();
        D::SommetsB.clear();
        D::PointsInseresA.clear();
        D::PointsInseresB.clear();
        PathFixture::TearDown();
    }
    // A closed square of side c at (x, y), drawn twice in the same direction
    // when deuxFois is set, under the given fill rule (0 alternate, 1 winding).
    static int Carre(float x, float y, float c, bool deuxFois, uint8_t regle) {
        const std::vector<PointF> tour = {{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}};
        std::vector<NoeudChemin> noeuds = Polyligne(tour);
        if (deuxFois) {
            const std::vector<NoeudChemin> second = Polyligne(tour);
            noeuds.insert(noeuds.end(), second.begin(), second.end());
        }
        const int index = Poser(noeuds, true);
        O(index).ModeRemplissage = regle;
        mod_CreerPathRegionBorder::CreerPath(int16_t(index));
        mod_CreerPathRegionBorder::CreerRegion();
        return index;
    }
};

// --- Working regions and point tests ---

TEST_F(CombinePreparationTest, WorkingRegionsHoldTheAreaCoveredTwiceAndTheNeighboursDecide) {
    const int simple = Carre(0, 0, 100, false, 1);
    const int doubleAlterne = Carre(200, 0, 100, true, 0);
    const int doubleWinding = Carre(400, 0, 100, true, 1);
    const int minuscule = Carre(50.2f, 300.2f, 0.6f, true, 1);

    // A under the alternate rule is always empty; B keeps the doubly covered
    // area whatever its own rule; a shape covered once has none.
    struct Regions {
        int a, b;
        bool aVide, bVide;
    } regions[] = {
        {doubleAlterne, doubleWinding, true, false},
        {doubleWinding, doubleAlterne, false, false},
        {simple, simple, true, true},
    };
    for (const Regions& r : regions) {
        mod_Combine::PreparerRegionsFormes(r.a, r.b);
        EXPECT_EQ(D::RegionWindingAVide != 0, r.aVide) << r.a << " " << r.b;
        EXPECT_EQ(D::RegionWindingBVide != 0, r.bVide) << r.a << " " << r.b;
    }

    mod_Combine::PreparerRegionsFormes(doubleAlterne, doubleWinding);
    struct Point {
        float x, y;
        int propre;
        bool attendu;
    } points[] = {
        {250, 50, doubleAlterne, false}, // A alternate: every point of A answers false
        {450, 50, doubleWinding, true},
        {500, 50, doubleWinding, true},     // on the bounds' right edge: tested
        {500.01f, 50, doubleWinding, false}, // beyond it: not tested
    };
    for (const Point& p : points)
        EXPECT_EQ(mod_Combine::PointDansForme(p.x, p.y, p.propre, doubleAlterne), p.attendu) << p.x << "," << p.y;

    // A point inside a region whose eight neighbours all lie outside it.
    mod_Combine::PreparerRegionsFormes(doubleAlterne, minuscule);
    ASSERT_EQ(D::RegionWindingBVide, vb::False);
    ASSERT_TRUE(D::RegionWindingB->IsVisible({50.5, 300.5}));
    EXPECT_FALSE(mod_Combine::PointDansForme(50.5f, 300.5f, minuscule, doubleAlterne));
}

// One figure that crosses itself keeps the centre it covers twice; an
// ellipse, curved but clear of itself, has none, whatever its fill rule.
TEST_F(CombinePreparationTest, OneFigureCrossingItselfKeepsItsWorkingRegion) {
    std::vector<PointF> tour;
    for (int k = 0; k <= 5; ++k) {
        const double a = 2 * M_PI * (k * 2 % 5) / 5 - M_PI / 2;
        tour.push_back({float(100 + 80 * std::cos(a)), float(100 + 80 * std::sin(a))});
    }
    tour.back() = tour.front();
    const int etoile = Poser(Polyligne(tour), true);
    O(etoile).ModeRemplissage = 1;
    mod_CreerPathRegionBorder::CreerPath(int16_t(etoile));
    const int ellipse = Poser({}, true);
    O(ellipse).ModeRemplissage = 1;
    O(ellipse).Chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    O(ellipse).Chemin->AddEllipse(300, 0, 200, 120);
    mod_CreerPathRegionBorder::CreerRegion();

    mod_Combine::PreparerRegionsFormes(etoile, ellipse);
    ASSERT_EQ(D::RegionWindingAVide, vb::False);
    EXPECT_TRUE(mod_Combine::PointDansForme(100, 100, etoile, etoile));
    EXPECT_FALSE(mod_Combine::PointDansForme(100, 30, etoile, etoile)); // a tip, covered once
    EXPECT_EQ(D::RegionWindingBVide, vb::True);
    mod_Combine::PreparerRegionsFormes(ellipse, etoile);
    EXPECT_EQ(D::RegionWindingAVide, vb::True);
    EXPECT_EQ(D::RegionWindingBVide, vb::False);
}

TEST_F(CombinePreparationTest, RingWalksOverPointsOutsideTheWorkingRegion) {
    const int a = Carre(0, 0, 100, false, 0); // empty working region
    mod_Combine::PreparerRegionsFormes(a, a);
    std::vector<PointF> points;
    for (int k = 0; k < 30; ++k) points.push_back({float(10 * k), 500});
    const mod_Combine::AnneauSousChemin anneau{0, 29, 0, 29};

    int32_t pas = 3;
    EXPECT_TRUE(mod_Combine::ChercherPointExterieur(points, pas, anneau, a, a));
    EXPECT_EQ(pas, 4);
    pas = 29;
    EXPECT_FALSE(mod_Combine::ChercherPointExterieur(points, pas, anneau, a, a));
    EXPECT_EQ(pas, 29);

    // The advance counts outside points of the flattened path only.
    struct Cas {
        int32_t pas, dernierPas;
        bool alterneInseres;
        int32_t pasAttendu;
        bool resultat, fini;
    } cas[] = {
        {0, 29, false, 1, false, false}, // eleventh counted point: backs off by 10
        {0, 11, true, 0, true, true},    // eleven, every other inserted: six count
        {0, 29, true, 12, false, false}, // the 22nd point is the eleventh counted
        {29, 29, false, 29, true, true}, // already at the last step
    };
    for (const Cas& c : cas) {
        D::PointsInseresA.assign(points.size(), vb::False);
        if (c.alterneInseres)
            for (size_t k = 1; k < points.size(); k += 2) D::PointsInseresA[k] = vb::True;
        int32_t p = c.pas;
        bool fini = false;
        const mod_Combine::AnneauSousChemin tour{0, c.dernierPas, 0, c.dernierPas};
        EXPECT_EQ(mod_Combine::AvancerSurContour(points, p, tour, a, a, fini), c.resultat) << c.pas;
        EXPECT_EQ(p, c.pasAttendu) << c.pas;
        EXPECT_EQ(fini, c.fini) << c.pas;
    }

    // The ring wraps past the last position back to the first.
    const mod_Combine::AnneauSousChemin decale{10, 19, 15, 9};
    EXPECT_EQ(decale.Position(0), 15);
    EXPECT_EQ(decale.Position(4), 19);
    EXPECT_EQ(decale.Position(5), 10);
}

// --- Outline preparation ---

TEST_F(CombinePreparationTest, LongSegmentsGetEvenlySpacedInsertedPoints) {
    struct Cas {
        PointF de, a;
        std::vector<PointF> inseres;
    } cas[] = {
        {{0, 0}, {5, 0}, {}},
        {{0, 0}, {7.9f, 0}, {}},
        {{0, 0}, {8, 0}, {{4, 0}}},
        {{0, 0}, {12, 0}, {{4, 0}, {8, 0}}},
        {{3, 0}, {3, 20}, {{3, 4}, {3, 8}, {3, 12}, {3, 16}}},
    };
    for (const Cas& c : cas) {
        std::vector<PointF> points = {c.de, c.a, {}};
        std::vector<int32_t> fins = {0, 1};
        int32_t nombre = 2;
        std::vector<vb::Bool16> drapeaux;
        mod_Combine::DensifierContour(points, nombre, fins, 1, drapeaux);
        const auto k = int32_t(c.inseres.size());
        ASSERT_EQ(nombre, 2 + k) << c.a.X << "," << c.a.Y;
        EXPECT_EQ(fins[1], 1 + k);
        EXPECT_EQ(points[0], c.de);
        EXPECT_EQ(points[size_t(k) + 1], c.a);
        for (int32_t t = 0; t < k; ++t) {
            EXPECT_NEAR(points[size_t(t) + 1].X, c.inseres[size_t(t)].X, 1e-4);
            EXPECT_NEAR(points[size_t(t) + 1].Y, c.inseres[size_t(t)].Y, 1e-4);
            EXPECT_EQ(drapeaux[size_t(t) + 1], vb::True);
        }
        EXPECT_EQ(drapeaux[0], vb::False);
        EXPECT_EQ(drapeaux[size_t(k) + 1], vb::False);
    }
}

TEST_F(CombinePreparationTest, ClosingPointsCountInTheNextSubPathAndTheEndsFollow) {
    // Sub-path 1: (0, 0) to (12, 0), open; sub-path 2: (100, 0) to (100, 20).
    std::vector<PointF> points = {{0, 0}, {12, 0}, {100, 0}, {100, 20}, {}};
    std::vector<int32_t> fins = {0, 1, 3};
    int32_t nombre = 4;
    std::vector<vb::Bool16> drapeaux;
    mod_Combine::DensifierContour(points, nombre, fins, 2, drapeaux);
    EXPECT_EQ(points[size_t(fins[1])], (PointF{12, 0}));
    EXPECT_EQ(points[size_t(fins[2])], (PointF{100, 20}));
    EXPECT_EQ(nombre, 12);
    // The closing points of sub-path 1 run from its first point towards its last.
    EXPECT_EQ(points[4], (PointF{4, 0}));
    EXPECT_EQ(points[5], (PointF{8, 0}));
    EXPECT_EQ(points[6], (PointF{100, 0}));
    EXPECT_EQ(drapeaux[4], vb::True);
}

TEST_F(CombinePreparationTest, SubPathEndsAndPointsMatchedToTheLowestNearNode) {
    qb::GdipPath chemin;
    chemin.AddRectangle({0, 0, 10, 10});
    chemin.AddRectangle({20, 0, 10, 10});
    std::vector<int32_t> fins;
    EXPECT_EQ(mod_Combine::LireFinsSousChemins(chemin, fins), 2);
    EXPECT_EQ(fins, (std::vector<int32_t>{0, 3, 7}));

    const int forme = Poser({Droit({0, 0}, {10, 0}), Droit({10, 0}, {20, 0}), Droit({10, 0}, {20, 0}),
                             Droit({20, 0}, {30, 0})},
                            false);
    const std::vector<PointF> points = {{0.19f, 0}, {0.2f, 0}, {10, 0.1f}, {15, 0}, {20, 0}, {0, 0}};
    std::vector<BornesSousChemin> bornes(2);
    std::vector<int32_t> noeudParPoint(points.size(), 7);
    mod_Combine::AssocierPointsAuxNoeuds(forme, {0, 5}, 1, bornes, noeudParPoint, points);
    EXPECT_EQ(noeudParPoint, (std::vector<int32_t>{0, -1, 1, -1, 3, 0}));
    // The closing point back on node 0 does not change the last node.
    EXPECT_EQ(bornes[1].PremierNoeud, 0);
    EXPECT_EQ(bornes[1].DernierNoeud, 3);
}

TEST_F(CombinePreparationTest, AnOutlineIsFlattenedDensifiedAndTiedToItsNodes) {
    const int carre = Carre(10, 10, 30, false, 1);
    const mod_Combine::ContourPrepare c = mod_Combine::PreparerContour(carre, true);
    ASSERT_EQ(c.NombreSousChemins, 1);
    ASSERT_GE(c.Nombre, 4 * 6);
    EXPECT_EQ(D::PointsInseresA.size(), c.Points.size());
    for (int32_t j = 1; j < c.Nombre; ++j)
        EXPECT_LE(std::hypot(c.Points[size_t(j)].X - c.Points[size_t(j - 1)].X,
                             c.Points[size_t(j)].Y - c.Points[size_t(j - 1)].Y),
                  5.01)
            << j;
    std::vector<int32_t> noeuds;
    for (int32_t n : c.NoeudParPoint)
        if (n >= 0 && (noeuds.empty() || noeuds.back() != n)) noeuds.push_back(n);
    EXPECT_EQ(noeuds, (std::vector<int32_t>{0, 1, 2, 3, 0}));
    ASSERT_EQ(D::SousCheminsA.size(), 2u);
    EXPECT_EQ(D::SousCheminsA[1].PremierNoeud, 0);
    EXPECT_EQ(D::SousCheminsA[1].DernierNoeud, 3);

    // A shape without nodes has no outline to walk.
    const int vide = Poser({}, true);
    const mod_Combine::ContourPrepare rien = mod_Combine::PreparerContour(vide, false);
    EXPECT_EQ(rien.Nombre, 0);
    EXPECT_EQ(D::SousCheminsB.size(), 1u);
}

// --- Crossing finder ---

TEST_F(CombinePreparationTest, CrossingOfTwoStretches) {
    struct Cas {
        std::array<float, 8> l;
        PointF attendu;
        double pente1, pente2;
    } cas[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, {5, 5}, 1, -1},
        {{0, 0, 10, 0, 0, 1, 10, 1.5f}, {5, 0}, 0, 0.05},          // slopes within 0.1: midpoint
        {{3, 0, 3.05f, 10, 7, 0, 7, 10}, {3.025f, 5}, 10000, 10000}, // two near-vertical
        {{3, 0, 3.1f, 10, 0, 0, 10, 10}, {3, 3}, 10000, 1},          // first near-vertical
        {{0, 0, 10, 10, 7, 0, 7, 10}, {7, 7}, 1, 10000},
    };
    for (const Cas& c : cas) {
        const auto r = mod_Combine::CalculerIntersectionDroites(c.l[0], c.l[1], c.l[2], c.l[3], c.l[4], c.l[5], c.l[6],
                                                                c.l[7]);
        EXPECT_NEAR(r.Point.X, c.attendu.X, 1e-4) << c.l[0] << " " << c.l[4];
        EXPECT_NEAR(r.Point.Y, c.attendu.Y, 1e-4) << c.l[0] << " " << c.l[4];
        EXPECT_NEAR(r.Pente1, c.pente1, 1e-6);
        EXPECT_NEAR(r.Pente2, c.pente2, 1e-6);
    }
}

TEST_F(CombinePreparationTest, RunsOfAMatchTheNearestRunOfBLowerIndexOnTiesPreviousWhenFar) {
    const int a = Poser({Droit({0, 0}, {10, 0})}, false);
    const int b = Poser({Droit({0, 0}, {10, 0})}, false);
    auto croisement = [](float x, float y) {
        SommetContour s;
        s.X = x;
        s.Y = y;
        s.Noeud = -1;
        s.PaireDirecte = vb::True;
        return s;
    };
    D::SommetsB = {croisement(5, 0), croisement(-5, 0), croisement(100, 0)};
    D::SommetsA = {croisement(0, 0), croisement(101, 0), croisement(0, 50000)};
    const std::vector<PlageContour> plagesA = {{0, 1, 0, -1}, {101, 1, 1, -1}, {0, 50001, 2, -1}};
    const std::vector<PlageContour> plagesB = {{5, 1, 0, -1}, {-5, 1, 1, -1}, {100, 1, 2, -1}};
    mod_Combine::ChercherIntersections(a, b, plagesA, plagesB, {}, {});
    EXPECT_EQ(D::SommetsA[0].Partenaire, 0); // tie between runs 0 and 1 of B
    EXPECT_EQ(D::SommetsA[1].Partenaire, 2);
    EXPECT_EQ(D::SommetsA[2].Partenaire, 2); // 10000 or more away: the match before
    EXPECT_EQ(D::SommetsB[2].Partenaire, 2); // the later run of A wins
    EXPECT_EQ(D::SommetsB[1].Partenaire, 0); // no run chose it: untouched
    EXPECT_EQ(D::SommetsB[1].X, -5);
}

TEST_F(CombinePreparationTest, CrossingVerticesTakeTheControlPointsOfTheirPiece) {
    // Three straight nodes of one closed sub-path.
    const int a = Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {30, 30}), Droit({30, 30}, {0, 0})}, true);
    const int b = Poser({Droit({0, 0}, {10, 0})}, false);
    const std::vector<BornesSousChemin> sousChemins = {{}, {0, 2}};
    const std::vector<NoeudChemin>& n = O(a).Noeuds;
    struct Cas {
        int32_t noeudCroisement, noeudLie;
        bool inverse;
        int noeudSegment;
        bool renverse;
    } cas[] = {
        {1, 2, false, 1, false}, // on a node point: the whole node before the node vertex
        {1, 0, false, 2, false}, // onto the sub-path's first node: its last node
        {1, 1, true, 1, true},   // against node order: the node vertex's own node, backwards
    };
    for (const Cas& c : cas) {
        SommetContour v;
        v.X = 10, v.Y = 1;
        v.Noeud = c.noeudCroisement;
        v.SensInverse = vb::ToBool16(c.inverse);
        v.SousChemin = 1;
        SommetContour w;
        w.Noeud = c.noeudLie;
        w.SousChemin = 1;
        D::SommetsA = {v, w};
        SommetContour vb_;
        vb_.X = 5, vb_.Y = 0;
        vb_.Noeud = -1;
        vb_.PaireDirecte = vb::True;
        D::SommetsB = {vb_};
        mod_Combine::ChercherIntersections(a, b, {{10, -1, 0, 1}}, {{15, 0, 0, -1}}, sousChemins, {});
        const NoeudChemin& s = n[size_t(c.noeudSegment)];
        EXPECT_EQ(D::SommetsA[0].PointControle, s.Points[c.renverse ? 2 : 1]) << c.noeudLie;
        EXPECT_EQ(c.inverse ? D::SommetsA[1].ControleSensInverse : D::SommetsA[1].ControleSensDirect,
                  s.Points[c.renverse ? 1 : 2])
            << c.noeudLie;
        EXPECT_EQ(D::SommetsA[0].SommetLie, 1);
        // Both vertices sit on the crossing of the two stretches.
        EXPECT_EQ(D::SommetsA[0].X, 10);
        EXPECT_EQ(D::SommetsA[0].Y, 0);
        EXPECT_EQ(D::SommetsB[0].X, 10);
    }
}

TEST_F(CombinePreparationTest, ACrossingInsideASegmentCutsIt) {
    const int a = Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {30, 30}), Droit({30, 30}, {0, 0})}, true);
    const int b = Poser({Droit({0, 0}, {10, 0})}, false);
    SommetContour v;
    v.X = 10, v.Y = 1;
    v.Noeud = -1;
    v.SousChemin = 1;
    v.SommetLie = 7;
    SommetContour w;
    w.Noeud = 1;
    w.SousChemin = 1;
    D::SommetsA = {v, w};
    SommetContour autre;
    autre.X = 5, autre.Y = 0;
    autre.Noeud = -1;
    autre.PaireDirecte = vb::True;
    D::SommetsB = {autre};
    mod_Combine::ChercherIntersections(a, b, {{10, -1, 0, 1}}, {{15, 0, 0, -1}}, {{}, {0, 2}}, {});
    // Node 0 from the crossing (10, 0) to (30, 0): controls at its thirds.
    EXPECT_NEAR(D::SommetsA[0].PointControle.X, 50.0 / 3, 0.05);
    EXPECT_NEAR(D::SommetsA[1].ControleSensDirect.X, 70.0 / 3, 0.05);
    EXPECT_EQ(D::SommetsA[0].SommetLie, 7); // keeps what the preparation gave it

    std::array<PointF, 4> courbe = {PointF{0, 0}, PointF{0, 30}, PointF{30, 30}, PointF{30, 0}};
    mod_Combine::CouperSegmentBezier(courbe, 30, 0);
    EXPECT_NEAR(courbe[0].X, 30, 0.1);
    EXPECT_NEAR(courbe[0].Y, 0, 0.1);
    EXPECT_EQ(courbe[3], (PointF{30, 0}));
}

} // namespace
