/*
 * Drives the reshaping of rounded rectangles, stars and ellipses by their handles, without a
 * window. A test builds an object at index 1 of the shared object list, writes the mouse-down
 * point and the pointer into globals, calls the reshaping method and compares the node
 * coordinates. Rectangle and ellipse drags keep a copy of the starting geometry between calls,
 * marked by flags, so those flags must be cleared before a new drag. Pointer travel is in canvas
 * pixels and nodes are in document pixels, which is why zoom divides the travel.
 */
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Creation.h"
#include "document/mod_Transformation_Poignees.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace d = mod_Declaration;

class ReshapeTest : public testing::Test {
protected:
    void SetUp() override {
        // Index 0 is filled with an empty object so that the next one appended gets index 1, the
        // index that Objet() reads and the tests pass to the reshaping methods.
        d::Objets.assign(1, ObjetDessin{});
        d::Zoom = 1;
        d::DecalageX = d::DecalageY = 0;
        // A flag left set would make the next drag start from nodes saved for an earlier object.
        // That is also why the table-driven tests call SetUp and TearDown around their cases.
        d::RectangleArrondiMemorise = vb::False;
        d::DeformationEllipseEnCours = vb::False;
        d::NoeudsOrigine.clear();
        d::Preferences.TipRectangleMasque = vb::True;
        d::Preferences.TipEtoileMasque = vb::True;
        d::ModeUnion = d::ModeIntersection = d::ModeExclusion = vb::False;
        // The star test reads its branch count from this text, so a rebuild makes 5 branches, that
        // is 10 nodes.
        frm_Controles::spinEtoile1 = "5";
    }
    void TearDown() override {
        d::Objets.clear();
        d::NoeudsOrigine.clear();
        d::RectangleArrondiMemorise = vb::False;
        d::DeformationEllipseEnCours = vb::False;
        d::ObjetCourant = 0;
    }
    // Nothing moves here. The call just sets the start and the current position that the next
    // reshaping call compares.
    static void Glisser(int32_t depX, int32_t depY, float x, float y) {
        d::SourisDepartX = depX;
        d::SourisDepartY = depY;
        d::SourisX = x;
        d::SourisY = y;
    }
    static ObjetDessin& Objet() { return d::Objets[1]; }

    // A star of two nodes whose first tip lies 100 below the centre
    // (200, 200) and whose first inner vertex lies 50 to its right.
    static void EtoileBrute(float torsion, int16_t courbure) {
        ObjetDessin o;
        o.TypeObjet = 4;
        o.Utilise = vb::True;
        o.Ferme = vb::True;
        o.CentreEtoile = {200, 200};
        o.TorsionEtoile = torsion;
        o.CourbureEtoile = courbure;
        o.Noeuds.resize(2);
        o.Noeuds[0].Debut() = {200, 300};
        o.Noeuds[1].Debut() = {250, 200};
        d::Objets.push_back(o);
    }
};

// A failure is reported at these lines and not at the caller's, so the text in what is needed to
// tell which point or case broke.
void ExpectPoint(const PointF& p, double x, double y, double tol, const std::string& what) {
    EXPECT_NEAR(p.X, x, tol) << what;
    EXPECT_NEAR(p.Y, y, tol) << what;
}

// ---- rounded rectangle (10, 20, 120, 60): radius 10, top side 100 long ----

TEST_F(ReshapeTest, RoundedRectangleTopHandle) {
    struct Cas {
        const char* nom;
        float dx, dy;    // pointer travel in canvas pixels
        float zoom;
        float depX;      // displacement applied, document pixels (along x)
    };
    // The side has its ends at x = 20 and 120, and the corner is at 130. A travel of 8 would leave
    // a radius of 2, so it snaps to 10. The two ends move in opposite directions, so -60 stops at
    // -50, where both meet at x = 70. For (3,4) the part along the side counts, 3, not the length
    // 5.
    const std::vector<Cas> cas = {
        {"along the side", 5, 0, 1, 5},
        {"snaps to radius 0", 8, 0, 1, 10},
        {"across the side", 0, 30, 1, 0},
        {"at an angle", 3, 4, 1, 3},
        {"straight part vanishes", -60, 0, 1, -50},
        {"zoomed", 10, 0, 2, 5},
    };
    for (const Cas& c : cas) {
        SetUp();
        d::Zoom = c.zoom;
        d::DecalageX = 100; // canvas pixels, unlike the nodes
        mod_Creation::CreerRectangleArrondi(10, 20, 120, 60);
        Glisser(400, 400, 400 + c.dx, 400 + c.dy);
        // Starting from 99 shows that the method writes both outputs, including the zero across
        // the side.
        float dx = 99, dy = 99;
        mod_Transformation::ModifierRectangleArrondi1(1, dx, dy);
        EXPECT_NEAR(dx, c.depX, 1e-4) << c.nom;
        EXPECT_NEAR(dy, 0, 1e-4) << c.nom;
        const auto& n = Objet().Noeuds;
        ExpectPoint(n[0].Debut(), 120 + c.depX, 20, 1e-3, c.nom);
        // The control point stays two thirds of the way from the moved start to the corner at x =
        // 130, so it travels a third as far. With 10 it reaches 126.6667 + 3.3333 = 130, where the
        // corner is sharp.
        ExpectPoint(n[0].Controle1(), 126.6667 + c.depX / 3, 20, 1e-3, c.nom);
        ExpectPoint(n[3].Fin(), 20 - c.depX, 80, 1e-3, c.nom);
        ExpectPoint(n[7].Debut(), 20 - c.depX, 20, 1e-3, c.nom);
        ExpectPoint(n[1].Debut(), 130, 30, 1e-4, c.nom); // the other sides stay
        // The handle's square sits on the moved point.
        ASSERT_TRUE(n[0].RegionsPoignees[0]) << c.nom;
        const QPointF centre = n[0].RegionsPoignees[0]->GetBounds().center();
        EXPECT_NEAR(centre.x(), n[0].Debut().X, 1e-3) << c.nom;
        EXPECT_NEAR(centre.y(), n[0].Debut().Y, 1e-3) << c.nom;
        TearDown();
    }
}

TEST_F(ReshapeTest, RoundedRectangleSideHandleWorksFromTheDragStart) {
    mod_Creation::CreerRectangleArrondi(10, 20, 120, 60);
    float dx = 0, dy = 0;
    Glisser(400, 400, 400, 390);
    mod_Transformation::ModifierRectangleArrondi4(1, dx, dy);
    // The first move was -10 and this one is -5, both measured from the mouse-down point. The
    // handle must end at 30 - 5 = 25; adding the moves up would give 15. The other end of the side
    // mirrors it, 70 + 5 = 75.
    Glisser(400, 400, 400, 395); // the second move starts again from the copy
    mod_Transformation::ModifierRectangleArrondi4(1, dx, dy);
    EXPECT_NEAR(dy, -5, 1e-4);
    ExpectPoint(Objet().Noeuds[0].Fin(), 130, 25, 1e-4, "handle");
    ExpectPoint(Objet().Noeuds[1].Fin(), 130, 75, 1e-4, "right side end");
    ExpectPoint(Objet().Noeuds[3].Debut(), 120, 80, 1e-4, "bottom stays");
    // Level with the mouse-down point: the last geometry stays.
    Glisser(400, 400, 450, 400);
    mod_Transformation::ModifierRectangleArrondi4(1, dx, dy);
    ExpectPoint(Objet().Noeuds[0].Fin(), 130, 25, 1e-4, "level pointer");
}

// ---- stars ----

TEST_F(ReshapeTest, StarRebuiltForTheBranchCount) {
    EtoileBrute(0, 0);
    mod_Transformation::ModifierEtoile(1, 0, true, false);
    const auto& n = Objet().Noeuds;
    ASSERT_EQ(n.size(), 10u);
    EXPECT_EQ(Objet().NbBranches, 5);
    // Angles run from straight down towards the right, so a point is centre + r * (sin, cos). Ten
    // vertices are 36 degrees apart: the inner one is 50 * (sin 36, cos 36) = (29.389, 40.451)
    // from the centre. The raw inner vertex lay at 90 degrees, so only its distance is kept.
    ExpectPoint(n[0].Debut(), 200, 300, 1e-3, "tip");
    ExpectPoint(n[0].Fin(), 229.389, 240.451, 1e-3, "inner vertex");
    ExpectPoint(n[1].Fin(), 295.106, 230.902, 1e-3, "second tip");
    for (size_t i = 0; i < n.size(); ++i) {
        // Without twist or pull, control points sit on the ends of their segment, which makes the
        // sides straight. The last check of the loop wraps round, so the outline closes on its
        // first tip.
        EXPECT_EQ(n[i].Controle1(), n[i].Debut()) << i;
        EXPECT_EQ(n[i].Controle2(), n[i].Fin()) << i;
        EXPECT_EQ(n[i].DebutFigure, i == 0 ? vb::True : vb::False) << i;
        EXPECT_EQ(n[i].Fin(), n[(i + 1) % n.size()].Debut()) << i;
    }
    EXPECT_TRUE(Objet().Chemin);

    // A control angle of 20 and a pull of 25 keep the turn and the radii.
    Objet().TorsionEtoile = 0.6283185f;
    Objet().CourbureEtoile = 25;
    mod_Transformation::ModifierEtoile(1, 0, false, true);
    ExpectPoint(n[0].Debut(), 200, 300, 1e-3, "tip kept");
    // The pull is a percentage of the radius: 25 turns 100 into 75 and 50 into 37.5. The twist, 36
    // degrees in radians, is added to the tip's angle for the first control and taken from the
    // inner vertex's for the second, which brings that one back to 0, straight below the centre.
    ExpectPoint(n[0].Controle1(), 244.084, 260.676, 1e-3, "first control");
    ExpectPoint(n[0].Controle2(), 200, 237.5, 1e-3, "second control");
}

TEST_F(ReshapeTest, StarHandleDrags) {
    EtoileBrute(0, 0);
    mod_Transformation::ModifierEtoile(1, 0, true, false);
    const std::vector<NoeudChemin> avant = Objet().Noeuds;

    // The first tip swept a quarter turn: the inner vertices turn with it.
    d::SourisPixelX = 200;
    d::SourisPixelY = 300;
    d::SourisX = 300;
    d::SourisY = 200;
    mod_Transformation::ModifierEtoile(1, 0, false, false);
    const auto& n = Objet().Noeuds;
    ExpectPoint(n[0].Debut(), 300, 200, 1e-3, "tip under the pointer");
    const double a = 3.14159265 / 5 + 3.14159265 / 2;
    ExpectPoint(n[1].Debut(), 200 + 50 * std::sin(a), 200 + 50 * std::cos(a), 1e-3, "inner vertex turned");

    // Dragging the first inner vertex leaves every tip where it was.
    Objet().Noeuds = avant;
    d::SourisX = 260;
    d::SourisY = 250;
    mod_Transformation::ModifierEtoile(1, 1, false, false);
    ExpectPoint(n[1].Debut(), 260, 250, 1e-3, "inner vertex under the pointer");
    for (size_t i = 0; i < n.size(); i += 2) ExpectPoint(n[i].Debut(), avant[i].Debut().X, avant[i].Debut().Y, 1e-3, "tip");

    // A branch-count edit at 0 or holding no number changes nothing.
    for (const char* texte : {"0", "abc"}) {
        frm_Controles::spinEtoile1 = texte;
        const std::vector<NoeudChemin> fige = Objet().Noeuds;
        mod_Transformation::ModifierEtoile(1, 0, true, false);
        EXPECT_EQ(Objet().Noeuds.size(), fige.size()) << texte;
        EXPECT_EQ(Objet().Noeuds[1].Debut(), fige[1].Debut()) << texte;
    }
}

// ---- ellipse (10, 20, 100, 50): centre (60, 45) ----

TEST_F(ReshapeTest, EllipseHandles) {
    struct Cas {
        const char* nom;
        int32_t k;
        float dx, dy; // pointer travel in canvas pixels
        float zoom;
        double droite, gauche, bas, haut;
    };
    // The box runs from 10 to 110 and from 20 to 70. Opposite ends mirror each other about the
    // centre, so handle 0 moved by 10 gives 120 and 0. The same move on the left handle, 2, pushes
    // inwards and gives 100 and 20. Travel across a handle's axis is ignored.
    const std::vector<Cas> cas = {
        {"handle 0 outwards", 0, 10, 0, 1, 120, 0, 70, 20},
        {"handle 2, same move", 2, 10, 0, 1, 100, 20, 70, 20},
        {"no travel", 0, 0, 0, 1, 110, 10, 70, 20},
        {"across the axis", 0, 0, 15, 1, 110, 10, 70, 20},
        {"handle 1 down", 1, 0, 10, 1, 110, 10, 80, 10},
        {"handle 3 up", 3, 0, -10, 1, 110, 10, 80, 10},
        {"zoomed", 0, 20, 0, 2, 120, 0, 70, 20},
    };
    for (const Cas& c : cas) {
        SetUp();
        mod_Creation::CreerEllipse(10, 20, 100, 50);
        d::Zoom = c.zoom;
        Glisser(300, 300, 300 + c.dx, 300 + c.dy);
        mod_Transformation::ModifierEllipse(1, c.k);
        const auto& n = Objet().Noeuds;
        ExpectPoint(n[0].Debut(), c.droite, 45, 1e-3, c.nom);
        ExpectPoint(n[2].Debut(), c.gauche, 45, 1e-3, c.nom);
        ExpectPoint(n[1].Debut(), 60, c.bas, 1e-3, c.nom);
        ExpectPoint(n[3].Debut(), 60, c.haut, 1e-3, c.nom);
        EXPECT_EQ(d::DeformationEllipseEnCours, vb::True) << c.nom;
        ExpectPoint(Objet().Noeuds[3].Fin(), c.droite, 45, 1e-3, c.nom);
        TearDown();
    }
}

TEST_F(ReshapeTest, EllipseDragStartsAgainFromItsFirstState) {
    mod_Creation::CreerEllipse(10, 20, 100, 50);
    Glisser(300, 300, 340, 300);
    mod_Transformation::ModifierEllipse(1, 0);
    Glisser(300, 300, 305, 300);
    mod_Transformation::ModifierEllipse(1, 0);
    // 110 + 5 = 115, counted from the ellipse as it was at mouse-down. Working from the result of
    // the first move, 150, would give 155.
    ExpectPoint(Objet().Noeuds[0].Debut(), 115, 45, 1e-3, "second move");
    ExpectPoint(Objet().Noeuds[2].Debut(), 5, 45, 1e-3, "other end");
}

} // namespace
