// Envelope editing (tool mode 16): the guides, the ring and its handles, the
// mapping of the participants between the guides and the editing life cycle.
#include "path_fixture.h"

#include "canvas/input/canvas_keys.h"
#include "core/state_preferences.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "support/envelope_state.h"
#include "ui/state_ribbon.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace D = mod_Declaration;
namespace T = mod_TransformationNonLineaire;
using namespace path_fixture;

constexpr float kPi = std::numbers::pi_v<float>;

// The first corner is repeated to close the outline, giving four nodes in the order top, right,
// bottom, left; node 2 therefore starts at the bottom right corner.
std::vector<NoeudChemin> Rectangle(float x, float y, float w, float h) {
    return Polyligne({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
}

// Lists all four points of each node, anchors and control points alike, so a joint shared by two
// nodes appears twice.
std::vector<PointF> PointsDe(const ObjetDessin& o) {
    std::vector<PointF> p;
    for (const NoeudChemin& n : o.Noeuds) p.insert(p.end(), n.Points.begin(), n.Points.end());
    return p;
}

void ExpectPres(const std::vector<PointF>& a, const std::vector<PointF>& b, float tolerance) {
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_NEAR(a[k].X, b[k].X, tolerance) << "point " << k;
        EXPECT_NEAR(a[k].Y, b[k].Y, tolerance) << "point " << k;
    }
}

class EnvelopeTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        // The expected ring values follow from this page: centre (400, 550) and a diameter of 800
        // - 40 = 760.
        D::PageGauche = D::PageHaut = 0;
        D::PageLargeur = 800;
        D::PageHauteur = 1100;
        D::OrientationPage = -1;
        D::TypeTNL = 0;
        D::ModeOutil = tool_modes::OutilTransformation;
        D::IgnorerActualisationTNL = D::SurvolPoigneeTNL = vb::False;
        D::MultiSelection = vb::False;
        // The handles are globals that carry a position and a hover flag; a flag left from another
        // test would make NouvellesValeursAnneau read the wrong handle.
        for (PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLAxe, &D::PoigneeTNLCentre})
            *p = PoigneeTNL{};
    }
    void TearDown() override {
        qbtest::OublierEnveloppe();
        D::ModeOutil = 0;
        // Starting an edit hides the tangents. A test that stops on a failed ASSERT never reaches
        // QuitterTNL, so they are shown again here.
        D::AfficherTangentes = vb::True;
        PathFixture::TearDown();
    }
    // Slot 0 holds no object, so this is both the index of the last object and their number, 0 on
    // an empty page.
    static int Derniere() { return int(D::Objets.size()) - 1; }
    // Objects 1 to n, rectangles side by side, none selected.
    static void Page(int n) {
        // Object 1 covers x 20 to 80 and y 40 to 70, object 2 x 120 to 180 and y 40 to 80, and so
        // on. Objects are appended; the page is not emptied first.
        for (int k = 0; k < n; ++k) Poser(Rectangle(20.0f + 100 * k, 40, 60, 30 + 10 * k), true);
        // Leaves no object current, so each test names its own participant by selecting it or
        // making it current.
        D::ObjetCourant = 0;
    }
};

// --- Guides ---------------------------------------------------------------------

TEST_F(EnvelopeTest, StraightGuidesLieAlongTheEdgesWithTheirControlPointsAtTheQuarters) {
    // Position, then size: the right edge is at 110 and the bottom at 70. A quarter of the width
    // is 25, giving 35 and 85; a quarter of the height is 12.5, giving 32.5 and 57.5.
    T::BornesObjets = {10, 20, 100, 50};
    const struct {
        const char* cas;
        void (*creer)();
        std::array<PointF, 4> points;
    } cas[] = {
        {"top", T::CreerGuideHaut, {{{10, 20}, {35, 20}, {85, 20}, {110, 20}}}},
        {"bottom", T::CreerGuideBas, {{{10, 70}, {35, 70}, {85, 70}, {110, 70}}}},
        {"left", T::CreerGuideGauche, {{{10, 20}, {10, 32.5f}, {10, 57.5f}, {10, 70}}}},
        {"right", T::CreerGuideDroite, {{{110, 20}, {110, 32.5f}, {110, 57.5f}, {110, 70}}}},
    };
    Page(1);
    D::ObjetCourant = 1;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        c.creer();
        const ObjetDessin& g = O(Derniere());
        ASSERT_EQ(g.Noeuds.size(), 1u);
        EXPECT_EQ(g.Noeuds[0].Points, c.points);
        EXPECT_EQ(g.Noeuds[0].DebutFigure, vb::False);
        EXPECT_EQ(g.Ferme, vb::False);
        EXPECT_NE(g.AvecBordure, vb::False);
        EXPECT_EQ(uint32_t(g.CouleurBordure), 0xFFFF0000u);
        EXPECT_EQ(g.EpaisseurBordure, 2.0f);
        EXPECT_EQ(g.TypeRemplissage, 7);
        EXPECT_EQ(g.Rang, Derniere());
        EXPECT_EQ(g.Calque, 0);
        EXPECT_TRUE(g.Chemin && g.Region);
        // Making a guide must not change the current object, as that one may be the participant.
        EXPECT_EQ(D::ObjetCourant, 1);
    }
}

TEST_F(EnvelopeTest, AGuideReusesAFreeLastSlotAboveZeroAndOtherwiseGrowsTheArray) {
    T::BornesObjets = {10, 20, 100, 50};
    D::Objets.emplace_back(); // a free slot 1
    T::CreerGuideHaut();
    EXPECT_EQ(Derniere(), 1);
    D::Objets.emplace_back(); // free slot 2
    T::CreerGuideBas();
    EXPECT_EQ(Derniere(), 2);
    // The last slot now holds the bottom guide and is no longer free, so the array grows. Slot 0
    // never counts as free, even when it is the last one.
    T::CreerGuideGauche();
    EXPECT_EQ(Derniere(), 3);
    EXPECT_EQ(O(3).Noeuds[0].Points[3].Y, 70);
}

TEST_F(EnvelopeTest, StartingAppendsGuideBThenGuideAAfterTheLastObjectForEachStraightKind) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        // Back to slot 0 alone, so that the guides land at 4 and 5 for both kinds.
        D::Objets.assign(1, ObjetDessin{});
        Page(3);
        D::ObjetCourant = 2;
        D::TypeTNL = type;
        T::DemarrerTNL();
        const PointF b0 = O(4).Noeuds[0].Points[0], a0 = O(5).Noeuds[0].Points[0];
        const PointF b3 = O(4).Noeuds[0].Points[3];
        // Guide B sits at 4 and guide A at 5. For kind 0, B starts at the bottom left corner; for
        // kind 1, at the top right one. Either way it ends at the right edge.
        const T::RectBornes& r = T::BornesObjets;
        // Bottom (right) guide first, top (left) second.
        EXPECT_EQ(b0.X, type == 0 ? r.X : r.X + r.Largeur);
        EXPECT_EQ(b0.Y, type == 0 ? r.Y + r.Hauteur : r.Y);
        EXPECT_EQ(b3.X, r.X + r.Largeur);
        EXPECT_EQ(a0.X, r.X);
        EXPECT_EQ(a0.Y, r.Y);
        EXPECT_EQ(D::ObjetCourant, 5);
        T::QuitterTNL();
    }
}

// --- Bounds and measures --------------------------------------------------------

TEST_F(EnvelopeTest, BoundsCoverTheUnlockedParticipantsInWholeUnits) {
    Page(3);
    O(1).Selectionne = O(3).Selectionne = vb::True;
    O(3).Verrouille = vb::True;
    D::ObjetCourant = 2;
    // The current object takes part even when it is not selected. Objects 1 and 2 span x 20 to 180
    // and y 40 to 80, hence 160 by 40.
    const T::RectBornes b = T::CalculerBornesObjets();
    EXPECT_EQ(b.X, 20);
    EXPECT_EQ(b.Y, 40);
    EXPECT_EQ(b.Largeur, 160); // objects 1 and 2: the locked third does not widen them
    EXPECT_EQ(b.Hauteur, 40);

    O(1).Selectionne = vb::False;
    O(2).Verrouille = vb::True;
    // With no unlocked participant the box has sides of 1, not 0, so the relative coordinates can
    // still be divided by them.
    const T::RectBornes aucun = T::CalculerBornesObjets();
    EXPECT_EQ(aucun.X, 0);
    EXPECT_EQ(aucun.Y, 0);
    EXPECT_EQ(aucun.Largeur, 1);
    EXPECT_EQ(aucun.Hauteur, 1);
}

TEST_F(EnvelopeTest, AStraightGuideMeasuresItsLengthAndAGuideWithoutPointsKeepsItsTable) {
    Poser({Droit({0, 0}, {100, 0})}, false);
    // A guide is known by its identity, not its index, because indices shift when objects are
    // added, removed or swapped during the edit.
    T::IdentiteGuideA = page_objects::IdentiteDe(O(1));
    T::MesurerGuideA();
    // One entry per point of the flattened guide, holding the length covered so far; a straight
    // line gives just its two ends, 0 and 100.
    ASSERT_EQ(T::LongueursGuideA.size(), 2u);
    EXPECT_EQ(T::LongueursGuideA[0].Longueur, 0);
    EXPECT_FLOAT_EQ(T::LongueursGuideA[1].Longueur, 100);

    O(1).Noeuds.clear();
    // The nodes alone are not enough: the path has to be rebuilt from them before measuring finds
    // the guide without points.
    mod_CreerPathRegionBorder::CreerPath(1);
    T::MesurerGuideA();
    EXPECT_EQ(T::LongueursGuideA.size(), 2u);
}

// --- The ring ---------------------------------------------------------------------

TEST_F(EnvelopeTest, TheMiddleLinePointFollowsTheOuterEllipseLessAQuarterOfTheThickness) {
    D::LargeurEllipse = 400;
    D::HauteurEllipse = 200;
    D::EcartArcs = 40;
    D::CentreEnveloppeX = 300;
    D::CentreEnveloppeY = 500;
    // The thickness comes off the diameter, so the band is 40 / 2 = 20 wide and its middle lies 40
    // / 4 = 10 inside the outer ellipse: 300 + 200 - 10 = 490.
    const PointF droite = T::CalculerPointArc(0);
    EXPECT_NEAR(droite.X, 490, 1e-3);
    EXPECT_NEAR(droite.Y, 500, 1e-3);
    // Page Y grows downwards, so a quarter turn points up: 500 - (100 - 10) = 410.
    const PointF haut = T::CalculerPointArc(kPi / 2);
    EXPECT_NEAR(haut.X, 300, 1e-3);
    EXPECT_NEAR(haut.Y, 410, 1e-3);
}

TEST_F(EnvelopeTest, ThePointerDirectionRunsCounterClockwiseWithTwoPiToTheRight) {
    D::LargeurEllipse = 400;
    D::HauteurEllipse = 200;
    D::EcartArcs = 40;
    D::CentreEnveloppeX = 300;
    D::CentreEnveloppeY = 500;
    const struct {
        const char* cas;
        float x, y, angle;
    } cas[] = {
        {"right", 400, 500, 2 * kPi}, {"above", 300, 400, kPi / 2},     {"left", 200, 500, kPi},
        {"below", 300, 600, 3 * kPi / 2}, {"centre", 300, 500, kPi}, {"up right", 400, 400, kPi / 4},
    };
    // Angles lie above 0 and up to two pi, so the right is two pi and never 0. The centre, which
    // has no direction, gives pi.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const PointF p = T::ProjeterPoigneeArc(c.x, c.y);
        EXPECT_NEAR(D::AngleDeplacementArc, c.angle, 1e-5);
        const PointF q = T::CalculerPointArc(D::AngleDeplacementArc);
        // Exact equality: the returned point has to be the one CalculerPointArc gives for the
        // angle just stored, so that the dragged handle and the stored angle cannot drift apart.
        EXPECT_EQ(p, q);
    }
}

TEST_F(EnvelopeTest, TheArcsSweepClockwiseFromTheStartAngleToTheEndAngle) {
    const struct {
        float debut, fin, balayage;
    } cas[] = {{260, 280, 340}, {100, 100, 360}, {300, 30, 270}, {30, 300, 90}};
    // The sweep is start minus end, with 360 added unless the result is positive: 260 - 280 = -20
    // gives 340, and equal angles give a full turn instead of nothing.
    for (const auto& c : cas) EXPECT_EQ(T::BalayageArc(c.debut, c.fin), c.balayage) << c.debut << " " << c.fin;

    T::ValeursDepartAnneau();
    D::AngleDebut = D::AngleFin = 90;
    T::CreerGuideArcExterieur();
    const ObjetDessin& entier = O(Derniere());
    EXPECT_EQ(entier.Ferme, vb::False);
    ASSERT_EQ(entier.Noeuds.size(), 4u);
    // A full turn is still an open path; its ends merely coincide. Exact comparison is meant, as a
    // rounding gap would show as a break in the guide.
    EXPECT_EQ(entier.Noeuds.back().Points[3], entier.Noeuds.front().Points[0]);
    for (size_t k = 1; k < entier.Noeuds.size(); ++k) EXPECT_EQ(entier.Noeuds[k].Points[0], entier.Noeuds[k - 1].Points[3]);
    // The top of the circle of diameter 760 centred on the page.
    EXPECT_NEAR(entier.Noeuds[0].Points[0].X, 400, 1e-3);
    // The centre is at 550 and the radius is 380, so the top lies at 170. The arc begins there
    // because the start angle is 90.
    EXPECT_NEAR(entier.Noeuds[0].Points[0].Y, 170, 1e-3);
}

TEST_F(EnvelopeTest, TheInnerArcKeepsSidesOfAtLeastATenthPlacedFromItsOwnWidth) {
    T::ValeursDepartAnneau();
    D::LargeurEllipse = 200.5f;
    D::EcartArcs = 200;
    D::AngleDebut = D::AngleFin = 0;
    T::CreerGuideArcInterieur();
    // The thickness is taken off both diameters: 760 - 200 = 560 in height, and 200.5 - 200 = 0.5
    // in width, from which the left edge at 399.75 follows.
    const QRectF r = O(Derniere()).Chemin->GetBounds();
    EXPECT_NEAR(r.left(), (800 - 0.5) / 2, 1e-3);
    EXPECT_NEAR(r.width(), 0.1, 1e-3);
    EXPECT_NEAR(r.height(), 560, 1e-2);
}

TEST_F(EnvelopeTest, TheRingStartsCentredOnAPortraitPageWithItsHandlesInPlace) {
    T::ValeursDepartAnneau();
    // The handle positions are derived from the ring's values, so this has to follow
    // ValeursDepartAnneau.
    T::CreerRegionsPoignees();
    EXPECT_EQ(D::CentreEnveloppeX, 400);
    EXPECT_EQ(D::CentreEnveloppeY, 550);
    EXPECT_EQ(D::LargeurEllipse, 760);
    EXPECT_EQ(D::HauteurEllipse, 760);
    EXPECT_EQ(D::EcartArcs, 200);
    // The outer arc's top is at 170 and the height handle sits 10 above it. The inner arc's top is
    // at 550 - 280 = 270 and the thickness handle sits 10 below that, at 280.
    EXPECT_EQ(D::PoigneeTNLAxe.X, 400);
    EXPECT_EQ(D::PoigneeTNLAxe.Y, 160);
    EXPECT_EQ(D::PoigneeTNLCentre.X, 400);
    EXPECT_EQ(D::PoigneeTNLCentre.Y, 280);
    // The angle handles ride on the middle of the band, at 380 - 200 / 4 = 330 from the centre.
    // The atan2 result is negative in the lower half, -100 for example, hence the 360 added.
    for (const auto& [p, degres] : {std::pair{&D::PoigneeTNLAngle1, 260.0}, std::pair{&D::PoigneeTNLAngle2, 280.0}}) {
        const double dx = p->X - 400, dy = 550 - p->Y;
        EXPECT_NEAR(std::hypot(dx, dy), 330, 1e-3);
        EXPECT_NEAR(std::atan2(dy, dx) * 180 / std::numbers::pi + 360, degres, 1e-3);
    }
    EXPECT_NE(D::PoigneesTNLConstruites, vb::False);
}

TEST_F(EnvelopeTest, HandleSquaresFollowTheZoom) {
    T::ValeursDepartAnneau();
    const struct {
        float zoom, cote;
    } cas[] = {{1, 14 / 1.5f}, {20, 14 / 20.5f * 2}, {50, 14 / 50.5f * 3}};
    // The side is 14 / (zoom + 0.5) page units, doubled at zoom 20 and tripled at 50: about 9.33,
    // 1.37 and 0.83. In page units the squares shrink while on screen they still grow.
    for (const auto& c : cas) {
        D::Zoom = c.zoom;
        T::CreerRegionsPoignees();
        for (const PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLAxe, &D::PoigneeTNLCentre}) {
            const QRectF r = p->Region->GetBounds();
            EXPECT_NEAR(r.width(), c.cote, 1e-4) << c.zoom;
            EXPECT_NEAR(r.center().x(), p->X, 1e-4);
        }
    }
}

TEST_F(EnvelopeTest, ANarrowPageStillGivesARingWithoutDivisionByZero) {
    // Taking the usual 40 off a side of 30 would give -10; the diameters are kept at 1 or more, so
    // the angles and handle positions stay finite.
    D::PageLargeur = 30;
    D::PageHauteur = 30;
    T::ValeursDepartAnneau();
    EXPECT_GE(D::LargeurEllipse, 1);
    EXPECT_GE(D::HauteurEllipse, 1);
    T::CreerRegionsPoignees();
    for (const PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2})
        EXPECT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y));
}

TEST_F(EnvelopeTest, ADroppedAngleHandleGivesItsDirectionInDegrees) {
    T::ValeursDepartAnneau();
    const struct {
        float x, y, degres;
    } cas[] = {{400, 300, 90}, {100, 550, 180}, {400, 800, 270}, {700, 550, 360}};
    // The same convention as during the drag, in degrees: a drop straight to the right gives 360,
    // not 0.
    for (const auto& c : cas) EXPECT_NEAR(T::AngleDepose(c.x, c.y), c.degres, 1e-3) << c.x << "," << c.y;

    D::PoigneeTNLAngle2.X = 100;
    D::PoigneeTNLAngle2.Y = 550;
    // Only the handle marked as hovered is read back. The end angle becomes 180, and the start
    // angle keeps its 260 although its handle exists as well.
    D::PoigneeTNLAngle2.Survol = vb::True;
    T::NouvellesValeursAnneau();
    EXPECT_NEAR(D::AngleFin, 180, 1e-3);
    EXPECT_EQ(D::AngleDebut, 260);
}

TEST_F(EnvelopeTest, TheThicknessAndHeightHandlesGiveTheRingsNewSizesWithinTheClamps) {
    const struct {
        const char* cas;
        float largeur;
        PoigneeTNL* tenue;
        float yEpaisseur, yHauteur; // the handles' centres when dropped
        float hauteur, epaisseur;
    } cas[] = {
        {"thickness level with the centre", 760, &D::PoigneeTNLCentre, 550, 160, 760, 740},
        {"thickness level with the centre, narrow ring", 500, &D::PoigneeTNLCentre, 550, 160, 760, 500},
        {"thickness 30 under the height handle", 760, &D::PoigneeTNLCentre, 190, 160, 760, 20},
        // The drag keeps the thickness handle T / 2 + 20 under the height handle.
        {"height alone", 760, &D::PoigneeTNLAxe, 200 + 100 + 20, 200, 680, 200},
    };
    // The height is twice the distance from the centre to 10 below the height handle: 2 * (550 -
    // 210) = 680. The thickness is twice the handles' distance less 40: 2 * (190 - 160) - 40 = 20.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        T::ValeursDepartAnneau();
        // In the second case the handles ask for 2 * 390 - 40 = 740, but the thickness may not
        // exceed the narrower diameter, so it stops at 500.
        D::LargeurEllipse = c.largeur;
        T::CreerRegionsPoignees();
        // The drop positions are written after CreerRegionsPoignees, which would otherwise put the
        // handles back on the ring.
        D::PoigneeTNLCentre.Y = c.yEpaisseur;
        D::PoigneeTNLAxe.Y = c.yHauteur;
        c.tenue->Survol = vb::True;
        T::NouvellesValeursAnneau();
        // The cases share the global handles, so the flag is lowered before the next one picks
        // another handle.
        c.tenue->Survol = vb::False;
        EXPECT_FLOAT_EQ(D::HauteurEllipse, c.hauteur);
        EXPECT_FLOAT_EQ(D::EcartArcs, c.epaisseur);
    }
}

// --- Mapping ------------------------------------------------------------------------

TEST_F(EnvelopeTest, GuidesAsFirstMadeGiveEveryPointBack) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        D::Objets.assign(1, ObjetDessin{});
        Page(2);
        // A true curve next to the rectangle: its control points have to come back too, not only
        // the anchors.
        Poser({Noeud({30, 50}, {45, 68}, {60, 45}, {75, 60})}, false);
        O(1).Selectionne = O(3).Selectionne = vb::True;
        const std::vector<PointF> avant1 = PointsDe(O(1)), avant3 = PointsDe(O(3));
        D::TypeTNL = type;
        T::DemarrerTNL();
        // The guides' control points sit at the quarters, so their curve parameter does not run
        // evenly along them. Getting every point back therefore depends on placing points by
        // length.
        ExpectPres(PointsDe(O(1)), avant1, 1e-3f);
        ExpectPres(PointsDe(O(3)), avant3, 1e-3f);
        T::QuitterTNL();
    }
}

// A page with one participant of the given points in the bounds (0, 0, 100,
// 100) and the two guides given, measured.
class EnvelopeMappingTest : public EnvelopeTest {
protected:
    // Takes guide B before guide A, the order in which DemarrerTNL appends them: the participant
    // is object 1, B is 2 and A is 3.
    void Preparer(std::vector<NoeudChemin> participant, std::vector<NoeudChemin> b, std::vector<NoeudChemin> a) {
        Poser(std::move(participant), false);
        // One entry per slot, counting slot 0 and the two guides still to come; only the
        // participant is marked.
        T::ObjetsConcernes.assign(4, vb::False);
        T::ObjetsConcernes[1] = vb::True;
        T::BornesObjets = {0, 0, 100, 100};
        // Reads the flags and the bounds set just above, so it has to follow them. With a box of
        // 100 by 100, a coordinate divided by 100 is the relative value.
        T::CalculerCoordonneesRelatives();
        T::IdentiteGuideB = page_objects::IdentiteDe(O(Poser(std::move(b), false)));
        T::IdentiteGuideA = page_objects::IdentiteDe(O(Poser(std::move(a), false)));
        // Measuring looks the guides up by identity, so both must be on the page and recorded
        // first.
        T::MesurerGuideA();
        T::MesurerGuideB();
    }
};

TEST_F(EnvelopeMappingTest, PointsGoAlongEachGuideByLengthNotByTheCurvesParameter) {
    // Guide A: a cubic from (0, 0) to (100, 0) whose parameter 0.5 lies at 12.5.
    Preparer({Noeud({50, 0}, {50, 0}, {50, 100}, {50, 100})}, {Droit({0, 100}, {100, 100})},
             {Noeud({0, 0}, {0, 0}, {0, 0}, {100, 0})});
    // On guide A the point at parameter t is at 100 * t * t * t, so relative X 0.5 taken as a
    // parameter would land at 12.5. By length it lands at 50.
    T::ProjeterEntreGuidesHautBas();
    EXPECT_NEAR(N(1, 0).Points[0].X, 50, 0.5);
    EXPECT_NEAR(N(1, 0).Points[0].Y, 0, 1e-3);
    // This point has relative Y 1 and depends on guide B alone, a straight line, so it can be
    // checked far more tightly than the one read from the flattened curve.
    EXPECT_NEAR(N(1, 0).Points[3].X, 50, 1e-3);
    EXPECT_NEAR(N(1, 0).Points[3].Y, 100, 1e-3);
}

TEST_F(EnvelopeMappingTest, ValuesOutsideTheBoundsStopAtTheGuidesEndOrGoBeyond) {
    // Guides from (0, 0) to (100, 0) and (0, 100) to (100, 100), points
    // outside the bounds: along the guides above 1 and below 0, across beyond.
    Preparer({Noeud({150, 50}, {-20, 50}, {50, -30}, {50, 140})}, {Droit({0, 100}, {100, 100})},
             {Droit({0, 0}, {100, 0})});
    // The relative values are 1.5 and -0.2 along the guides, and -0.3 and 1.4 across them. Only
    // the first is held back; the others continue in a straight line.
    T::ProjeterEntreGuidesHautBas();
    const auto& P = N(1, 0).Points;
    EXPECT_NEAR(P[0].X, 100, 1e-3); // stops at the guides' last points
    EXPECT_NEAR(P[0].Y, 50, 1e-3);
    EXPECT_NEAR(P[1].X, -20, 1e-3); // carried on along the first segment
    EXPECT_NEAR(P[2].Y, -30, 1e-3); // beyond guide A
    EXPECT_NEAR(P[3].Y, 140, 1e-3); // beyond guide B
}

TEST_F(EnvelopeMappingTest, AOnePointGuideGivesThatPointAndAZeroLengthGuideNoNaN) {
    Preparer({Noeud({10, 10}, {90, 20}, {40, 70}, {0, 100})}, {Noeud({30, 80}, {30, 80}, {30, 80}, {30, 80})},
             {Noeud({5, 5}, {5, 5}, {5, 5}, {5, 5})});
    // Guide A keeps one table entry and so has no segment to search. Guide B has coinciding
    // points, where dividing by the segment's length would give NaN.
    T::LongueursGuideA.resize(1);
    T::ProjeterEntreGuidesGaucheDroite();
    for (const PointF& p : N(1, 0).Points) {
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    }
    // Relative X 0.1 of (10, 10): 0.9 of the way from A's point to B's.
    EXPECT_NEAR(N(1, 0).Points[0].X, 5 + 0.1f * 25, 1e-3);
    // With both guides shrunk to a point, the relative Y has no effect: the results are 5 + 0.1 *
    // 25 = 7.5 and 5 + 0.1 * 75 = 12.5.
    EXPECT_NEAR(N(1, 0).Points[0].Y, 5 + 0.1f * 75, 1e-3);
}

TEST_F(EnvelopeMappingTest, AShapeWhoseNodeCountChangedOrThatDoesNotTakePartKeepsItsNodes) {
    Preparer(Rectangle(0, 0, 100, 100), {Droit({0, 200}, {100, 200})}, {Droit({0, 0}, {100, 0})});
    // An object that does not take part, inserted below the guides.
    const int autre = Poser(Rectangle(10, 10, 20, 20), true);
    // Exchanges objects 4 and 2: the outsider is now at 2 and guide B at 4, above guide A. The
    // mapping has to find B by its identity, not where it was placed.
    std::swap(D::Objets[size_t(autre)], D::Objets[size_t(autre) - 2]);
    const int horsJeu = autre - 2;
    // Dropped on purpose, so that a path found afterwards proves the mapping rebuilt it.
    O(horsJeu).Chemin.reset();
    // Five nodes no longer match the four whose relative coordinates were stored, and mapping by
    // position would give points the wrong values. The shape is therefore left alone.
    O(1).Noeuds.push_back(Droit({0, 0}, {50, 50}));
    const std::vector<PointF> avant = PointsDe(O(1)), autreAvant = PointsDe(O(horsJeu));
    T::ProjeterEntreGuidesHautBas();
    EXPECT_EQ(PointsDe(O(1)), avant);
    EXPECT_EQ(PointsDe(O(horsJeu)), autreAvant);
    EXPECT_TRUE(O(horsJeu).Chemin); // its outline rebuilt all the same
    O(1).Noeuds.pop_back();
    T::ProjeterEntreGuidesHautBas();
    EXPECT_NEAR(N(1, 2).Points[0].Y, 200, 1e-3); // mapped again once its count matches
}

TEST_F(EnvelopeTest, WithOnlyTheGuidesOnThePageMappingChangesNothing) {
    T::BornesObjets = {0, 0, 100, 100};
    // Slot 0 and the two guides, none of them a participant, so no relative coordinates are
    // stored.
    T::ObjetsConcernes.assign(3, vb::False);
    T::CalculerCoordonneesRelatives();
    T::CreerGuideBas();
    T::CreerGuideHaut();
    T::IdentiteGuideB = page_objects::IdentiteDe(O(1));
    T::IdentiteGuideA = page_objects::IdentiteDe(O(2));
    T::MesurerGuideA();
    T::MesurerGuideB();
    // A copy of all objects from before the mapping, as the guides themselves must not be moved by
    // it.
    const std::vector<ObjetDessin> avant = D::Objets;
    T::ProjeterEntreGuidesHautBas();
    EXPECT_EQ(D::Objets.size(), avant.size());
    EXPECT_EQ(PointsDe(O(1)), PointsDe(avant[1]));
    EXPECT_EQ(PointsDe(O(2)), PointsDe(avant[2]));
}

TEST_F(EnvelopeTest, AParticipantOfThirtyThousandNodesIsMappedWhole) {
    std::vector<NoeudChemin> noeuds;
    // Segments of length 1 in 100 rows of 300, so every node has its own start point and a node
    // left out can be noticed.
    for (int k = 0; k < 30000; ++k) noeuds.push_back(Droit({float(k % 300), float(k / 300)}, {float(k % 300) + 1, float(k / 300)}));
    Poser(std::move(noeuds), false);
    D::TypeTNL = 2;
    T::DemarrerTNL();
    // Four points per node; the count is beyond what a 16-bit index could reach.
    EXPECT_EQ(T::CoordonneesRelatives.size(), 120000u);
    // Every point moved onto the ring: none kept its place.
    const ObjetDessin& o = O(1);
    size_t restes = 0;
    // The start points are whole numbers, exact in float, so a plain comparison finds each node
    // that did not move.
    for (size_t k = 0; k < o.Noeuds.size(); ++k)
        restes += o.Noeuds[k].Points[0] == PointF{float(k % 300), float(k / 300)};
    EXPECT_EQ(restes, 0u);
    T::QuitterTNL();
}

// --- Life cycle -----------------------------------------------------------------------

TEST_F(EnvelopeTest, StartAndEndKeepTheParticipantsAndGiveTheSelectionBack) {
    Page(5);
    O(2).Selectionne = O(4).Selectionne = vb::True;
    D::ObjetCourant = 4;
    T::DemarrerTNL();
    // Five objects, two guides and slot 0 make eight entries; the guides are never marked as
    // participants.
    ASSERT_EQ(T::ObjetsConcernes.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(vb::IsTrue(T::ObjetsConcernes[size_t(i)]), i == 2 || i == 4) << i;
    EXPECT_EQ(Derniere(), 7);
    EXPECT_EQ(O(6).Noeuds[0].Points[0].Y, T::BornesObjets.Y + T::BornesObjets.Hauteur); // bottom
    EXPECT_EQ(O(7).Noeuds[0].Points[0].Y, T::BornesObjets.Y);                           // top
    EXPECT_EQ(D::ObjetCourant, 7);
    EXPECT_EQ(D::AfficherTangentes, vb::False);

    T::QuitterTNL();
    // The guides are gone, and the selection, which the edit had replaced by the current guide, is
    // back on objects 2 and 4.
    EXPECT_EQ(Derniere(), 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(vb::IsTrue(O(i).Selectionne), i == 2 || i == 4) << i;
    EXPECT_EQ(D::ObjetCourant, 4);
    EXPECT_NE(D::MultiSelection, vb::False);
    EXPECT_TRUE(T::ObjetsConcernes.empty());
    EXPECT_EQ(D::PoigneesTNLConstruites, vb::False);
}

TEST_F(EnvelopeTest, ASingleParticipantEndsCurrentAndUnselected) {
    Page(3);
    D::ObjetCourant = 2;
    // Raised beforehand, to show that an edit with one participant ends with the flag lowered
    // rather than left as it was.
    D::MultiSelection = vb::True;
    T::DemarrerTNL();
    T::QuitterTNL();
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(O(2).Selectionne, vb::False);
    EXPECT_EQ(D::MultiSelection, vb::False);
}

TEST_F(EnvelopeTest, StraightKindsGiveTheStartShapeBackAndTheRingBendsAtOnce) {
    Page(2);
    O(1).Selectionne = vb::True;
    D::ObjetCourant = 2;
    const std::vector<PointF> depart1 = PointsDe(O(1)), depart2 = PointsDe(O(2));
    T::DemarrerTNL();
    D::TypeTNL = 2;
    // Rebuilding replaces the two guides instead of adding more, so the last index stays 4 for
    // every kind.
    T::ReconstruireGuides();
    EXPECT_EQ(Derniere(), 4);
    EXPECT_GT(O(4).Noeuds.size(), 1u); // an arc
    EXPECT_NE(PointsDe(O(1)), depart1);
    // Each rebuild starts from the relative coordinates stored at the start, not from the bent
    // points, so nothing adds up over several changes of kind.
    for (int type : {1, 0}) {
        D::TypeTNL = type;
        T::ReconstruireGuides();
        EXPECT_EQ(Derniere(), 4);
        ExpectPres(PointsDe(O(1)), depart1, 1e-3f);
        ExpectPres(PointsDe(O(2)), depart2, 1e-3f);
    }
    T::QuitterTNL();
}

TEST_F(EnvelopeTest, StartingAgainTakesTheBentShapeAsTheNewStartShape) {
    Page(1);
    D::ObjetCourant = 1;
    T::DemarrerTNL();
    D::TypeTNL = 2;
    T::ReconstruireGuides();
    // The anchors lie within the new bounds (their control points may not,
    // and those stop at the guides' ends).
    const auto ancres = [] {
        std::vector<PointF> p;
        // Points 0 and 3 are the node's ends, 1 and 2 its control points.
        for (const NoeudChemin& n : O(1).Noeuds) p.insert(p.end(), {n.Points[0], n.Points[3]});
        return p;
    };
    const std::vector<PointF> courbe = ancres();
    T::QuitterTNL(); // 2018 in mode 16
    // The kind is still 2, so this start bends the shape once more. Going to kind 0 then has to
    // give back the shape this second edit started from, not the original rectangle.
    T::DemarrerTNL();
    D::TypeTNL = 0;
    T::ReconstruireGuides();
    ExpectPres(ancres(), courbe, 1e-2f);
    T::QuitterTNL();
}

TEST_F(EnvelopeTest, UpdatingMapsOnlyForAGuideAndTheSkipFlagOnlyClears) {
    Page(2);
    D::ObjetCourant = 1;
    T::DemarrerTNL();
    const std::vector<PointF> depart = PointsDe(O(1));
    // Guide A (top) moved down by 20.
    for (PointF& p : N(4, 0).Points) p.Y += 20;
    // The moved nodes take effect only once the guide's path is rebuilt, since measuring works on
    // the path.
    mod_CreerPathRegionBorder::CreerPath(4);

    // Guide A has already moved, so an update that ignored which object is current would show in
    // the points.
    D::ObjetCourant = 2; // no guide
    T::ActualiserTNL();
    EXPECT_EQ(PointsDe(O(1)), depart);

    D::ObjetCourant = 4;
    // The flag uses up a single update: that call maps nothing and lowers it, and the next one
    // works again.
    D::IgnorerActualisationTNL = vb::True;
    T::ActualiserTNL();
    EXPECT_EQ(PointsDe(O(1)), depart);
    EXPECT_EQ(D::IgnorerActualisationTNL, vb::False);

    T::ActualiserTNL();
    // The corner lies on guide A, at relative Y 0, and follows it by the full 20; a point halfway
    // down would move by 10.
    EXPECT_NEAR(N(1, 0).Points[0].Y, depart[0].Y + 20, 1e-3);
    T::QuitterTNL();
}

TEST_F(EnvelopeTest, TheReleaseOfARingHandleRebuildsTheArcsFromTheNewValues) {
    Page(1);
    D::ObjetCourant = 1;
    D::TypeTNL = 2;
    T::DemarrerTNL();
    D::PoigneeTNLCentre.Y = 550; // dropped level with the centre
    // Both flags are needed: one says that a ring handle is held, the other which one.
    D::PoigneeTNLCentre.Survol = D::SurvolPoigneeTNL = vb::True;
    T::TerminerDeplacementTNL();
    // The handles are 550 - 160 = 390 apart, so the thickness becomes 2 * 390 - 40 = 740.
    EXPECT_FLOAT_EQ(D::EcartArcs, 740);
    EXPECT_EQ(Derniere(), 3);
    // The inner arc is now 20 across.
    const PointF debut = O(2).Noeuds[0].Points[0];
    // The inner diameter is 760 - 740 = 20, which puts the arc's start 10 from the centre. Object
    // 2 is guide B, the inner arc.
    EXPECT_NEAR(std::hypot(debut.X - 400, debut.Y - 550), 10, 1e-3);
    // The handle is placed anew from the rebuilt ring: centre, less the inner radius of 10, plus
    // the handle's own offset of 10.
    EXPECT_EQ(D::PoigneeTNLCentre.Y, 550 - 10 + 10);
    T::QuitterTNL();
}

TEST_F(EnvelopeTest, TheKindSurvivesTheEndAndTheResetReturnsToTheStartShapeWithKindZero) {
    Page(2);
    D::ObjetCourant = 1;
    const std::vector<PointF> depart = PointsDe(O(1));
    T::DemarrerTNL();
    D::TypeTNL = 2;
    T::ReconstruireGuides();
    const int etats = D::DernierEtat;
    T::ReinitialiserTNL();
    EXPECT_EQ(D::TypeTNL, 0);
    // The reset does not end the edit: two objects and two straight guides are on the page.
    EXPECT_EQ(Derniere(), 4);
    ExpectPres(PointsDe(O(1)), depart, 1e-3f);
    EXPECT_EQ(D::DernierEtat, etats); // the reset takes no snapshot
    D::TypeTNL = 1;
    T::QuitterTNL();
    EXPECT_EQ(D::TypeTNL, 1);
}

// --- The end of editing and the undo ring ---------------------------------------------

TEST_F(EnvelopeTest, TheEndRemovesExactlyTheGuidesWhateverWasAddedOrRemovedMeanwhile) {
    Page(3);
    D::ObjetCourant = 2;
    T::DemarrerTNL();
    const QString nom = "ajout";
    Poser(Rectangle(0, 0, 10, 10), true); // a new object above the guides
    O(Derniere()).Nom = nom;
    // Moves every index down by one: the participant is now 1, the guides 3 and 4 and the new
    // object 5. Removing the last two slots would delete the new object.
    mod_CouperCopierColler::SupprimerObjet(1); // and one removed below them
    T::QuitterTNL();
    ASSERT_EQ(Derniere(), 3);
    EXPECT_EQ(O(3).Nom, nom);
    // The guides are recognised by their opaque red border, which no other object here has.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(O(i).CouleurBordure == int32_t(0xFFFF0000), false) << i;
    EXPECT_EQ(D::ObjetCourant, 1); // the participant, now at index 1
}

TEST_F(EnvelopeTest, WhenEveryParticipantIsGoneNoObjectIsCurrent) {
    Page(2);
    D::ObjetCourant = 2;
    T::DemarrerTNL();
    // Removes the only participant while the edit runs; its guides remain and still have to be
    // cleared away.
    mod_CouperCopierColler::SupprimerObjet(2);
    T::QuitterTNL();
    EXPECT_EQ(Derniere(), 1);
    EXPECT_EQ(D::ObjetCourant, 0);
}

TEST_F(EnvelopeTest, AChangedBendIsOneUndoStepTakenInTheDocumentRingWhateverTheNextMode) {
    Page(2);
    D::ObjetCourant = 1;
    D::ModeOutil = tool_modes::OutilSelection;
    // Gives the undo ring a state from before the bend; without it the undo below would have
    // nothing to return to.
    mod_UndoRedo::SauverEtat(true);
    D::ModeOutil = tool_modes::OutilTransformation;
    const std::vector<PointF> depart = PointsDe(O(1));
    const int etats = D::DernierEtat;

    T::DemarrerTNL();
    // An edit that leaves the points as they were must not add a state, or the user would meet an
    // undo step without effect.
    T::QuitterTNL(); // nothing changed
    EXPECT_EQ(D::DernierEtat, etats);

    T::DemarrerTNL();
    D::TypeTNL = 2;
    T::ReconstruireGuides();
    const std::vector<PointF> courbe = PointsDe(O(1));
    // The snapshot must not depend on the current mode, since by the time the edit ends this
    // already names the next tool.
    D::ModeOutil = tool_modes::OutilRetouche; // the mode switch sets the next mode first
    T::QuitterTNL();
    EXPECT_EQ(D::DernierEtat, etats + 1);
    EXPECT_EQ(Derniere(), 2);

    D::ModeOutil = tool_modes::OutilSelection;
    mod_UndoRedo::Annuler();
    // Tolerance 0: a state is restored as it was saved, not computed again through the guides.
    ExpectPres(PointsDe(O(1)), depart, 0);
    mod_UndoRedo::Retablir();
    ExpectPres(PointsDe(O(1)), courbe, 0);
    // The state was taken after the guides were removed, so restoring it brings none of them back.
    EXPECT_EQ(Derniere(), 2);
}

TEST_F(EnvelopeTest, CtrlAltUEndsEditingFirstAndDestroysNoUserObject) {
    // The window's switch out of mode 16 ends the editing.
    main_window::Services().ChangeCommandBars = [](bool, bool) {
        // The mode has already changed when this runs, so the test is for any mode other than the
        // transformation one.
        if (D::ModeOutil != tool_modes::OutilTransformation) T::QuitterTNL();
    };
    Page(3);
    // Object 3 takes no part; it is given a name because the command may renumber the objects.
    O(3).Nom = "autre";
    O(1).Selectionne = O(2).Selectionne = vb::True;
    D::ObjetCourant = 2;
    D::MultiSelection = vb::True;
    T::DemarrerTNL();
    canvas_keys::ToucheModificateur('U', 6);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    EXPECT_TRUE(T::ObjetsConcernes.empty());
    bool autre = false;
    // Runs to the current last index, as the command may change the number of objects.
    for (int i = 1; i <= Derniere(); ++i) {
        EXPECT_NE(uint32_t(O(i).CouleurBordure), 0xFFFF0000u) << "a guide is left at " << i;
        autre = autre || O(i).Nom == "autre";
    }
    EXPECT_TRUE(autre);
}

} // namespace
