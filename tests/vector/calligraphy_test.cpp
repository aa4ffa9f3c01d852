// The calligraphic stroke from press to release: the refused press, the new
// shape and its settings, the moves of the profiled nibs (threshold, trail,
// angle, widths) and of the flat nibs (lag, sides, pieces, pressure), the
// full buffers, and the finish with its clean-up and its own fill brush.
#include "path_fixture.h"
#include "stroke_preview.h"

#include "brushes/calligraphy_nibs.h"
#include "brushes/mod_Calli_FreeHand.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/state_captions.h"
#include "platform/gdip_path.h"
#include "ui/state_ribbon.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace D = mod_Declaration;
namespace F = mod_Calli_FreeHand;
using mod_ApproximationBezier::PointsContour;
using namespace path_fixture;

// Drives a stroke as pointer events would: the helpers write the pointer into the shared globals,
// then call the press or move function of mod_Calli_FreeHand. SetUp gives those globals fixed
// values after the base fixture's own setup, so a test changes just what it studies; the default
// is nib 4 at zoom 1 with trail 2.
class CalligraphyTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        D::ModeOutil = tool_modes::OutilCalligraphie;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::Captions.assign(900, QString());
        D::Captions[854] = QStringLiteral("Calligraphie");
        D::Opacite = 0x80;
        D::CouleurRemplissage = 0x0000FF;
        D::CouleurFond = 0x00FF00;
        D::CouleurBordure = 0xFF0000;
        D::EpaisseurBordure = 2;
        D::EpaisseurCalligraphie = 20;
        D::AngleCalligraphie = float(M_PI / 4);
        D::TraineCalligraphie = 2;
        D::ChangementVue = D::CalligraphieRefusee = D::PlumeSuitTrait = D::Option6510 = vb::False;
        Nib(4);
        // The frames from the outlines, as the window's recomputation gives them.
        main_window::Services().ReCalculAllCadres = [] {
            // The finish test reads Gauche, Haut, Largeur and Hauteur, which here come from each
            // outline's bounding box; a shape with no Chemin keeps the frame it had.
            for (ObjetDessin& o : D::Objets) {
                if (!o.Chemin) continue;
                const QRectF b = o.Chemin->toQPainterPath().boundingRect();
                o.Gauche = float(b.x()), o.Haut = float(b.y()), o.Largeur = float(b.width()), o.Hauteur = float(b.height());
            }
        };
    }
    void TearDown() override {
        D::ChangementVue = D::CalligraphieRefusee = vb::False;
        D::ModeCalligraphie = 0;
        D::PlumeSuitTrait = vb::False;
        D::TraineCalligraphie = 10;
        PathFixture::TearDown();
    }
    // PlumeSuitTrait is true for nib 1 and false for the others; the two globals must change
    // together, or a test would run one nib with another's setting.
    static void Nib(int32_t nib) {
        D::ModeCalligraphie = nib;
        D::PlumeSuitTrait = vb::ToBool16(nib == 1);
    }
    static void Appuyer(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        F::DebuterCalligraphie();
    }
    static void Deplacer(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        F::TracerCalligraphie(x, y);
    }
    // A straight drag of n steps of (dx, dy) from the press.
    static void Trait(float x, float y, float dx, float dy, int n) {
        // The count starts at 1 because the press already sits at step 0: n steps give n moves,
        // the last at (x + n * dx, y + n * dy).
        Appuyer(x, y);
        for (int k = 1; k <= n; ++k) Deplacer(x + dx * k, y + dy * k);
    }
    static const ObjetDessin& Forme() { return D::Objets[size_t(D::DernierObjetCree)]; }
    static uint8_t Alpha(int32_t argb) { return uint8_t(uint32_t(argb) >> 24); }
};

TEST_F(CalligraphyTest, APressDuringAPendingRedrawIsRefusedForProfiledNibsOnly) {
    for (int32_t nib = 2; nib <= 8; ++nib) {
        Nib(nib);
        D::ChangementVue = vb::True;
        const size_t avant = D::Objets.size();
        // 77 is neither the -1 nor the 0 that a press leaves in the index, so finding it again
        // shows that neither the press nor the ten moves wrote it.
        D::IndexDernierPoint = 77;
        Trait(10, 10, 5, 0, 10);
        EXPECT_TRUE(D::CalligraphieRefusee) << nib;
        EXPECT_EQ(D::Objets.size(), avant) << nib;
        EXPECT_EQ(D::IndexDernierPoint, 77) << "the moves change nothing, nib " << nib;
        EXPECT_FALSE(F::TerminerCalligraphie()) << nib;
        EXPECT_FALSE(D::CalligraphieRefusee) << nib;
        EXPECT_EQ(D::Objets.size(), avant) << "no object left behind, nib " << nib;
        D::ChangementVue = vb::False;
        Appuyer(10, 10);
        // A profiled nib has no point until a move is accepted, hence -1. The flat nibs below take
        // the press itself as point 0.
        EXPECT_EQ(D::IndexDernierPoint, -1) << "the next press starts, nib " << nib;
        EXPECT_EQ(D::Objets.size(), avant + 1) << nib;
        F::TerminerCalligraphie();
    }
    for (int32_t nib : {0, 1}) {
        Nib(nib);
        D::ChangementVue = vb::True;
        const size_t avant = D::Objets.size();
        Appuyer(10, 10);
        EXPECT_FALSE(D::CalligraphieRefusee) << nib;
        EXPECT_EQ(D::IndexDernierPoint, 0) << nib;
        EXPECT_EQ(D::Objets.size(), avant + 1) << nib;
        F::TerminerCalligraphie();
    }
}

TEST_F(CalligraphyTest, TheNewShapeCarriesTheCurrentSettings) {
    Poser(Chaine(1), false);
    Appuyer(10, 20);
    ASSERT_EQ(D::DernierObjetCree, 2) << "the last record is in use: one is appended";
    const ObjetDessin& o = Forme();
    EXPECT_EQ(o.Nom, QStringLiteral("Calligraphie"));
    EXPECT_EQ(o.TypeObjet, 1);
    EXPECT_TRUE(o.Visible);
    EXPECT_FALSE(o.Utilise);
    EXPECT_FALSE(o.AvecBordure);
    EXPECT_EQ(o.TypeRemplissage, 0);
    EXPECT_EQ(o.ModeRemplissage, 1) << "a stroke crossing itself fills solid";
    EXPECT_EQ(o.EpaisseurBordure, 2);
    // The settings keep red in the low byte and the shape keeps ARGB: 0x0000FF with opacity 0x80
    // becomes 0x80FF0000. Fill and border are red and blue, so a missed byte swap would exchange
    // them.
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), 0x80FF0000u);
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[6]), 0x8000FF00u);
    EXPECT_EQ(uint32_t(o.CouleurBordure), 0x800000FFu);
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(o.Brosse->color().rgba(), 0x80FF0000u);
    EXPECT_EQ(o.Noeuds.size(), 1u);
    EXPECT_EQ(D::PointsTrait.size(), size_t(D::CapacitePointsTrait));
    EXPECT_EQ(D::PointsTrait[0], (PointF{10, 20}));
    EXPECT_EQ(PointsContour[0], (PointF{10, 20}));
    EXPECT_FALSE(D::TraitDeplace);
}

TEST_F(CalligraphyTest, AClickWithoutAMoveDropsItsShapeWhateverTheFlagSaidBefore) {
    D::TraitNouvelObjet = vb::False; // left so by an earlier stroke
    const size_t avant = D::Objets.size();
    Appuyer(50, 50);
    Deplacer(51, 51); // under the threshold
    EXPECT_FALSE(D::TraitDeplace) << "no preview drawn";
    EXPECT_FALSE(F::TerminerCalligraphie());
    EXPECT_EQ(D::Objets.size(), avant);
    EXPECT_TRUE(D::PointsTrait.empty()) << "the buffers are freed";
}

TEST_F(CalligraphyTest, WithoutTheNewObjectFlagAnUnmovedShapeIsFinished) {
    Appuyer(50, 50);
    // The press sets the flag, so it has to be cleared afterwards. That alone spares the unmoved
    // shape: the finish returns true and marks it used instead of dropping it.
    D::TraitNouvelObjet = vb::False;
    const size_t avant = D::Objets.size();
    EXPECT_TRUE(F::TerminerCalligraphie());
    EXPECT_EQ(D::Objets.size(), avant);
    EXPECT_TRUE(Forme().Utilise);
}

TEST_F(CalligraphyTest, MovesUnderThreeDocumentPixelsChangeNothing) {
    D::Zoom = 2;
    // At zoom 2 three document pixels are six canvas pixels. Each axis is tested alone and the
    // limit itself passes: (6, 0) is exactly 3 and is accepted, while (5, 5) is 2.5 on each axis
    // and is refused, though its length is 3.54.
    const struct {
        float dx, dy;
        bool accepte;
    } cas[] = {{5, 5, false}, {-5, 4, false}, {6, 0, true}, {0, -6, true}, {6, 6, true}};
    for (const auto& c : cas) {
        Appuyer(100, 100);
        Deplacer(100 + c.dx, 100 + c.dy);
        EXPECT_EQ(D::IndexDernierPoint, c.accepte ? 0 : -1) << c.dx << ", " << c.dy;
        F::TerminerCalligraphie();
    }
}

TEST_F(CalligraphyTest, TheTrailSmoothsThePointAndOneBehavesAsTwo) {
    // The point goes from the press 2 / trail of the way to the pointer: trail 4 gives 40 * 2 / 4
    // = 20, trail 2 gives the whole 40. Trails 0 and 1 are raised to 2, and the raised value is
    // written back to the setting.
    const struct {
        int16_t trail, stored;
        PointF point;
    } cas[] = {{1, 2, {40, 0}}, {2, 2, {40, 0}}, {4, 4, {20, 0}}, {0, 2, {40, 0}}};
    for (const auto& c : cas) {
        D::TraineCalligraphie = c.trail;
        Appuyer(0, 0);
        Deplacer(40, 0);
        EXPECT_EQ(D::PointsTrait[0], c.point) << "point 0 replaces the press, trail " << c.trail;
        EXPECT_EQ(D::TraineCalligraphie, c.stored);
        F::TerminerCalligraphie();
    }
}

TEST_F(CalligraphyTest, TheNormalAngleFollowsTheTravel) {
    // Angles run counter-clockwise as seen on the screen, from 0 to below 2 pi, while y grows
    // downwards: a move with dy = 10 goes down and gives 3 pi / 2, not pi / 2.
    const struct {
        float dx, dy, angle;
    } cas[] = {{10, 0, 0}, {-10, 0, float(M_PI)}, {0, 10, float(3 * M_PI / 2)}, {0, -10, float(M_PI / 2)}};
    for (const auto& c : cas) {
        Appuyer(100, 100);
        Deplacer(100 + c.dx, 100 + c.dy);
        EXPECT_NEAR(D::AnglesTrait[0], c.angle, 1e-6) << c.dx << ", " << c.dy;
        F::TerminerCalligraphie();
    }
    // Straight right: the first edge lies below the centre line on the screen.
    Trait(0, 100, 10, 0, 8);
    // Y grows downwards, so the larger Y is the lower edge. The check uses point 3 of 0 to 7,
    // because at the last two points both edges coincide with the centre line.
    EXPECT_GT(PointsContour[3].Y, D::PointsTrait[3].Y);
    EXPECT_LT(mod_ApproximationBezier::PointsBord2[3].Y, D::PointsTrait[3].Y);
}

TEST_F(CalligraphyTest, TheFirstMovesDrawNothingAndTheLastTwoPointsHaveNoWidth) {
    Appuyer(0, 0);
    Deplacer(10, 0);
    Deplacer(20, 0);
    // Two accepted moves make points 0 and 1: the first move takes the place of the press, which
    // is not counted.
    EXPECT_EQ(D::IndexDernierPoint, 1);
    EXPECT_EQ(Forme().Noeuds.size(), 1u) << "the second edge fits in one segment: no outline yet";
    EXPECT_FALSE(D::TraitDeplace);
    for (int k = 3; k <= 30; ++k) Deplacer(10.0f * k, 5 * std::sin(0.3f * k));
    const int32_t n = D::IndexDernierPoint;
    // Both edges meet the centre line at the last two points, so the outline closes in a tip at
    // the head of the stroke while it grows.
    for (int32_t i : {n - 1, n}) {
        EXPECT_EQ(PointsContour[size_t(i)], D::PointsTrait[size_t(i)]) << i;
        EXPECT_EQ(mod_ApproximationBezier::PointsBord2[size_t(i)], D::PointsTrait[size_t(i)]) << i;
    }
    EXPECT_TRUE(D::TraitDeplace);
    EXPECT_TRUE(Forme().Ferme);
    EXPECT_TRUE(vb::IsTrue(Forme().Noeuds.front().DebutFigure));
    EXPECT_TRUE(Forme().Chemin);
}

TEST_F(CalligraphyTest, AFullStrokeKeepsItsShapeAndWritesNothingPastItsBuffers) {
    for (int32_t nib : {4, 0}) {
        Nib(nib);
        Appuyer(0, 0);
        // As if a wavy drag had gone on to the point before the last the buffers hold.
        const int32_t avantDernier = D::CapacitePointsTrait - 2;
        for (int32_t i = 0; i <= avantDernier; ++i) {
            const PointF p{3.0f * float(i), 30 * std::sin(0.5f * float(i))};
            D::PointsTrait[size_t(i)] = p;
            PointsContour[size_t(i)] = {p.X, p.Y + 10};
            mod_ApproximationBezier::PointsBord2[size_t(i)] = {p.X, p.Y - 10};
            D::LongueursTrait[size_t(i)] = 4.0f * float(i);
        }
        D::IndexDernierPoint = avantDernier;
        // The last point and the first-move flag must agree with the buffers filled above,
        // otherwise the next move would still be treated as the first one after the press at (0,
        // 0).
        D::DernierPointX = D::PointsTrait[size_t(avantDernier)].X;
        D::DernierPointY = D::PointsTrait[size_t(avantDernier)].Y;
        D::PremierDeplacement = vb::False;
        const float x = D::DernierPointX;
        // One place is left, at CapacitePointsTrait - 1, and this move takes it. The two moves
        // after it find no room and are dropped whole: index, buffer size and outline stay as they
        // were, and the finish still succeeds.
        Deplacer(x + 20, D::DernierPointY);
        EXPECT_EQ(D::IndexDernierPoint, D::CapacitePointsTrait - 1) << nib;
        // A copy, because a reference would show the later outline as well and the comparison
        // below could not fail.
        const std::vector<NoeudChemin> forme = Forme().Noeuds;
        EXPECT_GT(forme.size(), 10u) << nib;
        Deplacer(x + 60, D::DernierPointY);
        Deplacer(x + 100, D::DernierPointY);
        EXPECT_EQ(D::IndexDernierPoint, D::CapacitePointsTrait - 1) << "no point past the buffers, nib " << nib;
        EXPECT_EQ(Forme().Noeuds, forme) << nib;
        EXPECT_EQ(D::PointsTrait.size(), size_t(D::CapacitePointsTrait));
        EXPECT_TRUE(F::TerminerCalligraphie());
    }
}

TEST_F(CalligraphyTest, TheFlatNibLagsBehindTheRestingPointer) {
    Nib(1);
    D::TraineCalligraphie = 10;
    Appuyer(100, 100);
    // Each move closes a tenth of the remaining gap: 110, 119, 127.1 and so on towards 200. The
    // pointer rests, yet each call adds a point, because the step is measured from the lagging
    // track point.
    float attendu = 100;
    for (int k = 1; k <= 5; ++k) {
        Deplacer(200, 100);
        attendu += (200 - attendu) / 10;
        EXPECT_FLOAT_EQ(D::DernierPointX, attendu) << k;
        EXPECT_EQ(D::IndexDernierPoint, k);
    }
    D::DernierPointX = 198;
    Deplacer(200, 100);
    EXPECT_EQ(D::IndexDernierPoint, 5) << "measured from the track point: 2 pixels is no move";
}

TEST_F(CalligraphyTest, FlatNibSidesAndPieces) {
    // Nib 1: side +1 whatever the direction, never a new piece; trail 1 is stored as 2.
    Nib(1);
    D::TraineCalligraphie = 1;
    Appuyer(100, 100);
    const float pas[][2] = {{10, -3}, {-4, -10}, {-10, 6}, {5, 10}, {10, 0}};
    float x = 100, y = 100;
    for (const auto& p : pas) {
        x += p[0];
        y += p[1];
        Deplacer(x, y);
        EXPECT_EQ(F::CotePlume, 1);
    }
    EXPECT_EQ(D::TraineCalligraphie, 2);
    EXPECT_EQ(F::DebutMorceau1, 1);
    EXPECT_EQ(D::IndexDernierPoint, 5);
    F::TerminerCalligraphie();

    // Nib 0 at 45 degrees: the first move flips the side but starts no piece;
    // a later flip does; a horizontal move keeps the side.
    Nib(0);
    D::TraineCalligraphie = 1; // the track point is the pointer
    Appuyer(100, 100);
    Deplacer(110, 94); // up and right, under the nib's angle
    // The step (10, -6) climbs at 31 degrees, less than the nib's 45, so the side turns to -1. The
    // later step (4, -10) climbs at 68 degrees and turns it back to 1.
    EXPECT_EQ(F::CotePlume, -1);
    EXPECT_EQ(D::IndexDernierPoint, 1);
    EXPECT_EQ(F::DebutMorceau1, 1);
    Deplacer(120, 94);
    EXPECT_EQ(F::CotePlume, -1) << "horizontal: the side stays";
    EXPECT_EQ(D::IndexDernierPoint, 2);
    // Index of the last record of the piece about to end, read before the flip. The new piece
    // starts writing at this index, so the earlier records stay frozen, while its points are
    // counted from 0 again.
    const int32_t kept = int32_t(F::SegmentsCumules1.size()) - 1;
    Deplacer(124, 84); // steeply up: the side flips
    EXPECT_EQ(F::CotePlume, 1);
    EXPECT_EQ(D::IndexDernierPoint, 0) << "a new piece";
    EXPECT_EQ(F::DebutMorceau1, kept);
    Deplacer(128, 74);
    Deplacer(132, 64);
    EXPECT_EQ(F::DebutMorceau1, kept) << "the new piece is written behind the frozen one";
    EXPECT_TRUE(Forme().Ferme);
}

TEST_F(CalligraphyTest, TheFirstFlatStepIsDegenerateAtThePressAndPressureOffMeansFullWidth) {
    Nib(1);
    // A pressure left over from before the stroke. With pressure off it must come back to 1, or
    // the half-width checked below would not be the full 20.
    D::PressionStylet = 0.25f;
    // A press on the page's left edge: a segment starting at x = 0 is a real one.
    Appuyer(0, 60);
    Deplacer(20, 60);
    EXPECT_EQ(D::PressionStylet, 1);
    ASSERT_EQ(F::SegmentsCumules1.size(), 3u);
    // Record 1 starts and ends at the press with both handles there, so it has no length; it still
    // counts as a segment and has its node in the outline.
    for (const PointF& p : F::SegmentsCumules1[1]) EXPECT_EQ(p, (PointF{0, 60}));
    EXPECT_TRUE(D::TraitDeplace);
    EXPECT_EQ(Forme().Noeuds.size(), 4u) << "chord, edge 1, cap, edge 2";
    const PointF c = D::PointsTrait[1];
    EXPECT_NEAR(std::hypot(PointsContour[1].X - c.X, PointsContour[1].Y - c.Y), 20, 1e-4) << "the full half-width";

    // The preview leaves no clip on the canvas.
    D::GraphicsCanvas.Redimensionner(QSize(200, 200));
    for (int k = 1; k <= 6; ++k) Deplacer(20 + 10.0f * k, 60 + 3.0f * k);
    EXPECT_TRUE(D::GraphicsCanvas.ClipInfini());
    D::GraphicsCanvas.Liberer();
}

// Each move paints again only what the shape covers now or covered at the
// last move; after a stroke that turns back over itself the back buffer and
// the screen hold what a preview of the whole view leaves.
TEST_F(CalligraphyTest, APreviewOfPartOfTheCanvasLeavesWhatAWholeOneWould) {
    D::GraphicsCanvas.Redimensionner(QSize(240, 160));
    QImage vue(240, 160, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) vue.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    D::VueEnCache = vue;
    QImage ecran[2], tampon[2];
    // The same stroke is drawn twice, first with partial previews, then with the cached view
    // swapped for a copy before the last move. copy() gives equal pixels in a distinct image,
    // which makes that move stand for a preview of the whole view.
    for (int entiere : {0, 1}) {
        // Buffer and screen both start black in each run, so pixels left by the first run cannot
        // hide a gap in the second.
        D::GraphicsCanvas.Clear(Qt::black);
        mod_Tracer::AfficherTampon();
        Appuyer(30, 80);
        for (int k = 1; k <= 30; ++k) Deplacer(30.0f + 6 * k, 80 + 30 * std::sin(0.2f * k));
        for (int k = 1; k <= 10; ++k) Deplacer(210.0f - 8 * k, 80 + 4.0f * k);
        if (entiere) D::VueEnCache = D::VueEnCache.copy();
        Deplacer(120, 130);
        ecran[entiere] = mod_Tracer::ImagePresentee();
        // A deep copy, because the second run draws into the same buffer.
        tampon[entiere] = D::GraphicsCanvas.Tampon().copy();
    }
    EXPECT_TRUE(ecran[0] == ecran[1]);
    EXPECT_TRUE(tampon[0] == tampon[1]);
    EXPECT_TRUE(ecran[0] == tampon[0]) << "the screen shows the back buffer";
    EXPECT_FALSE(tampon[0] == vue) << "the shape is drawn";
    D::VueEnCache = QImage();
    D::GraphicsCanvas.Liberer();
}

// Each move fills the shape again only where its outline changed, clipped
// to that part: after every move of profiled strokes that turn back over
// themselves, at two zooms, the back buffer holds what a whole preview leaves.
TEST_F(CalligraphyTest, EveryMoveLeavesWhatAWholePreviewWould) {
    D::GraphicsCanvas.Redimensionner(QSize(200, 150));
    const QImage vue = stroke_preview::VueVariee(200, 150);
    // The pointer of move k of each stroke, in canvas pixels.
    const struct {
        const char* nom;
        int32_t nib;
        float zoom, decalage;
        int moves;
        QPointF (*pointeur)(int);
    } cas[] = {
        {"nib 4 round a circle and on", 4, 1, 0, 80,
         [](int k) { return QPointF(100 + 50 * std::cos(0.1 * k), 75 + 50 * std::sin(0.1 * k)); }},
        {"nib 2 turning back", 2, 2, -40, 60,
         [](int k) { return QPointF(30 + 6 * (k < 30 ? k : 60 - k), 75 + 2 * k); }},
        {"nib 8 crossing itself", 8, 1, 5, 70,
         [](int k) { return QPointF(100 + 60 * std::sin(0.09 * k), 75 + 40 * std::sin(0.18 * k)); }},
    };
    // The circle goes on past one full turn, so the stroke covers its own start. The turning
    // stroke reaches x = 210 at move 30, beyond the 200 pixels of the canvas, so a shape running
    // off the edge is covered too.
    for (const auto& c : cas) {
        Nib(c.nib);
        D::Zoom = c.zoom;
        D::DecalageX = D::DecalageY = c.decalage;
        stroke_preview::ExpectCommeDesApercusEntiers(
            vue,
            {c.moves, c.pointeur, [this](QPointF p) { Appuyer(float(p.x()), float(p.y())); },
             [this](int, QPointF p) { Deplacer(float(p.x()), float(p.y())); }, [] { F::TerminerCalligraphie(); }},
            c.nom);
    }
    D::VueEnCache = QImage();
    D::GraphicsCanvas.Liberer();
}

// The preview's fill, drawn in bands on several threads, leaves the pixels
// one painter's fill of the same outline leaves over the cached view, after
// each of a few moves of a nib-4 stroke crossing the bands, at two zooms.
TEST_F(CalligraphyTest, ThePreviewIsTheFillOfTheOutlineByOnePainter) {
    D::GraphicsCanvas.Redimensionner(QSize(200, 150));
    const QImage vue = stroke_preview::VueVariee(200, 150);
    D::VueEnCache = vue;
    const struct {
        float zoom, decalage;
    } cas[] = {{1, 0}, {2, -40}};
    for (const auto& c : cas) {
        D::Zoom = c.zoom;
        D::DecalageX = D::DecalageY = c.decalage;
        D::GraphicsCanvas.Clear(Qt::black);
        Appuyer(40, 20);
        for (int k = 1; k <= 24; ++k) {
            Deplacer(40.0f + 5 * k, 20.0f + 5 * k);
            if (!vb::IsTrue(D::TraitDeplace)) continue; // the first moves draw nothing
            // The expected image starts again from the bare view at each move, since the outline
            // is reshaped as the stroke grows; painting over the previous one would leave old
            // edges behind.
            QImage attendu = vue.copy();
            QPainter p(&attendu);
            p.setRenderHint(QPainter::Antialiasing);
            // Qt applies the left factor first, so document points are scaled, then shifted: at
            // zoom 2 and offset -40, (50, 60) lands on (60, 80).
            p.setTransform(QTransform::fromScale(c.zoom, c.zoom) * QTransform::fromTranslate(c.decalage, c.decalage));
            p.fillPath(Forme().Chemin->toQPainterPath(), *Forme().Brosse);
            p.end();
            ASSERT_TRUE(D::GraphicsCanvas.Tampon() == attendu) << "zoom " << c.zoom << ", move " << k;
        }
        EXPECT_FALSE(D::GraphicsCanvas.Tampon() == vue) << "zoom " << c.zoom << ": the stroke is drawn";
        F::TerminerCalligraphie();
    }
    D::VueEnCache = QImage();
    D::GraphicsCanvas.Liberer();
}

TEST_F(CalligraphyTest, TheFinishGivesTheShapeItsOwnBrushGradientPointsAndOutline) {
    const int autre = Poser(Chaine(1), true);
    O(autre).TypeRemplissage = 0;
    O(autre).CouleursRemplissage[0] = int32_t(0xFF00FF00u);
    O(autre).Brosse = std::make_shared<QBrush>(QColor::fromRgba(0xFF00FF00u));
    const BrushHandle brosseAutre = O(autre).Brosse;
    // The current object is another shape with a green brush of its own, so a finish that worked
    // on ObjetCourant instead of the new shape would disturb that brush.
    D::ObjetCourant = autre;
    D::AvecBordure = vb::True;
    Trait(100, 200, 10, 0, 30);
    const int32_t forme = D::DernierObjetCree;
    EXPECT_TRUE(F::TerminerCalligraphie());
    const ObjetDessin& o = D::Objets[size_t(forme)];
    EXPECT_TRUE(o.Utilise);
    EXPECT_TRUE(o.AvecBordure);
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(o.Brosse->color().rgba(), uint32_t(o.CouleursRemplissage[0]));
    EXPECT_EQ(O(autre).Brosse, brosseAutre) << "the current object's brush is left alone";
    const float l = o.Gauche, t = o.Haut, w = o.Largeur, h = o.Hauteur;
    EXPECT_GT(w, 250);
    // Middle of the right side, centre, middle of the top: with l = 100, w = 300, t = 180 and h =
    // 40 that is (400, 200), (250, 200) and (250, 180). Fill and transparency start from the same
    // three points.
    const std::array<PointF, 3> points{PointF{l + w, t + h / 2}, PointF{l + w / 2, t + h / 2}, PointF{l + w / 2, t}};
    EXPECT_EQ(o.CadreRemplissage, points);
    EXPECT_EQ(o.CadreTransparence, points);
    EXPECT_EQ(o.CentreRemplissage, (PointF{l + w / 2, t + h / 2}));
    EXPECT_EQ(o.CentreTransparence, o.CentreRemplissage);
    EXPECT_TRUE(o.Region);
    EXPECT_TRUE(D::PointsTrait.empty());
    EXPECT_TRUE(F::SegmentsCumules1.empty());
}

TEST_F(CalligraphyTest, TwoStrokesMakeTwoObjects) {
    const size_t avant = D::Objets.size();
    Trait(100, 100, 10, 0, 20);
    F::TerminerCalligraphie();
    Trait(100, 200, 10, 0, 20);
    F::TerminerCalligraphie();
    ASSERT_EQ(D::Objets.size(), avant + 2);
    EXPECT_TRUE(D::Objets[avant].Utilise);
    EXPECT_TRUE(D::Objets[avant + 1].Utilise);
    // A new shape starts with a single node, so more than 3 shows that the second stroke got an
    // outline of its own.
    EXPECT_GT(D::Objets[avant + 1].Noeuds.size(), 3u);
}

} // namespace
