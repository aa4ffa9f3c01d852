// Hit and handle regions of the objects, text-frame tabs, table cell regions
// and border paths.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_transformation.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <thread>

namespace {

using mod_CreerPathRegionBorder::CreerRegion;

// Places the two inner control points at one third and two thirds of the chord, so the curve is
// exactly the straight line: from (0, 0) to (100, 0) they fall at x = 33.3 and 66.7.
NoeudChemin Segment(float x0, float y0, float x1, float y1, bool debutFigure = false) {
    NoeudChemin n;
    n.Points = {PointF{x0, y0}, PointF{x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3},
                PointF{x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3}, PointF{x1, y1}};
    n.DebutFigure = debutFigure ? vb::True : vb::False;
    return n;
}

// A closed square of four nodes, 100 x 100 at (x, y).
ObjetDessin Carre(float x, float y, uint8_t genre = 1) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    // Each node ends where the next begins and the fourth ends on the first corner, so the outline
    // closes. Node 0 alone opens a figure. Node 1 starts at (x + 100, y), which is where the tests
    // look for its first handle.
    o.Noeuds = {Segment(x, y, x + 100, y, true), Segment(x + 100, y, x + 100, y + 100),
                Segment(x + 100, y + 100, x, y + 100), Segment(x, y + 100, x, y)};
    return o;
}

// A null handle gives an empty rectangle, so a region that was not built fails the size checks
// instead of crashing the test.
QRectF Bornes(const RegionHandle& r) { return r ? r->GetBounds() : QRectF(); }

void ExpectRect(const QRectF& r, double x, double y, double w, double h, double tol = 1e-3) {
    EXPECT_NEAR(r.x(), x, tol);
    EXPECT_NEAR(r.y(), y, tol);
    EXPECT_NEAR(r.width(), w, tol);
    EXPECT_NEAR(r.height(), h, tol);
}

// The region code works on the global lists and settings of mod_Declaration, so the fixture sets
// them before each test and frees the regions afterwards.
class RegionsTest : public testing::Test {
protected:
    void SetUp() override {
        // Element 0 is a blank record, so the first object added gets index 1.
        mod_Declaration::Objets.assign(1, ObjetDessin{});
        // Without the reserve, a later push_back could reallocate the vector and leave the
        // references returned by Ajouter dangling. It leaves room for 15 objects after element 0.
        mod_Declaration::Objets.reserve(16); // records stay where the tests hold them
        mod_Declaration::Zoom = 1;
        mod_Declaration::ModeOutil = 0;
        mod_Declaration::ObjetCourant = 0;
        mod_Declaration::SelRunDebut = 0;
    }
    void TearDown() override {
        mod_Declaration::Objets.clear();
        // These two handles live outside Objets, so clearing the list does not release them. Left
        // set, they would break the later check that no mask handle exists outside picture mode.
        mod_Declaration::RegionMasqueRemplissage1.reset();
        mod_Declaration::RegionMasqueRemplissage2.reset();
    }
    // Stores the object and builds its outline at once, because CreerRegion gives no hit region to
    // an object without one. A test that wants that case pushes into Objets directly.
    static ObjetDessin& Ajouter(ObjetDessin o) {
        mod_Declaration::Objets.push_back(std::move(o));
        const auto i = static_cast<int16_t>(mod_Declaration::Objets.size() - 1);
        mod_CreerPathRegionBorder::CreerPath(i);
        return mod_Declaration::Objets.back();
    }
};

// Handle side in document pixels, and the tab unit of text frames, by zoom:
// the text frame's top tab is U wide and U/2 high, its bottom tab hangs U/2
// under the frame, the marker is 2U/5 wide.
struct CasZoom {
    float zoom;
    double taille;  // handle side
    double unite;   // tab unit
};

class TaillesZoomTest : public RegionsTest, public testing::WithParamInterface<CasZoom> {};

TEST_P(TaillesZoomTest, HandlesAndTextTabsFollowTheZoom) {
    const CasZoom c = GetParam();
    // Set before the region pass, which takes its sizes from the zoom in force when it runs.
    mod_Declaration::Zoom = c.zoom;
    ObjetDessin texte = Carre(0, 0, 6);
    texte.PointsCadre[0] = PointF{0, 0};
    texte.PointsCadre[1] = PointF{200, 100};
    ObjetDessin& o = Ajouter(texte);
    CreerRegion();
    const double t = c.taille, u = c.unite;
    ExpectRect(Bornes(o.Noeuds[1].RegionsPoignees[0]), 100 - t / 2, -t / 2, t, t);
    // This square sits on the outline's corner (100, 100), not on the frame's corner (200, 100).
    // The tabs below follow the frame.
    ExpectRect(Bornes(o.RegionCadreTexte), 100 - t / 2, 100 - t / 2, t, t);
    ExpectRect(Bornes(o.RegionPoignee1), u / 2, -u / 2, u, u / 2);   // top tab
    ExpectRect(Bornes(o.RegionPoignee2), u / 2, 100, u, u / 2);      // bottom tab
    ExpectRect(Bornes(o.RegionPoignee3), -u / 5, -u / 3, 2 * u / 5, u / 3); // indent marker
    // The first two points are the centres of their tabs: the top tab runs from u/2 to 3u/2, so
    // its centre is at u. The third lies on the marker's axis at -u/4, a little above the marker's
    // middle at -u/6.
    EXPECT_NEAR(o.PointPoignee1.X, u, 1e-3);
    EXPECT_NEAR(o.PointPoignee1.Y, -u / 4, 1e-3);
    EXPECT_NEAR(o.PointPoignee2.Y, 100 + u / 4, 1e-3);
    EXPECT_NEAR(o.PointPoignee3.X, 0, 1e-3);
    EXPECT_NEAR(o.PointPoignee3.Y, -u / 4, 1e-3);
}

// The expected values fit side = 28 / (2 * zoom + 1) and unit = 100 / (2 * zoom + 1). Zoom 1 gives
// 28 / 3 = 9.3333 and 100 / 3 = 33.3333. The side alone is then multiplied: at 12.5 it is 2 * 28 /
// 26 = 2.15385, at 41 it is 3 * 28 / 83 = 1.012048. The rows at 12 and 40 sit on the thresholds
// and keep the lower factor.
INSTANTIATE_TEST_SUITE_P(Zooms, TaillesZoomTest,
                         testing::Values(CasZoom{1, 9.3333, 33.3333},     // 9.33 screen pixels
                                         CasZoom{0.5, 14, 50},            // 7 screen pixels
                                         CasZoom{2, 5.6, 20},             // tabs 40 screen pixels
                                         CasZoom{12, 1.12, 4},            // not doubled: strict test
                                         CasZoom{12.5, 2.15385, 3.84615}, // doubled
                                         CasZoom{40, 0.691358, 1.234568}, // doubled, not tripled
                                         CasZoom{41, 1.012048, 1.204819}  // tripled
                                         ));

TEST_F(RegionsTest, IndentMovesTheMarkerAndNotTheTabs) {
    ObjetDessin texte = Carre(0, 0, 6);
    texte.PointsCadre[1] = PointF{200, 100};
    texte.Runs.assign(1, RunTexte{});
    texte.Runs[0].Retrait = 40;
    ObjetDessin& o = Ajouter(texte);
    CreerRegion();
    // The marker is centred on the indent: with a unit of 33.3333 its half width is 6.6667, so it
    // runs from 33.3333 to 46.6667.
    ExpectRect(Bornes(o.RegionPoignee3), 40 - 6.6667, -11.1111, 13.3333, 11.1111);
    EXPECT_NEAR(o.PointPoignee3.X, 40, 1e-3);
    ExpectRect(Bornes(o.RegionPoignee1), 16.6667, -16.6667, 33.3333, 16.6667);
}

TEST_F(RegionsTest, TurnedTextFrameTurnsItsTabsButNotItsCornerSquare) {
    const QTransform quart = QTransform().rotate(90); // (x, y) -> (-y, x)
    ObjetDessin texte = Carre(0, 0, 6);
    texte.Matrice = std::make_shared<QTransform>(quart);
    texte.PointsCadre[0] = PointF{0, 0};
    texte.PointsCadre[1] = PointF{-100, 200}; // (200, 100) turned
    ObjetDessin& o = Ajouter(texte);
    CreerRegion();
    // Top tab (16.7, -16.7, 33.3 x 16.7) turned: x from 0 to 16.7, y from 16.7 to 50.
    ExpectRect(Bornes(o.RegionPoignee1), 0, 16.6667, 16.6667, 33.3333);
    // The unturned centre (33.3333, -8.3333) becomes (8.3333, 33.3333) under (x, y) -> (-y, x).
    EXPECT_NEAR(o.PointPoignee1.X, 8.3333, 1e-3);
    EXPECT_NEAR(o.PointPoignee1.Y, 33.3333, 1e-3);
    // Turned with the matrix, this square would be centred on (-100, 100); it stays on the
    // outline's own corner.
    ExpectRect(Bornes(o.RegionCadreTexte), 100 - 4.6667, 100 - 4.6667, 9.3333, 9.3333);
}

TEST_F(RegionsTest, CreerRegionsCadreRebuildsTabsOfEveryTextFrameOnly) {
    ObjetDessin texte = Carre(0, 0, 6);
    texte.PointsCadre[1] = PointF{200, 100};
    Ajouter(texte);
    Ajouter(texte);
    // The zoom changes after both frames were added, so a tab width of 20 shows that this pass
    // reads the current zoom.
    mod_Declaration::Zoom = 2;
    mod_CreerPathRegionBorder::CreerRegionsCadre();
    for (size_t i : {1u, 2u}) {
        const ObjetDessin& o = mod_Declaration::Objets[i];
        EXPECT_NEAR(Bornes(o.RegionPoignee1).width(), 20, 1e-3);
        // The corner square and the hit region come from CreerRegion, which is not called here, so
        // they must still be null.
        EXPECT_FALSE(o.RegionCadreTexte);
        EXPECT_FALSE(o.Region);
    }
}

TEST_F(RegionsTest, NodeHandlesByKind) {
    ObjetDessin etoile = Carre(0, 0, 4);
    ObjetDessin ouvert = Carre(0, 0, 1);
    ouvert.Ferme = vb::False;
    ouvert.Noeuds[2].DebutFigure = vb::True; // two figures: nodes 0-1 and 2-3
    ObjetDessin arrondi = Carre(0, 0, 2);
    // A recognisable region placed beforehand shows whether the pass leaves node 1 of this kind
    // alone or rebuilds it.
    const auto ancienne = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 1, 1));
    arrondi.Noeuds[1].RegionsPoignees[0] = ancienne;
    const ObjetDessin& e = Ajouter(etoile);
    const ObjetDessin& f = Ajouter(Carre(0, 0, 1));
    const ObjetDessin& o = Ajouter(ouvert);
    const ObjetDessin& a = Ajouter(arrondi);
    CreerRegion();
    for (const NoeudChemin& n : e.Noeuds) {
        EXPECT_TRUE(n.RegionsPoignees[0]);
        EXPECT_FALSE(n.RegionsPoignees[1] || n.RegionsPoignees[2] || n.RegionsPoignees[3]);
    }
    for (const NoeudChemin& n : f.Noeuds) {
        EXPECT_TRUE(n.RegionsPoignees[0] && n.RegionsPoignees[1] && n.RegionsPoignees[2]);
        EXPECT_FALSE(n.RegionsPoignees[3]);
    }
    // The fourth handle marks the last node of an open figure. Node 1 is last because node 2
    // starts a new figure, and node 3 because the list ends there. The closed square above gets
    // none.
    const std::vector<bool> finAttendue{false, true, false, true};
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(bool(o.Noeuds[j].RegionsPoignees[3]), finAttendue[j]) << j;
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(a.Noeuds[0].RegionsPoignees[static_cast<size_t>(k)]);
    // For kind 2 node 0 carries all four handles, the fourth centred on that node's end point
    // (100, 0).
    ExpectRect(Bornes(a.Noeuds[0].RegionsPoignees[3]), 100 - 4.6667, -4.6667, 9.3333, 9.3333);
    // Comparing the handles, not the bounds, proves that the region was neither released nor
    // replaced.
    EXPECT_EQ(a.Noeuds[1].RegionsPoignees[0], ancienne);
    EXPECT_FALSE(a.Noeuds[2].RegionsPoignees[0]);
}

TEST_F(RegionsTest, HitRegionGradientHandlesAndCurrentObject) {
    ObjetDessin sansChemin = Carre(0, 0);
    sansChemin.CadreRemplissage[1] = PointF{50, 60};
    mod_Declaration::Objets.push_back(sansChemin); // no outline built
    const ObjetDessin& c = Ajouter(Carre(10, 10));
    mod_Declaration::ObjetCourant = 2;
    CreerRegion();
    const ObjetDessin& s = mod_Declaration::Objets[1];
    EXPECT_FALSE(s.Region);
    // The gradient handles do not depend on the outline: they are built even though this object
    // has no hit region.
    ExpectRect(Bornes(s.RegionsCadreRemplissage[1]), 50 - 4.6667, 60 - 4.6667, 9.3333, 9.3333);
    for (const auto& r : s.RegionsCadreTransparence) EXPECT_TRUE(r);
    ExpectRect(Bornes(c.Region), 10, 10, 100, 100);
    EXPECT_TRUE(c.Region->IsVisible(QPointF(50, 50)));
    // The pass must leave the current object as it found it; its index also ends up in
    // ObjetCourantSauve.
    EXPECT_EQ(mod_Declaration::ObjetCourant, 2);
    EXPECT_EQ(mod_Declaration::ObjetCourantSauve, 2);
    EXPECT_FALSE(mod_Declaration::RegionMasqueRemplissage1); // outside picture mode
}

TEST_F(RegionsTest, FillMaskHandlesOnlyInPictureModeAndOnlyWithObjects) {
    mod_Declaration::ModeOutil = 18;
    mod_Declaration::PointMasqueRemplissage2 = PointF{30, 40};
    // Only the blank element 0 is in the list, so this pass builds no mask handle, even in the
    // right mode.
    CreerRegion();
    EXPECT_FALSE(mod_Declaration::RegionMasqueRemplissage2);
    Ajouter(Carre(0, 0));
    CreerRegion();
    ExpectRect(Bornes(mod_Declaration::RegionMasqueRemplissage2), 30 - 4.6667, 40 - 4.6667, 9.3333, 9.3333);
}

// A table of nc x nl unit cells 10 pixels square.
ObjetDessin Table(int nc, int nl) {
    ObjetDessin t;
    t.TypeObjet = 11;
    t.NbColonnes = nc;
    t.NbLignes = nl;
    t.Cellules.resize(static_cast<size_t>(nc * nl));
    for (int r = 0; r < nl; ++r)
        for (int c = 0; c < nc; ++c) {
            const float x = 10.0f * c, y = 10.0f * r;
            // Corners run from top left to top right, bottom right and bottom left. Cells are
            // stored row by row: with three columns, row 1 column 2 is cell 5.
            t.Cellules[static_cast<size_t>(r * nc + c)].Polygone = {PointF{x, y}, PointF{x + 10, y},
                                                                   PointF{x + 10, y + 10}, PointF{x, y + 10}};
        }
    t.CheminsColonnes.resize(t.Cellules.size());
    t.CheminsLignes.resize(t.Cellules.size());
    return t;
}

TEST_F(RegionsTest, MergedTableCellsAnswerAsOneBlock) {
    ObjetDessin t = Table(3, 3);
    // The counts are of extra cells, not totals: 2 more columns and 1 more row make a block of 3 x
    // 2 cells, hence 30 x 20 pixels.
    t.Cellules[0].ColonnesFusionnees = 2;
    t.Cellules[0].LignesFusionnees = 1;
    for (int k : {1, 2, 3, 4, 5}) t.Cellules[static_cast<size_t>(k)].Fusionnee = vb::True;
    const ObjetDessin& o = Ajouter(t);
    mod_Declaration::ObjetCourant = 0;
    CreerRegion();
    ExpectRect(Bornes(o.Cellules[0].RegionCellule), 0, 0, 30, 20);
    // A covered cell holds an empty region, not a null handle, so callers can query it without
    // finding the block twice.
    for (int k : {1, 2, 3, 4, 5}) EXPECT_TRUE(o.Cellules[static_cast<size_t>(k)].RegionCellule->IsEmpty()) << k;
    for (int k : {6, 7, 8}) ExpectRect(Bornes(o.Cellules[static_cast<size_t>(k)].RegionCellule), 10.0 * (k - 6), 20, 10, 10);
    EXPECT_EQ(mod_Declaration::ObjetCourant, 0);
}

TEST_F(RegionsTest, BorderPathsOfSegmentsAndCellEdges) {
    const ObjetDessin& t = Ajouter(Table(3, 2));
    ObjetDessin copie = Table(3, 2);
    copie.TypeObjet = 111;
    const ObjetDessin& p = Ajouter(copie);
    const ObjetDessin& carre = Ajouter(Carre(0, 0));
    CreerRegion();
    // Holding the handle keeps the first path alive, so its address cannot be reused and the
    // inequality after CreerBordure really means a new path.
    const auto premier = carre.Noeuds[0].CheminSegment;
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->PointCount(), 4);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            const size_t k = static_cast<size_t>(3 * r + c);
            const auto& gauche = t.CheminsColonnes[k]->Points();
            const auto& haut = t.CheminsLignes[k]->Points();
            ASSERT_EQ(gauche.size(), 2u);
            // Each cell has its left edge in CheminsColonnes and its top edge in CheminsLignes.
            // For cell 4 the left edge runs from (10, 10) to (10, 20), and the top edge ends at
            // (20, 10).
            EXPECT_EQ(gauche[0], QPointF(10.0 * c, 10.0 * r));
            EXPECT_EQ(gauche[1], QPointF(10.0 * c, 10.0 * r + 10));
            EXPECT_EQ(haut[1], QPointF(10.0 * c + 10, 10.0 * r));
        }
    // Kind 111 gets no edge paths from this pass, although its cells are the same as those of kind
    // 11.
    EXPECT_FALSE(p.CheminsColonnes[0]);
    mod_CreerPathRegionBorder::CreerBordure();
    EXPECT_NE(carre.Noeuds[0].CheminSegment, premier); // replaced, the old one released
    EXPECT_EQ(premier.use_count(), 1);
}

// The worker job that applies a colour reaches the region pass: it must work
// from that thread without any dialog or widget.
TEST_F(RegionsTest, PassRunsOnAWorkerThreadWithoutDialogs) {
    Ajouter(Carre(0, 0));
    // A dialog script may not be installed; the count is then 0 and the comparison at the end is
    // skipped.
    const int demandes = qb::DialogScript::current() ? int(qb::DialogScript::current()->asked().size()) : 0;
    std::thread worker([] { CreerRegion(); });
    // The join must come before the checks: it ends the worker's writes to Objets before this
    // thread reads them.
    worker.join();
    EXPECT_TRUE(mod_Declaration::Objets[1].Region);
    if (qb::DialogScript::current()) {
        EXPECT_EQ(int(qb::DialogScript::current()->asked().size()), demandes);
    }
}

} // namespace
