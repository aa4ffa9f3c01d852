// The pen's redraw: the view cache, the path under construction and its
// mirror, then the pen's overlay.
#include "canvas_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "platform/not_built.h"
#include "ui/state_ribbon.h"

#include <QImage>

namespace D = mod_Declaration;

namespace {

class BezierRedrawTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        D::PenDetourage = QPen(QColor(255, 0, 0), 1);
        D::VueEnCache = QImage(D::GraphicsCanvas.Tampon().size(), QImage::Format_ARGB32);
        D::VueEnCache.fill(Qt::white);
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        D::ConstructionEnCours = D::ConstructionBezierFinie = D::Option1535 = vb::False;
        D::TypeConstructionBezier = 0;
        D::DernierObjetCree = 0;
        D::VueEnCache = QImage();
        D::PenDetourage = QPen(Qt::NoPen);
        CanvasTest::TearDown();
    }
    // A vertical line at x = 130 from a path whose first node starts at x = 100.
    static void Construire() {
        ObjetDessin objet;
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
        for (int c : {x - 1, x}) {
            const QColor p(Pixel(c, y));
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
    D::Option1535 = vb::True;
    mod_Tracer::RedessinerBezier();
    EXPECT_TRUE(Rouge(130, 40));
    EXPECT_TRUE(Rouge(70, 40)) << "130 drawn again at 70";
    EXPECT_TRUE(journal.empty()) << "the pen's overlay is drawn";

    D::Option1535 = vb::False;
    D::TypeConstructionBezier = 1;
    journal.clear();
    mod_Tracer::RedessinerBezier();
    EXPECT_TRUE(Rouge(130, 40));
    EXPECT_FALSE(Rouge(70, 40));
    EXPECT_EQ(journal, std::vector<std::string>{"mod_BezierCercle::DessinerPoigneesArc"}) << "the arc sub-mode";
}

TEST_F(BezierRedrawTest, WithoutConstructionOnlyTheCacheShowsAndWhileCompletingNothingIsDrawn) {
    Construire();
    D::ConstructionEnCours = vb::False;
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

} // namespace
