#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using qb::GdipPath;
using qb::GdipRegion;

namespace {

void ExpectNear(QPointF actual, QPointF expected, double tolerance = 1e-3) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

} // namespace

TEST(GdipPath, FullCircleIsThirteenPointsClockwiseFromTheRight) {
    GdipPath arc;
    arc.AddArc(0, 0, 100, 50, 0, 360);
    ASSERT_EQ(arc.PointCount(), 13);
    EXPECT_EQ(arc.Types()[0], qb::PathPointTypeStart);
    for (int i = 1; i < 13; ++i) EXPECT_EQ(arc.Types()[i], qb::PathPointTypeBezier);
    ExpectNear(arc.Points()[0], {100, 25});
    ExpectNear(arc.Points()[3], {50, 50}); // bottom: clockwise on screen
    ExpectNear(arc.Points()[6], {0, 25});
    ExpectNear(arc.Points()[9], {50, 0});
    ExpectNear(arc.Points()[12], {100, 25});
    // Control arms of a quarter: 4/3 (sqrt 2 - 1) of the radius.
    ExpectNear(arc.Points()[1], {100, 25 + 25 * 0.5522847});

    GdipPath ellipse;
    ellipse.AddEllipse(0, -10, 20, 20);
    ASSERT_EQ(ellipse.PointCount(), 13);
    ASSERT_EQ(ellipse.Figures().size(), 1u);
    EXPECT_TRUE(ellipse.Figures()[0].closed);
}

TEST(GdipPath, PartialArcsEndOnTheirAngles) {
    GdipPath arc;
    arc.AddArc(0, 0, 200, 100, 45, -135); // anticlockwise, two Bezier segments
    ASSERT_EQ(arc.PointCount(), 7);
    const double a = 45 * M_PI / 180;
    // Ends lie on the rays of the polar angles, not of the ellipse parameter.
    const QPointF first = arc.Points().front() - QPointF(100, 50);
    EXPECT_NEAR(std::atan2(first.y(), first.x()), a, 1e-4);
    const QPointF last = arc.Points().back() - QPointF(100, 50);
    EXPECT_NEAR(std::atan2(last.y(), last.x()), -M_PI / 2, 1e-4);
}

TEST(GdipPath, JoinedSegmentsStoreTheirJointOnce) {
    // The rounded rectangle: eight joined cubics, then closed: 1 + 8 x 3 points.
    GdipPath path;
    const QPointF corners[] = {{90, 0}, {100, 10}, {100, 40}, {90, 50}, {10, 50}, {0, 40}, {0, 10}, {10, 0}};
    for (int i = 0; i < 8; ++i) {
        const QPointF s = corners[i], e = corners[(i + 1) % 8];
        path.AddBezier(s, s + (e - s) / 3, s + (e - s) * 2 / 3, e);
    }
    path.CloseFigure();
    ASSERT_EQ(path.PointCount(), 25);
    EXPECT_EQ(path.Types()[24], qb::PathPointTypeBezier | qb::PathPointTypeCloseSubpath);
    // A line whose start is not the last point is joined by a line point.
    GdipPath lines;
    lines.AddLine(0, 0, 10, 0);
    lines.AddLine(10, 0, 10, 10);
    lines.AddLine(20, 20, 30, 30);
    EXPECT_EQ(lines.PointCount(), 5);
}

TEST(GdipPath, FiguresFollowStartAndClose) {
    GdipPath path;
    path.AddLine(0, 0, 10, 0);
    path.StartFigure();
    path.AddLine(0, 10, 10, 10);
    path.CloseFigure();
    path.AddRectangle(QRectF(50, 50, 10, 10));
    const auto figures = path.Figures();
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_FALSE(figures[0].closed);
    EXPECT_TRUE(figures[1].closed);
    EXPECT_EQ(figures[2].first, 4);
    EXPECT_EQ(figures[2].last, 7);
    EXPECT_TRUE(figures[2].closed);
    // The painter path has the same figures and closings.
    const GdipPath back = GdipPath::fromQPainterPath(path.toQPainterPath());
    EXPECT_EQ(back.Points(), path.Points());
    EXPECT_EQ(back.Types(), path.Types());
}

TEST(GdipPath, FillAndOutlineHitsAgreeWithTheShape) {
    GdipPath ring(qb::FillMode::Alternate);
    ring.AddEllipse(0, 0, 100, 100);
    ring.AddEllipse(25, 25, 50, 50);
    struct Case { QPointF point; bool fillAlternate; bool fillWinding; bool onOutline; };
    const Case cases[] = {
        {{10, 50}, true, true, false},    // between the circles
        {{50, 50}, false, true, false},   // the hole: only the winding rule fills it
        {{150, 50}, false, false, false}, // outside
        {{100, 50}, true, true, true},    // on the outer circle
        {{101.5, 50}, false, false, true},// within half the 4-pixel pen
        {{25, 50}, true, true, true},     // on the inner circle
    };
    GdipPath winding = ring;
    winding.SetFillMode(qb::FillMode::Winding);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        if (c.point != QPointF(100, 50) && c.point != QPointF(25, 50)) {
            EXPECT_EQ(ring.IsVisible(c.point), c.fillAlternate);
            EXPECT_EQ(winding.IsVisible(c.point), c.fillWinding);
        }
        EXPECT_EQ(ring.IsOutlineVisible(c.point, 4), c.onOutline);
    }
    // An open figure's outline has no closing side.
    GdipPath open;
    open.AddLine(0, 0, 100, 0);
    open.AddLine(100, 0, 100, 100);
    EXPECT_FALSE(open.IsOutlineVisible({50, 50}, 2));
    EXPECT_TRUE(open.IsOutlineVisible({100, 50}, 2));
    EXPECT_TRUE(open.IsVisible({90, 10})); // the fill closes it implicitly
}

// The stroke kept for the outline tests follows every change of the path
// and of the pen width, and a copy answers like its source.
TEST(GdipPath, KeptOutlineFollowsChanges) {
    GdipPath line;
    line.AddLine(0, 0, 100, 0);
    line.PrepareOutline(8);
    EXPECT_TRUE(line.IsOutlineVisible({50, 3}, 8));
    EXPECT_FALSE(line.IsOutlineVisible({50, 3}, 4)); // another width strokes again
    EXPECT_TRUE(line.IsOutlineVisible({50, 3}, 8));
    const GdipPath copy = line;
    line.Transform(QTransform::fromTranslate(0, 50));
    EXPECT_FALSE(line.IsOutlineVisible({50, 3}, 8));
    EXPECT_TRUE(line.IsOutlineVisible({50, 53}, 8));
    EXPECT_TRUE(copy.IsOutlineVisible({50, 3}, 8));
    EXPECT_FALSE(copy == line);
    line.AddLine(100, 50, 100, 150); // a point added
    EXPECT_TRUE(line.IsOutlineVisible({102, 120}, 8));
    line.CloseFigure(); // the closing side
    EXPECT_TRUE(line.IsOutlineVisible({50, 100}, 8));
    line.Reset();
    EXPECT_FALSE(line.IsOutlineVisible({50, 53}, 8));
    GdipPath same;
    same.AddLine(0, 0, 100, 0);
    EXPECT_TRUE(same == copy); // the kept stroke plays no part in equality
}

// Every call that adds points drops the kept stroke, whichever way it adds
// them: the new piece answers the outline test at once.
TEST(GdipPath, KeptOutlineFollowsEveryAddingCall) {
    GdipPath autre;
    autre.AddLine(0, 50, 100, 50);
    const struct {
        const char* name;
        std::function<void(GdipPath&)> add;
        QPointF onNewPiece;
    } cases[] = {
        {"line", [](GdipPath& p) { p.AddLine(0, 50, 100, 50); }, {50, 52}},
        {"lines", [](GdipPath& p) { p.AddLines({{0, 50}, {100, 50}}); }, {50, 52}},
        {"bezier", [](GdipPath& p) { p.AddBezier({0, 50}, {30, 50}, {70, 50}, {100, 50}); }, {50, 52}},
        {"arc", [](GdipPath& p) { p.AddArc(0, 40, 100, 20, 0, 180); }, {50, 61}},
        {"ellipse", [](GdipPath& p) { p.AddEllipse(0, 40, 100, 20); }, {50, 39}},
        {"rectangle", [](GdipPath& p) { p.AddRectangle(QRectF(0, 40, 100, 20)); }, {50, 61}},
        {"polygon", [](GdipPath& p) { p.AddPolygon({{0, 40}, {100, 40}, {100, 60}}); }, {100, 50}},
        {"path", [&autre](GdipPath& p) { p.AddPath(autre, false); }, {50, 52}},
    };
    for (const auto& c : cases) {
        GdipPath path;
        path.AddLine(0, 0, 100, 0);
        path.StartFigure();
        EXPECT_FALSE(path.IsOutlineVisible(c.onNewPiece, 8)) << c.name;
        c.add(path);
        EXPECT_TRUE(path.IsOutlineVisible(c.onNewPiece, 8)) << c.name;
        EXPECT_TRUE(path.IsOutlineVisible({50, 2}, 8)) << c.name;
    }
}

// A straight piece (a line, or a cubic with its controls on the chord) is
// stroked to its band directly; the band agrees with the general stroke, flat
// caps included. A cubic whose controls pass its ends keeps the general stroke.
TEST(GdipPath, StraightPiecesStrokeLikeAnyPath) {
    GdipPath line, straight, overshoot;
    line.AddLine(3, 7, 83, 51);
    straight.AddBezier({3, 7}, {23, 18}, {63, 40}, {83, 51});
    overshoot.AddBezier({3, 7}, {-37, -15}, {123, 73}, {83, 51});
    for (const GdipPath* path : {&line, &straight, &overshoot}) {
        QPainterPathStroker stroker;
        stroker.setWidth(8);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        const QPainterPath reference = stroker.createStroke(path->toQPainterPath());
        int inside = 0;
        for (int x = -20; x <= 110; ++x) {
            for (int y = -20; y <= 80; ++y) {
                const QPointF p(x + 0.37, y + 0.61);
                ASSERT_EQ(path->IsOutlineVisible(p, 8), reference.contains(p)) << x << ", " << y;
                inside += reference.contains(p);
            }
        }
        EXPECT_GT(inside, 500);
    }
}

// Path points are kept at single precision however they are added or moved:
// hit tests, bounds and stored shapes depend on that rounding at every
// optimisation level.
TEST(GdipPath, PointsAreRoundedToSinglePrecision) {
    // Through memory, so that no optimisation of this test can skip the rounding.
    auto single = [](double v) {
        volatile float f = float(v);
        return double(f);
    };
    struct Case {
        const char* name;
        std::function<void(GdipPath&)> build;
    };
    const Case cases[] = {
        {"lines", [](GdipPath& p) { p.AddLines({{0.1, 0.2}, {1.0 / 3, 2.0 / 3}, {1e6 + 0.1, -0.7}}); }},
        {"bezier", [](GdipPath& p) { p.AddBezier({0.1, 0.3}, {0.7, 1.1}, {2.3, 0.9}, {3.1, 0.1}); }},
        {"ellipse", [](GdipPath& p) { p.AddEllipse(0.1f, 0.2f, 33.3f, 77.7f); }},
        {"arc", [](GdipPath& p) { p.AddArc(1.1f, 2.2f, 10.3f, 20.7f, 13.1f, 211.7f); }},
        {"transformed", [](GdipPath& p) {
             p.AddLines({{1, 2}, {3, 5}, {7, 11}});
             p.Transform(QTransform(1.0 / 3, 0.1, 0.2, 1.0 / 7, 0.3, 0.9));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GdipPath path;
        c.build(path);
        ASSERT_FALSE(path.Points().empty());
        for (const QPointF& p : path.Points()) {
            EXPECT_EQ(p.x(), single(p.x()));
            EXPECT_EQ(p.y(), single(p.y()));
        }
    }
}

TEST(GdipPath, TransformBoundsFlattenAndWiden) {
    GdipPath path;
    path.AddEllipse(0, 0, 100, 50);
    EXPECT_EQ(path.GetBounds(), QRectF(0, 0, 100, 50));
    QTransform move;
    qb::TranslateMatrix(move, 10, 20, qb::MatrixOrder::Append);
    path.Transform(move);
    EXPECT_EQ(path.GetBounds(), QRectF(10, 20, 100, 50));

    GdipPath flat = path;
    flat.Flatten(0.1f);
    EXPECT_GT(flat.PointCount(), 13);
    for (uint8_t type : flat.Types()) EXPECT_NE(type & qb::PathPointTypePathTypeMask, qb::PathPointTypeBezier);
    for (const QPointF& p : flat.Points()) {
        const double dx = (p.x() - 60) / 50, dy = (p.y() - 45) / 25;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0, 0.01);
    }

    GdipPath wide = path;
    wide.Widen(6);
    EXPECT_TRUE(wide.IsVisible({110, 45}));
    EXPECT_FALSE(wide.IsVisible({60, 45}));
}

// A cubic stays one line while both control points lie within the tolerance
// of its chord, or of its start when it loops back there; a point exactly at
// the tolerance counts as within it.
TEST(GdipPath, FlatteningSplitsOnlyWhereAControlPointLiesBeyondTheTolerance) {
    struct Cas {
        const char* nom;
        QPointF p0, p1, p2, p3;
        std::vector<QPointF> lignes; // the points after the start
    };
    const float auDela = 0.2500001f;
    const Cas cas[] = {
        {"both exactly at the tolerance", {0, 0}, {1, 0.25}, {3, 0.25}, {4, 0}, {{4, 0}}},
        {"one on each side, exactly at it", {0, 0}, {1, -0.25}, {3, 0.25}, {4, 0}, {{4, 0}}},
        {"one a hair beyond", {0, 0}, {1, auDela}, {3, 0.25}, {4, 0}, {{2, 0.1875000298023224}, {4, 0}}},
        {"a loop, exactly at the tolerance from its start", {0, 0}, {0, 0.25}, {0.25, 0}, {0, 0}, {{0, 0}}},
        {"a loop, beyond it", {0, 0}, {0, 0.3f}, {0.3f, 0}, {0, 0}, {{0.11250000447034836, 0.11250000447034836}, {0, 0}}},
    };
    for (const Cas& c : cas) {
        GdipPath path;
        path.AddBezier(c.p0, c.p1, c.p2, c.p3);
        path.Flatten(0.25f);
        ASSERT_EQ(path.PointCount(), int32_t(c.lignes.size() + 1)) << c.nom;
        EXPECT_EQ(path.Points()[0], c.p0) << c.nom;
        for (size_t i = 0; i < c.lignes.size(); ++i) {
            EXPECT_EQ(path.Points()[i + 1].x(), c.lignes[i].x()) << c.nom;
            EXPECT_EQ(path.Points()[i + 1].y(), c.lignes[i].y()) << c.nom;
        }
    }
}

TEST(GdipRegion, EmptyAndInfiniteStates) {
    GdipRegion infinite;
    EXPECT_TRUE(infinite.IsInfinite());
    EXPECT_TRUE(infinite.IsVisible({1e6, -1e6}));
    EXPECT_EQ(infinite.GetBounds(), QRectF(-4194304, -4194304, 8388608, 8388608));
    GdipRegion empty = GdipRegion::Empty();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsVisible({0, 0}));
    EXPECT_TRUE(empty.GetBounds().isNull());

    const GdipRegion square(QRectF(0, 0, 10, 10));
    GdipRegion r = infinite;
    r.Intersect(square);
    EXPECT_EQ(r.GetBounds(), QRectF(0, 0, 10, 10));
    r = square;
    r.Union(infinite);
    EXPECT_TRUE(r.IsInfinite());
    r = infinite;
    r.Exclude(square);
    EXPECT_FALSE(r.IsVisible({5, 5}));
    EXPECT_TRUE(r.IsVisible({50, 5}));
    r = square;
    r.Exclude(infinite);
    EXPECT_TRUE(r.IsEmpty());
    r = empty;
    r.Union(square);
    EXPECT_TRUE(r.IsVisible({5, 5}));
}

TEST(GdipRegion, SetOperationsOnAreas) {
    const GdipRegion a(QRectF(0, 0, 10, 10)), b(QRectF(5, 0, 10, 10));
    struct Case { const char* name; void (GdipRegion::*op)(const GdipRegion&); bool at2, at7, at12; };
    const Case cases[] = {
        {"union", &GdipRegion::Union, true, true, true},
        {"intersect", &GdipRegion::Intersect, false, true, false},
        {"exclude", &GdipRegion::Exclude, true, false, false},
        {"xor", &GdipRegion::Xor, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GdipRegion r = a;
        (r.*c.op)(b);
        EXPECT_EQ(r.IsVisible({2, 5}), c.at2);
        EXPECT_EQ(r.IsVisible({7, 5}), c.at7);
        EXPECT_EQ(r.IsVisible({12, 5}), c.at12);
    }
    GdipRegion disjoint = a;
    disjoint.Intersect(GdipRegion(QRectF(20, 20, 5, 5)));
    EXPECT_TRUE(disjoint.IsEmpty());

    GdipRegion turned = a;
    QTransform m;
    qb::RotateMatrix(m, 90, qb::MatrixOrder::Append);
    turned.Transform(m);
    EXPECT_TRUE(turned.IsVisible({-5, 5}));
    EXPECT_FALSE(turned.IsVisible({5, 5}));
}

// Matrices applied one after the other, read in between or only at the end:
// each read sees the area mapped by every matrix so far, as a path mapped at
// every step would be.
TEST(GdipRegion, ReadsSeeEveryMatrixAppliedSoFar) {
    QTransform turn;
    qb::RotateMatrix(turn, 30, qb::MatrixOrder::Append);
    const QTransform grow = QTransform::fromScale(1.01, 0.5), shift = QTransform::fromTranslate(40, -7);
    QTransform perspective;
    perspective.setMatrix(1, 0, 0.001, 0, 1, 0.0005, 0, 0, 1);
    struct Step { QTransform matrix; bool translateInstead; bool readAfter; };
    struct Case { const char* name; std::vector<Step> steps; };
    const Case cases[] = {
        {"one scale", {{grow, false, false}}},
        {"several, read at the end", {{grow, false, false}, {turn, false, false}, {shift, false, false}}},
        {"read between steps", {{turn, false, true}, {grow, false, true}, {shift, false, false}}},
        {"translate after a matrix", {{grow, false, false}, {QTransform::fromTranslate(3.5, -2), true, false}}},
        {"perspective after affine steps", {{grow, false, false}, {turn, false, false}, {perspective, false, false}}},
        {"up and down many times", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> steps = c.steps;
        if (steps.empty())
            for (int k = 0; k < 50; ++k) steps.push_back({k % 2 ? grow.inverted() : grow, false, false});
        QPainterPath circle;
        circle.addEllipse(QRectF(10, 20, 30, 40));
        GdipRegion region(circle);
        QPainterPath expected = circle;
        for (const Step& step : steps) {
            if (step.translateInstead) {
                region.Translate(float(step.matrix.dx()), float(step.matrix.dy()));
                expected.translate(step.matrix.dx(), step.matrix.dy());
            } else {
                region.Transform(step.matrix);
                expected = step.matrix.map(expected);
            }
            if (step.readAfter) {
                EXPECT_FALSE(region.IsEmpty());
            }
        }
        const QRectF bounds = region.GetBounds(), wanted = expected.boundingRect();
        EXPECT_NEAR(bounds.left(), wanted.left(), 1e-6);
        EXPECT_NEAR(bounds.top(), wanted.top(), 1e-6);
        EXPECT_NEAR(bounds.right(), wanted.right(), 1e-6);
        EXPECT_NEAR(bounds.bottom(), wanted.bottom(), 1e-6);
        EXPECT_TRUE(region.IsVisible(wanted.center()));
        EXPECT_FALSE(region.IsVisible(wanted.topLeft() - QPointF(1, 1)));
        EXPECT_EQ(region.toQPainterPath().elementCount(), expected.elementCount());
    }
}

// A copy taken while a matrix is still to be applied has the moved area, and
// later steps on either side leave the other alone; set operations and an
// emptying scale see the moved area too.
TEST(GdipRegion, CopiesAndSetOperationsTakeTheMovedArea) {
    GdipRegion a(QRectF(0, 0, 10, 10));
    a.Transform(QTransform::fromTranslate(100, 0));
    GdipRegion copy = a;
    GdipRegion moved = std::move(copy);
    a.Transform(QTransform::fromTranslate(0, 100));
    EXPECT_EQ(moved.GetBounds(), QRectF(100, 0, 10, 10));
    EXPECT_EQ(a.GetBounds(), QRectF(100, 100, 10, 10));

    GdipRegion joined = moved;
    joined.Transform(QTransform::fromScale(2, 1));
    joined.Union(a);
    EXPECT_TRUE(joined.IsVisible({205, 5}));
    EXPECT_TRUE(joined.IsVisible({105, 105}));
    EXPECT_FALSE(joined.IsVisible({105, 5}));
    EXPECT_EQ(moved.GetBounds(), QRectF(100, 0, 10, 10));

    GdipRegion flat = moved;
    flat.Transform(QTransform::fromScale(1, 0));
    EXPECT_TRUE(flat.IsEmpty());
    EXPECT_FALSE(flat.IsInfinite());
    GdipRegion infinite;
    infinite.Transform(QTransform::fromScale(0.5, 0.5));
    EXPECT_TRUE(infinite.IsInfinite());
}

TEST(GdipMatrix, AppendActsAfterAndPrependBefore) {
    QTransform appended, prepended;
    qb::TranslateMatrix(appended, 10, 0, qb::MatrixOrder::Append);
    qb::ScaleMatrix(appended, 2, 2, qb::MatrixOrder::Append);
    qb::TranslateMatrix(prepended, 10, 0, qb::MatrixOrder::Append);
    qb::ScaleMatrix(prepended, 2, 2, qb::MatrixOrder::Prepend);
    ExpectNear(appended.map(QPointF(1, 1)), {22, 2});  // translate, then scale
    ExpectNear(prepended.map(QPointF(1, 1)), {12, 2}); // scale, then translate
    QTransform turn;
    qb::RotateMatrix(turn, 90, qb::MatrixOrder::Append);
    ExpectNear(turn.map(QPointF(10, 0)), {0, 10}); // clockwise on screen
    const std::array<float, 6> e{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(qb::MatrixElements(qb::MatrixFromElements(e)), e);
}

TEST(GdipPath, HitTestsAgreeWithThePaintedPixels) {
    GdipPath shape;
    shape.AddEllipse(10, 10, 100, 80);
    shape.AddEllipse(40, 30, 40, 40); // a hole under the alternate rule
    shape.AddLine(5, 115, 115, 100);  // an open figure
    QImage fill(120, 120, QImage::Format_ARGB32), outline(120, 120, QImage::Format_ARGB32);
    fill.fill(Qt::transparent);
    outline.fill(Qt::transparent);
    {
        QPainter painter(&fill);
        painter.fillPath(shape.toQPainterPath(), Qt::black);
    }
    {
        QPainter painter(&outline);
        painter.strokePath(shape.toQPainterPath(), QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    int compared = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            // Pixels the shape's edges cross are left out: coverage there is a matter of rounding.
            if (!shape.IsOutlineVisible(centre, 2)) {
                EXPECT_EQ(shape.IsVisible(centre), qAlpha(fill.pixel(x, y)) != 0) << x << "," << y;
                ++compared;
            }
            if (shape.IsOutlineVisible(centre, 2.5f)) {
                EXPECT_NE(qAlpha(outline.pixel(x, y)), 0) << x << "," << y;
            } else if (!shape.IsOutlineVisible(centre, 6)) {
                EXPECT_EQ(qAlpha(outline.pixel(x, y)), 0) << x << "," << y;
            }
        }
    EXPECT_GT(compared, 10000);
}

// The handle circles' ellipse is QPainterPath::addEllipse's to the bit, on
// rectangles of every size and place, and on those it refuses or leaves empty.
TEST(GdipPath, EllipseIsTheSamePathAsAddEllipse) {
    std::vector<QRectF> rectangles = {{0, 0, 1, 1},       {10, 20, 100, 50},  {-3.25, 7.5, 0.001, 14}, {5, 5, 0, 0},
                                      {5, 5, 0, 3},       {1e8, -1e8, 7, 7},  {NAN, 0, 2, 2},          {0, 0, -4, 6},
                                      {0, 0, 1e200, 1}};
    std::mt19937 alea(3);
    std::uniform_real_distribution<double> u(-2000, 2000), t(0, 60);
    for (int k = 0; k < 2000; ++k) rectangles.push_back({u(alea), u(alea), t(alea), t(alea)});
    for (const QRectF& r : rectangles) {
        QPainterPath attendu;
        attendu.addEllipse(r);
        const QPainterPath obtenu = qb::CheminEllipse(r);
        ASSERT_EQ(obtenu.elementCount(), attendu.elementCount()) << r.x() << ", " << r.y();
        EXPECT_EQ(obtenu.fillRule(), attendu.fillRule());
        for (int i = 0; i < attendu.elementCount(); ++i) {
            const QPainterPath::Element a = attendu.elementAt(i), o = obtenu.elementAt(i);
            EXPECT_EQ(o.type, a.type);
            EXPECT_EQ(o.x, a.x) << "element " << i << " of " << r.x() << ", " << r.y() << ", " << r.width();
            EXPECT_EQ(o.y, a.y) << "element " << i << " of " << r.x() << ", " << r.y() << ", " << r.width();
        }
        if (attendu.elementCount() > 0) {
            EXPECT_EQ(obtenu.boundingRect(), attendu.boundingRect());
        }
    }
    // Painted, as the gradient handles are: the same pixels.
    std::uniform_real_distribution<double> position(0, 40), taille(0.5, 20);
    for (int k = 0; k < 200; ++k) {
        const QRectF r(position(alea), position(alea), taille(alea), taille(alea));
        QImage attendu(64, 64, QImage::Format_ARGB32_Premultiplied), obtenu = attendu;
        for (QImage* image : {&attendu, &obtenu}) {
            image->fill(Qt::transparent);
            QPainter peintre(image);
            peintre.setRenderHint(QPainter::Antialiasing);
            QPainterPath chemin;
            chemin.addEllipse(r);
            peintre.fillPath(image == &attendu ? chemin : qb::CheminEllipse(r), Qt::black);
            peintre.strokePath(image == &attendu ? chemin : qb::CheminEllipse(r), QPen(Qt::red, 1.5));
        }
        EXPECT_EQ(obtenu, attendu) << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height();
    }
}
