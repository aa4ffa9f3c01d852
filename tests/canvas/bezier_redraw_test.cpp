// The pen's redraw: the view cache, the path under construction and its
// mirror, then the pen's overlay.
#include "canvas_fixture.h"

#include "brushes/state_stroke.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "platform/not_built.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_BezierCercle.h"
#include "vector/state_arcs.h"

#include <QImage>

namespace D = mod_Declaration;

namespace {

// Redraws the pen's construction on a white cached view and reads the canvas pixels back. All
// state lives in mod_Declaration globals, so a test sets flags, calls a drawing routine and checks
// pixels or the globals it left. The journal collects calls to services that are not built; where
// a test expects it empty, it shows the drawing needed none of them.
class BezierRedrawTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        D::PenDetourage = QPen(QColor(255, 0, 0), 1);
        // The cache takes its size from the canvas buffer, so the base SetUp has to run first.
        D::VueEnCache = QImage(D::GraphicsCanvas.Tampon().size(), QImage::Format_ARGB32);
        D::VueEnCache.fill(Qt::white);
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        // Detached first: the journal is a member of the fixture, and the global pointer would
        // outlive it.
        qb::SetNotBuiltJournal(nullptr);
        // These globals survive the test; a flag left set would change what the next test draws.
        D::ConstructionEnCours = D::ConstructionBezierFinie = D::Option1535 = vb::False;
        D::SauterDessinArc = D::SourisEnfoncee = D::ArcEnCours = D::SensArc = vb::False;
        D::BalayageArc = D::AnglePrecedent = D::AnglePrecedentArc = 0;
        D::PointFixeX = D::PointFixeY = 0;
        D::TypeConstructionBezier = 0;
        D::DernierObjetCree = 0;
        D::VueEnCache = QImage();
        D::PenDetourage = QPen(Qt::NoPen);
        CanvasTest::TearDown();
    }
    // A vertical line at x = 130 from a path whose first node starts at x = 100.
    static void Construire() {
        ObjetDessin objet;
        // The nodes and the path below describe the same two segments, (100, 10) to (130, 10) to
        // (130, 60), and have to be changed together.
        NoeudChemin premier, second;
        premier.Points = {PointF{100, 10}, PointF{100, 10}, PointF{130, 10}, PointF{130, 10}};
        second.Points = {PointF{130, 10}, PointF{130, 10}, PointF{130, 60}, PointF{130, 60}};
        objet.Noeuds = {premier, second};
        objet.Chemin = std::make_shared<qb::GdipPath>();
        QPainterPath p(QPointF(100, 10));
        p.lineTo(130, 10);
        p.lineTo(130, 60);
        *objet.Chemin = qb::GdipPath::fromQPainterPath(p);
        Place(1, objet);
        D::DernierObjetCree = 1;
        D::ConstructionEnCours = vb::True;
    }
    // Red ink on the line x (a one-pixel line on a whole coordinate shares
    // itself between the pixels on either side).
    static bool Rouge(int x, int y) {
        // For x = 130 this looks at columns 129 and 130.
        for (int c : {x - 1, x}) {
            const QColor p(Pixel(c, y));
            // The white cache also has red 255, so the green limit tells ink from ground: a
            // half-covered red pixel on white has green near 127.
            if (p.red() > 200 && p.green() < 200) return true;
        }
        return false;
    }
    std::vector<std::string> journal;
};

TEST_F(BezierRedrawTest, SymmetricConstructionDrawsThePathMirroredAboutItsFirstPoint) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "counts calls of not-built services, which optimised builds do not record";
#endif
    Construire();
    // With this option the path is mirrored about its first point, x = 100: 2 * 100 - 130 = 70.
    D::Option1535 = vb::True;
    mod_Tracer::RedessinerBezier();
    EXPECT_TRUE(Rouge(130, 40));
    EXPECT_TRUE(Rouge(70, 40)) << "130 drawn again at 70";
    EXPECT_TRUE(journal.empty()) << "the pen's overlay is drawn";

    D::Option1535 = vb::False;
    D::TypeConstructionBezier = 1;
    journal.clear();
    // The canvas is not cleared in between, so this redraw must also cover the mirrored line of
    // the first one.
    mod_Tracer::RedessinerBezier();
    EXPECT_TRUE(Rouge(130, 40));
    EXPECT_FALSE(Rouge(70, 40));
    EXPECT_TRUE(journal.empty()) << "the arc sub-mode's overlay is drawn";
}

TEST_F(BezierRedrawTest, WithoutConstructionOnlyTheCacheShowsAndWhileCompletingNothingIsDrawn) {
    Construire();
    D::ConstructionEnCours = vb::False;
    // On a green canvas, a white pixel can only come from the cache and a green one means nothing
    // was painted.
    D::GraphicsCanvas.Clear(Qt::green);
    mod_Tracer::RedessinerBezier();
    EXPECT_EQ(QColor(Pixel(130, 40)), QColor(Qt::white));
    EXPECT_TRUE(journal.empty());

    D::ConstructionEnCours = D::ConstructionBezierFinie = vb::True;
    D::GraphicsCanvas.Clear(Qt::green);
    mod_Tracer::RedessinerBezier();
    EXPECT_EQ(QColor(Pixel(130, 40)), QColor(Qt::green)) << "the last frame stays";
    EXPECT_TRUE(journal.empty());
}

TEST_F(BezierRedrawTest, TheArcOverlaySkipsOneDrawingAfterACentreIsPlaced) {
    Construire();
    D::TypeConstructionBezier = 1;
    D::PenMagenta1 = QPen(QColor(255, 0, 255), 1);
    D::PenNoirTirets1 = QPen(Qt::black, 1);
    D::PointFixeX = 200;
    D::PointFixeY = 100;
    D::SourisX = 150;
    D::SourisY = 150;
    D::SauterDessinArc = vb::True;
    mod_Tracer::RedessinerBezier();
    // A deep copy keeps this frame for comparison while the canvas is painted again.
    const QImage sans = D::GraphicsCanvas.Tampon().copy();
    EXPECT_FALSE(D::SauterDessinArc);
    mod_Tracer::RedessinerBezier();
    EXPECT_NE(D::GraphicsCanvas.Tampon(), sans) << "the next call draws";
    mod_BezierCercle::DessinerPoigneesArc();
    EXPECT_TRUE(journal.empty());
}

TEST_F(BezierRedrawTest, TheArcOverlaysReadOutsAndHandleSize) {
    // The direction of the path's end seen from the pointer.
    const PointF p{100, 100};
    EXPECT_NEAR(mod_BezierCercle::DirectionPointeur(p, {150, 100}) * 180 / 3.14159265, 180, 1e-3) << "right of it";
    EXPECT_NEAR(mod_BezierCercle::DirectionPointeur(p, {100, 50}) * 180 / 3.14159265, 270, 1e-3) << "above it";
    // Just below a full turn counts as 0.
    EXPECT_EQ(mod_BezierCercle::DirectionPointeur(p, {0, 99.5f}), 0);
    // Seen from (0, 98) the point lies 100 right and 2 down, about 0.02 rad short of a full turn:
    // 6.26, not yet rounded to 0.
    EXPECT_GT(mod_BezierCercle::DirectionPointeur(p, {0, 98}), 6.2);
    // The expected sizes fit 8 / (zoom + 0.5), for example 8 / 2.5 = 3.2 at zoom 2.
    for (const auto& [zoom, h] : std::vector<std::pair<float, float>>{{1, 5.333f}, {0.5f, 8}, {2, 3.2f}})
        EXPECT_NEAR(mod_Bezier::TailleMarque(zoom), h, 1e-3) << zoom;
}

TEST_F(BezierRedrawTest, DraggingAcrossTheStartFlipsTheArcsDirectionOnlyWhileItIsShort) {
    Construire();
    D::TypeConstructionBezier = 1;
    // The last node starts at (130, 10); the centre is 100 to its right.
    D::PointFixeX = 230;
    D::PointFixeY = 10;
    D::SourisEnfoncee = D::ArcEnCours = vb::True;
    // Places the pointer on the circle at the given sweep from the start, which lies at angle pi.
    // The sine is subtracted because canvas y grows downwards, so a sweep of 0.05 puts the pointer
    // near (130.1, 15), counter-clockwise.
    auto tirer = [](double balayage) {
        const double t = 3.14159265358979 + balayage;
        D::SourisX = float(230 + 100 * std::cos(t));
        D::SourisY = float(10 - 100 * std::sin(t));
        mod_BezierCercle::DessinerPoigneesArc();
    };
    // The previous angle lies just on the counter-clockwise side, so the step to -0.05 crosses the
    // start.
    D::AnglePrecedent = 0.05f;
    tirer(-0.05);
    EXPECT_TRUE(D::SensArc) << "left clockwise";
    EXPECT_NEAR(D::BalayageArc, -0.05, 1e-3);
    // The previous angle is not set here: this step builds on the state the first one left.
    tirer(0.05);
    EXPECT_FALSE(D::SensArc) << "back across, counter-clockwise";
    EXPECT_NEAR(D::BalayageArc, 0.05, 1e-3);
    // Same crossing as the first step, but with a sweep of 0.6 already made: the sweep runs on to
    // 2 pi - 0.05, about 6.23, instead of turning negative.
    D::BalayageArc = 0.6f;
    tirer(-0.05);
    EXPECT_FALSE(D::SensArc) << "a long sweep keeps its direction";
    EXPECT_NEAR(D::BalayageArc, 2 * 3.14159265 - 0.05, 1e-3);
}

} // namespace
