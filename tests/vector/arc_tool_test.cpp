// The pen's arcs and circles: Delete back by one step, angle snapping, the
// press that starts a path or places a centre, the release that writes an
// arc and proposes the next centre, and the finishing of the path.
#include "path_fixture.h"

#include "brushes/state_stroke.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/state_captions.h"
#include "platform/gdip_region.h"
#include "platform/pointer_warp.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_BezierCercle.h"
#include "vector/state_arcs.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace B = mod_Bezier;
namespace C = mod_BezierCercle;
using namespace path_fixture;

// Turns the case angles from degrees into radians for the expected pointer positions.
constexpr double Pi = 3.14159265358979;

// Compares each axis on its own and strictly, so a difference equal to the tolerance fails. The
// default suits single-precision points; places reached through sines and cosines pass a wider
// one.
bool Egal(PointF a, PointF b, float tolerance = 1e-3f) {
    return std::fabs(a.X - b.X) < tolerance && std::fabs(a.Y - b.Y) < tolerance;
}
// The variadic part lets a braced point with its comma, and an optional tolerance, pass through as
// one group. The first argument has no such cover, so a braced point there needs its own
// parentheses. It is evaluated three times and should have no side effects.
#define EXPECT_POINT(a, ...) EXPECT_TRUE(Egal((a), __VA_ARGS__)) << (a).X << ", " << (a).Y

// Drives the arc tool through its press, release, delete and finish functions, with no real mouse
// events. The tool keeps its progress in the D variables, so a test puts them in the state of a
// given moment, makes one call and checks the path under construction together with those
// variables.
class ArcToolTest : public PathFixture {
protected:
    // Caption 853 becomes the name of a new path, and the table must be long enough to reach it.
    // The half opacity over a plain colour makes the alpha byte of a finished fill easy to tell
    // from the full opacity a new path starts with.
    void SetUp() override {
        PathFixture::SetUp();
        D::ModeOutil = tool_modes::OutilBezier;
        D::TypeConstructionBezier = 1;
        D::Captions.assign(1100, QString());
        D::Captions[853] = QStringLiteral("Tracé");
        D::Opacite = 0x80;
        D::CouleurRemplissage = 0x0000FF;
        Reinitialiser();
    }
    // The reset comes before the base tear-down, so a refused pointer or a half-built arc does not
    // carry over into the next test.
    void TearDown() override {
        Reinitialiser();
        PathFixture::TearDown();
    }
    // Also called between the cases of one test. It brings the tool back to the state before any
    // press: no construction, no hovered handle, no centre, no recorded steps, and a pointer that
    // may be moved.
    static void Reinitialiser() {
        qb::SetDeplacementPointeurRefuse(false);
        D::TypePoignee = D::IndexSurvol = D::NoeudSurvol = 0;
        D::ConstructionEnCours = D::NoeudRelache = D::ArcEnCours = D::SensArc = vb::False;
        D::BasculeMainLevee = D::Option1535 = D::AimantationAngle = D::ModeBezierChange = vb::False;
        D::CibleCurseurEnAttente = D::SourisEnfoncee = D::SauterDessinArc = vb::False;
        D::PointFixeX = D::PointFixeY = 0;
        D::CurseurEcranX = D::CurseurEcranY = 0;
        D::ReglageLargeurHauteur = 0;
        D::AideArcSuite = D::CompteurAideArc = 0;
        D::PinceauPVChoisi = 0;
        D::NoeudsArcs.clear();
        D::MesuresArcs.clear();
    }
    // The pointer variables and the arguments carry the same canvas point, that is, the document
    // point times the zoom plus the offset.
    static void Presser(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        C::PlacerNoeudArc(x, y);
    }
    static void Relacher(float x, float y) { C::ConstruireArc(x, y); }
    // A construction of these nodes: the last one is the arc tool's current end.
    static ObjetDessin& Construction(std::vector<NoeudChemin> noeuds) {
        // Builds by hand what a sequence of presses and releases would leave. Utilise stays false
        // until the path is finished. The reference returned points into D::Objets, so it must not
        // be used once that element has been removed by a resize.
        const int index = Poser(std::move(noeuds), false);
        ObjetDessin& o = O(index);
        o.Utilise = vb::False;
        const PointF p = o.Noeuds[0].Debut();
        // A square of 5 units about the start is what the search for the first node tests against.
        o.Noeuds[0].RegionsPoignees[0] = std::make_shared<qb::GdipRegion>(QRectF(p.X - 2.5, p.Y - 2.5, 5, 5));
        D::DernierObjetCree = index;
        // An index, not a count: a path of one node has 0 here.
        D::DernierNoeud = int32_t(o.Noeuds.size()) - 1;
        D::ConstructionEnCours = vb::True;
        D::NoeudRelache = D::ArcEnCours = vb::True;
        // One recorded step at node 0 stands for the first press. Tests of Delete replace this
        // list after the call.
        D::NoeudsArcs.assign(1, 0);
        D::MesuresArcs.assign(1, 0);
        return o;
    }
    static ObjetDessin& Construit() { return O(D::DernierObjetCree); }
    // Every node point lies within the tolerance of the circle about c.
    static void ExpectSurCercle(const ObjetDessin& o, size_t de, PointF c, float r, float tolerance) {
        // Starts at node de, so a later arc can be checked without the nodes before it.
        for (size_t i = de; i < o.Noeuds.size(); ++i) {
            const NoeudChemin& n = o.Noeuds[i];
            // Nine points on each segment, from t = 0 to t = 1. The step 0.125 is exact in binary,
            // so the sum reaches 1 and the end point is tested too.
            for (double t = 0; t <= 1.0; t += 0.125) {
                const double u = 1 - t;
                // The cubic Bézier formula with the node's four points; at t = 0.5 the weights are
                // 1/8, 3/8, 3/8 and 1/8. Checking between the end points matters, since wrong
                // handles would leave the ends on the circle but bend the curve off it.
                const double x = u * u * u * n.Points[0].X + 3 * u * u * t * n.Points[1].X +
                                 3 * u * t * t * n.Points[2].X + t * t * t * n.Points[3].X;
                const double y = u * u * u * n.Points[0].Y + 3 * u * u * t * n.Points[1].Y +
                                 3 * u * t * t * n.Points[2].Y + t * t * t * n.Points[3].Y;
                EXPECT_NEAR(std::hypot(x - c.X, y - c.Y), r, tolerance) << "node " << i << " t " << t;
            }
        }
    }
};

// ---------------------------------------------------------------------------
// Delete back by one step
// ---------------------------------------------------------------------------

TEST_F(ArcToolTest, DeleteCutsBackToTheLastStepOrEndsTheConstruction) {
    // A step holds the index of the last node the path had before it, so cutting back to step e
    // leaves e + 1 nodes. With steps 0, 2 and six nodes, Delete keeps nodes 0 to 2 and the list
    // becomes 0. A step that already points at the last node or beyond has nothing to cut, and the
    // one before it is used instead.
    struct Cas {
        const char* nom;
        std::vector<int32_t> etapes;
        int noeuds;
        std::vector<int32_t> etapesApres;
        int noeudsApres; // 0: the construction ended and its object went
    };
    const std::vector<Cas> cas{
        {"a step of three nodes", {0, 2}, 6, {0}, 3},
        {"the last step added nothing", {0, 2, 5}, 6, {0}, 3},
        {"nothing to cut, one step left", {0, 3}, 4, {0}, 4},
        {"nothing to cut, older steps", {0, 3, 3, 3}, 4, {0, 3}, 0},
        {"only the first press", {0}, 4, {0}, 0},
        {"a path of one node", {0, 0}, 1, {0}, 0},
        {"a step beyond the path", {0, 2, 9}, 6, {0}, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::Objets.resize(1);
        Reinitialiser();
        // Chaine(k) gives k + 1 nodes, so the count goes in less one.
        Construction(Chaine(c.noeuds - 1));
        D::NoeudsArcs = c.etapes;
        B::SupprimerDerniereEtape();
        if (c.noeudsApres == 0) {
            EXPECT_FALSE(D::ConstructionEnCours);
            EXPECT_FALSE(D::ArcEnCours);
            EXPECT_EQ(D::Objets.size(), 1u) << "the object under construction is dropped";
            // An ended construction has no path left to measure, so the step list given for such a
            // case is not compared.
            continue;
        }
        EXPECT_EQ(D::NoeudsArcs, c.etapesApres);
        EXPECT_TRUE(D::ConstructionEnCours);
        ASSERT_EQ(Construit().Noeuds.size(), size_t(c.noeudsApres));
        EXPECT_EQ(D::DernierNoeud, c.noeudsApres - 1);
        // Where nothing was cut the end has not moved, and no new centre is expected.
        if (c.noeudsApres == c.noeuds) continue;
        // The nodes run along the x axis in lengths of 100, so a path cut to three nodes ends at
        // 300.
        EXPECT_FLOAT_EQ(D::PointFixeX, 100.0f * float(c.noeudsApres)) << "the new end is the next centre";
        EXPECT_FLOAT_EQ(D::PointFixeY, 0);
    }
}

TEST_F(ArcToolTest, DeleteWithoutAConstructionLeavesTheFinishedPathAlone) {
    Poser(Chaine(2), false);
    // The last created object is still known here, but no construction is running. That flag alone
    // must keep Delete from cutting a finished path.
    D::DernierObjetCree = 1;
    D::NoeudsArcs.assign(1, 0);
    B::SupprimerDerniereEtape();
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(O(1).Noeuds.size(), 3u);
}

TEST_F(ArcToolTest, DeleteSendsThePointerOntoTheNewEndRoundedHalvesToEven) {
    QWidget fenetre;
    fenetre.move(200, 150);
    // The canvas sits at the window's top left corner, so its screen origin is the window's own
    // 200, 150. It belongs to its parent and is deleted with it.
    auto* canevas = new QWidget(&fenetre);
    canevas->setObjectName(QStringLiteral("picDraw"));
    main_window::Services().Fenetre = [&fenetre] { return &fenetre; };
    ASSERT_EQ(B::LirePositionCurseur(), QPoint(200, 150));
    D::Zoom = 2;
    D::DecalageX = 10;
    D::DecalageY = 20;
    Construction({Droit({0, 0}, {30.25f, 40}), Droit({30.25f, 40}, {60, 40}), Droit({60, 40}, {90, 40})});
    // The last step is at node 0, so the cut leaves one node, ending at 30.25, 40. On the screen
    // that is y = 2 x 40 + 20 + 150 = 250.
    D::NoeudsArcs = {0, 0};
    // Refused or not, the target is the same and the cut goes on.
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "moved");
        qb::SetDeplacementPointeurRefuse(refuse);
        B::SupprimerDerniereEtape();
        EXPECT_EQ(D::CurseurEcranX, 270) << "2 × 30.25 + 10 + 200 = 270.5";
        EXPECT_EQ(D::CurseurEcranY, 250);
        ASSERT_EQ(Construit().Noeuds.size(), 1u);
        // Puts a node and its step back, so that the second round, with the pointer refused, has
        // the same cut to make.
        Construit().Noeuds.push_back(Droit({30.25f, 40}, {60, 40}));
        D::NoeudsArcs = {0, 0};
    }
    // Halves go to the even neighbour both ways.
    B::PlacerPointeur({-99.5, -48.5});
    // The canvas origin is added first: 200 - 99.5 = 100.5 goes down to 100, while 150 - 48.5 =
    // 101.5 goes up to 102. Rounding halves upwards would give 101 for the first.
    EXPECT_EQ(D::CurseurEcranX, 100);
    EXPECT_EQ(D::CurseurEcranY, 102);
    // The service refers to the local window, so it is taken away before that window goes out of
    // scope.
    main_window::Services().Fenetre = nullptr;
}

// ---------------------------------------------------------------------------
// Angle snapping and the small helpers
// ---------------------------------------------------------------------------

TEST_F(ArcToolTest, OneUnitEqualityIsStrict) {
    // The difference of 0.9 decides, not the rounded values; a difference of exactly 1 is no
    // longer equal.
    EXPECT_TRUE(B::EgalAUnPixelPres(2.5f, 3.4f));
    EXPECT_FALSE(B::EgalAUnPixelPres(2, 3));
    EXPECT_TRUE(B::EgalAUnPixelPres(-0.5f, 0.4f));
}

TEST_F(ArcToolTest, BothSnapsTurnThePointerOntoANearbyMultipleOf30Or45Degrees) {
    // The pen turns about the start of its node, the arc tool about the end of
    // the path once an arc is written: both at canvas (210, 120) here.
    D::Zoom = 2;
    D::DecalageX = 10;
    D::DecalageY = 20;
    const PointF A{210, 120};
    struct Cas {
        double degres;
        double attendu; // negative: the pointer stays
    };
    // The snap catches a direction 0.9 degrees off and lets go of one 1.1 degrees off. 359.5 must
    // wrap round to 0, and 15 is a multiple of neither 30 nor 45.
    const std::vector<Cas> cas{{44.5, 45}, {44.2, 45}, {29.5, 30}, {30.5, 30}, {359.5, 0},
                               {31.1, -1}, {15, -1},   {90.9, 90}, {181.5, -1}};
    for (const bool arc : {false, true}) {
        D::Objets.resize(1);
        Construction(arc ? std::vector<NoeudChemin>{Droit({0, 0}, {40, 0}), Droit({40, 0}, {100, 50})}
                         : std::vector<NoeudChemin>{Droit({0, 0}, {100, 50})});
        D::DernierNoeud = int32_t(Construit().Noeuds.size()) - 1;
        // The pen reads the start of the last node, not its end, so that start is moved onto the
        // same anchor the arc tool finds at the end of its path.
        if (!arc) Construit().Noeuds.back().Debut() = {100, 50};
        for (const bool aimante : {false, true}) {
            D::AimantationAngle = vb::ToBool16(aimante);
            for (const Cas& c : cas) {
                SCOPED_TRACE(std::string(arc ? "arc tool " : "pen ") + (aimante ? "on " : "off ") +
                             std::to_string(c.degres));
                const double t = c.degres * Pi / 180;
                // The sine is subtracted because y grows downwards on the canvas while the angles
                // count counter-clockwise. The pointer is 100 pixels from the anchor.
                float x = float(A.X + 100 * std::cos(t)), y = float(A.Y - 100 * std::sin(t));
                const PointF pointeur{x, y};
                if (arc) C::AimanterAngleCurseur(x, y);
                else B::AimanterAngleCurseur(x, y);
                const PointF position{D::SourisX, D::SourisY};
                if (!aimante || c.attendu < 0) {
                    EXPECT_POINT(position, pointeur);
                    continue;
                }
                const double a = c.attendu * Pi / 180;
                // The snapped pointer keeps its distance of 100 and only its direction changes.
                // The sines and cosines run in single precision, hence the wider tolerance.
                EXPECT_POINT(position, PointF{float(A.X + 100 * std::cos(a)), float(A.Y - 100 * std::sin(a))}, 0.01f);
            }
            // On the anchor itself: direction 0, distance 0, it stays.
            float x = A.X, y = A.Y;
            if (arc) C::AimanterAngleCurseur(x, y);
            else B::AimanterAngleCurseur(x, y);
            EXPECT_POINT((PointF{D::SourisX, D::SourisY}), A);
        }
    }
}

// ---------------------------------------------------------------------------
// Press
// ---------------------------------------------------------------------------

TEST_F(ArcToolTest, TheFirstPressStartsAPathAndTheSecondPlacesTheCentreAndSendsThePointerBack) {
    // One zoom above 1 and one below, so a multiplication in place of a division cannot pass both.
    for (const float zoom : {2.0f, 0.5f}) {
        SCOPED_TRACE(zoom);
        D::Objets.resize(1);
        Reinitialiser();
        D::Zoom = zoom;
        D::DecalageX = D::DecalageY = 10;
        // The document point 100, 50 in canvas pixels: 210, 110 at zoom 2 and 60, 35 at zoom 0.5.
        Presser(10 + 100 * zoom, 10 + 50 * zoom);
        ASSERT_EQ(D::Objets.size(), 2u);
        const ObjetDessin& o = Construit();
        EXPECT_EQ(o.TypeObjet, 1);
        EXPECT_EQ(o.Nom, QStringLiteral("Tracé"));
        // A new path starts fully opaque although the current opacity is 0x80; that value is
        // applied only when the path is finished.
        EXPECT_EQ(o.Opacite, 100);
        ASSERT_EQ(o.Noeuds.size(), 1u);
        EXPECT_POINT(o.Noeuds[0].Debut(), PointF{100, 50});
        EXPECT_POINT(o.Noeuds[0].Controle1(), PointF{100, 50});
        ASSERT_TRUE(o.Noeuds[0].RegionsPoignees[0]);
        const QRectF carre = o.Noeuds[0].RegionsPoignees[0]->GetBounds();
        // The handle keeps its size on the screen, so in document units it measures 2.5 at zoom 2
        // and 10 at zoom 0.5.
        EXPECT_NEAR(carre.width(), 5 / zoom, 1e-4) << "5 canvas pixels";
        EXPECT_NEAR(carre.center().x(), 100, 1e-4);
        EXPECT_TRUE(D::ConstructionEnCours);
        // A start alone is not an arc; the flag waits for the press that places a centre.
        EXPECT_FALSE(D::ArcEnCours);
        EXPECT_EQ(D::NoeudsArcs, std::vector<int32_t>{0});

        // The second press is the first arc's centre: no node, the pointer on the start.
        Presser(10 + 200 * zoom, 10 + 50 * zoom);
        ASSERT_EQ(Construit().Noeuds.size(), 1u);
        EXPECT_FLOAT_EQ(D::PointFixeX, 200);
        EXPECT_FLOAT_EQ(D::PointFixeY, 50);
        // The pointer goes back to the start of the path, so the drag begins on the arc's own
        // starting point and not at its centre.
        EXPECT_EQ(D::CurseurEcranX, int(std::nearbyint(10 + 100 * zoom)));
        EXPECT_EQ(D::CurseurEcranY, int(std::nearbyint(10 + 50 * zoom)));
        EXPECT_TRUE(D::ArcEnCours);
        // Cleared by the press and set again by the release, so it tells whether the button is
        // still down.
        EXPECT_FALSE(D::NoeudRelache);
        EXPECT_TRUE(D::SauterDessinArc);
    }
}

TEST_F(ArcToolTest, APressOnTheFirstNodeClosesOnlyAPathOfTwoNodesOrMore) {
    for (const int noeuds : {1, 2}) {
        SCOPED_TRACE(noeuds);
        D::Objets.resize(1);
        Reinitialiser();
        const int32_t etat = D::EtatCourant;
        ObjetDessin& o = Construction(Chaine(noeuds - 1));
        // A press takes the first node as hit only through these two hover values, which the test
        // sets itself in place of a pointer move.
        D::TypePoignee = tool_modes::PoigneePointDebut;
        D::IndexSurvol = D::DernierObjetCree;
        Presser(1, 1);
        if (noeuds == 1) {
            EXPECT_TRUE(D::ConstructionEnCours);
            EXPECT_FALSE(o.Ferme);
            EXPECT_FLOAT_EQ(D::PointFixeX, 1) << "the press is the centre";
            continue;
        }
        EXPECT_FALSE(D::ConstructionEnCours);
        EXPECT_TRUE(o.Ferme);
        EXPECT_EQ(o.TypeRemplissage, 0);
        EXPECT_EQ(o.Opacite, 0x80);
        // The opacity ends up in the top byte of the fill colour, above the 0x0000FF of the
        // current colour.
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]) >> 24, 0x80u);
        EXPECT_TRUE(o.Brosse);
        EXPECT_EQ(D::EtatCourant, etat + 1) << "one undo step";
    }
}

TEST_F(ArcToolTest, APressAfterAnArcOpensOneNodeAtThePathsEnd) {
    ObjetDessin& o = Construction(Chaine(1));
    // The place of this press does not enter the new node, which starts at the end of the path,
    // 200, 0. Its last two points stay at zero until a release sweeps the arc.
    Presser(300, 300);
    ASSERT_EQ(o.Noeuds.size(), 3u);
    EXPECT_POINT(o.Noeuds[2].Debut(), PointF{200, 0});
    EXPECT_POINT(o.Noeuds[2].Controle1(), PointF{200, 0});
    EXPECT_POINT(o.Noeuds[2].Fin(), PointF{0, 0});
    EXPECT_EQ(D::DernierNoeud, 2);
}

TEST_F(ArcToolTest, TheDragFindsTheFirstNodeUnderThePointer) {
    Construction(Chaine(1));
    // The square reaches 2.5 to each side, so 2.4 hits and 2.6 misses. Nothing is reset between
    // the cases, so the last one also shows that a miss clears the type left by a hit.
    for (const auto& [x, type] : std::vector<std::pair<float, int>>{{1, 1}, {2.4f, 1}, {2.6f, 0}}) {
        float px = x, py = 0;
        C::TesterPremierNoeud(px, py);
        EXPECT_EQ(D::TypePoignee, type) << x;
    }
}

// ---------------------------------------------------------------------------
// Release
// ---------------------------------------------------------------------------

// The direction choice keeps its raw sweep in the one angle the raster
// stroke engines keep their direction in: what the arc writes is what a
// brush step reads.
TEST_F(ArcToolTest, TheDirectionChoiceKeepsItsSweepInTheStrokeEnginesAngle) {
    D::AnglePrecedent = 1.25; // a brush step's direction
    C::ChoisirSensArc(0.1f, 0.2f, 0.3f);
    // Compared with the single-precision 0.3 widened to double, because a double 0.3 is a slightly
    // different number.
    EXPECT_EQ(D::AnglePrecedent, double(0.3f));
    EXPECT_EQ(D::AnglePrecedentArc, 0.2f);
    // Reinitialiser does not touch these two angles, so the test clears them itself.
    D::AnglePrecedent = 0;
    D::AnglePrecedentArc = 0;
}

TEST_F(ArcToolTest, TheWidthRatioFollowsTheAspectValue) {
    // Opposite settings give reciprocal ratios, 2 and 0.5, and 0 leaves the circle as it is.
    EXPECT_FLOAT_EQ(C::RapportLargeur(10), 2);
    EXPECT_FLOAT_EQ(C::RapportLargeur(-10), 0.5f);
    EXPECT_FLOAT_EQ(C::RapportLargeur(0), 1);
}

TEST_F(ArcToolTest, AReleaseWithoutACentreOnlyLetsThePointerGo) {
    ObjetDessin& o = Construction(Chaine(0));
    // Without ArcEnCours no centre has been placed, so the release has nothing to sweep. It must
    // leave the nodes as they are and ask for no redraw.
    D::ArcEnCours = D::NoeudRelache = vb::False;
    const auto avant = o.Noeuds;
    const int redraws = redessins;
    Relacher(50, 50);
    EXPECT_TRUE(D::NoeudRelache);
    EXPECT_EQ(o.Noeuds, avant);
    EXPECT_EQ(redessins, redraws);
}

TEST_F(ArcToolTest, TheFirstArcReplacesTheStartNodeAndProposesItsOwnCentre) {
    // From (100, 100) about (200, 100), counter-clockwise on the screen to (300, 100).
    ObjetDessin& o = Construction({Noeud({100, 100}, {100, 100}, {}, {})});
    D::ArcEnCours = vb::True;
    D::PointFixeX = 200;
    D::PointFixeY = 100;
    // The radius is the distance from the start to the centre, 100, and the release gives only the
    // end direction. Lying a hair below the centre line, it stops the sweep just short of half a
    // turn.
    Relacher(300, 100.0f + 1e-3f);
    ASSERT_GE(o.Noeuds.size(), 2u);
    EXPECT_POINT(o.Noeuds.front().Debut(), PointF{100, 100});
    EXPECT_POINT(o.Noeuds.back().Fin(), PointF{300, 100}, 0.01f);
    EXPECT_GT(o.Noeuds[0].Fin().Y, 100) << "counter-clockwise on the screen goes down from the left";
    ExpectSurCercle(o, 0, {200, 100}, 100, 0.5f);
    EXPECT_EQ(D::NoeudsArcs, std::vector<int32_t>{0}) << "the first arc is the first step";
    EXPECT_NEAR(D::PointFixeX, 200, 0.01) << "k = 1: the arc's own centre";
    EXPECT_NEAR(D::PointFixeY, 100, 0.01);
    EXPECT_NEAR(D::SourisX, 200, 0.01);
    // One entry comes from the construction and the other from the arc just written.
    EXPECT_EQ(D::MesuresArcs.size(), 2u);
    EXPECT_TRUE(D::NoeudRelache);

    // A later arc is appended after the node the press opened; its step is
    // the node before, so Delete takes the whole arc back.
    const size_t avant = o.Noeuds.size();
    Presser(200, 100);
    ASSERT_EQ(o.Noeuds.size(), avant + 1);
    // From the right of the circle to its top is a quarter turn counter-clockwise on the screen.
    Relacher(200, 0);
    ASSERT_GT(o.Noeuds.size(), avant);
    // Compared exactly: the new arc has to begin on the very point where the last one ended, or
    // the path would have a gap.
    EXPECT_EQ(o.Noeuds[avant - 1].Fin(), o.Noeuds[avant].Debut());
    EXPECT_POINT(o.Noeuds.back().Fin(), PointF{200, 0}, 0.01f);
    ExpectSurCercle(o, avant, {200, 100}, 100, 0.5f);
    // The new step is the index of the last node before the arc, so the Delete that follows cuts
    // back to exactly the former node count.
    EXPECT_EQ(D::NoeudsArcs, (std::vector<int32_t>{0, int32_t(avant) - 1}));
    B::SupprimerDerniereEtape();
    EXPECT_EQ(o.Noeuds.size(), avant);
    EXPECT_POINT(o.Noeuds.back().Fin(), PointF{300, 100}, 0.01f);
}

TEST_F(ArcToolTest, TheSweepRunsTheChosenWayRoundAndAnEllipseMovesTheProposal) {
    struct Cas {
        const char* nom;
        bool horaire;
        float aspect;
        PointF relache;
        size_t noeuds;  // quarter segments
        bool centrePropre;
    };
    // The start lies at the left of the circle, and clockwise on the screen goes up from there. A
    // release at 100, 101, just below it, is reached only after nearly a full turn, so four
    // quarter segments are needed. Counter-clockwise goes down, and 100, 99 gives the same count
    // the other way round.
    const std::vector<Cas> cas{
        {"clockwise, just past the start the other way", true, 0, {100, 101}, 4, true},
        {"counter-clockwise, just past the start the other way", false, 0, {100, 99}, 4, true},
        {"a quarter clockwise", true, 0, {200, 0}, 1, true},
        {"a quarter on an ellipse", true, 10, {200, 0}, 1, false},
        {"exactly a half turn", true, 0, {300, 100}, 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::Objets.resize(1);
        Reinitialiser();
        ObjetDessin& o = Construction({Noeud({100, 100}, {100, 100}, {}, {})});
        D::SensArc = vb::ToBool16(c.horaire);
        D::ReglageLargeurHauteur = c.aspect;
        D::PointFixeX = 200;
        D::PointFixeY = 100;
        Relacher(c.relache.X, c.relache.Y);
        ASSERT_EQ(o.Noeuds.size(), c.noeuds);
        EXPECT_POINT(o.Noeuds[0].Debut(), PointF{100, 100});
        if (c.aspect == 0) ExpectSurCercle(o, 0, {200, 100}, 100, 0.5f);
        else EXPECT_NEAR(o.Noeuds[0].Fin().Y, 100 - 100 * C::RapportLargeur(c.aspect), 0.01) << "k × r across the start";
        // With a ratio of 1 the proposed centre is the one just used. On the ellipse the ratio is
        // 2, the node ends at y = 100 - 200 = -100 and the proposal has to lie elsewhere.
        EXPECT_EQ(std::hypot(D::PointFixeX - 200, D::PointFixeY - 100) < 0.01, c.centrePropre);
    }
}

TEST_F(ArcToolTest, AZeroRadiusOrAZeroSweepAbandonsTheArcAndKeepsTheStart) {
    struct Cas {
        const char* nom;
        PointF centre, relache;
    };
    // In the first case the centre is the end of the path, so the radius is 0. In the second the
    // release at 50, 100 lies outside the circle but in the same direction from the centre as the
    // start, so the sweep is 0.
    for (const Cas& c : {Cas{"centre on the end", {100, 100}, {150, 150}}, Cas{"release on the start direction", {200, 100}, {50, 100}}}) {
        SCOPED_TRACE(c.nom);
        D::Objets.resize(1);
        Reinitialiser();
        ObjetDessin& o = Construction({Noeud({100, 100}, {100, 100}, {}, {})});
        D::PointFixeX = c.centre.X;
        D::PointFixeY = c.centre.Y;
        const auto avant = o.Noeuds;
        Relacher(c.relache.X, c.relache.Y);
        EXPECT_EQ(o.Noeuds, avant);
        // The start node stays usable: only the arc is given up and the construction goes on.
        EXPECT_FALSE(D::ArcEnCours) << "the next press places a centre anew";
        EXPECT_FALSE(D::NoeudRelache);
        EXPECT_TRUE(D::ConstructionEnCours);
    }
}

TEST_F(ArcToolTest, AReleaseOnTheFirstNodeClosesThePathIntoAFilledShape) {
    ObjetDessin& o = Construction({Noeud({100, 100}, {100, 100}, {}, {})});
    D::PointFixeX = 200;
    D::PointFixeY = 100;
    Relacher(300, 100.001f);
    Presser(200, 100);
    // The hover is set after the press. Set before it, the press itself would close the path,
    // which already has two nodes or more.
    D::TypePoignee = tool_modes::PoigneePointDebut;
    D::IndexSurvol = D::DernierObjetCree;
    const int32_t etat = D::EtatCourant;
    // The second half runs from the right over the top to just short of the first node, so the
    // path makes almost a full circle before it is closed.
    Relacher(100, 99.999f);
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_TRUE(o.Ferme);
    EXPECT_EQ(o.TypeRemplissage, 0);
    EXPECT_FALSE(D::BasculeMainLevee) << "the close option is given back";
    // The end is put on the first node itself, not on the spot 0.001 away where the button was
    // released.
    EXPECT_POINT(o.Noeuds.back().Fin(), PointF{100, 100});
    ExpectSurCercle(o, 0, {200, 100}, 100, 0.5f);
    EXPECT_EQ(D::EtatCourant, etat + 1);
}

TEST_F(ArcToolTest, WhereThePlatformRefusesThePointerTheNextPressStartsFromTheProposedCentre) {
    qb::SetDeplacementPointeurRefuse(true);
    Construction({Noeud({100, 100}, {100, 100}, {}, {})});
    D::PointFixeX = 200;
    D::PointFixeY = 100;
    Relacher(300, 100.001f);
    // The pointer stays where it was, so the proposed centre is kept as a waiting target.
    EXPECT_TRUE(D::CibleCurseurEnAttente);
    const QPointF cible = B::CibleCurseur();
    EXPECT_NEAR(cible.x(), 200, 0.5);
    EXPECT_NEAR(cible.y(), 100, 0.5);
}

// ---------------------------------------------------------------------------
// Finishing
// ---------------------------------------------------------------------------

TEST_F(ArcToolTest, FinishingClosesFarEndsWithASegmentAndJoinsNearOnes) {
    // Ends less than 5 units apart are joined; from 5 on the gap needs a segment of its own, which
    // makes the third node. Without the option the path stays open and keeps its two nodes.
    struct Cas {
        const char* nom;
        PointF fin;
        bool option;
        size_t noeuds;
        bool ferme;
    };
    const std::vector<Cas> cas{
        {"far, option on", {50, 0}, true, 3, true},
        {"far, option off", {50, 0}, false, 2, false},
        {"exactly 5 is far", {5, 0}, true, 3, true},
        {"near, option on", {3, -2}, true, 2, true},
        {"near, option off", {3, -2}, false, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::Objets.resize(1);
        Reinitialiser();
        ObjetDessin& o = Construction({Droit({0, 0}, {30, 30}), Noeud({30, 30}, {40, 30}, {50, 10}, c.fin)});
        D::BasculeMainLevee = vb::ToBool16(c.option);
        C::TerminerConstructionArc();
        ASSERT_EQ(o.Noeuds.size(), c.noeuds);
        EXPECT_EQ(bool(o.Ferme), c.ferme);
        // Fill type 0 goes with a closed path and 7 with an open one, and only the closed path
        // gets a brush.
        EXPECT_EQ(o.TypeRemplissage, c.ferme ? 0 : 7);
        EXPECT_EQ(o.Opacite, 0x80) << "the current opacity";
        EXPECT_EQ(bool(o.Brosse), c.ferme);
        EXPECT_TRUE(o.Utilise);
        EXPECT_FALSE(D::ConstructionEnCours);
        EXPECT_EQ(D::ObjetCourant, D::DernierObjetCree);
        // The branch for near ends runs with the option off as well: the end still moves onto the
        // start, by -3, +2, and takes its handle from 50, 10 to 47, 12, while the path stays open.
        // The far open case has nothing further to check.
        if (c.noeuds == 3) {
            EXPECT_POINT(o.Noeuds[2].Debut(), c.fin);
            EXPECT_POINT(o.Noeuds[2].Fin(), PointF{0, 0});
        } else if (c.fin.X < 5) {
            // The end goes onto the start and its handle moves the same way.
            EXPECT_POINT(o.Noeuds[1].Fin(), PointF{0, 0});
            EXPECT_POINT(o.Noeuds[1].Controle2(), PointF{47, 12});
        }
    }
}

TEST_F(ArcToolTest, FinishingInMirrorModeDoublesThePathAndClosesNearTheAxis) {
    // The axis is the vertical through the first point, x = 0. An end 1.9 from it closes and one
    // 2.1 from it does not.
    for (const float x : {1.9f, 2.1f}) {
        SCOPED_TRACE(x);
        D::Objets.resize(1);
        Reinitialiser();
        D::Option1535 = vb::True;
        ObjetDessin& o = Construction({Droit({0, 0}, {20, 10}), Droit({20, 10}, {30, 40}), Droit({30, 40}, {x, 60}),
                                       Noeud({x, 60}, {x, 60}, {}, {})});
        C::TerminerConstructionArc();
        ASSERT_EQ(o.Noeuds.size(), 6u) << "the unfinished node goes before the mirror is taken";
        // The mirrored half comes first and runs backwards, from the reflected end down to the
        // shared start at 0, 0. The original three nodes follow from there, so the six make one
        // continuous path.
        EXPECT_POINT(o.Noeuds[0].Debut(), PointF{-x, 60});
        EXPECT_POINT(o.Noeuds[2].Fin(), PointF{0, 0});
        EXPECT_POINT(o.Noeuds[3].Debut(), PointF{0, 0});
        EXPECT_EQ(bool(o.Ferme), x < 2);
        EXPECT_EQ(o.TypeRemplissage, x < 2 ? 0 : 7);
        // Each pair of nodes is compared, because a segment path shared by a node and its mirror
        // image would change both when one of them is edited.
        for (size_t i = 0; i < 6; ++i)
            for (size_t j = i + 1; j < 6; ++j)
                if (o.Noeuds[i].CheminSegment) {
                    EXPECT_NE(o.Noeuds[i].CheminSegment, o.Noeuds[j].CheminSegment);
                }
    }
}

TEST_F(ArcToolTest, FinishingDropsAnUnsweptNodeAndSetsTheHintCountersWhateverHappens) {
    ObjetDessin& o = Construction({Droit({0, 0}, {50, 0}), Noeud({50, 0}, {50, 0}, {}, {})});
    // The close option is on, yet dropping the unswept node leaves a single straight segment,
    // which has nothing to enclose.
    D::BasculeMainLevee = vb::True;
    C::TerminerConstructionArc();
    ASSERT_EQ(o.Noeuds.size(), 1u);
    EXPECT_FALSE(o.Ferme) << "the open state is kept";
    EXPECT_EQ(o.TypeRemplissage, 7);
    EXPECT_EQ(D::AideArcSuite, 10);
    EXPECT_EQ(D::CompteurAideArc, 10);

    // Only a start placed: nothing is finished.
    D::Objets.resize(1);
    // Also puts both hint counters back to 0, so the 10 expected below must come from the second
    // call.
    Reinitialiser();
    ObjetDessin& seul = Construction({Noeud({10, 10}, {10, 10}, {}, {})});
    C::TerminerConstructionArc();
    // A path with only its start is not finished: the construction goes on and the object stays
    // unused, although the counters have been set.
    EXPECT_TRUE(D::ConstructionEnCours);
    EXPECT_FALSE(seul.Utilise);
    EXPECT_EQ(D::AideArcSuite, 10);
    EXPECT_EQ(D::CompteurAideArc, 10);
}

} // namespace
