// The envelope tool's drags: one mouse move at a time on a small guide built
// here (object 1, registered as guide A), and on the ring's four handles.
#include "canvas/drag/envelope_drag.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"
#include "vector/mod_SelectionVectorielle.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace T = mod_TransformationNonLineaire;
using namespace tool_modes;

// Points are in Bezier order: start, first control, second control, end. The flag marks a node
// that begins a new figure of the path.
NoeudChemin Noeud(PointF p0, PointF p1, PointF p2, PointF p3, bool debutFigure = false) {
    NoeudChemin n;
    n.Points = {p0, p1, p2, p3};
    n.DebutFigure = vb::ToBool16(debutFigure);
    return n;
}

// Puts the control points at one and two thirds of the line, so the curve is straight: (0, 0) to
// (90, 0) gets controls at (30, 0) and (60, 0).
NoeudChemin Droit(PointF a, PointF b, bool debutFigure = false) {
    return Noeud(a, {a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3}, {a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3},
                 b, debutFigure);
}

// Flattens an object to four points per node, so point s of node k is at index 4 * k + s; the
// tests below use that indexing. The result is a copy, so one taken before a drag still holds the
// old positions afterwards.
std::vector<PointF> Points(int i = 1) {
    std::vector<PointF> p;
    for (const NoeudChemin& n : D::Objets[size_t(i)].Noeuds) p.insert(p.end(), n.Points.begin(), n.Points.end());
    return p;
}

// A tolerance of 0 asks for exact equality, which the tests use for points that must not move at
// all.
void ExpectPoint(PointF attendu, PointF obtenu, float tolerance = 1e-3f) {
    EXPECT_NEAR(attendu.X, obtenu.X, tolerance);
    EXPECT_NEAR(attendu.Y, obtenu.Y, tolerance);
}

// Also called inside the loops of the tests, not just by SetUp. Each pass needs an array holding
// element 0 alone and cleared guide identities, so that the next Poser makes object 1 and guide A
// again.
void Reinitialiser() {
    D::Objets.assign(1, ObjetDessin{});
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = OutilTransformation;
    D::MultiSelection = vb::False;
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = D::NoeudSurvol = 0;
    D::SourisPixelX = D::SourisPixelY = 0;
    D::SourisX = D::SourisY = 0;
    D::TangentesLiees = vb::False;
    D::DistanceSaisieDebut = D::DistanceSaisieFin = 0;
    D::IgnorerActualisationTNL = D::SurvolPoigneeTNL = vb::False;
    D::TypeTNL = 0;
    for (PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLAxe, &D::PoigneeTNLCentre})
        *p = PoigneeTNL{};
    T::IdentiteGuideA = T::IdentiteGuideB = 0;
}

class EnvelopeDragTest : public ::testing::Test {
protected:
    void SetUp() override { Reinitialiser(); }
    // The reset leaves the placeholder at index 0, so the array is emptied after it.
    void TearDown() override {
        Reinitialiser();
        D::Objets.clear();
    }

    // A plain path appended to the page, with its outline and regions; the
    // first one becomes guide A, the second guide B.
    static ObjetDessin& Poser(std::vector<NoeudChemin> noeuds, bool ferme = false, bool guide = true) {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Visible = o.Utilise = vb::True;
        o.Rang = 1;
        o.Ferme = vb::ToBool16(ferme);
        o.Noeuds = std::move(noeuds);
        D::Objets.push_back(std::move(o));
        ObjetDessin& pose = D::Objets.back();
        // An identity of 0 means that slot A is free. Once A is taken, each further guide goes to
        // slot B, so a third one would replace the second. The identity is read from the stored
        // element, since the local object has been moved from.
        if (guide) (T::IdentiteGuideA == 0 ? T::IdentiteGuideA : T::IdentiteGuideB) = page_objects::IdentiteDe(pose);
        mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
        mod_CreerPathRegionBorder::CreerRegion();
        return D::Objets.back();
    }
    static NoeudChemin& N(int k, int i = 1) { return D::Objets[size_t(i)].Noeuds[size_t(k)]; }

    // One mouse move of a drag of handle `genre` on node j of object i, by
    // (dx, dy) canvas pixels from (100, 100).
    static void Glisser(int32_t genre, int32_t j, float dx, float dy, int32_t i = 1) {
        // No press is simulated: the globals that a press and hover would leave are written
        // directly, then the move handler is called once. With zoom 1 and no offset, the step is
        // the pointer less (100, 100), so it does not matter that the dragged point itself lies
        // elsewhere.
        D::TypePoignee = genre;
        D::IndexSurvol = i;
        D::NoeudSurvol = j;
        D::SourisPixelX = D::SourisPixelY = 100;
        D::SourisX = 100 + dx;
        D::SourisY = 100 + dy;
        envelope_drag::IsInBezierRegionsMoveTNL(D::SourisX, D::SourisY);
    }
    // Every handle region of object 1 centred on its point.
    static void ExpectRegionsSurPoints() {
        for (size_t k = 0; k < D::Objets[1].Noeuds.size(); ++k)
            for (size_t s = 0; s < 4; ++s) {
                const NoeudChemin& n = D::Objets[1].Noeuds[k];
                // A point without a region is passed over, so this checks where regions are and
                // not that each point has one.
                if (!n.RegionsPoignees[s]) continue;
                const QPointF c = n.RegionsPoignees[s]->GetBounds().center();
                EXPECT_NEAR(c.x(), n.Points[s].X, 1e-3) << "node " << k << " point " << s;
                EXPECT_NEAR(c.y(), n.Points[s].Y, 1e-3) << "node " << k << " point " << s;
            }
    }
};

// --- The frame ------------------------------------------------------------------

TEST_F(EnvelopeDragTest, HandleSidesFollowTheZoomSteps) {
    // The side shrinks as the zoom grows within a step and jumps up at the next one: 1.12 at zoom
    // 12 but 2.154 at 12.5, and 0.691 at 40 but 1.012 at 41. The pairs sit on both sides of each
    // jump.
    const struct {
        float zoom, cote;
    } cas[] = {{1, 9.333f}, {12, 1.12f}, {12.5f, 2.154f}, {40, 0.691f}, {41, 1.012f}};
    for (const auto& c : cas) EXPECT_NEAR(mod_CreerPathRegionBorder::TaillePoignee(c.zoom), c.cote, 1e-3) << c.zoom;
}

TEST_F(EnvelopeDragTest, OnlyTheGuidesAndTheirNodesAreEverEdited) {
    Poser({Droit({0, 0}, {90, 0}, true), Droit({90, 0}, {90, 60})});
    Poser({Droit({0, 200}, {90, 200}, true)}, false, false); // a participant
    const auto guide = Points(1), participant = Points(2);
    // Each row breaks one condition: the handle kind is not one this tool drags, the object is not
    // a guide, or an index is out of range. The page holds objects 1 and 2 and the guide nodes 0
    // and 1, so object 3 and node 2 are the first indices past the end.
    const struct {
        const char* nom;
        int32_t genre, objet, noeud;
    } cas[] = {
        {"no handle", PoigneeAucune, 1, 0},       {"gradient point", 5, 1, 0},
        {"transparency point", 10, 1, 0},        {"contour frame", PoigneeContour, 1, 0},
        {"a participant's point", PoigneePointDebut, 2, 0}, {"a participant's body", PoigneeObjet, 2, 0},
        {"an object past the page", PoigneePointDebut, 3, 0}, {"a node past the guide", PoigneeControle1, 1, 2},
        {"a node below 0", PoigneePointFin, 1, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Glisser(c.genre, c.noeud, 7, 5, c.objet);
        EXPECT_EQ(Points(1), guide);
        EXPECT_EQ(Points(2), participant);
        // A refused drag must also leave this flag down, as it is what makes the next mapping be
        // skipped.
        EXPECT_EQ(D::IgnorerActualisationTNL, vb::False);
    }
}

TEST_F(EnvelopeDragTest, TheBodyMovesTheGrabbedGuideAlone) {
    Poser({Droit({0, 0}, {90, 0}, true), Droit({90, 0}, {90, 60})});
    Poser({Droit({0, 100}, {90, 100}, true)});
    Poser({Droit({0, 200}, {90, 200}, true)}, false, false);
    // All three objects are selected with multi-selection on, so the test would fail if the body
    // drag carried the whole selection along.
    D::MultiSelection = vb::True;
    for (size_t i = 1; i <= 3; ++i) D::Objets[i].Selectionne = vb::True;
    auto attendu = Points(1);
    for (PointF& p : attendu) p = {p.X + 7, p.Y - 3};
    const auto autre = Points(2), participant = Points(3);
    Glisser(PoigneeObjet, 0, 7, -3);
    EXPECT_EQ(Points(1), attendu);
    EXPECT_EQ(Points(2), autre);
    EXPECT_EQ(Points(3), participant);
    ExpectRegionsSurPoints();
    // The guide started at x = 0 and moved by 7, so an outline left over from before the drag
    // would still begin at 0.
    EXPECT_NEAR(D::Objets[1].Chemin->GetBounds().left(), 7, 1e-3) << "the outline is rebuilt";
}

// --- The ring's handles -----------------------------------------------------------

class RingHandleTest : public EnvelopeDragTest {
protected:
    void SetUp() override {
        EnvelopeDragTest::SetUp();
        D::PageGauche = D::PageHaut = 0;
        D::PageLargeur = 800;
        D::PageHauteur = 1100;
        D::OrientationPage = -1;
        D::TypeTNL = 2;
        T::ValeursDepartAnneau();
        T::CreerRegionsPoignees();
        // The ring's handles belong to no node, yet the move handler ignores them when IndexSurvol
        // is past the page. Tirer sets it to 1, so an object has to exist there.
        Poser({Droit({0, 0}, {90, 0}, true)});
    }
    // One move with `poignee` grabbed, the pointer at (x, y) on the page.
    static void Tirer(PoigneeTNL& poignee, float x, float y) {
        // A ring handle is picked by its own Survol flag together with the shared one, not by
        // TypePoignee. The flag stays set after the move, so a test that pulls a second handle has
        // to allow for both being marked.
        poignee.Survol = D::SurvolPoigneeTNL = vb::True;
        D::TypePoignee = PoigneeAucune;
        D::IndexSurvol = 1;
        D::SourisPixelX = D::SourisPixelY = 0;
        D::SourisX = x;
        D::SourisY = y;
        envelope_drag::IsInBezierRegionsMoveTNL(x, y);
    }
    static void ExpectRegionSurPoignee(const PoigneeTNL& p) {
        const QPointF c = p.Region->GetBounds().center();
        EXPECT_NEAR(c.x(), p.X, 1e-3);
        EXPECT_NEAR(c.y(), p.Y, 1e-3);
    }
};

TEST_F(RingHandleTest, HeightHandleStopsHalfTheThicknessAboveTheCentreAndCarriesTheThicknessHandle) {
    const float cy = D::CentreEnveloppeY, T2 = D::EcartArcs / 2;
    const float x = D::PoigneeTNLAxe.X;
    const auto guide = Points();
    const struct {
        // The handle sits 10 above the pointer, which counts no further down than cy - T2. So a
        // pointer at 200 gives 190, while cy and cy + 300 both give cy - T2 - 10.
        float py, hauteur;
    } cas[] = {{cy, cy - T2 - 10}, {cy + 300, cy - T2 - 10}, {200, 190}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.py);
        Tirer(D::PoigneeTNLAxe, x + 40, c.py);
        EXPECT_FLOAT_EQ(D::PoigneeTNLAxe.Y, c.hauteur);
        EXPECT_FLOAT_EQ(D::PoigneeTNLAxe.X, x) << "moves only vertically";
        // The thickness handle keeps a fixed distance below the height handle, so it has to follow
        // at each height, including the limit.
        EXPECT_FLOAT_EQ(D::PoigneeTNLCentre.Y - D::PoigneeTNLAxe.Y, 30 + T2);
        ExpectRegionSurPoignee(D::PoigneeTNLAxe);
        ExpectRegionSurPoignee(D::PoigneeTNLCentre);
    }
    EXPECT_EQ(Points(), guide) << "no node moves with a ring handle";
}

TEST_F(RingHandleTest, ThicknessHandleStaysBetweenTheHeightHandleAndTheCentre) {
    const float cy = D::CentreEnveloppeY, haut = D::PoigneeTNLAxe.Y;
    const struct {
        // The handle sits 10 below the pointer, so cy - 100 gives cy - 90. It is held at least 30
        // below the height handle, which the pointer at 0 reaches, and at most 9.5 below the
        // centre, which cy + 200 reaches.
        float py, attendu;
    } cas[] = {{0, haut + 30}, {cy + 200, cy + 9.5f}, {cy - 100, cy - 90}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.py);
        Tirer(D::PoigneeTNLCentre, 10, c.py);
        EXPECT_FLOAT_EQ(D::PoigneeTNLCentre.Y, c.attendu);
        ExpectRegionSurPoignee(D::PoigneeTNLCentre);
    }
    // Where the limits cross, the lower one wins.
    D::PoigneeTNLAxe.Y = cy;
    // With the height handle at the centre, the smallest allowed y is cy + 30 and the largest cy +
    // 9.5. The result must be cy + 30, so the distance to the height handle takes priority over
    // the limit at the centre.
    Tirer(D::PoigneeTNLCentre, 10, cy + 200);
    EXPECT_FLOAT_EQ(D::PoigneeTNLCentre.Y, cy + 30);
}

TEST_F(RingHandleTest, AngleHandlesStayOnTheMiddleLineAndOnlyTheFirstGrabbedMoves) {
    const PoigneeTNL fin = D::PoigneeTNLAngle2;
    for (const QPointF p : {QPointF(700, 550), QPointF(400, 10), QPointF(-300, 900)}) {
        Tirer(D::PoigneeTNLAngle1, float(p.x()), float(p.y()));
        // Set after the first move, so the second and third run with both angle handles marked as
        // hovered. The end handle's position is compared with its snapshot at the end.
        D::PoigneeTNLAngle2.Survol = vb::True; // the start handle comes first
        const PointF q = T::CalculerPointArc(D::AngleDeplacementArc);
        ExpectPoint(q, {D::PoigneeTNLAngle1.X, D::PoigneeTNLAngle1.Y});
        ExpectRegionSurPoignee(D::PoigneeTNLAngle1);
        // The y difference is taken as centre minus point because y runs down the screen, which
        // makes angles grow counter-clockwise as seen.
        const double vers = std::atan2(D::CentreEnveloppeY - p.y(), p.x() - D::CentreEnveloppeX);
        const double sur = std::atan2(D::CentreEnveloppeY - q.Y, double(q.X) - D::CentreEnveloppeX);
        // The remainder brings the difference into -pi to pi, so two angles on either side of the
        // wrap, such as 179 and -179 degrees, count as 2 degrees apart and not 358.
        EXPECT_NEAR(std::remainder(vers - sur, 2 * M_PI), 0, 1e-4) << "on the pointer's ray";
    }
    EXPECT_EQ(D::PoigneeTNLAngle2.X, fin.X);
    EXPECT_EQ(D::PoigneeTNLAngle2.Y, fin.Y);
}

TEST_F(RingHandleTest, NothingMovesOutsideTheRingOrPastThePage) {
    const PoigneeTNL axe = D::PoigneeTNLAxe;
    // The same pull that moves the handle for type 2 must do nothing for these types.
    for (int type : {0, 1}) {
        D::TypeTNL = type;
        Tirer(D::PoigneeTNLAxe, 0, 300);
        EXPECT_EQ(D::PoigneeTNLAxe.Y, axe.Y) << "type " << type;
    }
    D::TypeTNL = 2;
    D::PoigneeTNLAxe.Survol = D::SurvolPoigneeTNL = vb::True;
    // Written out instead of calling Tirer, which would set the index back to 1. The page holds
    // elements 0 and 1 only, so 9 is past its end.
    D::IndexSurvol = 9;
    D::SourisY = 300;
    envelope_drag::IsInBezierRegionsMoveTNL(0, 300);
    EXPECT_EQ(D::PoigneeTNLAxe.Y, axe.Y);
}

// --- Points -----------------------------------------------------------------------

TEST_F(EnvelopeDragTest, AJointMovesWithItsControlPointsAndThePreviousEnd) {
    Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {60, 30}), Droit({60, 30}, {90, 0}), Droit({90, 0}, {120, 0})});
    auto attendu = Points();
    // Node 2 starts at index 8. The start (8) and its first control point (9) move, and so does
    // the second control point of node 1 (6), which keeps the shape of the curve on both sides of
    // the joint.
    for (int k : {8, 9, 6}) attendu[size_t(k)] = {attendu[size_t(k)].X + 4, attendu[size_t(k)].Y - 6};
    // Index 7 is the end of node 1, at the same place as the start of node 2. Both must land on
    // (64, 24), or the guide would come apart there.
    attendu[7] = attendu[8];
    Glisser(PoigneePointDebut, 2, 4, -6);
    EXPECT_EQ(Points(), attendu);
    ExpectRegionsSurPoints();
    EXPECT_EQ(D::IgnorerActualisationTNL, vb::False);
}

// The guide's first point (kind 1, pivot its last end point) and its last
// end point (kind 4, pivot its first point) turn and scale the guide.
struct CasPivot {
    const char* nom;
    int32_t genre;
    // The step of the grabbed end. Turn and scale follow from it: the start moved by (-50, 0) goes
    // from 100 to 150 away from the pivot at (100, 0), giving 1.5 and no turn. Moved by (100,
    // -100), it lands straight above the pivot, still 100 away, giving a clockwise quarter turn
    // and a scale of 1.
    PointF deplacement;
    float tour;    // radians, counter-clockwise on screen
    float echelle;
};

class PivotDragTest : public EnvelopeDragTest, public ::testing::WithParamInterface<CasPivot> {};

TEST_P(PivotDragTest, TheGuideTurnsAndScalesAboutItsPivot) {
    const CasPivot& c = GetParam();
    // From (0, 0) to (100, 0) through (50, 40): the pivot is at one end.
    Poser({Noeud({0, 0}, {10, 30}, {40, 40}, {50, 40}, true), Noeud({50, 40}, {60, 40}, {90, 30}, {100, 0})});
    const bool debut = c.genre == PoigneePointDebut;
    const PointF pivot = debut ? PointF{100, 0} : PointF{0, 0};
    const auto avant = Points();
    Glisser(c.genre, debut ? 0 : 1, c.deplacement.X, c.deplacement.Y);
    const auto apres = Points();
    // Each point, control points included, is compared with the same turn and scale about the
    // pivot, so the guide has to keep its shape.
    for (size_t k = 0; k < avant.size(); ++k) {
        const double x = avant[k].X - pivot.X, y = avant[k].Y - pivot.Y;
        const double cs = std::cos(c.tour), sn = std::sin(c.tour);
        // y runs down the screen: a counter-clockwise turn on screen.
        const PointF q{float(pivot.X + c.echelle * (x * cs + y * sn)), float(pivot.Y + c.echelle * (-x * sn + y * cs))};
        ExpectPoint(q, apres[k], 2e-3f);
    }
    // Tolerance 0: the pivot may not drift even by rounding, since a drag is made of many moves
    // and small errors would add up.
    ExpectPoint(pivot, debut ? apres[7] : apres[0], 0);
    ExpectRegionsSurPoints();
}

// GoogleTest accepts only letters, digits and underscores in these names, so the descriptive text
// of a case cannot be used. The names become Start0, Start1, End2 and End3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PivotDragTest,
    ::testing::Values(CasPivot{"start, straight away", PoigneePointDebut, {-50, 0}, 0, 1.5f},
                      CasPivot{"start, along a circle", PoigneePointDebut, {100, -100}, float(-M_PI / 2), 1},
                      CasPivot{"end, straight away", PoigneePointFin, {-50, 0}, 0, 0.5f},
                      CasPivot{"end, along a circle", PoigneePointFin, {-100, -100}, float(M_PI / 2), 1}),
    [](const auto& info) { return std::string(info.param.genre == PoigneePointDebut ? "Start" : "End") + std::to_string(info.index); });

TEST_F(EnvelopeDragTest, AHandleOnItsPivotMovesAloneAndSkipsTheNextMapping) {
    for (int32_t genre : {PoigneePointDebut, PoigneePointFin}) {
        SCOPED_TRACE(genre);
        Reinitialiser();
        // The two ends of the guide are about 0.71 apart. That is close enough to count as being
        // on the pivot, where turn and scale would have no dependable value.
        Poser({Droit({0, 0}, {60, 0}, true), Droit({60, 0}, {0.5f, 0.5f})});
        const auto contour = D::Objets[1].Chemin->GetBounds();
        auto attendu = Points();
        // Index 0 is the start of the first node and 7 the end of the second.
        const size_t h = genre == PoigneePointDebut ? 0 : 7;
        attendu[h] = {attendu[h].X + 5, attendu[h].Y + 5};
        Glisser(genre, genre == PoigneePointDebut ? 0 : 1, 5, 5);
        EXPECT_EQ(Points(), attendu);
        // The raised flag and the unchanged outline go together: the point and its handle region
        // move, but the path is left as it was.
        EXPECT_EQ(D::IgnorerActualisationTNL, vb::True);
        EXPECT_EQ(D::Objets[1].Chemin->GetBounds(), contour) << "not rebuilt";
        ExpectRegionsSurPoints();
    }
}

TEST_F(EnvelopeDragTest, AOneNodeGuideTurnsOnlyItsControlPoints) {
    Poser({Noeud({0, 0}, {30, 10}, {60, 10}, {90, 0}, true)});
    Glisser(PoigneePointFin, 0, -90, 90); // a quarter turn clockwise on screen
    ExpectPoint({0, 0}, N(0).Points[0], 0);
    ExpectPoint({0, 90}, N(0).Points[3]);
    // The end goes from (90, 0) to (0, 90), the same distance from the pivot, so the scale is 1
    // and (x, y) becomes (-y, x). The control point (30, 10) goes to (-10, 30) and (60, 10) to
    // (-10, 60).
    ExpectPoint({-10, 30}, N(0).Points[1]);
    ExpectPoint({-10, 60}, N(0).Points[2]);
}

TEST_F(EnvelopeDragTest, PointsLevelWithThePivotKeepTheirSide) {
    // The first point dragged by nothing: points level with the pivot on
    // either side come back where they were.
    Poser({Noeud({0, 0}, {150, 50}, {130, 50}, {50, 50}, true), Noeud({50, 50}, {10, 50}, {120, 20}, {100, 50})});
    // The pivot is the last point, (100, 50). The points at x = 150 and 130 lie to its right and
    // those at 50 and 10 to its left, all with no height difference. Only the sign of the x
    // difference tells the sides apart, so an angle taken from the slope alone would flip one of
    // them.
    auto avant = Points();
    Glisser(PoigneePointDebut, 0, 0, 0);
    const auto apres = Points();
    for (size_t k = 0; k < avant.size(); ++k) ExpectPoint(avant[k], apres[k], 1e-3f);
}

// --- Control points ---------------------------------------------------------------

TEST_F(EnvelopeDragTest, ControlPointsMoveAloneWithoutLinkedTangents) {
    for (int32_t genre : {PoigneeControle1, PoigneeControle2}) {
        Reinitialiser();
        Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {60, 0}), Droit({60, 0}, {90, 0})}, true);
        auto attendu = Points();
        // Node 1 starts at index 4, so the two kinds give index 5 and 6. This relies on
        // PoigneeControle2 being one more than PoigneeControle1.
        const size_t k = 4 + size_t(genre - PoigneeControle1 + 1);
        attendu[k] = {attendu[k].X + 3, attendu[k].Y + 9};
        Glisser(genre, 1, 3, 9);
        EXPECT_EQ(Points(), attendu) << genre;
        ExpectRegionsSurPoints();
    }
}

TEST_F(EnvelopeDragTest, LinkedTangentsTurnThePartnerAcrossTheJointAtItsLength) {
    const struct {
        const char* nom;
        PointF partenaire, H; // H: the first control point of node 1 after the move
        // The joint J is (30, 0). In the first row the partner is 10 long and H lies at 45 degrees
        // below right, so it goes 10 / sqrt(2) up and left. A partner at (25, 5) is sqrt(50) long
        // and keeps that length. With H on J there is no direction, and the result is the one for
        // H on the left.
        PointF attendu;
    } cas[] = {
        {"smooth joint", {20, 0}, {40, 10}, {30 - 10 / std::sqrt(2.0f), -10 / std::sqrt(2.0f)}},
        {"corner joint", {20, 0}, {30, 30}, {30, -10}},
        {"H level, right of J", {25, 5}, {45, 0}, {30 - std::sqrt(50.0f), 0}},
        {"H level, left of J", {25, 5}, {10, 0}, {30 + std::sqrt(50.0f), 0}},
        {"H on J", {25, 5}, {30, 0}, {30 + std::sqrt(50.0f), 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Reinitialiser();
        D::TangentesLiees = vb::True;
        Poser({Noeud({0, 0}, {10, 0}, c.partenaire, {30, 0}, true), Noeud({30, 0}, {40, 0}, {50, 0}, {60, 0})});
        // The dragged control point starts at (40, 0), so this step brings it exactly to H.
        Glisser(PoigneeControle1, 1, c.H.X - 40, c.H.Y);
        ExpectPoint(c.H, N(1).Points[1]);
        ExpectPoint(c.attendu, N(0).Points[2]);
        ExpectPoint({30, 0}, N(1).Points[0], 0);
    }
}

TEST_F(EnvelopeDragTest, TheFirstNodeTurnsNoPartner) {
    D::TangentesLiees = vb::True;
    Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {0, 0})}, true);
    auto attendu = Points();
    // The guide is closed and its last node ends where node 0 starts, yet dragging this control
    // point moves nothing but itself. Bending the segment of node 0 does turn a handle across that
    // joint, as a later test shows.
    attendu[1] = {attendu[1].X, attendu[1].Y + 8};
    Glisser(PoigneeControle1, 0, 0, 8);
    EXPECT_EQ(Points(), attendu);
}

// The node whose first control point turns when the second control point of
// node `nd` is dragged with linked tangents (-1: none).
struct CasPartenaire {
    const char* nom;
    std::vector<int> debuts; // figure starts among nodes 0 to 3
    bool ferme;
    int nd;
    int partenaire;
    int nombre = 4;
};

// Node k runs from x = 30k to 30k + 30 with its control points at y = 10. The last node does not
// end on the first point even for a closed guide, so partners have to be found from the figure
// starts and the closed flag, not from points that coincide.
std::vector<NoeudChemin> Quatre(const std::vector<int>& debuts, int nombre = 4) {
    std::vector<NoeudChemin> n;
    for (int k = 0; k < nombre; ++k) {
        bool d = false;
        for (int v : debuts) d = d || v == k;
        n.push_back(Noeud({30.0f * k, 0}, {30.0f * k + 10, 10}, {30.0f * k + 20, 10}, {30.0f * k + 30, 0}, d));
    }
    return n;
}

TEST_F(EnvelopeDragTest, TheSecondControlPointTurnsThePartnerOfItsTable) {
    // In these rows a figure that ends inside the guide wraps back to its own first node whether
    // the guide is open or closed. The closed flag decides only for the last node: open it has no
    // partner, closed it wraps to the start of its figure. A one-node figure is its own partner.
    const CasPartenaire cas[] = {
        {"next node", {0}, false, 1, 2},
        {"end of a figure, open", {0, 2}, false, 1, 0},
        {"end of a figure, closed", {0, 2}, true, 1, 0},
        {"inside the second figure", {0, 2}, false, 2, 3},
        {"last node, open", {0}, false, 3, -1},
        {"last node, closed", {0, 2}, true, 3, 2},
        {"one-node figure at the end, closed", {0, 3}, true, 3, 3},
        {"one-node figure inside", {0, 1, 2}, false, 1, 1},
        {"one-node closed guide", {0}, true, 0, 0, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Reinitialiser();
        D::TangentesLiees = vb::True;
        Poser(Quatre(c.debuts, c.nombre), c.ferme);
        const auto avant = Points();
        Glisser(PoigneeControle2, c.nd, 0, 20);
        const auto apres = Points();
        for (size_t k = 0; k < avant.size(); ++k) {
            // The only two points allowed to change: the dragged second control point, at offset 2
            // in its node, and the partner's first control point, at offset 1.
            const bool dragged = k == size_t(4 * c.nd + 2), turned = c.partenaire >= 0 && k == size_t(4 * c.partenaire + 1);
            if (dragged || turned) continue;
            EXPECT_EQ(apres[k], avant[k]) << "point " << k;
        }
        if (c.partenaire < 0) continue;
        // Opposite the moved point across the partner's start, at its length.
        const PointF j = N(c.partenaire).Points[0], h = N(c.nd).Points[2], p = N(c.partenaire).Points[1];
        const double l = std::hypot(avant[size_t(4 * c.partenaire + 1)].X - j.X, avant[size_t(4 * c.partenaire + 1)].Y - j.Y);
        EXPECT_NEAR(std::hypot(p.X - j.X, p.Y - j.Y), l, 1e-3);
        // The cross product is 0 when the partner, the joint and the moved point are on one line.
        // The negative dot product that follows puts the partner on the far side of the joint, as
        // being in line alone would also accept the same side.
        EXPECT_NEAR((double(p.X) - j.X) * (double(h.Y) - j.Y) - (double(p.Y) - j.Y) * (double(h.X) - j.X), 0, 1e-2);
        EXPECT_LT((double(p.X) - j.X) * (double(h.X) - j.X) + (double(p.Y) - j.Y) * (double(h.Y) - j.Y), 0);
    }
}

// --- The curve --------------------------------------------------------------------

TEST_F(EnvelopeDragTest, TheBendWeighsTheStepByWhereTheCurveWasGrabbed) {
    const struct {
        // The weights follow from the share of the start distance in the sum: w1 = 3 - 3.2 * debut
        // / (debut + fin), and w2 is the same with the ends swapped. Halfway, 15 of 30 gives 1.4
        // for both. Grabbed at the start, a step of 10 moves the first control point by 30 and the
        // second by -2.
        float debut, fin, w1, w2;
    } cas[] = {{0, 30, 3, -0.2f}, {15, 15, 1.4f, 1.4f}, {30, 0, -0.2f, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.debut);
        Reinitialiser();
        Poser({Droit({0, 0}, {30, 0}, true)});
        D::DistanceSaisieDebut = c.debut;
        D::DistanceSaisieFin = c.fin;
        Glisser(PoigneeSegment, 0, 0, 10);
        ExpectPoint({10, 10 * c.w1}, N(0).Points[1]);
        ExpectPoint({20, 10 * c.w2}, N(0).Points[2]);
        ExpectPoint({0, 0}, N(0).Points[0], 0);
        ExpectPoint({30, 0}, N(0).Points[3], 0);
        ExpectRegionsSurPoints();
    }
}

TEST_F(EnvelopeDragTest, ACurveGrabbedOnBothEndsAtOnceMovesNothing) {
    // Its ends coincide and the press fell on them: both distances are 0.
    Poser({Noeud({50, 50}, {80, 20}, {80, 80}, {50, 50}, true)});
    D::IndexSurvol = 1;
    D::NoeudSurvol = 0;
    mod_SelectionVectorielle::MesurerPoignees(50, 50);
    // The share of each end is a division by this sum, so the test is meaningful only if the
    // measured distances really are both 0.
    ASSERT_EQ(D::DistanceSaisieDebut + D::DistanceSaisieFin, 0);
    const auto avant = Points();
    // Moving the point behind the outline's back makes a rebuild visible: it would stretch the
    // bounds towards (200, 200).
    N(0).Points[1] = {200, 200}; // not rebuilt: the outline keeps its old extent
    const QRectF contour = D::Objets[1].Chemin->GetBounds();
    Glisser(PoigneeSegment, 0, 5, 5);
    EXPECT_EQ(N(0).Points[1], (PointF{200, 200}));
    EXPECT_EQ(D::Objets[1].Chemin->GetBounds(), contour);
    // The altered point is put back so that the whole guide can be compared with its first state.
    N(0).Points[1] = avant[1];
    EXPECT_EQ(Points(), avant);
}

TEST_F(EnvelopeDragTest, RoundedRectanglesAndStarsAreOnlyRebuilt) {
    for (uint8_t genre : {uint8_t(2), uint8_t(4)}) {
        Reinitialiser();
        Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {30, 30})}, false);
        D::Objets[1].TypeObjet = genre;
        // The distances add up to more than 0, so the case of a curve grabbed on both ends cannot
        // be what keeps the points still.
        D::DistanceSaisieDebut = D::DistanceSaisieFin = 5;
        const auto avant = Points();
        Glisser(PoigneeSegment, 0, 5, 5);
        EXPECT_EQ(Points(), avant) << int(genre);
    }
}

// Which handles turn at the two joints of a bent segment with linked tangents
// (-1: none): the second control point of `debut` at the start joint, the
// first control point of `fin` at the end joint.
struct CasPliage {
    const char* nom;
    std::vector<int> debuts;
    bool ferme;
    int nd;
    int debut, fin;
    int nombre = 4;
};

TEST_F(EnvelopeDragTest, TheBendTurnsTheHandlesAcrossItsJoints) {
    // Unlike a drag of the second control point, bending an open guide does not wrap at the end of
    // an inner figure: node 1 before a start at node 2 has no handle to turn there. In a closed
    // guide both joints wrap within the figure, so node 2 of the figure {2, 3} turns node 3 twice,
    // once at each end. Without a figure start, node 0 finds nothing at its start joint.
    const CasPliage cas[] = {
        {"open, node 0", {0}, false, 0, -1, 1},
        {"open, inside", {0}, false, 1, 0, 2},
        {"open, a figure start", {0, 2}, false, 2, -1, 3},
        {"open, before a figure start", {0, 2}, false, 1, 0, -1},
        {"open, last node", {0}, false, 3, 2, -1},
        {"closed, node 0 starting the figure", {0}, true, 0, 3, 1},
        {"closed, node 0 with no figure start", {}, true, 0, -1, 1},
        {"closed, the second figure's start", {0, 2}, true, 2, 3, 3},
        {"closed, the first figure's last node", {0, 2}, true, 1, 0, 0},
        {"closed, the last node", {0, 2}, true, 3, 2, 2},
        {"closed, a one-node figure", {0, 1, 2}, true, 1, 1, 1},
        {"closed, a one-node figure at the end", {0, 3}, true, 3, 3, 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Reinitialiser();
        D::TangentesLiees = vb::True;
        // Equal distances weigh both control points by 1.4, so the step of 20 moves each by 28,
        // far enough to change the direction of both tangents.
        D::DistanceSaisieDebut = D::DistanceSaisieFin = 5;
        Poser(Quatre(c.debuts, c.nombre), c.ferme);
        const auto avant = Points();
        Glisser(PoigneeSegment, c.nd, 0, 20);
        const auto apres = Points();
        // A node of -1 gives the largest size_t, which no point index equals, so a missing handle
        // excuses no point from the comparison.
        const auto indice = [](int noeud, int point) { return noeud < 0 ? size_t(-1) : size_t(4 * noeud + point); };
        for (size_t k = 0; k < avant.size(); ++k) {
            if (k == indice(c.nd, 1) || k == indice(c.nd, 2) || k == indice(c.debut, 2) || k == indice(c.fin, 1)) continue;
            EXPECT_EQ(apres[k], avant[k]) << "point " << k;
        }
        // A turned handle keeps its length and lies opposite the moved
        // control point across the joint.
        // (The segment's own control points, in a one-node figure, move on.)
        const auto opposee = [&](PointF j, PointF h, size_t k) {
            const PointF p = apres[k];
            // k / 4 is the node that owns the handle. When that is the bent node itself, the bend
            // has already changed the handle's length, so only its direction is checked.
            if (k / 4 != size_t(c.nd)) {
                EXPECT_NEAR(std::hypot(p.X - j.X, p.Y - j.Y), std::hypot(avant[k].X - j.X, avant[k].Y - j.Y), 1e-3) << k;
            }
            EXPECT_NEAR((double(p.X) - j.X) * (double(h.Y) - j.Y) - (double(p.Y) - j.Y) * (double(h.X) - j.X), 0, 1e-2) << k;
            EXPECT_LT((double(p.X) - j.X) * (double(h.X) - j.X) + (double(p.Y) - j.Y) * (double(h.Y) - j.Y), 0) << k;
        };
        // The start joint is the first point of the bent node, and the handle must lie opposite
        // that node's first control point.
        if (c.debut >= 0) {
            opposee(N(c.nd).Points[0], N(c.nd).Points[1], indice(c.debut, 2));
        } else if (c.nd > 0) {
            // Nodes before a figure start still touch it in these guides, so this names the
            // neighbouring handle that must stay put although it meets the joint.
            EXPECT_EQ(apres[indice(c.nd - 1, 2)], avant[indice(c.nd - 1, 2)]);
        }
        // The end joint is taken as the first point of the node that turns. For a figure that
        // wraps, this is the figure's start and not the end of the bent node, which lies elsewhere
        // in these guides.
        if (c.fin >= 0) opposee(N(c.fin).Points[0], N(c.nd).Points[2], indice(c.fin, 1));
    }
}

} // namespace
