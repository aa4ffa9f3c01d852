// The freehand stroke from press to release: the seed point, the smoothed
// and fitted points, the continuation of a path from either end, the W key's
// trim, the finish of open and closed strokes; and the path cut and reversal.
#include "path_fixture.h"
#include "stroke_preview.h"

#include "brushes/mod_Calli_FreeHand.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "document/mod_ApproximationBezier.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "filters/state_filters.h"
#include "i18n/state_captions.h"
#include "platform/gdip_path.h"
#include "platform/spin_edit.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace D = mod_Declaration;
namespace F = mod_Calli_FreeHand;
using namespace path_fixture;
using mod_ApproximationBezier::PointsContour;

// Drives the stroke functions as the canvas would, with no real canvas: the helpers write the
// pointer state into the shared declarations, then call the press or the move. The settings come
// from the spin boxes of a real frm_Controles. `controles` is declared after `hote`, its host
// widget, so it is destroyed first.
class FreehandTest : public PathFixture {
protected:
    // The base set-up runs first and the controls are built before Reglages, which writes into
    // their spin boxes. Zoom 1 with no offset makes canvas pixels equal document units, so most
    // tests can use one set of numbers for both.
    void SetUp() override {
        PathFixture::SetUp();
        controles = std::make_unique<frm_Controles>(&hote);
        Reglages("1", "1");
        D::ModeOutil = tool_modes::OutilMainLevee;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        // New strokes take their name from caption 855, so the list must reach at least that far.
        D::Captions.assign(900, QString());
        D::Captions[855] = QStringLiteral("Tracé");
        D::Opacite = 0x80;
        // These colours hold red in the lowest byte, while the objects store alpha, red, green,
        // blue. With the opacity 0x80, the fill 0x0000FF becomes 0x80FF0000 in the object.
        D::CouleurRemplissage = 0x0000FF;
        D::CouleurFond = 0x00FF00;
        D::CouleurBordure = 0xFF0000;
        D::EpaisseurBordure = 2;
        D::TypePoignee = D::IndexSurvol = D::NoeudSurvol = 0;
        D::BasculeMainLevee = D::RedessinSuspendu = vb::False;
        D::ProlongerDepuisDebut = D::ProlongerDepuisFin = vb::False;
        D::NoeudsAProlonger.clear();
        PointsContour.clear();
    }
    // The controls go before the base tear-down, and the close option is switched off so that it
    // does not reach the next test.
    void TearDown() override {
        controles.reset();
        D::BasculeMainLevee = vb::False;
        PathFixture::TearDown();
    }

    // The first box holds the smoothing divisor and the second the tolerance of the fit. They are
    // passed as text so that a test can also enter zero, a negative number or letters.
    void Reglages(const QString& lissage, const QString& tolerance) {
        controles->spinFreeHand1->SetText(lissage);
        controles->spinFreeHand2->SetText(tolerance);
    }
    // The canvas stores the pointer, then calls the press, or the move and
    // then stores the pointer as the previous event's.
    static void Appuyer(float x, float y, int32_t poignee = 0, int32_t objet = 0, int32_t noeud = 0) {
        D::SourisX = x;
        D::SourisY = y;
        D::SourisPixelX = int32_t(std::lround(x));
        D::SourisPixelY = int32_t(std::lround(y));
        // The handle, object and node under the pointer decide what the press does: with all three
        // at 0 it starts a new object, otherwise it continues or cuts the hovered path.
        D::TypePoignee = poignee;
        D::IndexSurvol = objet;
        D::NoeudSurvol = noeud;
        F::DebuterMainLevee();
    }
    static void Deplacer(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        // The pixel position is updated only after this call, so during the move it still holds
        // the previous event's place.
        F::TracerMainLevee(x, y);
        D::SourisPixelX = int32_t(std::lround(x));
        D::SourisPixelY = int32_t(std::lround(y));
    }
    // A wave of `n` moves to the right of the press.
    static void Vague(float x0, float y0, int n) {
        // The first step is 8 units to the right, so at zoom 1 it is beyond the 3 pixel threshold
        // and every move of the wave adds a point.
        for (int k = 1; k <= n; ++k) Deplacer(x0 + 8.0f * k, y0 + 30 * std::sin(0.4f * k));
    }
    // The reference points into the object list. Fetch it again after a press that may append an
    // object, since the list can move in memory.
    static const ObjetDessin& Trait() { return D::Objets[size_t(D::DernierObjetCree)]; }
    // The cast to unsigned keeps the shift from dragging the sign bit along: 0x80FF0000 gives
    // 0x80.
    static uint8_t Alpha(int32_t argb) { return uint8_t(uint32_t(argb) >> 24); }

    QWidget hote;
    std::unique_ptr<frm_Controles> controles;
};

TEST_F(FreehandTest, EveryPressSeedsThePointListWithThePressInDocumentUnits) {
    // Document units are the pixel minus the offset, divided by the zoom: (110 - 10) / 2 = 50 and
    // (96 + 4) / 2 = 50.
    D::Zoom = 2;
    D::DecalageX = 10;
    D::DecalageY = -4;
    const int ouvert = Poser(Chaine(2), false);
    const struct {
        const char* cas;
        int32_t poignee, objet, noeud;
    } cas[] = {{"new object", 0, 0, 0},
               {"end handle", tool_modes::PoigneeFinChemin, ouvert, 0},
               {"start handle", tool_modes::PoigneeDebutChemin, ouvert, 0},
               {"cut point", tool_modes::PoigneeSegment, ouvert, 1}};
    for (const auto& c : cas) {
        // Five stale points stand for an earlier stroke; the press must replace them, not add to
        // them.
        PointsContour.assign(5, PointF{1, 1});
        Appuyer(110, 96, c.poignee, c.objet, c.noeud);
        EXPECT_EQ(PointsContour, (std::vector<PointF>{{50, 50}})) << c.cas;
        EXPECT_EQ(D::DernierPointX, 50) << c.cas;
        EXPECT_EQ(D::DernierPointY, 50) << c.cas;
        EXPECT_EQ(D::PremierDeplacement, vb::True) << c.cas;
        // The two path end cases set these flags, and the next press should not start as a
        // continuation.
        D::ProlongerDepuisDebut = D::ProlongerDepuisFin = vb::False;
    }
}

TEST_F(FreehandTest, APressOnAPathEndOpensAClosedPathAndLeavesAnOpenOneAlone) {
    const int ferme = Poser(Chaine(2), true);
    O(ferme).TypeRemplissage = 0;
    // The path starts with a fill and a brush, so that the test can see both taken away when the
    // press opens it.
    O(ferme).Brosse = std::make_shared<QBrush>(Qt::red);
    const int ouvert = Poser(Chaine(2), false);
    D::ObjetCourant = ouvert;

    redessins = 0;
    Appuyer(0, 0, tool_modes::PoigneeDebutChemin, ferme);
    EXPECT_FALSE(O(ferme).Ferme);
    EXPECT_EQ(O(ferme).TypeRemplissage, 7);
    EXPECT_FALSE(O(ferme).Brosse);
    EXPECT_EQ(redessins, 1);
    EXPECT_TRUE(D::ProlongerDepuisDebut);
    // Continuing from the start needs the old nodes kept aside, because the moves lay them out
    // again in reverse before the new ones. Continuing from the end leaves them in place and
    // copies nothing.
    EXPECT_EQ(D::NoeudsAProlonger, Chaine(2));
    // Chaine(2) has three nodes, so the last index is 2.
    EXPECT_EQ(D::DernierNoeud, 2);
    // The press uses up the handle, so the moves that follow are not taken for a drag of it.
    EXPECT_EQ(D::TypePoignee, 0);

    D::ProlongerDepuisDebut = vb::False;
    D::NoeudsAProlonger.clear();
    redessins = 0;
    Appuyer(300, 0, tool_modes::PoigneeFinChemin, ouvert);
    EXPECT_TRUE(D::ProlongerDepuisFin);
    EXPECT_TRUE(D::NoeudsAProlonger.empty()) << "no nodes copied from the end";
    EXPECT_EQ(D::ObjetCourant, ouvert);
    EXPECT_EQ(D::DernierObjetCree, ouvert);
    EXPECT_EQ(redessins, 0);
}

TEST_F(FreehandTest, ANewObjectCarriesTheCurrentSettingsAndTakesOverAFreeLastRecord) {
    Poser(Chaine(1), false);
    Appuyer(10, 20);
    // Record 0 and the placed path come first, so the new stroke gets index 2.
    ASSERT_EQ(D::DernierObjetCree, 2) << "the last record is in use: one is appended";
    const ObjetDessin& o = Trait();
    EXPECT_TRUE(o.Visible);
    EXPECT_FALSE(o.Verrouille);
    EXPECT_EQ(o.Nom, QStringLiteral("Tracé"));
    EXPECT_EQ(o.TypeObjet, 1);
    EXPECT_EQ(o.TypeRemplissage, 7);
    EXPECT_TRUE(o.AvecBordure);
    EXPECT_EQ(o.Opacite, 0x80);
    EXPECT_EQ(o.EpaisseurBordure, 2);
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), 0x80FF0000u);
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[6]), 0x8000FF00u);
    EXPECT_EQ(uint32_t(o.CouleurBordure), 0x800000FFu);
    ASSERT_EQ(o.Noeuds.size(), 1u);
    EXPECT_TRUE(o.Noeuds[0].DebutFigure);
    EXPECT_EQ(o.Noeuds[0].Debut(), (PointF{10, 20}));
    EXPECT_EQ(o.Noeuds[0].Controle1(), (PointF{10, 20}));
    // The press knows only where the stroke starts. The end of the seed node stays at (0, 0) until
    // a move brings a fit.
    EXPECT_EQ(o.Noeuds[0].Fin(), (PointF{0, 0}));
    EXPECT_FALSE(o.Utilise) << "the first processed move puts it in use";
    EXPECT_TRUE(D::TraitNouvelObjet);
    EXPECT_FALSE(D::TraitDeplace);

    // No move has come since the first press, so record 2 is still not in use. The second press
    // writes over it, and presses without moves do not pile up empty objects.
    Appuyer(30, 40);
    EXPECT_EQ(D::DernierObjetCree, 2) << "the free record is taken over";
    EXPECT_EQ(D::Objets.size(), 3u);
}

TEST_F(FreehandTest, SmallMovesAreIgnoredOnlyBeforeTheFirstProcessedMove) {
    Appuyer(10, 10);
    // The pointer is 2 pixels away on each axis, below the threshold.
    Deplacer(12, 8);
    EXPECT_EQ(PointsContour.size(), 1u) << "under 3 pixels on both axes";
    Deplacer(20, 10);
    ASSERT_EQ(PointsContour.size(), 2u);
    // The fit leaves out the newest point: the press point alone, one segment
    // of zero length.
    const ObjetDessin& o = Trait();
    ASSERT_EQ(o.Noeuds.size(), 1u);
    for (const PointF& p : o.Noeuds[0].Points) EXPECT_EQ(p, (PointF{10, 10}));
    EXPECT_TRUE(o.Utilise);
    EXPECT_TRUE(D::TraitDeplace);
    EXPECT_FALSE(D::PremierDeplacement);
    // A single pixel is enough now, because PremierDeplacement was cleared by the move before.
    Deplacer(21, 10);
    EXPECT_EQ(PointsContour.size(), 3u) << "after the first move every move counts";
}

// The new point is the last point plus the distance to the pointer divided by the setting. With 4,
// x is 10 + 90 / 4 = 32.5 and y is 10 + 10 / 4 = 12.5; with 1 the point lands on the pointer. A
// value that is zero, negative or not a number counts as 1, and the box is rewritten to show it.
TEST_F(FreehandTest, TheSmoothingDivisorMovesEachPointPartOfTheWay) {
    const struct {
        QString lissage;
        PointF attendu;
        QString texteApres;
    } cas[] = {{"1", {100, 20}, "1"}, {"4", {32.5f, 12.5f}, "4"}, {"0", {100, 20}, "1"}, {"-3", {100, 20}, "1"},
               {"abc", {100, 20}, "1"}};
    for (const auto& c : cas) {
        Reglages(c.lissage, "1");
        Appuyer(10, 10);
        Deplacer(100, 20);
        ASSERT_EQ(PointsContour.size(), 2u) << c.lissage.toStdString();
        EXPECT_EQ(PointsContour[1], c.attendu) << c.lissage.toStdString();
        EXPECT_EQ(controles->spinFreeHand1->Text(), c.texteApres) << c.lissage.toStdString();
    }
    Reglages("1", "0");
    Appuyer(10, 10);
    Deplacer(100, 20);
    EXPECT_EQ(controles->spinFreeHand2->Text(), QStringLiteral("1")) << "a tolerance of 0 would never end the fit";
}

TEST_F(FreehandTest, AltAloneSnapsTheMoveOntoTheBrightPixelNearby) {
    // A 16 x 12 picture at the origin, one pixel per unit, one bright pixel
    // at (6, 7): the snap window is centred halfway between the last point
    // (2, 6) and the pointer (8, 6), so it reaches that pixel.
    D::ImageLargeur = 16, D::ImageHauteur = 12;
    D::ImagePositionX = D::ImagePositionY = 0;
    D::EchelleImageX = D::EchelleImageY = 1;
    D::data.assign(16 * 12 * 4, 0);
    // Four bytes per pixel, row after row: pixel (6, 7) starts at byte (7 * 16 + 6) * 4 = 472. The
    // rest of the picture is zero, so nothing else can attract the point.
    D::data[(7 * 16 + 6) * 4] = 200;
    // A running job only turns the snap off, and the pointer itself is added. A busy picture drops
    // the whole move, so the list still holds just the press.
    const struct {
        const char* nom;
        bool alt, action, occupe;
        size_t points;
        PointF dernier;
    } cas[] = {
        {"without Alt", false, false, false, 2, {8, 6}},
        {"with Alt", true, false, false, 2, {6, 7}},
        {"with Alt while a job runs", true, true, false, 2, {8, 6}},
        {"with Alt while the picture is busy", true, false, true, 1, {2, 6}},
    };
    for (const auto& c : cas) {
        Appuyer(2, 6);
        D::AltSouris = c.alt ? vb::True : vb::False;
        D::ActionEnCours = c.action;
        D::Occupe = c.occupe;
        Deplacer(8, 6);
        // The keys and flags are released before the next case, whose press must run without them.
        D::AltSouris = vb::False;
        D::ActionEnCours = D::Occupe = false;
        ASSERT_EQ(PointsContour.size(), c.points) << c.nom;
        EXPECT_EQ(PointsContour.back(), c.dernier) << c.nom;
        EXPECT_EQ(D::DernierPointX, c.dernier.X) << c.nom;
        EXPECT_EQ(D::DernierPointY, c.dernier.Y) << c.nom;
    }
    // The picture is shared state, so it is emptied along with its size.
    D::data.clear();
    D::ImageLargeur = D::ImageHauteur = 0;
}

// Each move paints again only what the stroke covers now or covered at the
// last move. After moves that shrink the stroke (the W key) and go back over
// it, the back buffer and the screen hold what a preview of the whole view
// leaves; a new cached view makes the last preview a whole one.
TEST_F(FreehandTest, APreviewOfPartOfTheCanvasLeavesWhatAWholeOneWould) {
    D::GraphicsCanvas.Redimensionner(QSize(240, 160));
    QImage vue(240, 160, QImage::Format_ARGB32_Premultiplied);
    // Nearly every pixel differs from its neighbours, so a piece restored at the wrong place would
    // show up in the comparison.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) vue.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    D::VueEnCache = vue;
    QImage ecran[2], tampon[2];
    // The same stroke is drawn twice: run 0 ends with a partial preview, run 1 with a whole one.
    for (int entiere : {0, 1}) {
        // Both runs start from the same black buffer and screen, so nothing drawn by the first can
        // help the second.
        D::GraphicsCanvas.Clear(Qt::black);
        mod_Tracer::AfficherTampon();
        Appuyer(20, 80);
        for (int k = 1; k <= 16; ++k) Deplacer(20.0f + 12 * k, 80 + 40 * std::sin(0.5f * k));
        // 17 points become 7, so the stroke shrinks and the part it used to cover has to be
        // restored from the cached view.
        F::ConvertirTraceEnBezier();
        Deplacer(60, 120);
        Deplacer(40, 30);
        // The copy has the same pixels but is a different image, so only the extent of the repaint
        // changes, not what it should show.
        if (entiere) D::VueEnCache = D::VueEnCache.copy();
        Deplacer(50, 40);
        ecran[entiere] = mod_Tracer::ImagePresentee();
        // The copy keeps the result of this run apart from the buffer, which the next run draws
        // over.
        tampon[entiere] = D::GraphicsCanvas.Tampon().copy();
    }
    EXPECT_TRUE(ecran[0] == ecran[1]);
    EXPECT_TRUE(tampon[0] == tampon[1]);
    EXPECT_TRUE(ecran[0] == tampon[0]) << "the screen shows the back buffer";
    // Guards against a pass in which both runs merely show the bare view.
    EXPECT_FALSE(tampon[0] == vue) << "the stroke is drawn";
    // The view and the buffer are shared, and later tests expect to run without them.
    D::VueEnCache = QImage();
    D::GraphicsCanvas.Liberer();
}

// Each move strokes again only the outline near what changed, clipped to
// it: after every move of strokes that cross themselves, come back to their
// start, lose points to the W key or run off the canvas, at two zooms and
// two pen widths, the back buffer holds what a whole preview leaves.
TEST_F(FreehandTest, EveryMoveLeavesWhatAWholePreviewWould) {
    D::GraphicsCanvas.Redimensionner(QSize(200, 150));
    const QImage vue = stroke_preview::VueVariee(200, 150);
    // The pointer of move k of each stroke, in canvas pixels.
    const struct {
        const char* nom;
        float zoom, decalage;
        int32_t epaisseur;
        int moves, toucheW;
        QPointF (*pointeur)(int);
    } cas[] = {
        {"a loop crossing itself", 1, 0, 2, 90, 0,
         [](int k) { return QPointF(100 + 60 * std::cos(0.13 * k) + 0.4 * k, 75 + 50 * std::sin(0.26 * k)); }},
        {"back to its start", 2, -30, 2, 64, 0,
         [](int k) { return QPointF(100 + 50 * std::cos(0.1 * k), 75 + 50 * std::sin(0.1 * k)); }},
        {"a wide pen and the W key", 1, 5, 6, 70, 40,
         [](int k) { return QPointF(20 + 2.5 * k, 75 + 40 * std::sin(0.2 * k)); }},
        {"off the canvas", 1, 0, 2, 50, 0, [](int k) { return QPointF(150 + 3 * k, 140 + 0.5 * k); }},
    };
    for (const auto& c : cas) {
        // Set before the stroke begins, since the press reads them. In the second case, canvas
        // pixel (150, 75) is document point ((150 + 30) / 2, (75 + 30) / 2) = (90, 52.5).
        D::Zoom = c.zoom;
        D::DecalageX = D::DecalageY = c.decalage;
        D::EpaisseurBordure = c.epaisseur;
        const int toucheW = c.toucheW;
        // The helper gets the stroke as three steps, the press, move k and the release, and can so
        // compare the buffer between the moves.
        stroke_preview::ExpectCommeDesApercusEntiers(
            vue,
            {c.moves, c.pointeur, [this](QPointF p) { Appuyer(float(p.x()), float(p.y())); },
             [this, toucheW](int k, QPointF p) {
                 if (k == toucheW) F::ConvertirTraceEnBezier();
                 Deplacer(float(p.x()), float(p.y()));
             },
             [] { F::TerminerMainLevee(); }},
            c.nom);
    }
    D::VueEnCache = QImage();
    D::GraphicsCanvas.Liberer();
}

TEST_F(FreehandTest, ExtendingFromTheLastNodeKeepsTheOldNodes) {
    const std::vector<NoeudChemin> anciens = Chaine(2);
    const int o = Poser(anciens, false);
    Appuyer(300, 0, tool_modes::PoigneeFinChemin, o);
    Vague(300, 0, 12);
    // The old path has three nodes, so more than three means that the stroke really added some;
    // the checks on node 3 depend on it.
    ASSERT_GT(O(o).Noeuds.size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(N(o, int(k)).Points, anciens[k].Points) << k;
    // The new part starts exactly at the old end with its first control on the same point, so
    // there is no gap at the join.
    EXPECT_EQ(N(o, 3).Debut(), (PointF{300, 0}));
    EXPECT_EQ(N(o, 3).Controle1(), (PointF{300, 0}));
}

// The old path has to run towards its former start, so that the new nodes can simply follow. Node
// i becomes old node 2 - i with its four points in reverse order: node 0 is now (300, 0), (290,
// 5), (210, 5), (200, 0). The control points are off the line, so a wrong order would show.
TEST_F(FreehandTest, ExtendingFromTheFirstNodeLaysTheOldPathOutReversedOnce) {
    std::vector<NoeudChemin> anciens;
    for (int k = 0; k < 3; ++k)
        anciens.push_back(Noeud({100.0f * k, 0}, {100.0f * k + 10, 5}, {100.0f * k + 90, 5}, {100.0f * (k + 1), 0}, k == 0));
    const int o = Poser(anciens, false);
    Appuyer(0, 0, tool_modes::PoigneeDebutChemin, o);
    // Checked again after every move, because each move rebuilds the path: reversing the nodes
    // already laid out, instead of the copy, would flip them back on every second move.
    for (int moves = 1; moves <= 6; ++moves) {
        Deplacer(-8.0f * moves, 10.0f * (moves % 2));
        // Keeps the checks below within the node array.
        if (O(o).Noeuds.size() < 3) continue;
        for (int i = 0; i < 3; ++i) {
            const NoeudChemin& a = anciens[size_t(2 - i)];
            EXPECT_EQ(N(o, i).Points, (std::array<PointF, 4>{a.Fin(), a.Controle2(), a.Controle1(), a.Debut()}))
                << "move " << moves << " node " << i;
        }
    }
    EXPECT_EQ(N(o, 3).Debut(), (PointF{0, 0})) << "the new nodes follow from the old start";
}

// Each press removes ten points, but leaves at least two: 30 becomes 20 and then 10, while 11
// stops at 2 instead of 1. A list of two stays as it is.
TEST_F(FreehandTest, TheWKeyDropsTheLastTenPoints) {
    const struct {
        int points, appuis;
        size_t reste;
    } cas[] = {{12, 1, 2}, {30, 1, 20}, {11, 1, 2}, {2, 1, 2}, {30, 2, 10}, {22, 2, 2}};
    for (const auto& c : cas) {
        Appuyer(10, 10);
        // The press gives the first point, so one move fewer than the wanted count is needed.
        for (int k = 1; k < c.points; ++k) Deplacer(10.0f + 5 * k, 10.0f + 7 * (k % 3));
        ASSERT_EQ(PointsContour.size(), size_t(c.points));
        for (int k = 0; k < c.appuis; ++k) F::ConvertirTraceEnBezier();
        EXPECT_EQ(PointsContour.size(), c.reste) << c.points << " points, " << c.appuis << " presses";
    }
    // Two points: a new object holds one segment of zero length at the press.
    Appuyer(10, 10);
    // 1 + 11 = 12 points, which the W key cuts to 2. The fit leaves out the newest, so only the
    // press point remains to be fitted.
    Vague(10, 10, 11);
    F::ConvertirTraceEnBezier();
    ASSERT_EQ(Trait().Noeuds.size(), 1u);
    for (const PointF& p : Trait().Noeuds[0].Points) EXPECT_EQ(p, (PointF{10, 10}));
}

TEST_F(FreehandTest, AShorterFitShrinksTheNodeArray) {
    Appuyer(0, 0);
    // A zigzag with sharp corners: many segments.
    for (int k = 1; k <= 40; ++k) Deplacer(10.0f * k, k % 2 ? 40.0f : 0.0f);
    const size_t avant = Trait().Noeuds.size();
    ASSERT_GT(avant, 4u);
    // 41 points become 31, then 21. The array must shrink with the fit, or nodes of the longer
    // stroke would stay at its end.
    F::ConvertirTraceEnBezier();
    F::ConvertirTraceEnBezier();
    EXPECT_LT(Trait().Noeuds.size(), avant);
    // The newest point is not part of the fit, so the path ends on the one before it.
    EXPECT_EQ(Trait().Noeuds.back().Fin(), PointsContour[PointsContour.size() - 2]);
}

// The floor of two points does not apply to a stroke that has not moved: the single point has to
// survive, as the moves that follow start from it.
TEST_F(FreehandTest, TheWKeyOnThePressPointAloneChangesNothing) {
    Appuyer(10, 10);
    const ObjetDessin avant = Trait();
    redessins = 0;
    F::ConvertirTraceEnBezier();
    EXPECT_EQ(PointsContour, (std::vector<PointF>{{10, 10}}));
    EXPECT_EQ(Trait(), avant);
    EXPECT_EQ(redessins, 0);
    Vague(10, 10, 5);
    EXPECT_EQ(PointsContour.size(), 6u) << "the moves go on from the press";
    EXPECT_EQ(Trait().Noeuds.front().Debut(), (PointF{10, 10}));
}

TEST_F(FreehandTest, TheCloseOptionEndsTheStrokeOnItsStartClosedAndFilled) {
    D::BasculeMainLevee = vb::True;
    Appuyer(10, 10);
    Vague(10, 10, 20);
    ObjetDessin& o = D::Objets[size_t(D::DernierObjetCree)];
    // Places the first control 10 units to the right of the start. The closing control must be its
    // mirror image through the start, 2 * 10 - 20 = 0, so that the outline passes through the join
    // without a corner.
    o.Noeuds.front().Controle1() = {20, 10};
    ASSERT_TRUE(F::TerminerMainLevee());
    EXPECT_EQ(o.Noeuds.back().Fin(), (PointF{10, 10}));
    EXPECT_EQ(o.Noeuds.back().Controle2(), (PointF{0, 10}));
    EXPECT_TRUE(o.Noeuds.front().DebutFigure);
    EXPECT_TRUE(o.Ferme);
    EXPECT_EQ(o.TypeRemplissage, 0);
    // Closing sets the opacity to 100, or 0x64, and the first fill colour follows it. The other
    // fill colour and the border keep the 0x80 they got at the press.
    EXPECT_EQ(o.Opacite, 100);
    EXPECT_EQ(Alpha(o.CouleursRemplissage[0]), 0x64);
    EXPECT_EQ(Alpha(o.CouleursRemplissage[6]), 0x80);
    EXPECT_EQ(Alpha(o.CouleurBordure), 0x80);
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(o.Brosse->style(), Qt::SolidPattern);
    EXPECT_TRUE(o.Utilise);
}

TEST_F(FreehandTest, TheFrameGivesTheGradientHandlePoints) {
    // Puts a known frame in place of the real computation. The release has to call this service
    // before it derives the handles, since the frame is what they are computed from.
    main_window::Services().ReCalculAllCadres = [] {
        ObjetDessin& o = D::Objets[size_t(D::DernierObjetCree)];
        o.Gauche = 10, o.Haut = 20, o.Largeur = 100, o.Hauteur = 50;
    };
    Appuyer(10, 10);
    Vague(10, 10, 5);
    ASSERT_TRUE(F::TerminerMainLevee());
    const ObjetDessin& o = Trait();
    // From the frame 10, 20, 100 x 50: the middle of the right side (10 + 100, 20 + 25), the
    // centre (10 + 50, 20 + 25) and the middle of the top side (10 + 50, 20).
    const std::array<PointF, 3> points{PointF{110, 45}, PointF{60, 45}, PointF{60, 20}};
    EXPECT_EQ(o.CadreRemplissage, points);
    EXPECT_EQ(o.CadreTransparence, points);
    EXPECT_EQ(o.CentreRemplissage, (PointF{60, 45}));
    EXPECT_EQ(o.CentreTransparence, (PointF{60, 45}));
    EXPECT_EQ(D::ObjetCourant, D::DernierObjetCree) << "an open stroke becomes current";
    EXPECT_FALSE(o.Ferme);
    EXPECT_EQ(o.TypeRemplissage, 7);
}

TEST_F(FreehandTest, AClickWithoutAMoveOnANewObjectRemovesIt) {
    // The close option must make no difference, since there is no stroke to close.
    for (bool fermer : {false, true}) {
        D::BasculeMainLevee = vb::ToBool16(fermer);
        const size_t avant = D::Objets.size();
        Appuyer(10, 10);
        ASSERT_EQ(D::Objets.size(), avant + 1);
        D::ProlongerDepuisFin = vb::True; // as a continuation would leave it
        redessins = 0;
        // False tells the caller that nothing was kept. The empty object is removed without a
        // redraw, as it was never drawn.
        EXPECT_FALSE(F::TerminerMainLevee()) << fermer;
        EXPECT_EQ(D::Objets.size(), avant) << fermer;
        EXPECT_FALSE(D::TraitNouvelObjet) << fermer;
        EXPECT_EQ(redessins, 0) << fermer;
        EXPECT_TRUE(D::ProlongerDepuisFin) << "the continuation state is left as it was";
        D::ProlongerDepuisFin = vb::False;
    }
}

TEST_F(FreehandTest, AKeptStrokeEndsTheContinuation) {
    const int o = Poser(Chaine(2), false);
    // The last case releases without moving. On a new object that would remove it, but here the
    // object existed before the press, so it must stay.
    const struct {
        int32_t poignee;
        bool bouger;
    } cas[] = {{tool_modes::PoigneeDebutChemin, true}, {tool_modes::PoigneeFinChemin, true},
               {tool_modes::PoigneeFinChemin, false}};
    for (const auto& c : cas) {
        Appuyer(300, 0, c.poignee, o);
        if (c.bouger) Vague(300, 0, 4);
        const size_t avant = D::Objets.size();
        EXPECT_TRUE(F::TerminerMainLevee());
        EXPECT_EQ(D::Objets.size(), avant) << "a continuation is kept even without a move";
        EXPECT_FALSE(D::ProlongerDepuisDebut);
        EXPECT_FALSE(D::ProlongerDepuisFin);
        // Nodes left here would belong to a finished stroke, so the copy is emptied along with the
        // two flags.
        EXPECT_TRUE(D::NoeudsAProlonger.empty());
    }
}

// ---------------------------------------------------------------------------
// Cutting and reversing
// ---------------------------------------------------------------------------

void PresDe(PointF p, PointF attendu, float tolerance, const char* quoi) {
    // Each axis is compared on its own, so a failure names the coordinate that is off; `quoi`
    // tells which point it was.
    EXPECT_NEAR(p.X, attendu.X, tolerance) << quoi;
    EXPECT_NEAR(p.Y, attendu.Y, tolerance) << quoi;
}

TEST_F(FreehandTest, ACutKeepsThePartOfTheNodeBeforeThePointer) {
    // The controls lie at thirds of a straight node, so distance along it grows evenly. Cutting at
    // the middle leaves a node from 0 to 50 with its own controls at thirds, 16.67 and 33.33.
    std::vector<NoeudChemin> noeuds = {Noeud({0, 0}, {33.33f, 0}, {66.67f, 0}, {100, 0}, true)};
    for (const NoeudChemin& n : Chaine(2)) noeuds.push_back(n);
    const int o = Poser(noeuds, false);
    D::DernierObjetCree = o;
    D::NoeudSurvol = 0;
    // The pointer is 10 units off the path; the cut falls on the nearest point, (50, 0).
    D::SourisX = 50, D::SourisY = 10;
    D::RedessinSuspendu = vb::True;
    // Starts out true, so the check below passes only if the redraw really ran with the suspension
    // lifted.
    bool suspenduPendant = true;
    main_window::Services().Redessiner = [&](bool) {
        ++redessins;
        suspenduPendant = D::RedessinSuspendu != 0;
    };
    redessins = 0;
    ASSERT_TRUE(F::CouperCheminAuPoint());
    ASSERT_EQ(O(o).Noeuds.size(), 1u) << "the later nodes are gone";
    PresDe(N(o, 0).Fin(), {50, 0}, 0.1f, "end");
    PresDe(N(o, 0).Controle1(), {16.67f, 0}, 0.1f, "first control");
    PresDe(N(o, 0).Controle2(), {33.33f, 0}, 0.1f, "second control");
    EXPECT_EQ(N(o, 0).Debut(), (PointF{0, 0}));
    EXPECT_EQ(redessins, 1);
    EXPECT_FALSE(suspenduPendant) << "the one redraw goes through";
    // The suspension was on before the cut and must be back afterwards, or the caller's pause on
    // redraws would end early.
    EXPECT_TRUE(D::RedessinSuspendu);
}

TEST_F(FreehandTest, ACutAtTheStartShrinksTheNodeToAPoint) {
    const int o = Poser(Chaine(0), false);
    D::DernierObjetCree = o;
    D::NoeudSurvol = 0;
    D::SourisX = 0, D::SourisY = 0;
    ASSERT_TRUE(F::CouperCheminAuPoint());
    ASSERT_EQ(O(o).Noeuds.size(), 1u) << "cutting node 0 keeps one node";
    // At the very start of the curve the kept part has no length, so all four points meet there.
    // The node itself stays, so the path is never left without nodes.
    for (const PointF& p : N(o, 0).Points) PresDe(p, {0, 0}, 0.01f, "kept part");
}

TEST_F(FreehandTest, ACutThatCannotBeMadeChangesNothing) {
    const int o = Poser(Chaine(2), false);
    D::DernierObjetCree = o;
    // Two ways to fail: the path has nodes 0 to 2, so 3 does not exist, and at zoom 0 the search
    // for the nearest point finds no end. Both must return false before any node is touched.
    const struct {
        const char* cas;
        int32_t noeud;
        float zoom;
    } cas[] = {{"node past the last", 3, 1}, {"search that never settles", 1, 0}};
    for (const auto& c : cas) {
        D::NoeudSurvol = c.noeud;
        D::Zoom = c.zoom;
        D::SourisX = 150, D::SourisY = 5;
        const std::vector<NoeudChemin> avant = O(o).Noeuds;
        redessins = 0;
        EXPECT_FALSE(F::CouperCheminAuPoint()) << c.cas;
        EXPECT_EQ(O(o).Noeuds, avant) << c.cas;
        EXPECT_EQ(redessins, 0) << c.cas;
    }
}

TEST_F(FreehandTest, AFailedCutStartsANewObjectAndKeepsTheHoveredOneCurrent) {
    const int o = Poser(Chaine(2), false);
    // Zoom 0 makes the cut fail inside the press. It is set back to 1 right after, before anything
    // else depends on it.
    D::Zoom = 0;
    Appuyer(150, 5, tool_modes::PoigneeSegment, o, 1);
    D::Zoom = 1;
    EXPECT_EQ(O(o).Noeuds.size(), 3u);
    EXPECT_EQ(D::ObjetCourant, o);
    // The press does not give up after the failed cut: it goes on as if on an empty spot and
    // appends an object for the stroke, while the hovered path stays current with all its nodes.
    EXPECT_EQ(D::DernierObjetCree, o + 1);
    EXPECT_TRUE(D::TraitNouvelObjet);
}

// The node order is reversed, and so are the points within each node. The figure starts have to
// move as well: in the two figure case, old node 1, the last of its figure, ends up at index 2 and
// opens a figure there.
TEST_F(FreehandTest, ReversingRunsEveryNodeTheOtherWay) {
    const PointF A{0, 0}, B{10, 5}, C{20, 5}, Dp{30, 0};
    const struct {
        const char* cas;
        std::vector<NoeudChemin> avant, apres;
    } cas[] = {
        {"one node", {Noeud(A, B, C, Dp, true)}, {Noeud(Dp, C, B, A, true)}},
        {"three nodes",
         {Droit(A, B, true), Droit(B, C), Droit(C, Dp)},
         {Droit(Dp, C, true), Droit(C, B), Droit(B, A)}},
        {"two figures",
         {Droit(A, B, true), Droit(B, C), Droit(C, Dp, true), Droit(Dp, A)},
         {Droit(A, Dp, true), Droit(Dp, C), Droit(C, B, true), Droit(B, A)}},
    };
    for (const auto& c : cas) {
        // Closed and filled, to show that reversing keeps both, unlike a press on an end of the
        // path, which opens it.
        const int o = Poser(c.avant, true);
        O(o).TypeRemplissage = 0;
        D::IndexSurvol = o;
        redessins = 0;
        F::InverserSensChemin();
        for (size_t k = 0; k < c.apres.size(); ++k) {
            // The expected nodes are built separately, so their controls may differ in the last
            // digits.
            for (int p = 0; p < 4; ++p) PresDe(O(o).Noeuds[k].Points[size_t(p)], c.apres[k].Points[size_t(p)], 1e-4f, c.cas);
            EXPECT_EQ(O(o).Noeuds[k].DebutFigure, c.apres[k].DebutFigure) << c.cas << " node " << k;
        }
        EXPECT_TRUE(O(o).Ferme) << c.cas;
        EXPECT_EQ(O(o).TypeRemplissage, 0) << c.cas;
        EXPECT_EQ(redessins, 1) << c.cas;
        F::InverserSensChemin();
        for (size_t k = 0; k < c.avant.size(); ++k) {
            // Compared exactly this time: two reversals must give back the very same values, with
            // no rounding building up.
            EXPECT_EQ(O(o).Noeuds[k].Points, c.avant[k].Points) << c.cas << " twice, node " << k;
            EXPECT_EQ(O(o).Noeuds[k].DebutFigure, c.avant[k].DebutFigure) << c.cas << " twice, node " << k;
        }
    }
    const std::vector<ObjetDessin> page = D::Objets;
    // Index 0 means that no path is hovered. The call must then leave every object alone and ask
    // for no redraw.
    D::IndexSurvol = 0;
    redessins = 0;
    F::InverserSensChemin();
    EXPECT_EQ(D::Objets, page);
    EXPECT_EQ(redessins, 0);
}

// ---------------------------------------------------------------------------
// Entering and leaving the stroke tools
// ---------------------------------------------------------------------------

TEST_F(FreehandTest, EnteringResetsTheVectorBrushAndLeavingEmptiesTheStrokeBuffers) {
    // Everything starts opposite to what is expected after entering, so each check proves that a
    // reset took place.
    D::PVEnAttente = D::RotationPVOuverte = vb::True;
    D::TangentesLiees = vb::False;
    D::CheminApercuPV = std::make_shared<qb::GdipPath>();
    D::CheminFormePV = std::make_shared<qb::GdipPath>();
    redessins = 0;
    F::EntrerOutilDessin();
    EXPECT_FALSE(D::PVEnAttente);
    EXPECT_FALSE(D::RotationPVOuverte);
    EXPECT_TRUE(D::TangentesLiees);
    EXPECT_FALSE(D::CheminApercuPV);
    EXPECT_FALSE(D::CheminFormePV);
    EXPECT_EQ(redessins, 1);

    namespace A = mod_ApproximationBezier;
    // Every buffer gets some content first, so that an empty one afterwards is the work of
    // QuitterOutilDessin.
    A::PointsGuide.assign(3, PointF{});
    A::SegmentsGuide.assign(2, SegmentBezier{});
    PointsContour.assign(3, PointF{});
    A::SegmentsContour.assign(2, SegmentBezier{});
    A::PointsBord2.assign(3, PointF{});
    A::SegmentsBord2.assign(2, SegmentBezier{});
    D::PointsTrait.assign(3, PointF{});
    F::QuitterOutilDessin();
    EXPECT_TRUE(A::PointsGuide.empty());
    EXPECT_TRUE(PointsContour.empty());
    EXPECT_TRUE(A::SegmentsContour.empty());
    EXPECT_TRUE(A::PointsBord2.empty());
    EXPECT_TRUE(A::SegmentsBord2.empty());
    EXPECT_TRUE(D::PointsTrait.empty());
    EXPECT_EQ(A::SegmentsGuide.size(), 2u) << "the guide's segments stay";
}

} // namespace
