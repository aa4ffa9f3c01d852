/*
 * Checks the objects that mod_Creation builds from a mouse gesture: nodes, gradient handles,
 * colours, name, and the slot and current object they end up with. Each test sets the drawing
 * options in the globals of mod_Declaration and, for stars, the edit texts of frm_Controles, then
 * calls a creation function and reads the last element of Objets. The options must be set before
 * the call, since the object takes its values from them at that moment. Expected coordinates are
 * worked out by hand for a drag with simple numbers, at zoom 1 except in the one test that varies
 * it.
 */
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/state_captions.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

namespace d = mod_Declaration;

using Quatre = std::array<std::array<double, 2>, 4>;

// A page with no object, zoom 1, no offsets, opaque black on white.
class CreationTest : public testing::Test {
protected:
    void SetUp() override {
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::DernierObjetCree = 0;
        d::Zoom = 1;
        d::DecalageX = d::DecalageY = 0;
        d::Opacite = 255;
        d::CouleurRemplissage = 0x000000FF; // red (RGB value, red in byte 0)
        d::CouleurFond = 0x00FFFFFF;
        d::CouleurBordure = 0;
        d::EpaisseurBordure = 2;
        d::AvecBordure = vb::True;
        d::RectangleArrondi = vb::False;
        d::ModeUnion = d::ModeIntersection = d::ModeExclusion = vb::False;
        d::Preferences.TipRectangleMasque = vb::True;
        d::Preferences.TipEtoileMasque = vb::True;
        // Captions are looked up by number and become the object's name; the list has to reach
        // past 852, the highest one set here.
        d::Captions.assign(860, QString());
        d::Captions[847] = "Rectangle";
        d::Captions[848] = "Ellipse";
        d::Captions[849] = "Etoile";
        d::Captions[850] = "Texte";
        d::Captions[852] = "Rectangle arrondi";
        // The star options are texts, as a user would type them. These give five branches with no
        // twist and no curvature.
        frm_Controles::spinEtoile1 = "5";
        frm_Controles::spinEtoile2 = "0";
        frm_Controles::spinEtoile3 = "0";
    }
    void TearDown() override {
        d::Objets.clear();
        d::Captions.clear();
        d::ObjetCourant = 0;
    }
    // The object just made, as creation fills the last slot or adds one. Use the reference before
    // the next creation, which may grow the array, and take it again afterwards.
    ObjetDessin& Dernier() { return d::Objets.back(); }

    // The star of a drag from press to release, on the canvas.
    void Etoile(int32_t px, int32_t py, float rx, float ry) {
        // The star needs the drag twice: the press and release in canvas pixels through these
        // globals, and the dragged rectangle in document pixels as arguments.
        d::SourisDepartX = px;
        d::SourisDepartY = py;
        d::SourisX = rx;
        d::SourisY = ry;
        const float zoom = d::Zoom;
        // Taking the smaller coordinate and the absolute length lets the drag run in any
        // direction. At zoom 2 with offsets 20 and 40, a drag from (100,100) to (130,140) gives
        // corner (40,30) and size 15 by 20.
        mod_Creation::CreerEtoile((std::min<float>(px, rx) - d::DecalageX) / zoom,
                                  (std::min<float>(py, ry) - d::DecalageY) / zoom, std::abs(rx - px) / zoom,
                                  std::abs(ry - py) / zoom);
    }
};

void ExpectPoint(const PointF& p, double x, double y, double tol, const std::string& what) {
    EXPECT_NEAR(p.X, x, tol) << what;
    EXPECT_NEAR(p.Y, y, tol) << what;
}

// Compares the four points of each node: start, two controls, end. The size check comes first
// because the loop indexes both lists; on failure it leaves this helper, not the calling test.
void ExpectNoeuds(const ObjetDessin& o, const std::vector<Quatre>& attendus, double tol) {
    ASSERT_EQ(o.Noeuds.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            ExpectPoint(o.Noeuds[i].Points[k], attendus[i][k][0], attendus[i][k][1], tol,
                        "node " + std::to_string(i) + " point " + std::to_string(k));
}

// The fill and the transparency share one layout: middle of the right side, centre, middle of the
// top. A rectangle at (10,20) of 100 by 50 gives (110,45), (60,45) and (60,20).
void ExpectGradient(const ObjetDessin& o, PointF rayonH, PointF centre, PointF rayonV) {
    for (const auto& cadre : {o.CadreRemplissage, o.CadreTransparence}) {
        EXPECT_EQ(cadre[0], rayonH);
        EXPECT_EQ(cadre[1], centre);
        EXPECT_EQ(cadre[2], rayonV);
    }
    EXPECT_EQ(o.CentreRemplissage, centre);
    EXPECT_EQ(o.CentreTransparence, centre);
}

TEST_F(CreationTest, RectangleFromGesture) {
    // 128 is 0x80, the alpha byte expected in the colours below.
    d::Opacite = 128;
    mod_Creation::CreerRectangle(10, 20, 100, 50);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& o = Dernier();
    EXPECT_EQ(o.TypeObjet, 1);
    EXPECT_EQ(o.Nom, "Rectangle");
    EXPECT_EQ(o.Utilise, vb::True);
    EXPECT_EQ(o.Ferme, vb::True);
    EXPECT_EQ(o.Visible, vb::True);
    EXPECT_EQ(o.Rang, 1);
    // The four sides form one closed figure, so the first node alone starts one.
    EXPECT_EQ(o.Noeuds[0].DebutFigure, vb::True);
    EXPECT_EQ(o.Noeuds[1].DebutFigure, vb::False);
    // The sides run clockwise on the screen from the top left corner, with the controls on the
    // ends. The coordinates are whole numbers, hence the zero tolerance.
    ExpectNoeuds(o,
                 {{{{10, 20}, {10, 20}, {110, 20}, {110, 20}}},
                  {{{110, 20}, {110, 20}, {110, 70}, {110, 70}}},
                  {{{110, 70}, {110, 70}, {10, 70}, {10, 70}}},
                  {{{10, 70}, {10, 70}, {10, 20}, {10, 20}}}},
                 0);
    ExpectGradient(o, {110, 45}, {60, 45}, {60, 20});
    // Fills and border all carry the current opacity.
    EXPECT_EQ(static_cast<uint32_t>(o.CouleursRemplissage[0]), 0x80FF0000u);
    // Element 6 holds the background colour, white, with the same opacity as the fill.
    EXPECT_EQ(static_cast<uint32_t>(o.CouleursRemplissage[6]), 0x80FFFFFFu);
    EXPECT_EQ(static_cast<uint32_t>(o.CouleurBordure), 0x80000000u);
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(o.Brosse->color().rgba(), 0x80FF0000u);
    EXPECT_TRUE(o.Chemin);
    EXPECT_EQ(d::ObjetCourant, 1);
    EXPECT_EQ(d::DernierObjetCree, 1);
}

TEST_F(CreationTest, ZeroSizedGestures) {
    // One zero side is enough to refuse these two shapes: here the width of the ellipse, then the
    // height of the text frame.
    mod_Creation::CreerEllipse(5, 5, 0, 40);
    mod_Creation::CreerTexte(5, 5, 30, 0);
    EXPECT_EQ(d::Objets.size(), 1u) << "an ellipse or a text frame needs both sides";
    d::AvecBordure = vb::False;
    mod_Creation::CreerRectangle(5, 5, 0, 0);
    ASSERT_EQ(d::Objets.size(), 2u) << "a rectangle collapses onto a point but is added";
    EXPECT_EQ(Dernier().AvecBordure, vb::False);
    // Switching the border off leaves its width in the object.
    EXPECT_EQ(Dernier().EpaisseurBordure, 2);
}

TEST_F(CreationTest, SlotIsTheLastElementWhenFree) {
    mod_Creation::CreerRectangle(0, 0, 10, 10);
    mod_Creation::CreerRectangle(0, 0, 10, 10);
    // Slot 2 is the last one, so the ellipse takes it over and the array stays at three elements.
    d::Objets[2].Utilise = vb::False;
    mod_Creation::CreerEllipse(0, 0, 10, 10);
    EXPECT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(d::Objets[2].TypeObjet, 3);
    // Now the free slot lies below a used one, so the next shape goes into a new slot 3.
    d::Objets[1].Utilise = vb::False;
    mod_Creation::CreerEllipse(0, 0, 10, 10);
    EXPECT_EQ(d::Objets.size(), 4u) << "a free element below the last is never taken";
}

// The drag gives centre (60,45) and radii 50 and 25. With y growing downwards, going from the
// right end to the bottom is clockwise on the screen.
TEST_F(CreationTest, EllipseRunsClockwiseFromTheRightEnd) {
    mod_Creation::CreerEllipse(10, 20, 100, 50);
    const ObjetDessin& o = Dernier();
    EXPECT_EQ(o.TypeObjet, 3);
    EXPECT_EQ(o.Nom, "Ellipse");
    ASSERT_EQ(o.Noeuds.size(), 4u);
    ExpectPoint(o.Noeuds[0].Debut(), 110, 45, 1e-4, "start");
    ExpectPoint(o.Noeuds[0].Fin(), 60, 70, 1e-4, "bottom");
    ExpectPoint(o.Noeuds[1].Fin(), 10, 45, 1e-4, "left");
    ExpectPoint(o.Noeuds[2].Fin(), 60, 20, 1e-4, "top");
    ExpectPoint(o.Noeuds[3].Fin(), 110, 45, 1e-4, "closed");
    EXPECT_TRUE(o.Chemin2);
}

TEST_F(CreationTest, RoundedRectangleWorkedExample) {
    d::RectangleArrondi = vb::True;
    mod_Creation::CreerRectangle(10, 20, 120, 60);
    const ObjetDessin& o = Dernier();
    EXPECT_EQ(o.TypeObjet, 2);
    EXPECT_EQ(o.Nom, "Rectangle arrondi");
    // The shorter side is 60, so the radius is 10. Corner controls lie two thirds of the way to
    // the corner: a = 120 + 6.6667, b = 30 - 6.6667. Side controls cut the straight part in
    // thirds: the right side from 30 to 70 gives c = 43.3333 and e = 56.6667, the bottom from 120
    // to 20 gives g = 86.6667 and h = 53.3333.
    const double a = 126.6667, b = 23.3333, c = 43.3333, e = 56.6667, f = 76.6667, g = 86.6667, h = 53.3333,
                 k = 13.3333;
    // Corners and sides alternate: even nodes are the corners, starting at the top right, and odd
    // nodes the sides that follow them.
    ExpectNoeuds(o,
                 {{{{120, 20}, {a, 20}, {130, b}, {130, 30}}},
                  {{{130, 30}, {130, c}, {130, e}, {130, 70}}},
                  {{{130, 70}, {130, f}, {a, 80}, {120, 80}}},
                  {{{120, 80}, {g, 80}, {h, 80}, {20, 80}}},
                  {{{20, 80}, {k, 80}, {10, f}, {10, 70}}},
                  {{{10, 70}, {10, e}, {10, c}, {10, 30}}},
                  {{{10, 30}, {10, b}, {k, 20}, {20, 20}}},
                  {{{20, 20}, {h, 20}, {g, 20}, {120, 20}}}},
                 1e-3);
    EXPECT_EQ(o.Noeuds[0].DebutFigure, vb::True);
    // The gradient handles follow the dragged rectangle, not the radius.
    ExpectGradient(o, {130, 50}, {70, 50}, {70, 20});
}

TEST_F(CreationTest, RoundedRectangleRadiusIsASixthOfTheShorterSide) {
    struct Cas {
        int32_t x, y, w, h;
        double rayon;
    };
    // The shorter side decides, whichever it is: 60 by 120 and 120 by 60 both give 10, while a
    // width of 2 gives a third. A zero width gives radius 0 and still makes an object.
    for (const Cas& cas : {Cas{0, 0, 60, 60, 10}, Cas{0, 0, 120, 60, 10}, Cas{0, 0, 60, 120, 10},
                           Cas{0, 0, 2, 1000, 1.0 / 3}, Cas{5, 5, 0, 40, 0}}) {
        mod_Creation::CreerRectangleArrondi(cas.x, cas.y, cas.w, cas.h);
        const ObjetDessin& o = Dernier();
        // Node 0 starts r left of the top-right corner and ends r below it.
        ExpectPoint(o.Noeuds[0].Debut(), cas.x + cas.w - cas.rayon, cas.y, 1e-4, "start");
        ExpectPoint(o.Noeuds[0].Fin(), cas.x + cas.w, cas.y + cas.rayon, 1e-4, "end");
        // Compared exactly: the last node must end on the very point where the first starts, or
        // the outline would not close.
        EXPECT_EQ(o.Noeuds[7].Fin(), o.Noeuds[0].Debut());
    }
    // The degenerate one: the right edge runs along x = 5 in thirds.
    ExpectPoint(Dernier().Noeuds[1].Controle1(), 5, 18.3333, 1e-3, "first third");
    ExpectPoint(Dernier().Noeuds[1].Controle2(), 5, 31.6667, 1e-3, "second third");
}

// A star drag pressed at (100,100) and released at (rx, ry), with the three edit texts and the
// expected vertices, outer and inner ones in turn.
struct CasEtoile {
    const char* nom;
    float rx, ry;
    const char *branches, *torsion, *courbure;
    std::vector<std::array<double, 2>> sommets;
};

// The radius is the drag's length and the first tip is the drag turned by a quarter: (30,40) has
// length 50 and gives (100 + 40, 100 - 30) = (140,70). Inner vertices lie at half the radius, and
// with five branches each vertex is 36 degrees on from the last, anticlockwise on the screen.
TEST_F(CreationTest, StarVerticesFromTheDrag) {
    const std::vector<CasEtoile> cas = {
        {"five branches", 130, 140, "5", "0", "0",
         {{140, 70}, {107.364, 76.109}, {83.829, 52.687}, {79.554, 85.614}, {50.006, 100.759}, {80, 115},
          {85.273, 147.782}, {108.086, 123.656}, {140.892, 128.772}, {124.997, 99.620}}},
        {"pointer above the press", 130, 60, "2", "0", "0", {{60, 70}, {85, 120}, {140, 130}, {115, 80}}},
    };
    for (const CasEtoile& c : cas) {
        frm_Controles::spinEtoile1 = c.branches;
        frm_Controles::spinEtoile2 = c.torsion;
        frm_Controles::spinEtoile3 = c.courbure;
        Etoile(100, 100, c.rx, c.ry);
        const ObjetDessin& o = Dernier();
        ASSERT_EQ(o.Noeuds.size(), c.sommets.size()) << c.nom;
        for (size_t i = 0; i < c.sommets.size(); ++i) {
            const auto& s = c.sommets[i];
            // The modulo makes the last edge run back to the first vertex.
            const auto& suivant = c.sommets[(i + 1) % c.sommets.size()];
            ExpectPoint(o.Noeuds[i].Debut(), s[0], s[1], 2e-3, std::string(c.nom) + " vertex " + std::to_string(i));
            // Straight edges: each control point on its segment's nearer end.
            ExpectPoint(o.Noeuds[i].Controle1(), s[0], s[1], 2e-3, c.nom);
            ExpectPoint(o.Noeuds[i].Controle2(), suivant[0], suivant[1], 2e-3, c.nom);
        }
        EXPECT_EQ(o.TypeObjet, 4);
        // The centre is the press point, not the middle of the dragged rectangle.
        EXPECT_EQ(o.CentreEtoile, (PointF{100, 100}));
    }
}

// Twist and curvature act on the controls and leave the vertices where they were: the ends at
// (85,80) and (60,130) are those of a plain star with two branches.
TEST_F(CreationTest, StarTwistAndCurvature) {
    frm_Controles::spinEtoile1 = "2";
    frm_Controles::spinEtoile2 = "50";
    frm_Controles::spinEtoile3 = "10";
    Etoile(100, 100, 130, 140);
    const ObjetDessin& o = Dernier();
    ExpectPoint(o.Noeuds[0].Debut(), 140, 70, 1e-3, "start");
    // The tip (40,-30) from the centre, shortened by 10 % to (36,-27) and turned a quarter
    // anticlockwise, becomes (-27,-36), which is (73,64) on the page.
    ExpectPoint(o.Noeuds[0].Controle1(), 73, 64, 1e-3, "first control");
    // The inner vertex is shortened alike but turned the other way: (-15,-20) becomes (-13.5,-18),
    // then (18,-13.5), which is (118,86.5).
    ExpectPoint(o.Noeuds[0].Controle2(), 118, 86.5, 1e-3, "second control");
    ExpectPoint(o.Noeuds[0].Fin(), 85, 80, 1e-3, "end");
    ExpectPoint(o.Noeuds[1].Fin(), 60, 130, 1e-3, "node 1 end");
    // A twist of 50 is stored as an angle in radians, here a quarter turn, while the curvature
    // stays the number typed.
    EXPECT_NEAR(o.TorsionEtoile, 1.5708, 1e-4);
    EXPECT_EQ(o.CourbureEtoile, 10);
    EXPECT_EQ(o.NbBranches, 2);
    // The gradient handles follow the dragged rectangle, not the star.
    ExpectGradient(o, {130, 120}, {115, 120}, {115, 100});
}

// The press point is the centre in document pixels; the drag's length on the
// canvas is the radius in document pixels whatever the zoom, so the star
// made is the outline the drag showed.
TEST_F(CreationTest, StarRadiusIsTheDragsCanvasLengthAtEveryZoom) {
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        d::Zoom = zoom;
        d::DecalageX = 20;
        d::DecalageY = 40;
        frm_Controles::spinEtoile1 = "2";
        Etoile(100, 100, 130, 140); // 50 canvas pixels
        const ObjetDessin& o = Dernier();
        // The press point less the offsets, divided by the zoom: (160,120) at zoom 0.5 and (40,30)
        // at zoom 2. The lengths below stay at 50 and 25 for every zoom.
        const PointF centre{80 / zoom, 60 / zoom};
        EXPECT_EQ(o.CentreEtoile, centre);
        EXPECT_NEAR(std::hypot(o.Noeuds[0].Debut().X - centre.X, o.Noeuds[0].Debut().Y - centre.Y), 50, 1e-4);
        EXPECT_NEAR(std::hypot(o.Noeuds[1].Debut().X - centre.X, o.Noeuds[1].Debut().Y - centre.Y), 25, 1e-4);
    }
}

TEST_F(CreationTest, StarEditsThatHoldNoNumber) {
    frm_Controles::spinEtoile1 = "1";
    frm_Controles::spinEtoile2 = "abc";
    frm_Controles::spinEtoile3 = "";
    Etoile(100, 100, 130, 140);
    const ObjetDessin& o = Dernier();
    // A count of 1 is replaced by 6 and written back into the edit, and two nodes for each branch
    // make the 12 below.
    EXPECT_EQ(frm_Controles::spinEtoile1, "6");
    EXPECT_EQ(o.Noeuds.size(), 12u);
    EXPECT_EQ(o.TorsionEtoile, 0);
    EXPECT_EQ(o.CourbureEtoile, 0);
    // A curvature that is no number counts as 0 %: the controls stay on the
    // vertices instead of collapsing onto the centre.
    EXPECT_EQ(o.Noeuds[0].Controle1(), o.Noeuds[0].Debut());
    EXPECT_EQ(o.Noeuds[0].Controle2(), o.Noeuds[0].Fin());
}

// Two nodes a branch would make 40000 here. The creation gives up without adding an object, so the
// placeholder stays alone.
TEST_F(CreationTest, StarTooManyBranchesForTheNodeArray) {
    frm_Controles::spinEtoile1 = "20000";
    Etoile(100, 100, 130, 140);
    EXPECT_EQ(d::Objets.size(), 1u) << "no star on a node array of another size";
}

TEST_F(CreationTest, CombinationModeNeedsACurrentObjectAndASecondShape) {
    d::ModeUnion = vb::True;
    mod_Creation::CreerRectangle(0, 0, 10, 10);
    EXPECT_EQ(d::ObjetCourant, 1) << "the first object of a page is never combined";
    // With the mode still on, taking away the current object leaves the ellipse nothing to combine
    // with.
    d::ObjetCourant = 0;
    mod_Creation::CreerEllipse(0, 0, 10, 10);
    EXPECT_EQ(d::ObjetCourant, 2) << "without a current object the new shape becomes current";
}

TEST_F(CreationTest, TextFrameWorkedExample) {
    d::Opacite = 128;
    d::GrasCourant = vb::True;
    d::TailleCourante = 24;
    d::AlignementCourant = 2;
    d::CouleurRemplissage = 0x00FF0000; // blue
    d::OperationTexte = 0;
    d::InterligneTexte = 40;
    // Leftovers of an earlier text selection; the checks at the end expect the new frame to set
    // both back to 0.
    d::SelRunDebut = 2;
    d::SelPosFin = 7;
    d::ModeUnion = vb::True;
    d::DernierObjetCree = 0;
    // With the union mode on and this rectangle current, another shape could be combined with it.
    // The text frame must stay apart.
    mod_Creation::CreerRectangle(0, 0, 10, 10);
    mod_Creation::CreerTexte(10, 20, 100, 50);
    const ObjetDessin& o = Dernier();
    EXPECT_EQ(o.TypeObjet, 6);
    EXPECT_EQ(o.Nom, "Texte");
    EXPECT_EQ(o.AvecBordure, vb::False);
    // The frame's nodes start no figure, unlike those of a drawn rectangle.
    EXPECT_EQ(o.Noeuds[0].DebutFigure, vb::False);
    EXPECT_EQ(o.Gauche, 10);
    EXPECT_EQ(o.Haut, 20);
    EXPECT_EQ(o.Largeur, 100);
    EXPECT_EQ(o.Hauteur, 50);
    // First the two opposite corners, top left and bottom right, then the four corners clockwise
    // from the top left.
    const std::array<PointF, 6> cadre = {PointF{10, 20}, PointF{110, 70}, PointF{10, 20},
                                         PointF{110, 20}, PointF{110, 70}, PointF{10, 70}};
    EXPECT_EQ(o.PointsCadre, cadre);
    EXPECT_EQ(o.Noeuds[0].Debut(), (PointF{10, 20}));
    EXPECT_EQ(o.Noeuds[0].Fin(), (PointF{110, 20}));
    EXPECT_EQ(o.ElementsMatrice, (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
    ExpectGradient(o, {110, 45}, {60, 45}, {60, 20});
    EXPECT_EQ(o.Interligne, 40);
    // A text frame has no brush of its own; the brush that colours the text belongs to the run.
    EXPECT_FALSE(o.Brosse);
    // The run takes the current attributes; its brush is opaque, the
    // object's fill carries the opacity.
    ASSERT_EQ(o.Runs.size(), 1u);
    EXPECT_EQ(o.Runs[0].Gras, vb::True);
    EXPECT_EQ(o.Runs[0].Taille, 24);
    EXPECT_EQ(o.Runs[0].Alignement, 2);
    // The run keeps the colour with red in the lowest byte, so blue is 0x00FF0000; its brush and
    // the object's fill hold it with blue lowest.
    EXPECT_EQ(o.Runs[0].Couleur, 0x00FF0000);
    ASSERT_TRUE(o.Runs[0].Brosse);
    EXPECT_EQ(o.Runs[0].Brosse->color().rgba(), 0xFF0000FFu);
    EXPECT_EQ(static_cast<uint32_t>(o.CouleursRemplissage[0]), 0x800000FFu);
    EXPECT_EQ(d::SelRunDebut, 0);
    EXPECT_EQ(d::SelPosFin, 0);
    EXPECT_EQ(d::ObjetCourant, 2) << "the frame is current, not combined";
    // Still the rectangle: making a text frame does not change which object counts as the last one
    // created.
    EXPECT_EQ(d::DernierObjetCree, 1);
}

} // namespace
