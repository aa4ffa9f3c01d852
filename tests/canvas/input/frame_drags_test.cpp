// Contour-frame drags: the anchors of the resize handles, the minimum size,
// the corners' proportions, the skew of the edge handles and the turn of the
// corners about the frame's centre.
#include "canvas/input/frame_drags.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"

#include <QTransform>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace D = mod_Declaration;

namespace {

const RectangleF Cadre{0, 0, 100, 50};

void ExpectPoint(QPointF attendu, QPointF obtenu, double tolerance = 1e-3) {
    EXPECT_NEAR(attendu.x(), obtenu.x(), tolerance);
    EXPECT_NEAR(attendu.y(), obtenu.y(), tolerance);
}

QTransform Redim(int poignee, const RectangleF& c, float dx, float dy, QPointF pointeur, bool* applique = nullptr) {
    QTransform m;
    const bool ok = frame_drags::MatriceRedimensionnement(poignee, c, dx, dy, float(pointeur.x()),
                                                          float(pointeur.y()), float(pointeur.x()) - dx, m);
    if (applique) *applique = ok;
    return m;
}

TEST(FrameDragsTest, EachResizeHandleKeepsTheOppositeAnchor) {
    const int attendus[9] = {-1, 3, 4, 0, 1, 7, 8, 5, 6};
    for (int h = 0; h <= 8; ++h) EXPECT_EQ(frame_drags::AncrePoignee(h), attendus[h]) << "handle " << h;
    EXPECT_EQ(frame_drags::AncrePoignee(9), -1);
    // The fixed point of each handle's scale: the opposite corner or side.
    const QPointF fixes[9] = {{}, {100, 50}, {0, 50}, {0, 0}, {100, 0}, {50, 50}, {0, 25}, {50, 0}, {100, 25}};
    const QPointF pointeurs[9] = {{}, {-5, -5}, {105, -5}, {105, 55}, {-5, 55}, {50, -5}, {105, 25}, {50, 55}, {-5, 25}};
    const QPointF pas[9] = {{}, {-4, -2}, {4, -2}, {4, 2}, {-4, 2}, {0, -6}, {6, 0}, {0, 6}, {-6, 0}};
    for (int h = 1; h <= 8; ++h) {
        bool applique = false;
        const QTransform m = Redim(h, Cadre, float(pas[h].x()), float(pas[h].y()), pointeurs[h], &applique);
        ASSERT_TRUE(applique) << "handle " << h;
        ExpectPoint(fixes[h], m.map(fixes[h]));
        EXPECT_FALSE(m.isIdentity()) << "handle " << h;
    }
}

TEST(FrameDragsTest, ANarrowFrameStopsShrinkingButGrows) {
    const RectangleF etroit{0, 0, 4, 50};
    bool applique = true;
    Redim(6, etroit, -2, 0, {2, 25}, &applique);
    EXPECT_FALSE(applique);
    const QTransform m = Redim(6, etroit, 2, 0, {6, 25}, &applique);
    EXPECT_TRUE(applique);
    ExpectPoint({6, 25}, m.map(QPointF(4, 25)));
    Redim(8, etroit, 2, 7, {2, 32}, &applique);
    EXPECT_FALSE(applique);
}

TEST(FrameDragsTest, CornersKeepTheProportions) {
    // Handle 3 pulled out and up: the frame grows with its ratio 2:1.
    const QTransform m = Redim(3, Cadre, 10, -3, {110, 47});
    const QRectF r = m.mapRect(QRectF(0, 0, 100, 50));
    EXPECT_NEAR(r.width() / r.height(), 2.0, 1e-4);
    ExpectPoint({0, 0}, r.topLeft());
    // Handle 1 straight down from its corner: the horizontal motion leads and
    // is 0, so nothing changes.
    EXPECT_TRUE(Redim(1, Cadre, 0, 10, {0, 10}).isIdentity());
    // Handle 3 beyond the corner with dx = -10, dy = 1: the vertical motion
    // leads (signed comparison), so the frame grows by 1 in height.
    const QRectF r3 = Redim(3, Cadre, -10, 1, {120, 60}).mapRect(QRectF(0, 0, 100, 50));
    EXPECT_NEAR(r3.height(), 51, 1e-3);
    EXPECT_NEAR(r3.width(), 102, 1e-3);
}

TEST(FrameDragsTest, AFlatFrameIsNeverDividedByZero) {
    const RectangleF plat{10, 10, 0, 40};
    for (int h = 1; h <= 8; ++h) {
        bool applique = false;
        const QTransform m = Redim(h, plat, 3, 3, {20, 20}, &applique);
        const bool fini = std::isfinite(m.m11()) && std::isfinite(m.m22()) && std::isfinite(m.dx()) &&
                          std::isfinite(m.dy());
        EXPECT_TRUE(fini) << "handle " << h;
        // Only the top and bottom handles scale a frame with no width.
        EXPECT_EQ(applique, h == 5 || h == 7) << "handle " << h;
        QTransform r;
        const bool tourne = frame_drags::MatriceRotation(h, RectangleF{10, 10, 40, 0}, QPointF(30, 10), 20, 20, 17,
                                                         17, 3, 3, r);
        EXPECT_TRUE(std::isfinite(r.m21()) && std::isfinite(r.dx())) << "handle " << h;
        EXPECT_EQ(tourne, h <= 4 || h == 6 || h == 8) << "handle " << h;
    }
}

TEST(FrameDragsTest, EdgeHandlesSkewAboutTheMiddle) {
    // Handle 5 dragged 10 units right: top edge +10, bottom edge -10.
    QTransform m;
    ASSERT_TRUE(frame_drags::MatriceRotation(5, Cadre, {}, 60, 0, 50, 0, 10, 0, m));
    ExpectPoint({60, 0}, m.map(QPointF(50, 0)));
    ExpectPoint({40, 50}, m.map(QPointF(50, 50)));
    ExpectPoint({50, 25}, m.map(QPointF(50, 25)));
    // Handle 6 dragged 8 down: the right edge moves 8, the left edge -8.
    QTransform v;
    ASSERT_TRUE(frame_drags::MatriceRotation(6, Cadre, {}, 100, 33, 100, 25, 0, 8, v));
    ExpectPoint({100, 33}, v.map(QPointF(100, 25)));
    ExpectPoint({0, 17}, v.map(QPointF(0, 25)));
    // Handles 7 and 8 move their own edge by the step.
    QTransform b, g;
    ASSERT_TRUE(frame_drags::MatriceRotation(7, Cadre, {}, 60, 50, 50, 50, 10, 0, b));
    ExpectPoint({60, 50}, b.map(QPointF(50, 50)));
    ASSERT_TRUE(frame_drags::MatriceRotation(8, Cadre, {}, 0, 30, 0, 25, 0, 5, g));
    ExpectPoint({0, 30}, g.map(QPointF(0, 25)));
}

TEST(FrameDragsTest, CornersTurnAboutTheFrameCentre) {
    const RectangleF c{10, 20, 100, 50};
    const QPointF centre = frame_drags::CentreRotation(c);
    ExpectPoint({100 / 2.0 + 10 - 0.52, 50 / 2.0 + 20 - 0.52}, centre, 1e-4);
    // A quarter turn of the pointer from the left of the centre to below it
    // turns the content a quarter turn the same way about that centre.
    QTransform m;
    ASSERT_TRUE(frame_drags::MatriceRotation(1, c, centre, float(centre.x()), float(centre.y() + 30),
                                             float(centre.x() - 30), float(centre.y()), 0, 0, m));
    ExpectPoint(centre, m.map(centre));
    ExpectPoint(centre + QPointF(0, 10), m.map(centre + QPointF(-10, 0)));
}

TEST(FrameDragsTest, CrossingTheCentreLineTurnsOnlyByTheSmallStep) {
    // The pointer right of the centre, from just above its level to exactly
    // level with it, and across the line on the left: each step is small.
    struct Cas {
        QPointF avant, apres;
    };
    const Cas cas[] = {{{10, -0.5}, {10, 0}}, {{10, 0}, {10, 0.5}}, {{-10, -0.5}, {-10, 0.5}}};
    for (const Cas& k : cas) {
        const double a0 = frame_drags::AnglePoint(k.avant.x(), k.avant.y(), 0, 0);
        const double a1 = frame_drags::AnglePoint(k.apres.x(), k.apres.y(), 0, 0);
        EXPECT_LT(std::fabs(frame_drags::EcartAngle(a1, a0)), 0.1);
    }
    EXPECT_NEAR(frame_drags::EcartAngle(-3.0, 3.0), 2 * std::numbers::pi - 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(frame_drags::EcartAngle(std::numbers::pi, 0), std::numbers::pi);
    EXPECT_DOUBLE_EQ(frame_drags::EcartAngle(0, std::numbers::pi), std::numbers::pi);
}

TEST(FrameDragsTest, NothingHappensWithoutACurrentObject) {
    D::Objets.assign(2, ObjetDessin{});
    D::ObjetCourant = 0;
    D::TypePoignee = tool_modes::PoigneeContour;
    D::PoigneeSurvolee = 3;
    D::CadreSelection = Cadre;
    D::Zoom = 1;
    float x = 120, y = 60;
    frame_drags::IsInBezierCadreElargirMove(x, y);
    frame_drags::IsInBezierCadreRotateMove(x, y);
    EXPECT_EQ(x, 120);
    EXPECT_TRUE(D::Objets[1].Noeuds.empty());
    D::Objets.clear();
    D::TypePoignee = 0;
    D::PoigneeSurvolee = 0;
    D::CadreSelection = {};
    D::Zoom = 0;
}

} // namespace
