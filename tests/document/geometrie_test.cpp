/*
 * Checks the geometry under the drawing objects: building paths from Bezier nodes, fitting Bezier
 * segments to point lists, measuring an outline at a given height, and the matrices for rotation,
 * scaling, colour and shadows. The path and fitting code works on global lists and counts, so the
 * tests fill those, call the builder by object index or list, and read the result back from the
 * same globals. The measuring and matrix functions return their results directly or through their
 * arguments.
 */
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_ClipTexte.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Matrice.h"
#include "document/state_geometry.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <cmath>

namespace {

// Makes a straight side as a cubic by placing the control points at one and two thirds: from (0,
// 0) to (10, 0) they are at about 3.33 and 6.67.
NoeudChemin Segment(float x0, float y0, float x1, float y1, bool debutFigure) {
    NoeudChemin n;
    n.Points = {PointF{x0, y0}, PointF{x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3},
                PointF{x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3}, PointF{x1, y1}};
    n.DebutFigure = debutFigure ? vb::True : vb::False;
    return n;
}

// Two squares, figures starting at nodes 0 and 2 (two nodes each: two sides).
std::vector<NoeudChemin> DeuxFigures() {
    // Node 1 ends at (10, 10) and node 2 starts at (20, 0). That gap is what a path must either
    // break at or bridge with a line.
    return {Segment(0, 0, 10, 0, true), Segment(10, 0, 10, 10, false), Segment(20, 0, 30, 0, true),
            Segment(30, 0, 30, 10, false)};
}

class CheminsTest : public testing::Test {
protected:
    void SetUp() override {
        // The tests work on index 1; index 0 is left without nodes.
        mod_Declaration::Objets.assign(2, ObjetDessin{});
        mod_Declaration::DeformationEllipseEnCours = vb::False;
    }
    void TearDown() override { mod_Declaration::Objets.clear(); }
    ObjetDessin& Objet() { return mod_Declaration::Objets[1]; }

    std::vector<qb::GdipPath::Figure> Figures(const PathHandle& chemin) {
        // EXPECT does not stop the test, so the line below still has to guard against a null path.
        EXPECT_TRUE(chemin);
        return chemin ? chemin->Figures() : std::vector<qb::GdipPath::Figure>{};
    }
};

void ExpectNear(QPointF a, QPointF b, double tolerance = 1e-3) {
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

} // namespace

TEST_F(CheminsTest, FiguresStartAndCloseAsTheNodesSay) {
    struct Cas { const char* nom; std::vector<bool> debuts; bool ferme; size_t figures; bool fermees; };
    // Figures close only if the object is closed and the nodes carry a start flag. Without any
    // flag the path is one open figure, even on a closed object.
    const Cas cas[] = {
        {"two closed", {true, false, true, false}, true, 2, true},
        {"two open", {true, false, true, false}, false, 2, false},
        {"no start flag: one open figure", {false, false, false, false}, true, 1, false},
        {"start on node 0 only", {true, false, false, false}, true, 1, true},
    };
    // The last row has to stay last: the point count after the loop is taken from the path it
    // leaves behind.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Objet().Noeuds = DeuxFigures();
        for (size_t i = 0; i < 4; ++i) Objet().Noeuds[i].DebutFigure = c.debuts[i] ? vb::True : vb::False;
        Objet().Ferme = c.ferme ? vb::True : vb::False;
        mod_CreerPathRegionBorder::CreerPath(1);
        const auto figures = Figures(Objet().Chemin);
        ASSERT_EQ(figures.size(), c.figures);
        for (const auto& f : figures) EXPECT_EQ(f.closed, c.fermees);
    }
    // One figure of four cubics, joints stored once, and a line point for the
    // jump from (10, 10) to (20, 0): 1 + 4 x 3 + 1.
    EXPECT_EQ(Objet().Chemin->PointCount(), 14);
}

TEST_F(CheminsTest, TheFillModeAndHitsFollowTheObject) {
    // A closed square from four straight cubics.
    Objet().Noeuds = {Segment(0, 0, 100, 0, true), Segment(100, 0, 100, 100, false),
                      Segment(100, 100, 0, 100, false), Segment(0, 100, 0, 0, false)};
    Objet().Ferme = vb::True;
    // Must be set before CreerPath, which hands the mode over to the path it builds.
    Objet().ModeRemplissage = 1;
    mod_CreerPathRegionBorder::CreerPath(1);
    ASSERT_TRUE(Objet().Chemin);
    EXPECT_EQ(Objet().Chemin->fillMode(), qb::FillMode::Winding);
    EXPECT_TRUE(Objet().Chemin->IsVisible({50, 50}));
    EXPECT_FALSE(Objet().Chemin->IsVisible({150, 50}));
    // (0, 50) lies on the left side, whereas (50, 50) is inside the shape but 50 away from every
    // side, far beyond a stroke of width 2.
    EXPECT_TRUE(Objet().Chemin->IsOutlineVisible({0, 50}, 2));
    EXPECT_FALSE(Objet().Chemin->IsOutlineVisible({50, 50}, 2));
}

// A rebuilt outline is the one a first build gives, fill mode and stroke
// included, whether the object alone holds its path or shares it; a holder
// of the old path (an undo snapshot, a copied record) keeps the old outline.
TEST_F(CheminsTest, RebuildingGivesTheFirstBuildsOutlineAndSparesOtherHolders) {
    const std::vector<NoeudChemin> carre = {Segment(0, 0, 100, 0, true), Segment(100, 0, 100, 100, false),
                                            Segment(100, 100, 0, 100, false), Segment(0, 100, 0, 0, false)};
    // Builds the same object from nothing: a copy without a path goes to the end of Objets, is
    // built there, and is removed once its path has been copied out. The argument may itself be an
    // element of Objets, so it is not read again after push_back, which can move the elements.
    auto premiere = [](const ObjetDessin& modele) {
        mod_Declaration::Objets.push_back(modele);
        mod_Declaration::Objets.back().Chemin.reset();
        mod_CreerPathRegionBorder::CreerPath(int16_t(mod_Declaration::Objets.size() - 1));
        qb::GdipPath chemin = *mod_Declaration::Objets.back().Chemin;
        mod_Declaration::Objets.pop_back();
        return chemin;
    };
    for (const bool partage : {false, true}) {
        SCOPED_TRACE(partage ? "shared" : "held alone");
        Objet() = ObjetDessin{};
        Objet().Noeuds = DeuxFigures();
        mod_CreerPathRegionBorder::CreerPath(1);
        // A second handle on the same path makes it shared; in the other pass the object is its
        // only holder.
        const PathHandle tenu = partage ? Objet().Chemin : nullptr;
        // A copy of the path itself, not of the handle, so a change made in place to the shared
        // path would show against it.
        const qb::GdipPath avant = *Objet().Chemin;
        // Asking for the stroke before the rebuild matters: a stroke kept from the first shape
        // would show in the same question afterwards.
        ASSERT_TRUE(Objet().Chemin->IsOutlineVisible({10, 5}, 2)); // a side of the first square

        Objet().Noeuds = carre;
        Objet().Ferme = vb::True;
        Objet().ModeRemplissage = 1;
        mod_CreerPathRegionBorder::CreerPath(1);
        const qb::GdipPath attendu = premiere(Objet());
        EXPECT_TRUE(*Objet().Chemin == attendu);
        EXPECT_EQ(Objet().Chemin->fillMode(), qb::FillMode::Winding);
        EXPECT_FALSE(Objet().Chemin->IsOutlineVisible({10, 5}, 2)) << "the old stroke is gone";
        EXPECT_TRUE(Objet().Chemin->IsOutlineVisible({0, 50}, 2));
        if (partage) {
            // With another holder the rebuild has to give the object a new path, and the held one
            // must still equal the copy taken before.
            EXPECT_NE(Objet().Chemin, tenu);
            EXPECT_TRUE(*tenu == avant);
        }
    }
}

TEST_F(CheminsTest, EllipsesGetASecondPathUnlessADragHoldsIt) {
    // The ellipse creator's nodes: the 13 points of a full arc, three per node.
    qb::GdipPath arc;
    arc.AddArc(10, 20, 100, 50, 0, 360);
    ASSERT_EQ(arc.PointCount(), 13);
    Objet().Noeuds.resize(4);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) {
            // Neighbouring nodes share a joint: node 0 takes points 0 to 3, node 1 takes 3 to 6,
            // and node 3 ends with point 12.
            const QPointF p = arc.Points()[3 * i + k];
            Objet().Noeuds[i].Points[k] = {float(p.x()), float(p.y())};
        }
    Objet().Noeuds[0].DebutFigure = vb::True;
    Objet().Ferme = vb::True;
    Objet().TypeObjet = 3;
    mod_CreerPathRegionBorder::CreerPath(1);
    ASSERT_TRUE(Objet().Chemin2);
    EXPECT_EQ(Objet().Chemin2->PointCount(), 13);
    // The second path has exactly the points of the arc and stays open, while the main path of the
    // same object is closed.
    EXPECT_EQ(Objet().Chemin2->Points(), arc.Points());
    ASSERT_EQ(Figures(Objet().Chemin2).size(), 1u);
    EXPECT_FALSE(Figures(Objet().Chemin2)[0].closed);
    EXPECT_TRUE(Figures(Objet().Chemin)[0].closed);

    const PathHandle second = Objet().Chemin2;
    mod_Declaration::DeformationEllipseEnCours = vb::True;
    // Moving one point makes a rebuild visible: the main path follows it, while the second path
    // keeps both its handle and its old start.
    Objet().Noeuds[0].Points[0].X += 5;
    mod_CreerPathRegionBorder::CreerPath(1);
    EXPECT_EQ(Objet().Chemin2, second);
    EXPECT_NE(Objet().Chemin->Points()[0], second->Points()[0]);

    // Other kinds, every-page ellipses included, keep whatever second path they had.
    mod_Declaration::DeformationEllipseEnCours = vb::False;
    Objet().TypeObjet = 103;
    mod_CreerPathRegionBorder::CreerPath(1);
    EXPECT_EQ(Objet().Chemin2, second);
}

TEST_F(CheminsTest, OpenAndContinuousVariants) {
    Objet().Noeuds = {Segment(0, 0, 10, 0, false), Segment(20, 0, 30, 0, true), Segment(30, 0, 30, 10, false)};
    Objet().Ferme = vb::True;
    mod_CreerPathRegionBorder::CreerPathOuvert(1);
    auto figures = Figures(Objet().Chemin);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_FALSE(figures[0].closed || figures[1].closed);
    // The open variant leaves out the last node: two nodes of four points in two separate figures
    // make 8 points.
    EXPECT_EQ(Objet().Chemin->PointCount(), 8); // nodes 0 and 1 only

    mod_CreerPathRegionBorder::CreerPathContinu(1);
    // The continuous variant ignores the start flag on node 1 and bridges the gap, so one figure
    // remains.
    figures = Figures(Objet().Chemin);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_FALSE(figures[0].closed);

    // With a single node, leaving out the last one leaves nothing: the path exists but has no
    // points.
    Objet().Noeuds.resize(1);
    mod_CreerPathRegionBorder::CreerPathOuvert(1);
    EXPECT_EQ(Objet().Chemin->PointCount(), 0);

    // Out of range: nothing happens; all objects: each as alone.
    mod_CreerPathRegionBorder::CreerPath(5);
    mod_Declaration::Objets.push_back(ObjetDessin{});
    mod_Declaration::Objets[2].Noeuds = DeuxFigures();
    mod_Declaration::Objets[2].Ferme = vb::True;
    mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
    // Copied by value because the next call may rebuild the object's path.
    const qb::GdipPath ensemble = *mod_Declaration::Objets[2].Chemin;
    mod_CreerPathRegionBorder::CreerPath(2);
    EXPECT_EQ(*mod_Declaration::Objets[2].Chemin, ensemble);
    EXPECT_TRUE(Objet().Chemin);
    // The object without nodes gets no path, so callers cannot count on a handle for every index.
    EXPECT_FALSE(mod_Declaration::Objets[0].Chemin);
}

TEST(ApproximationBezier, SegmentsJoinAndEndWithARecordOfZeros) {
    using namespace mod_ApproximationBezier;
    // The fitted lists end with a record of zeros, which this recognises. Their size is therefore
    // one more than the number of segments.
    auto zeros = [](const SegmentBezier& s) {
        return s.StartX == 0 && s.StartY == 0 && s.EndX == 0 && s.EndY == 0 && s.Control1X == 0 &&
               s.Control2Y == 0;
    };
    // A straight line of five points and a spare last element: one segment.
    PointsContour = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {99, 99}};
    ApproximerContour(70, 0.5);
    ASSERT_EQ(SegmentsContour.size(), 2u);
    EXPECT_EQ(SegmentsContour[0].EndX, 4); // the spare element took no part
    EXPECT_TRUE(zeros(SegmentsContour.back()));

    // A quarter circle of many points: the segments join, from point 0 to point n - 1.
    PointsGuide.clear();
    // 41 points from 0 to 90 degrees. The last element is the spare one, so the fitted curve has
    // to end at point 39.
    for (int i = 0; i <= 40; ++i) {
        const double t = i * M_PI / 80;
        PointsGuide.push_back({float(100 * std::cos(t)), float(100 * std::sin(t))});
    }
    ApproximerGuide(70, 1.0);
    ASSERT_GE(SegmentsGuide.size(), 2u);
    // The number of real segments, without the closing record. The check above keeps it at 1 or
    // more, so c - 1 cannot wrap round below zero.
    const size_t c = SegmentsGuide.size() - 1;
    EXPECT_EQ(SegmentsGuide[0].StartX, PointsGuide[0].X);
    for (size_t i = 1; i < c; ++i) EXPECT_EQ(SegmentsGuide[i].StartX, SegmentsGuide[i - 1].EndX);
    EXPECT_EQ(SegmentsGuide[c - 1].EndY, PointsGuide[39].Y);
    EXPECT_TRUE(zeros(SegmentsGuide[c]));

    // Edge lists allocated large: only the counted points are fitted.
    PointsContour.assign(10001, PointF{});
    PointsBord2.assign(10001, PointF{});
    for (int i = 0; i < 5; ++i) {
        PointsContour[i] = {float(i), 0};
        PointsBord2[i] = {float(i), 5};
    }
    // This count replaces the spare-element rule for the two edge lists. Without it the thousands
    // of zero points after the fifth would be fitted as well.
    mod_Declaration::NombrePointsBords = 5;
    ApproximerBord1(70, 0.05);
    ApproximerBord2(70, 0.05);
    ASSERT_EQ(SegmentsContour.size(), 2u);
    EXPECT_EQ(SegmentsContour[0].EndX, 4);
    EXPECT_EQ(SegmentsBord2[0].EndY, 5);
    // A count beyond the list is cut to the list.
    mod_Declaration::NombrePointsBords = 50000;
    // Three points against a count of 50000: reading by the count alone would run far past the end
    // of the list.
    PointsBord2.resize(3);
    ApproximerBord2(70, 0.05);
    EXPECT_LE(SegmentsBord2.size(), 3u);
    mod_Declaration::NombrePointsBords = 0;

    // One point: one segment at that point; no list: no segment.
    PointsContour = {{7, 8}, {0, 0}};
    ApproximerContour(70, 0.5);
    ASSERT_EQ(SegmentsContour.size(), 2u);
    EXPECT_EQ(SegmentsContour[0].StartX, 7);
    EXPECT_EQ(SegmentsContour[0].EndY, 8);
    // With a single point the ends and the controls all fall on it.
    EXPECT_EQ(SegmentsContour[0].Control2X, 7);
    PointsContour.clear();
    ApproximerContour(70, 0.5);
    // Even an empty list leaves the closing record, so reading back() stays valid.
    ASSERT_EQ(SegmentsContour.size(), 1u);
    EXPECT_TRUE(zeros(SegmentsContour[0]));

    NoeudChemin noeud;
    // A segment stores start, end and then the two controls, while a node wants start, control,
    // control, end. A plain copy in order would put (7, 8) in second place.
    CopierSegmentDansNoeud(SegmentBezier{1, 2, 7, 8, 3, 4, 5, 6}, noeud);
    EXPECT_EQ(noeud.Points, (std::array<PointF, 4>{PointF{1, 2}, PointF{3, 4}, PointF{5, 6}, PointF{7, 8}}));
}

TEST(MesurerBordureTexte, LimitsOfTheOutlineAtAHeight) {
    // The outlines repeat their first point to close and then carry a blank (0, 0). The count
    // given with each case leaves the blank out.
    const std::vector<PointF> carre = {{10, 10}, {110, 10}, {110, 110}, {10, 110}, {10, 10}, {0, 0}};
    const std::vector<PointF> triangle = {{60, 10}, {110, 110}, {10, 110}, {60, 10}, {0, 0}};
    const std::vector<PointF> loin = {{200000, 0}, {200010, 100}, {200000, 100}, {0, 0}};
    // Found limits are widened by 2 on the left and 4 on the right: 10 and 110 give 12 and 114.
    // With none found the start values -500 and 500 are widened in the same way, to -498 and 504.
    // The triangle at height 60 gives 62, from the vertex at 60, where the true crossing would be
    // at 35.
    struct Cas { const char* nom; const std::vector<PointF>* points; int32_t n; float y; float g, d; bool aucune; };
    const Cas cas[] = {
        {"inside", &carre, 5, 50, 12, 114, false},
        {"on the top edge", &carre, 5, 10, 12, 114, false},
        {"below", &carre, 5, 200, -498, 504, true},
        {"end vertices, not crossings", &triangle, 4, 60, 62, 114, false},
        {"trailing blank is no vertex", &triangle, 4, 5, -498, 504, true},
        {"beyond the left sentinel", &loin, 3, 50, -498, 504, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        float g = 0, d = 0;
        // Neither true nor false, so the check below notices if the flag is not written.
        vb::Bool16 aucune = 7;
        mod_ClipTexte::MesurerBordureTexte(*c.points, c.n, c.y, g, d, aucune, -500, 500);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(aucune, c.aucune ? vb::True : vb::False);
    }
    float g = 1, d = 2;
    vb::Bool16 aucune = 3;
    // An empty outline returns without touching the outputs, so callers must give them usable
    // values beforehand.
    mod_ClipTexte::MesurerBordureTexte({}, 5, 50, g, d, aucune, 0, 0);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(aucune, 3);
}

TEST(Matrice, RotationsKeepTheirCentre) {
    const float angles[] = {0.0f, 0.5f, -1.2f, 3.0f};
    const QPointF points[] = {{0, 0}, {10, 0}, {0, -7}, {-12.5, 33}};
    for (float t : angles)
        for (QPointF p : points) {
            QTransform m;
            mod_Matrice::TournerMatricePoint(m, t, p.x(), p.y());
            ExpectNear(m.map(p), p, 1e-3);
            // Turning back by the same angle about the same point must cancel the first turn, so
            // an unrelated point such as (5, 9) returns to its place.
            mod_Matrice::TournerMatricePoint(m, -t, p.x(), p.y());
            ExpectNear(m.map(QPointF(5, 9)), {5, 9}, 1e-3);
        }
    QTransform quart;
    mod_Matrice::TournerMatricePoint(quart, 1.5707963f, 0, 0);
    // The y axis points down, so a positive quarter turn takes a point on the right to below the
    // centre.
    ExpectNear(quart.map(QPointF(10, 0)), {0, 10}); // clockwise on screen

    QTransform degres;
    mod_Matrice::TournerMatricePointDegres(degres, 90, 10, 0);
    ExpectNear(degres.map(QPointF(10, 0)), {10, 0});
    // (20, 0) is 10 to the right of the centre (10, 0), so after the turn it lies 10 below it.
    ExpectNear(degres.map(QPointF(20, 0)), {10, 10});

    QTransform cadre;
    mod_Matrice::TournerMatriceCadre(cadre, 1.0f, 10, 20, 100, 50);
    // The frame turns about its middle: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    ExpectNear(cadre.map(QPointF(60, 45)), {60, 45});
    // On a matrix that already moves, the rotation acts before the move.
    QTransform deplace = QTransform::fromTranslate(100, 0);
    mod_Matrice::TournerMatriceCadre(deplace, 1.5707963f, 0, 0, 0, 0);
    // The turn takes (10, 0) to (0, 10), and the move then adds 100. In the other order the result
    // would be (0, 110).
    ExpectNear(deplace.map(QPointF(10, 0)), {100, 10});
}

TEST(Matrice, ScalesKeepTheirAnchor) {
    struct Cas { int32_t ancre; QPointF fixe; };
    // Codes 0, 1, 3 and 4 are the corners from top left clockwise. Code 2 is not a corner and is
    // covered below with the unknown codes.
    const Cas cas[] = {{0, {10, 10}}, {1, {110, 10}}, {3, {110, 60}}, {4, {10, 60}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ancre);
        QTransform m;
        mod_Matrice::RedimensionnerMatriceAncre(m, c.ancre, 10, 10, 100, 50, 2, 3);
        ExpectNear(m.map(c.fixe), c.fixe);
    }
    QTransform m;
    mod_Matrice::RedimensionnerMatriceAncre(m, 3, 10, 10, 100, 50, 2, 2);
    // From the fixed corner (110, 60) the opposite one lies 100 left and 50 up. Doubled, that
    // gives 110 - 200 = -90 and 60 - 100 = -40.
    ExpectNear(m.map(QPointF(10, 10)), {-90, -40});
    for (int32_t code : {2, 9, -1}) {
        QTransform origine;
        mod_Matrice::RedimensionnerMatriceAncre(origine, code, 10, 10, 100, 50, 2, 2);
        // Codes without an anchor scale about the origin, so the frame moves as well as grows.
        EXPECT_EQ(origine, QTransform::fromScale(2, 2));
    }
    QTransform bord;
    mod_Matrice::RedimensionnerMatriceAncre(bord, 6, 10, 10, 100, 50, 2, 1); // right edge
    EXPECT_NEAR(bord.map(QPointF(110, 30)).x(), 110, 1e-4);
}

TEST(Matrice, ColourMatrixProduct) {
    mod_Matrice::MatriceCouleur a{}, identite{}, c{};
    // Multiplying by the identity on either side must return the matrix. Products with 0 and 1 are
    // exact, so the floats can be compared without a tolerance.
    for (int i = 0; i < 5; ++i) {
        identite[i][i] = 1;
        for (int j = 0; j < 5; ++j) a[i][j] = float(i * 5 + j) / 7;
    }
    mod_Matrice::MultiplierMatrices5x5(a, identite, c);
    EXPECT_EQ(c, a);
    // Reuses c with its old content, so a product that added to the output without clearing it
    // would fail here.
    mod_Matrice::MultiplierMatrices5x5(identite, a, c);
    EXPECT_EQ(c, a);
}

// The shadow transform the canvas, its editing backdrop and the page
// thumbnails share: a drop shadow grown about the frame's centre and moved
// onto its centre point; a cast shadow leaning from the bottom edge towards
// it; nothing for a flat frame.
TEST(Matrice, ShadowsOfEachKind) {
    ObjetDessin objet;
    objet.Gauche = 10;
    objet.Haut = 20;
    objet.Largeur = 100;
    objet.Hauteur = 50;
    objet.FlouOmbre = 10;
    objet.CentreOmbre = PointF{70, 55}; // 10 right of and 10 below the centre (60, 45)
    struct Cas {
        int32_t genre;
        QPointF depuis, vers;
    };
    // For kind 1 the factors are 110 / 100 and 60 / 50: the corner goes to 60 - 50 x 1.1 + 10 = 15
    // and 45 - 25 x 1.2 + 10 = 25. For kind 2 the bottom moves down by 2 without shifting
    // sideways, while the top shifts by 11 and the height falls from 50 to 72 - 24 = 48.
    const Cas cas[] = {
        {1, {60, 45}, {70, 55}},  // the centre lands on the centre point
        {1, {10, 20}, {15, 25}},  // the frame grows by 10 wide and 10 high about its centre
        {2, {60, 70}, {60, 72}},  // the bottom edge stays under the object
        {2, {60, 20}, {71, 24}},  // the top leans towards the centre point, flattened
        {3, {60, 20}, {60, 20}},  // other kinds: the outline as it is
    };
    for (const Cas& c : cas) {
        objet.ModeOmbre = c.genre;
        const auto m = mod_Matrice::MatriceOmbre(objet);
        ASSERT_TRUE(m.has_value());
        const QPointF p = m->map(c.depuis);
        EXPECT_NEAR(p.x(), c.vers.x(), 1e-9) << "kind " << c.genre;
        EXPECT_NEAR(p.y(), c.vers.y(), 1e-9) << "kind " << c.genre;
    }
    objet.ModeOmbre = 1;
    // Growing by the blur divides by the height of the frame, so a flat frame has no factor and
    // gives no matrix. Callers must test the result before using it.
    objet.Hauteur = 0;
    EXPECT_FALSE(mod_Matrice::MatriceOmbre(objet).has_value());
}
