// The Bezier pen node by node: the press that starts, appends or closes, the
// handle and rubber-band moves, the release, the removal of the last node,
// the commit, the keys and sub-modes, the pointer position of the arc and
// axis sub-modes, and the construction overlay's marks.
#include "path_fixture.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/state_captions.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "platform/pointer_warp.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace B = mod_Bezier;
using namespace path_fixture;
using Trace = B::TraceConstruction;

// Expected colours go through mGDIPlus's own conversion, so a test checks which colour and opacity
// were chosen, not the conversion itself.
uint32_t Argb(uint32_t rgb, int alpha) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), uint8_t(alpha));
}

bool Egal(PointF a, PointF b) { return std::fabs(a.X - b.X) < 1e-4f && std::fabs(a.Y - b.Y) < 1e-4f; }
// The second argument is variadic because commas inside braces, as in PointF{14, 7}, split macro
// arguments. The first has no such protection and is evaluated again for the failure message, so
// it should be a plain expression without side effects.
#define EXPECT_POINT(a, ...) EXPECT_TRUE(Egal((a), (__VA_ARGS__))) << (a).X << ", " << (a).Y

// Adds a pen in a known state, gestures that go through the pen's entry points, and a shortcut
// that sets up a construction without any gesture. The pen's state is global, so it is reset
// around each test and, inside some tests, between cases.
class PenTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        D::ModeOutil = tool_modes::OutilBezier;
        D::Captions.assign(1100, QString());
        D::Captions[853] = QStringLiteral("Courbe");
        D::Captions[1087] = QStringLiteral("Entrée termine");
        // Differs from the opacity of 100 that a path has while under construction, so the tests
        // can tell which of the two was applied.
        D::Opacite = 0x80;
        D::CouleurRemplissage = 0x0000FF;
        D::CouleurBordure = 0xFF0000;
        Reinitialiser();
        qb::SetNotBuiltJournal(&journal);
    }
    // The journal pointer is withdrawn here because it points at a member that dies with this
    // object. The refusal of pointer moves is global too and would otherwise carry over into the
    // next test.
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        qb::SetDeplacementPointeurRefuse(false);
        Reinitialiser();
        PathFixture::TearDown();
    }
    // Clears the pen's globals but not the object list, the zoom or the offsets. A test that calls
    // it between cases cuts the list back itself with D::Objets.resize(1), which keeps record 0 so
    // that the next path gets index 1 again.
    static void Reinitialiser() {
        D::TypePoignee = D::IndexSurvol = D::NoeudSurvol = 0;
        D::TypeConstructionBezier = 0;
        D::ConstructionEnCours = D::NoeudRelache = D::ArcEnCours = D::SensArc = vb::False;
        D::BasculeMainLevee = D::Option1535 = D::AimantationAngle = D::CtrlSouris = vb::False;
        D::ModeBezierChange = D::OrthoDirectionLibre = D::CibleCurseurEnAttente = vb::False;
        D::ConstructionBezierFinie = D::SourisEnfoncee = D::ModeRotationCadre = vb::False;
        D::PointFixeX = D::PointFixeY = 0;
        D::CurseurEcranX = D::CurseurEcranY = 0;
        D::PinceauPVChoisi = 0;
        D::NoeudsArcs.clear();
        B::CompteurEtiquette = 0;
    }

    // The pen's gestures in canvas pixels, as the canvas sends them.
    static void Presser(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        // The press point is also kept in whole pixels, rounded to nearest with ties to even in
        // the default mode, so 10.5 gives 10. Bouger leaves it alone, and it stays the reference
        // for the moves that follow.
        D::SourisDepartX = int32_t(std::nearbyint(x));
        D::SourisDepartY = int32_t(std::nearbyint(y));
        B::PlacerNoeud(x, y);
    }
    static void Bouger(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        B::DeplacerNoeud(x, y);
    }
    static bool Relacher(float x, float y) { return B::RelacherNoeud(x, y); }
    static void Clic(float x, float y) {
        Presser(x, y);
        Relacher(x, y);
    }
    // Clicks through the points, then moves to the last: its node is live.
    static void Cliquer(const std::vector<PointF>& points) {
        for (const PointF& p : points) {
            // The move comes first because it works out the hovered handle, from which the press
            // decides whether to close or append. As long as no point lands on the first anchor, n
            // points leave n nodes.
            Bouger(p.X, p.Y);
            Clic(p.X, p.Y);
        }
    }
    // A path under construction made of these nodes, the last one live.
    static ObjetDessin& Construction(std::vector<NoeudChemin> noeuds, bool relache = true) {
        const int index = Poser(std::move(noeuds), false);
        ObjetDessin& o = O(index);
        o.Utilise = vb::False;
        const PointF p = o.Noeuds[0].Debut();
        // The first anchor's square is set by hand, as no press has made it, and the closing is
        // offered when the pointer is inside it. For an anchor at (10, 10) it spans 7.5 to 12.5.
        // The node list must not be empty.
        o.Noeuds[0].RegionsPoignees[0] = std::make_shared<qb::GdipRegion>(QRectF(p.X - 2.5, p.Y - 2.5, 5, 5));
        D::DernierObjetCree = index;
        D::DernierNoeud = int32_t(o.Noeuds.size()) - 1;
        D::ConstructionEnCours = vb::True;
        // True puts the live node in the end phase, where moves drag its end; false in the handle
        // phase, where moves pull its first handle.
        D::NoeudRelache = vb::ToBool16(relache);
        return o;
    }
    static ObjetDessin& Construit() { return O(D::DernierObjetCree); }
    bool Journal(const std::string& nom) const { return std::find(journal.begin(), journal.end(), nom) != journal.end(); }

    std::vector<std::string> journal;
};

// ---------------------------------------------------------------------------
// Press
// ---------------------------------------------------------------------------

TEST_F(PenTest, TheFirstPressStartsAPathAtTheDocumentPointInTheLastFreeRecordOrANewOne) {
    for (const bool libre : {false, true}) {
        SCOPED_TRACE(libre ? "free last record" : "last record in use");
        D::Objets.resize(1);
        Poser(Chaine(1), false);
        // The pen takes over the last record when it is out of use, so the count stays at 2,
        // record 0 included; otherwise it appends a third.
        O(1).Utilise = vb::ToBool16(!libre);
        D::Zoom = 2;
        D::DecalageX = 10;
        D::DecalageY = 20;
        // The document point is (pixel - offset) / zoom: (110 - 10) / 2 = 50 and (60 - 20) / 2 =
        // 20.
        Presser(110, 60);
        ASSERT_EQ(D::Objets.size(), libre ? 2u : 3u);
        const ObjetDessin& o = Construit();
        ASSERT_EQ(o.Noeuds.size(), 1u);
        EXPECT_POINT(o.Noeuds[0].Debut(), (PointF{50, 20}));
        EXPECT_POINT(o.Noeuds[0].Controle1(), (PointF{50, 20}));
        EXPECT_EQ(o.Nom, QStringLiteral("Courbe"));
        EXPECT_EQ(o.TypeObjet, 1);
        EXPECT_EQ(o.Opacite, 100);
        // During construction the first fill colour carries the temporary opacity of 100, while
        // the seventh and the border already use the chosen 0x80.
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), Argb(0x0000FF, 100));
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[6]), Argb(0x0000FF, 0x80));
        EXPECT_EQ(uint32_t(o.CouleurBordure), Argb(0xFF0000, 0x80));
        EXPECT_FALSE(o.Utilise) << "out of use until closed or committed";
        EXPECT_TRUE(D::ConstructionEnCours);
        EXPECT_FALSE(D::NoeudRelache) << "handle phase";
        EXPECT_EQ(D::NoeudsArcs.size(), 1u);
        Reinitialiser();
    }
}

TEST_F(PenTest, TheFirstAnchorSquareIsFiveCanvasPixelsAndASingleNodeIsNeverClosed) {
    // The square is 5 / zoom document units wide, so it keeps its size on screen. The 0.5 case
    // comes last because the steps after the loop go on from its state.
    for (const auto& [zoom, cote] : {std::pair{2.0f, 2.5f}, std::pair{0.5f, 10.0f}}) {
        D::Objets.resize(1);
        Reinitialiser();
        D::Zoom = zoom;
        Presser(100, 100);
        const QRectF carre = Construit().Noeuds[0].RegionsPoignees[0]->GetBounds();
        EXPECT_NEAR(carre.width(), cote, 1e-5) << zoom;
        EXPECT_NEAR(carre.center().x(), 100 / zoom, 1e-5) << zoom;
    }
    // At zoom 0.5, the release, then a press back on the first anchor.
    Relacher(100, 100);
    Bouger(101, 101);
    // Canvas (101, 101) is document (202, 202), inside the square from 195 to 205. The move
    // reports the anchor even with one node; it is the press that declines to close.
    EXPECT_EQ(D::TypePoignee, tool_modes::PoigneePointDebut);
    Presser(101, 101);
    EXPECT_EQ(Construit().Noeuds.size(), 2u) << "a node is appended instead";
    EXPECT_TRUE(D::ConstructionEnCours);
}

TEST_F(PenTest, APressOnTheFirstAnchorClosesAndFillsThePathInOneUndoStep) {
    Cliquer({{10, 10}, {100, 10}, {100, 100}});
    // (11, 9) is off the anchor but inside its square. The closed end must land on exactly (10,
    // 10), not on the pointer, and the live third node is used for it, so the count stays at 3.
    Bouger(11, 9);
    ASSERT_EQ(D::TypePoignee, tool_modes::PoigneePointDebut);
    const int etats = D::EtatCourant;
    Presser(11, 9);
    const ObjetDessin& o = Construit();
    ASSERT_EQ(o.Noeuds.size(), 3u);
    EXPECT_POINT(o.Noeuds[2].Fin(), (PointF{10, 10}));
    EXPECT_POINT(o.Noeuds[2].Controle2(), (PointF{10, 10}));
    EXPECT_TRUE(o.Ferme);
    EXPECT_TRUE(o.Utilise);
    EXPECT_EQ(o.TypeRemplissage, 0);
    EXPECT_EQ(o.Opacite, 0x80);
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(o.Brosse->color().rgba(), Argb(0x0000FF, 0x80));
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_EQ(D::EtatCourant, etats + 1);
}

TEST_F(PenTest, AContinuedPathGrowsFromTheAnchorUnderThePointer) {
    struct Cas {
        int poignee;
        PointF depart;
    };
    for (const Cas& c : {Cas{tool_modes::PoigneeFinChemin, {200, 0}}, Cas{tool_modes::PoigneeDebutChemin, {0, 0}}}) {
        SCOPED_TRACE(c.poignee);
        D::Objets.resize(1);
        Reinitialiser();
        const int index = Poser(Chaine(1), true); // (0, 0) to (200, 0), closed
        O(index).TypeRemplissage = 0;
        O(index).Brosse = std::make_shared<QBrush>(Qt::red);
        // Hovering an end of a finished path makes the press continue that path instead of
        // starting another. The pointer at (500, 500) has no say in the new node, which starts as
        // four equal points on the chosen end and goes last in the list, even when the path grows
        // from its start.
        D::TypePoignee = c.poignee;
        D::IndexSurvol = index;
        Presser(500, 500);
        const ObjetDessin& o = O(index);
        EXPECT_EQ(D::DernierObjetCree, index);
        ASSERT_EQ(o.Noeuds.size(), 3u);
        EXPECT_FALSE(o.Ferme) << "opened";
        EXPECT_EQ(o.TypeRemplissage, 7);
        EXPECT_FALSE(o.Brosse);
        const NoeudChemin& nouveau = o.Noeuds[2];
        for (const PointF& p : nouveau.Points) EXPECT_POINT(p, c.depart);
    }
}

TEST_F(PenTest, AnAppendedNodeGetsTheHandleOnlyInTheCurveSubMode) {
    // Sub-mode 1, the arc, is left out. Of the others, 0 pulls the first handle to the press
    // point; 2 and 3 keep it on the node's start.
    for (const int mode : {0, 2, 3}) {
        D::Objets.resize(1);
        Reinitialiser();
        D::TypeConstructionBezier = mode;
        Cliquer({{10, 10}, {50, 50}});
        Bouger(60, 80);
        Presser(60, 80);
        const std::vector<NoeudChemin>& noeuds = Construit().Noeuds;
        ASSERT_EQ(noeuds.size(), 3u);
        const NoeudChemin& n = noeuds.back();
        EXPECT_POINT(n.Debut(), noeuds[1].Fin());
        EXPECT_POINT(n.Controle1(), mode == 0 ? PointF{60, 80} : n.Debut()) << mode;
    }
}

// ---------------------------------------------------------------------------
// Moves and release
// ---------------------------------------------------------------------------

TEST_F(PenTest, TheHandlePhaseMirrorsTheHandleInCurveModeOnly) {
    for (const int mode : {0, 2, 3}) {
        D::Objets.resize(1);
        Reinitialiser();
        D::TypeConstructionBezier = mode;
        // In curve mode the incoming handle mirrors the outgoing one through the junction, which
        // keeps the curve smooth there: 2 * 10 - 14 = 6 and 2 * 10 - 7 = 13.
        ObjetDessin& o = Construction({Droit({0, 0}, {10, 10}), Noeud({10, 10}, {10, 10}, {}, {})}, false);
        const PointF avant = o.Noeuds[0].Controle2();
        Bouger(14, 7);
        EXPECT_POINT(o.Noeuds[1].Controle1(), mode == 0 ? PointF{14, 7} : PointF{10, 10}) << mode;
        EXPECT_POINT(o.Noeuds[0].Controle2(), mode == 0 ? PointF{6, 13} : avant) << mode;
    }
    // End phase: the end has no handle after every move.
    D::TypeConstructionBezier = 0;
    D::NoeudRelache = vb::True;
    for (const PointF& p : {PointF{50, 60}, PointF{70, 20}}) {
        Bouger(p.X, p.Y);
        EXPECT_POINT(Construit().Noeuds[1].Fin(), p);
        EXPECT_POINT(Construit().Noeuds[1].Controle2(), p);
    }
}

TEST_F(PenTest, TheAxisSubModeTurnsARightAngleOrFollowsTheLargerDelta) {
    struct Cas {
        const char* nom;
        std::vector<NoeudChemin> noeuds; // the last one live
        PointF pointeur;
        PointF fin;
    };
    // After an axis-parallel segment the next one turns square, whatever the deltas: from (0, 50)
    // the pointer (10, 200) gives (10, 50) although it went further down. After a diagonal, or
    // with no segment before, the larger delta wins and a tie goes vertical. In the last row the
    // pointer is on the first anchor's square, so the end takes that anchor's X, 0 rather than 1.
    const std::vector<Cas> cas{
        {"after vertical", {Droit({0, 0}, {0, 50}), Noeud({0, 50}, {0, 50}, {}, {})}, {10, 200}, {10, 50}},
        {"after horizontal", {Droit({0, 0}, {50, 0}), Noeud({50, 0}, {50, 0}, {}, {})}, {200, 10}, {50, 10}},
        {"after diagonal, mostly down", {Droit({0, 0}, {50, 50}), Noeud({50, 50}, {50, 50}, {}, {})}, {60, 200}, {50, 200}},
        {"after diagonal, mostly right", {Droit({0, 0}, {50, 50}), Noeud({50, 50}, {50, 50}, {}, {})}, {200, 60}, {200, 50}},
        {"first segment, tie", {Noeud({0, 0}, {0, 0}, {}, {})}, {30, 30}, {0, 30}},
        {"over the first anchor after vertical",
         {Droit({0, 0}, {40, 0}), Droit({40, 0}, {40, 30}), Noeud({40, 30}, {40, 30}, {}, {})},
         {1, 1},
         {0, 30}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::Objets.resize(1);
        Reinitialiser();
        D::TypeConstructionBezier = 3;
        ObjetDessin& o = Construction(c.noeuds);
        const PointF debut = o.Noeuds.back().Debut();
        D::SourisDepartX = int32_t(debut.X);
        D::SourisDepartY = int32_t(debut.Y);
        Bouger(c.pointeur.X, c.pointeur.Y);
        EXPECT_POINT(o.Noeuds.back().Fin(), c.fin);
    }
}

TEST_F(PenTest, TheReleaseFixesTheHandleAndAnswersWhetherThePenTookIt) {
    // Arc sub-mode: the arc tool's release (with no centre placed it only
    // lets the pointer move freely), and False.
    D::TypeConstructionBezier = 1;
    EXPECT_FALSE(Relacher(5, 5));
    EXPECT_TRUE(D::NoeudRelache);
    D::NoeudRelache = vb::False;
    // No construction: False, nothing changes.
    D::TypeConstructionBezier = 0;
    ObjetDessin& o = Construction({Noeud({10, 10}, {10, 10}, {}, {})}, false);
    D::ConstructionEnCours = vb::False;
    EXPECT_FALSE(Relacher(30, 40));
    EXPECT_POINT(o.Noeuds[0].Controle1(), (PointF{10, 10}));
    EXPECT_FALSE(D::NoeudRelache);
    // Curve mode puts the handle on the release point; the others on the start.
    D::ConstructionEnCours = vb::True;
    // The three cases share one node. Sub-mode 0 leaves its handle at (30, 40), so sub-mode 2
    // passes only if the release puts it back on the start.
    for (const int mode : {0, 2, 3}) {
        D::TypeConstructionBezier = mode;
        D::NoeudRelache = vb::False;
        EXPECT_TRUE(Relacher(30, 40));
        EXPECT_POINT(o.Noeuds[0].Controle1(), mode == 0 ? PointF{30, 40} : PointF{10, 10}) << mode;
        EXPECT_TRUE(D::NoeudRelache);
    }
}

TEST_F(PenTest, RemovingTheLastNodeGivesTheSegmentBackToThePointer) {
    ObjetDessin& o = Construction({Droit({10, 10}, {50, 10}), Noeud({50, 10}, {50, 10}, {60, 60}, {60, 60})});
    o.Noeuds[1].RegionsPoignees[3] = std::make_shared<qb::GdipRegion>(QRectF(58, 58, 4, 4));
    // A weak pointer watches the region without owning it; a shared one would itself keep the
    // region alive and the check below could not succeed.
    const std::weak_ptr<qb::GdipRegion> regionFin = o.Noeuds[1].RegionsPoignees[3];
    // The removal takes no coordinates: it reads the pointer from these globals, and node 0, live
    // again, gets its end there.
    D::SourisX = 80;
    D::SourisY = 90;
    B::SupprimerDernierNoeud();
    ASSERT_EQ(o.Noeuds.size(), 1u);
    EXPECT_TRUE(regionFin.expired()) << "the removed node's handles are released, its end's too";
    EXPECT_POINT(o.Noeuds[0].Fin(), (PointF{80, 90}));
    EXPECT_TRUE(D::ConstructionEnCours);
    EXPECT_TRUE(D::NoeudRelache);

    // The last node: the construction is abandoned and its object dropped.
    const size_t objets = D::Objets.size();
    // Set to non-zero values first, so that the checks below see a reset and not values that were
    // zero all along.
    D::ArcEnCours = D::SourisEnfoncee = vb::True;
    D::PointFixeX = D::PointFixeY = 7;
    B::SupprimerDernierNoeud();
    EXPECT_EQ(D::Objets.size(), objets - 1);
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_FALSE(D::ArcEnCours);
    EXPECT_FALSE(D::NoeudRelache);
    EXPECT_FALSE(D::SourisEnfoncee);
    EXPECT_EQ(D::PointFixeX, 0);
    EXPECT_EQ(D::PointFixeY, 0);
}

TEST_F(PenTest, RemovingANodeWithThePointerOnTheFirstAnchorOffersTheClosing) {
    ObjetDessin& o = Construction({Droit({10, 10}, {50, 10}), Droit({50, 10}, {50, 50}), Noeud({50, 50}, {50, 50}, {}, {})});
    // (10, 11) is inside the first anchor's square and no move follows, so the removal itself must
    // work out the hover. The live end then snaps to the anchor instead of the pointer.
    D::SourisX = 10;
    D::SourisY = 11;
    B::SupprimerDernierNoeud();
    ASSERT_EQ(o.Noeuds.size(), 2u);
    EXPECT_EQ(D::TypePoignee, tool_modes::PoigneePointDebut);
    EXPECT_POINT(o.Noeuds[1].Fin(), (PointF{10, 10}));
}

// ---------------------------------------------------------------------------
// Commit
// ---------------------------------------------------------------------------

TEST_F(PenTest, TheCommitDropsOrJoinsTheLiveSegmentAndIsOneUndoStep) {
    for (const bool fermer : {false, true}) {
        SCOPED_TRACE(fermer ? "close option" : "plain");
        D::Objets.resize(1);
        Reinitialiser();
        D::BasculeMainLevee = vb::ToBool16(fermer);
        // The live segment ends at (60, 70). A plain commit drops it and the path stops at (100,
        // 100); with the close option it stays and its end moves to the first anchor.
        Construction({Droit({10, 10}, {100, 10}), Droit({100, 10}, {100, 100}), Noeud({100, 100}, {100, 100}, {}, {60, 70})});
        const int etats = D::EtatCourant;
        B::TerminerChemin();
        const ObjetDessin& o = Construit();
        ASSERT_EQ(o.Noeuds.size(), fermer ? 3u : 2u);
        EXPECT_EQ(bool(o.Ferme), fermer);
        EXPECT_EQ(o.TypeRemplissage, fermer ? 0 : 7);
        EXPECT_TRUE(o.Utilise);
        EXPECT_TRUE(o.Noeuds[0].DebutFigure);
        if (fermer) {
            EXPECT_POINT(o.Noeuds[2].Fin(), (PointF{10, 10}));
            EXPECT_POINT(o.Noeuds[2].Controle2(), (PointF{10, 10}));
            ASSERT_TRUE(o.Brosse);
            EXPECT_EQ(o.Brosse->style(), Qt::SolidPattern);
        } else {
            EXPECT_POINT(o.Noeuds[1].Fin(), (PointF{100, 100}));
        }
        EXPECT_FALSE(D::ConstructionEnCours);
        EXPECT_FALSE(D::ConstructionBezierFinie) << "the quick redraw works again";
        EXPECT_EQ(B::CompteurEtiquette, 10);
        EXPECT_EQ(D::EtatCourant, etats + 1) << "the commit is an undo step of its own";
    }
}

TEST_F(PenTest, TheSymmetricCommitClosesOnlyWhenTheEndLiesNearTheAxis) {
    // The axis is vertical through the first anchor, at X 100. An end at 101.5 lies 1.5 from it,
    // near enough to close; 2.0 is already too far. On closing, the end moves from 101.5 to its
    // mirror image 98.5, where the mirrored half begins. The live segment to (150, 150) is
    // dropped.
    for (const auto& [finX, ferme] : {std::pair{101.5f, true}, std::pair{102.0f, false}}) {
        SCOPED_TRACE(finX);
        D::Objets.resize(1);
        Reinitialiser();
        D::Option1535 = vb::True;
        Construction({Droit({100, 50}, {finX, 80}), Noeud({finX, 80}, {finX, 80}, {}, {150, 150})});
        B::TerminerChemin();
        const ObjetDessin& o = Construit();
        ASSERT_EQ(o.Noeuds.size(), 2u) << "the mirrored segment reversed, then the segment";
        EXPECT_POINT(o.Noeuds[0].Debut(), (PointF{200 - finX, 80}));
        EXPECT_POINT(o.Noeuds[0].Fin(), (PointF{100, 50}));
        EXPECT_POINT(o.Noeuds[1].Debut(), (PointF{100, 50}));
        EXPECT_EQ(bool(o.Ferme), ferme);
        EXPECT_POINT(o.Noeuds[1].Fin(), ferme ? PointF{200 - finX, 80} : PointF{finX, 80});
        EXPECT_FALSE(o.Noeuds[1].DebutFigure) << "one figure";
    }
}

TEST_F(PenTest, AClosedPathWithoutAreaIsCommittedOpenAndASingleNodeIsLeftAlone) {
    D::BasculeMainLevee = vb::True;
    // Once the live end is back on (10, 10), the points all have Y 10, and the close option is
    // overruled.
    Construction({Droit({10, 10}, {50, 10}), Noeud({50, 10}, {50, 10}, {}, {90, 10})});
    B::TerminerChemin();
    EXPECT_FALSE(Construit().Ferme) << "all its points on a line";

    D::Objets.resize(1);
    Reinitialiser();
    ObjetDessin& o = Construction({Noeud({10, 10}, {10, 10}, {}, {})});
    const std::vector<NoeudChemin> avant = o.Noeuds;
    // The label counter is set to 10 even though a single node is not committed; the construction
    // stays open.
    B::TerminerChemin();
    EXPECT_EQ(B::CompteurEtiquette, 10);
    EXPECT_EQ(Construit().Noeuds, avant);
    EXPECT_TRUE(D::ConstructionEnCours);
    EXPECT_FALSE(Construit().Utilise);
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

TEST_F(PenTest, DigitsAndKeypadDigitsChooseTheSubMode) {
    // Codes 48 to 51 are the digit row and 96 to 99 the keypad, so the sub-mode is the code less
    // its base. The sequence starts at 1 and ends at 0, which makes each press a real change and
    // leaves 0 current for the last check.
    for (const int code : {49, 50, 51, 48, 97, 98, 99, 96}) {
        const int voulu = code >= 96 ? code - 96 : code - 48;
        const int redraws = redessins;
        D::ModeBezierChange = vb::False;
        B::ExecuterCommandeBezier(code);
        EXPECT_EQ(D::TypeConstructionBezier, voulu) << code;
        EXPECT_TRUE(D::ModeBezierChange) << code;
        EXPECT_EQ(redessins, redraws + 1) << code;
    }
    // The digit of the current sub-mode changes nothing and redraws nothing.
    const int redraws = redessins;
    D::ModeBezierChange = vb::False;
    B::ExecuterCommandeBezier(48);
    EXPECT_FALSE(D::ModeBezierChange);
    EXPECT_EQ(redessins, redraws);
}

TEST_F(PenTest, EnteringTheArcSubModeOnTheFirstNodeProposesNoCentre) {
    D::PointFixeX = D::PointFixeY = 5;
    // The four points are set apart to show that the switch folds them onto the start. The arc
    // list grows from one entry to two although no centre is proposed.
    ObjetDessin& o = Construction({Noeud({10, 10}, {20, 20}, {30, 30}, {40, 40})});
    D::NoeudsArcs.assign(1, 0);
    B::ExecuterCommandeBezier(49);
    EXPECT_FALSE(D::ArcEnCours);
    EXPECT_EQ(D::PointFixeX, 0);
    EXPECT_EQ(D::PointFixeY, 0);
    EXPECT_EQ(D::CurseurEcranX, 0) << "the pointer is not moved";
    ASSERT_EQ(o.Noeuds.size(), 1u);
    for (const PointF& p : o.Noeuds[0].Points) EXPECT_POINT(p, (PointF{10, 10}));
    EXPECT_EQ(D::NoeudsArcs, (std::vector<int32_t>{0, 0}));

}

TEST_F(PenTest, LeavingTheArcSubModeWithNoNodeBeforeMovesNoPointerAndAddsNoStep) {
    D::TypeConstructionBezier = 1;
    ObjetDessin& o = Construction({Noeud({10, 10}, {}, {}, {})});
    D::NoeudsArcs.assign(1, 0);
    // Entering the arc sub-mode on the first node adds a list entry; leaving it there adds none.
    // With no earlier node there is no handle to mirror, so the pointer gets no target.
    B::ExecuterCommandeBezier(48);
    EXPECT_EQ(D::CurseurEcranX, 0);
    EXPECT_FALSE(D::CibleCurseurEnAttente);
    EXPECT_EQ(D::NoeudsArcs, (std::vector<int32_t>{0}));
    ASSERT_EQ(o.Noeuds.size(), 1u);
    EXPECT_POINT(o.Noeuds[0].Controle1(), (PointF{10, 10}));
    EXPECT_TRUE(D::NoeudRelache);
}

TEST_F(PenTest, LeavingTheArcSubModeWherePointerMovesAreRefusedKeepsTheTarget) {
    // When the pointer cannot be moved, the place meant for it is kept in SourisX and SourisY and
    // marked as pending, and the live segment is drawn to it all the same.
    qb::SetDeplacementPointeurRefuse(true);
    D::TypeConstructionBezier = 1;
    ObjetDessin& o = Construction({Noeud({10, 10}, {20, 10}, {40, 20}, {50, 30}), Noeud({50, 30}, {}, {}, {})});
    D::Zoom = 2;
    D::DecalageX = 5;
    D::DecalageY = 7;
    B::ExecuterCommandeBezier(48);
    // The mirror of (40, 20) through (50, 30) is (60, 40): canvas (125, 87).
    EXPECT_FLOAT_EQ(D::SourisX, 125);
    EXPECT_FLOAT_EQ(D::SourisY, 87);
    EXPECT_TRUE(D::CibleCurseurEnAttente);
    EXPECT_EQ(D::NoeudsArcs.back(), 0);
    EXPECT_POINT(o.Noeuds[1].Controle1(), (PointF{50, 30}));
    EXPECT_POINT(o.Noeuds[1].Fin(), (PointF{60, 40})) << "the live segment goes to the target";
}

TEST_F(PenTest, TheProposedArcCentreStandsSquareToTheIncomingHandle) {
    struct Cas {
        PointF p0, p2, p3, centre;
    };
    // In the three cases the centre is 100 from p3, at a right angle to the line from p2 to p3. In
    // the second that line runs down at X 110 and the centre goes to X 10, the side p0 is on. In
    // the first p0 lies on the line itself and the centre goes above.
    for (const Cas& c : {Cas{{10, 40}, {80, 40}, {110, 40}, {110, -60}}, Cas{{10, 10}, {110, 60}, {110, 110}, {10, 110}},
                         Cas{{110, 110}, {10, 60}, {10, 10}, {110, 10}}}) {
        const QPointF centre = B::CentreArcPropose(Noeud(c.p0, c.p0, c.p2, c.p3));
        EXPECT_NEAR(centre.x(), c.centre.X, 1e-3) << c.p0.X << "," << c.p0.Y;
        EXPECT_NEAR(centre.y(), c.centre.Y, 1e-3) << c.p0.X << "," << c.p0.Y;
    }
}

TEST_F(PenTest, KeysThatHaveNothingToActOnChangeNothing) {
    ObjetDessin& o = Construction({Droit({10, 10}, {50, 10}), Noeud({50, 10}, {60, 20}, {}, {})}, false);
    const std::vector<NoeudChemin> avant = o.Noeuds;
    const size_t objets = D::Objets.size();
    B::ExecuterCommandeBezier(13); // Enter while the button still pulls the handle
    B::ExecuterCommandeBezier(113); // F2 without a vector brush
    for (int fleche : {36, 37, 38, 39, 40}) B::ExecuterCommandeBezier(fleche);
    EXPECT_EQ(o.Noeuds, avant);
    EXPECT_TRUE(D::ConstructionEnCours);
    EXPECT_FALSE(D::ModeRotationCadre);
    // The object is still in the list, but with no construction open Escape must not remove it.
    D::ConstructionEnCours = vb::False;
    B::ExecuterCommandeBezier(27); // Escape without a construction
    EXPECT_EQ(D::Objets.size(), objets);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PenTest, SpaceFlipsTheArcSweepAtEveryPress) {
    D::TypeConstructionBezier = 1;
    D::ArcEnCours = vb::True;
    for (const bool attendu : {true, false, true}) {
        B::ExecuterCommandeBezier(32);
        EXPECT_EQ(bool(D::SensArc), attendu);
    }
    // With this flag set the press leaves the sweep alone: it stands at True after three flips,
    // and a fourth would have made it False.
    D::NoeudRelache = vb::True; // a pending segment
    B::ExecuterCommandeBezier(32);
    EXPECT_TRUE(D::SensArc);
}

TEST_F(PenTest, DeleteAndEscapeTakeBackTheNewestNodeThenTheConstruction) {
    Cliquer({{10, 10}, {100, 10}, {100, 100}});
    const size_t objets = D::Objets.size();
    // Delete takes one node, three to two. Escape then ends the whole construction at once, though
    // two nodes are left, and its object goes with it.
    B::ExecuterCommandeBezier(46);
    EXPECT_EQ(Construit().Noeuds.size(), 2u);
    B::ExecuterCommandeBezier(27);
    EXPECT_FALSE(D::ConstructionEnCours);
    EXPECT_EQ(D::Objets.size(), objets - 1);
}

TEST_F(PenTest, DroppingAContinuationGivesThePathBackAsItWas) {
    const auto points = [](const ObjetDessin& o) {
        std::vector<std::array<PointF, 4>> p;
        for (const NoeudChemin& n : o.Noeuds) p.push_back(n.Points);
        return p;
    };
    for (const int touche : {27, 46}) { // Escape, Delete
        SCOPED_TRACE(touche);
        D::Objets.resize(1);
        Reinitialiser();
        const int index = Poser(Chaine(1), true);
        O(index).TypeRemplissage = 0;
        // With another object behind the path, removing a record from the list instead of
        // restoring the nodes would show in the count checked below.
        Poser(Chaine(0), false); // another object after it
        const auto avant = points(O(index));
        D::TypePoignee = tool_modes::PoigneeFinChemin;
        D::IndexSurvol = index;
        Presser(500, 500);
        Relacher(500, 500);
        ASSERT_EQ(O(index).Noeuds.size(), 3u);
        const size_t objets = D::Objets.size();
        B::ExecuterCommandeBezier(touche);
        EXPECT_FALSE(D::ConstructionEnCours);
        EXPECT_EQ(D::Objets.size(), objets) << "no object goes";
        EXPECT_EQ(points(O(index)), avant);
        // Continuing the path had opened it and changed its fill kind, so both must come back
        // along with the nodes.
        EXPECT_TRUE(O(index).Ferme);
        EXPECT_EQ(O(index).TypeRemplissage, 0);
    }
}

// ---------------------------------------------------------------------------
// Pointer position of the arc and axis sub-modes
// ---------------------------------------------------------------------------

TEST_F(PenTest, TheAxisSubModeHoldsThePointerOnTheNearerAxisThroughThePress) {
    D::TypeConstructionBezier = 3;
    D::SourisDepartX = D::SourisDepartY = 100;
    struct Cas {
        float x, y, sx, sy;
    };
    // From (100, 100), the point (160, 130) is 60 across and 30 down, so Y is held at 100. The
    // tie, 40 each way, holds X, the same choice as for the end of a segment.
    for (const Cas& c : {Cas{160, 130, 160, 100}, Cas{130, 160, 100, 160}, Cas{140, 140, 100, 140}}) {
        float x = c.x, y = c.y;
        B::AjusterPositionCurseur(x, y);
        EXPECT_FLOAT_EQ(D::SourisX, c.sx) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(D::SourisY, c.sy) << c.x << "," << c.y;
    }
    // Ctrl alone holds the position; so does the arc sub-mode after a change.
    D::CtrlSouris = vb::True;
    // The last case above left X at 100, so still reading 100 after a call with 300 shows that the
    // position was held.
    float x = 300, y = 300;
    B::AjusterPositionCurseur(x, y);
    EXPECT_FLOAT_EQ(D::SourisX, 100);
    D::CtrlSouris = vb::False;
    D::TypeConstructionBezier = 1;
    D::ModeBezierChange = vb::True;
    B::AjusterPositionCurseur(x, y);
    EXPECT_FLOAT_EQ(D::SourisX, 100);
    D::ModeBezierChange = vb::False;
    B::AjusterPositionCurseur(x, y);
    EXPECT_FLOAT_EQ(D::SourisX, 300);
}

// ---------------------------------------------------------------------------
// Overlay
// ---------------------------------------------------------------------------

std::vector<Trace> Du(const std::vector<Trace>& traces, Trace::Forme forme, Trace::Outil outil) {
    // Keeps the drawing order, so back() on the result is the last mark of that kind.
    std::vector<Trace> choisies;
    for (const Trace& t : traces)
        if (t.forme == forme && t.outil == outil) choisies.push_back(t);
    return choisies;
}

TEST_F(PenTest, TheReadOutGivesLengthAndDirectionRoundedHalfToEven) {
    EXPECT_NEAR(B::TailleMarque(1), 5.33333f, 1e-4);
    EXPECT_NEAR(B::TailleMarque(3), 2.28571f, 1e-4);
    EXPECT_EQ(B::TexteMesure(125, 45), QStringLiteral("125 px  / 45°"));
    EXPECT_EQ(B::TexteMesure(12.5f, 0), QStringLiteral("12 px  / 0°"));
    EXPECT_EQ(B::TexteMesure(13.5f, 0), QStringLiteral("14 px  / 0°"));
    struct Cas {
        PointF e;
        float degres;
    };
    // Y grows downwards, so the point above the start is at 90 degrees and the angles run
    // anticlockwise as drawn. For (130, 70) the deltas are 30 right and 30 up, hence 45.
    for (const Cas& c : {Cas{{150, 100}, 0}, Cas{{100, 50}, 90}, Cas{{50, 100}, 180}, Cas{{100, 150}, 270}, Cas{{130, 70}, 45}})
        EXPECT_NEAR(B::DirectionDegres({100, 100}, c.e), c.degres, 1e-3) << c.e.X << "," << c.e.Y;
    // 30.4 is 0.4 from 30 and counts as snapped; 31.0 is 1 away and does not, nor does 359.5, half
    // a degree short of a full turn.
    EXPECT_TRUE(B::DirectionAimantee(30.4f));
    EXPECT_FALSE(B::DirectionAimantee(31.0f));
    EXPECT_FALSE(B::DirectionAimantee(359.5f));
}

TEST_F(PenTest, ASnappedDirectionIsHighlighted) {
    D::TypeConstructionBezier = 2;
    D::PageGauche = D::PageHaut = 0;
    D::PageLargeur = D::PageHauteur = 1000;
    D::DocLargeur = D::DocHauteur = 1000;
    const double a = 30.4 * 3.14159265358979 / 180;
    // The sine is subtracted because Y grows downwards. The end is about (143.1, 74.7), 50 px away
    // at 30.4 degrees, which the read-out rounds to 30.
    const PointF e{float(100 + 50 * std::cos(a)), float(100 - 50 * std::sin(a))};
    Construction({Droit({10, 100}, {100, 100}), Noeud({100, 100}, {100, 100}, e, e)});
    // The geometry stays the same and the flag alone changes. With it the text grows from 8 to 12
    // and two lines appear, a cyan one and a horizontal reference 140 long.
    for (const bool aimantation : {true, false}) {
        D::AimantationAngle = vb::ToBool16(aimantation);
        const std::vector<Trace> traces = B::TracesConstruction();
        const std::vector<Trace> textes = Du(traces, Trace::Forme::Texte, Trace::Outil::Noir);
        ASSERT_FALSE(textes.empty());
        EXPECT_EQ(textes.back().taillePolice, aimantation ? 12 : 8);
        EXPECT_EQ(textes.back().texte, QStringLiteral("50 px  / 30°"));
        EXPECT_EQ(Du(traces, Trace::Forme::Ligne, Trace::Outil::Cyan).size(), aimantation ? 1u : 0u);
        const bool reference = std::any_of(traces.begin(), traces.end(), [](const Trace& t) {
            return t.forme == Trace::Forme::Ligne && std::fabs(t.b.x() - t.a.x() - 140) < 1e-4 && t.a.y() == t.b.y();
        });
        EXPECT_EQ(reference, aimantation);
    }
}

TEST_F(PenTest, TheOverlayShowsGuidesTheMirrorJoinAndNothingInTheArcSubMode) {
    // The axis is at X 100, the first anchor. A live end at 101.9 is 1.9 away and gets the join
    // mark; at 102 it gets none, which agrees with the commit, where a distance of 2 is too far to
    // close.
    ObjetDessin& o = Construction({Droit({100, 10}, {120, 60}), Noeud({120, 60}, {120, 60}, {101.9f, 80}, {101.9f, 80})});
    D::Option1535 = vb::True;
    const auto joints = [] { return Du(B::TracesConstruction(), Trace::Forme::CarrePlein, Trace::Outil::Rouge).size(); };
    EXPECT_EQ(joints(), 1u);
    o.Noeuds[1].Fin() = o.Noeuds[1].Controle2() = {102, 80};
    EXPECT_EQ(joints(), 0u);
    D::Option1535 = vb::False;

    D::TypeConstructionBezier = 3;
    const std::vector<Trace> guides = Du(B::TracesConstruction(), Trace::Forme::Ligne, Trace::Outil::NoirLeger);
    ASSERT_EQ(guides.size(), 2u);
    for (const Trace& g : guides) EXPECT_NEAR(QLineF(g.a, g.b).length(), 2000, 1e-3);

    D::TypeConstructionBezier = 1;
    // The construction is still open with a live node here, so the empty list comes from the
    // sub-mode alone.
    EXPECT_TRUE(B::TracesConstruction().empty());
}

} // namespace
