// Bezier fitting, 3D transform and torsion, bevels and shadows, seam carving
// and thinning, through the library's C interface.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

constexpr double kPi = std::numbers::pi;

// ---- Bezier fitting ---------------------------------------------------------

struct Vec2 {
    double x, y;
};

// Exact comparison with this value works because -12345 has an exact float form and no point list
// in these tests contains it.
constexpr float kUnwritten = -12345.0f;

// Reads the record as eight consecutive floats starting at StartX, so it holds only while
// SegmentBezier is exactly eight floats with StartX first. A record with even one overwritten
// field counts as written.
bool IsUnwritten(const SegmentBezier& s) {
    const float* f = &s.StartX;
    return std::all_of(f, f + 8, [](float v) { return v == kUnwritten; });
}

// Runs the fitting into exactly the room the caller is told to provide,
// followed by guard records that must stay untouched.
struct Fit {
    int32_t result = 0;
    // Starts at -1 so that a call that leaves the count alone can be told from one that reports 0
    // segments.
    int32_t count = -1;
    std::vector<SegmentBezier> segments;
    // Cleared when a record at or after the reported count was written, or when the reported count
    // itself exceeds the room.
    bool roomRespected = true;

    // Calls BZ_Approximation once and keeps its outcome for the test to examine. It makes no
    // assertions itself, so a test must check result and roomRespected before relying on segments.
    Fit(const std::vector<float>& xy, double tension, double tolerance) {
        constexpr size_t kGuard = 4;
        const int32_t points = int32_t(xy.size() / 2);
        // A chain through n points needs at most n - 1 segments, yet a single point still yields
        // one degenerate segment, hence the lower limit of 1. With 50 points the room is 49; with
        // 0 or 1 point it is 1.
        const size_t room = size_t(std::max(1, points - 1));
        SegmentBezier blank;
        std::fill(&blank.StartX, &blank.StartX + 8, kUnwritten);
        std::vector<SegmentBezier> buffer(room + kGuard, blank);
        result = BZ_Approximation(xy.data(), points, buffer.data(), &count, tension, tolerance);
        // Scanning begins at the reported count, not at the end of the room, so a scratch write
        // into a slot that the count does not cover is caught as well. A negative count is treated
        // as 0.
        for (size_t i = size_t(std::max(count, 0)); i < buffer.size(); ++i)
            if (!IsUnwritten(buffer[i])) roomRespected = false;
        if (count > 0 && size_t(count) > room) roomRespected = false;
        // The copy is capped at the room, so guard records do not end up in segments even when the
        // count is too large.
        if (count > 0) segments.assign(buffer.begin(), buffer.begin() + std::min<size_t>(count, room));
    }
};

Vec2 Start(const SegmentBezier& s) { return {s.StartX, s.StartY}; }
Vec2 End(const SegmentBezier& s) { return {s.EndX, s.EndY}; }

// Bernstein form of the cubic: the four weights add up to 1 for any u. At u = 0 only Start counts,
// at u = 1 only End, and at u = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
Vec2 CurveAt(const SegmentBezier& s, double u) {
    const double a = (1 - u) * (1 - u) * (1 - u), b = 3 * u * (1 - u) * (1 - u), c = 3 * u * u * (1 - u),
                 d = u * u * u;
    return {a * s.StartX + b * s.Control1X + c * s.Control2X + d * s.EndX,
            a * s.StartY + b * s.Control1Y + c * s.Control2Y + d * s.EndY};
}

// Nearest distance from p to the curve: a fine scan, then a local refinement.
double DistanceToCurve(const SegmentBezier& s, Vec2 p) {
    auto dist = [&](double u) {
        const Vec2 q = CurveAt(s, u);
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    // The scan comes first because the distance along a cubic can have several local minima, and
    // the refinement below would settle in whichever one it was started in.
    constexpr int kSteps = 512;
    int best = 0;
    for (int i = 1; i <= kSteps; ++i)
        if (dist(double(i) / kSteps) < dist(double(best) / kSteps)) best = i;
    // The bracket reaches one scan step to either side of the best sample and is clamped to 0..1,
    // so a nearest point at a curve end is not looked for beyond that end.
    double lo = std::max(0.0, (best - 1.0) / kSteps), hi = std::min(1.0, (best + 1.0) / kSteps);
    // Ternary search: each round drops the third next to the worse probe and keeps 2/3 of the
    // bracket. After 60 rounds the width has shrunk by a factor of about 3e-11.
    for (int i = 0; i < 60; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (dist(m1) < dist(m2))
            hi = m2;
        else
            lo = m1;
    }
    // Taking the smaller of the scan's sample and the refined one means the refinement cannot make
    // the answer worse, even where the distance has more than one dip inside the bracket.
    return std::min(dist(best / double(kSteps)), dist((lo + hi) / 2));
}

struct SmallFitCase {
    const char* name;
    // Flat list of x, y pairs, as the library takes them; Fit halves the size to get the number of
    // points.
    std::vector<float> points;
    double tension;
    std::vector<SegmentBezier> expected;
};

TEST(BezierFitting, SmallListsGiveTheExpectedSegments) {
    // Each expected record lists start, end and then the two control points. In the straight cases
    // the arms are tension / 200 of the chord: at tension 70 a chord of 10 gives 3.5 from either
    // end, so 3.5 and 6.5, while tension 0 puts the controls on the end points.
    const std::vector<SmallFitCase> cases = {
        {"one point", {3, 4}, 70, {{3, 4, 3, 4, 3, 4, 3, 4}}},
        {"two points", {0, 0, 10, 0}, 70, {{0, 0, 10, 0, 3.5f, 0, 6.5f, 0}}},
        // Every skipped point lies on the curve: one segment, arms 0.7 long.
        {"straight three points", {0, 0, 1, 0, 2, 0}, 70, {{0, 0, 2, 0, 0.7f, 0, 1.3f, 0}}},
        {"straight five points", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}, 70,
         {{0, 0, 4, 4, 1.4f, 1.4f, 2.6f, 2.6f}}},
        {"tension 0 gives chords", {0, 0, 5, 0, 10, 0}, 0, {{0, 0, 10, 0, 0, 0, 10, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Fit fit(c.points, c.tension, 0.1);
        EXPECT_EQ(fit.result, 1);
        EXPECT_TRUE(fit.roomRespected);
        // This has to be an ASSERT: the loop below indexes fit.segments by the expected size and
        // would read past its end if fewer segments came back.
        ASSERT_EQ(fit.count, int32_t(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const float* got = &fit.segments[i].StartX;
            const float* want = &c.expected[i].StartX;
            for (int f = 0; f < 8; ++f) EXPECT_NEAR(got[f], want[f], 1e-5) << "field " << f;
        }
    }
}

// The x coordinate equals the point's index and y alternates 0, 3, 0, 3. A test can therefore read
// from a segment's StartX and EndX which points it joins.
std::vector<float> Zigzag(int32_t count) {
    std::vector<float> xy;
    for (int32_t i = 0; i < count; ++i) {
        xy.push_back(float(i));
        xy.push_back(float((i % 2) * 3));
    }
    return xy;
}

// A tolerance that no segment can meet would stall the fitting and run it past
// the end of the output: every point ends a segment instead.
TEST(BezierFitting, ToleranceOfZeroOrLessMakesEveryPointAnEnd) {
    const std::vector<float> xy = Zigzag(50);
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for tolerance <= 0 would not catch it.
    for (double tolerance : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(tolerance);
        const Fit fit(xy, 70, tolerance);
        EXPECT_EQ(fit.result, 1);
        EXPECT_TRUE(fit.roomRespected);
        // 50 points with an end at each one give 49 segments, which fills the room of 49
        // completely; one more would land in the guard records.
        ASSERT_EQ(fit.count, 49);
        for (int32_t i = 0; i < fit.count; ++i) {
            EXPECT_EQ(fit.segments[i].StartX, float(i));
            EXPECT_EQ(fit.segments[i].EndX, float(i + 1));
        }
    }
}

// Each segment ends at the first end whose error reached the tolerance: on a
// zigzag the end after the first peak is already out of tolerance, so every
// segment spans two points (the last one the single point left).
TEST(BezierFitting, SegmentEndsAtTheFirstEndOutOfTolerance) {
    const Fit fit(Zigzag(50), 70, 0.1);
    EXPECT_EQ(fit.result, 1);
    EXPECT_TRUE(fit.roomRespected);
    // 24 segments of two steps cover points 0 to 48, and the step from 48 to 49 is left for the
    // 25th.
    ASSERT_EQ(fit.count, 25);
    for (int32_t i = 0; i < 24; ++i) {
        EXPECT_EQ(fit.segments[i].StartX, float(2 * i));
        EXPECT_EQ(fit.segments[i].EndX, float(2 * i + 2));
    }
    EXPECT_EQ(fit.segments[24].StartX, 48.0f);
    EXPECT_EQ(fit.segments[24].EndX, 49.0f);
}

TEST(BezierFitting, NoPointGivesNoSegment) {
    const Fit fit({}, 70, 0.1);
    EXPECT_EQ(fit.result, 1);
    // The count must be written even for an empty list, since Fit starts it at -1.
    EXPECT_EQ(fit.count, 0);
    EXPECT_TRUE(fit.roomRespected);
}

TEST(BezierFitting, RightAngleEndsASegmentNearTheCorner) {
    std::vector<float> xy;
    for (int i = 0; i <= 10; ++i) xy.insert(xy.end(), {float(i), 0});
    // Starts at 1 because the corner (10, 0) is already the last point of the first leg; the list
    // has 21 points without a repeat.
    for (int i = 1; i <= 10; ++i) xy.insert(xy.end(), {10, float(i)});
    const Fit fit(xy, 70, 0.05);
    ASSERT_TRUE(fit.roomRespected);
    // An end counts as near when its x and y distances from (10, 0) add up to at most 1. Among the
    // input points that admits (9, 0), (10, 0) and (10, 1), so the segment may close one point
    // early or late.
    bool endNearCorner = false;
    for (const auto& s : fit.segments)
        if (std::abs(s.EndX - 10) + std::abs(s.EndY) <= 1) endNearCorner = true;
    EXPECT_TRUE(endNearCorner);
    EXPECT_GE(fit.count, 2);
}

// A stroke as the mouse gives it: whole-pixel positions along a widening
// spiral (it never passes the same pixel twice).
std::vector<float> FreehandStroke(int32_t count) {
    std::vector<float> xy;
    // NAN is unequal to everything, so the first sample is kept without a special case.
    float lastX = NAN, lastY = NAN;
    for (double theta = 0; int32_t(xy.size() / 2) < count; theta += 0.004) {
        // The radius grows by 4 pixels a turn and ripples by 2 pixels five times a turn, which
        // varies the curvature. At radius 40 an angle step of 0.004 moves about 0.16 pixel, so
        // many samples round to the previous pixel and are dropped below.
        const double r = 40 + 4 * theta / (2 * kPi) + 2 * std::sin(5 * theta);
        const float x = float(std::round(500 + r * std::cos(theta))), y = float(std::round(500 + r * std::sin(theta)));
        if (x == lastX && y == lastY) continue;
        xy.insert(xy.end(), {x, y});
        lastX = x;
        lastY = y;
    }
    return xy;
}

// A segment keeps the first end whose skipped points reached the tolerance,
// so those points may lie beyond it; on a freehand stroke they stay within
// about a pixel, and the chain covers the stroke from end to end.
TEST(BezierFitting, FreehandStrokeIsChainedCloseToEveryPoint) {
    constexpr int32_t kCount = 10000;
    constexpr double kTolerance = 0.1;
    const std::vector<float> xy = FreehandStroke(kCount);
    const Fit fit(xy, 70, kTolerance);
    ASSERT_EQ(fit.result, 1);
    ASSERT_TRUE(fit.roomRespected);
    ASSERT_GT(fit.count, 1);
    ASSERT_LT(fit.count, kCount - 1);  // some points were skipped

    auto pointAt = [&](int32_t i) { return Vec2{xy[2 * i], xy[2 * i + 1]}; };
    // Index of the input point where the next segment must begin. Every segment found moves it
    // forward, so the loop proves that the chain has no gaps as well as measuring it.
    int32_t start = 0;
    int32_t worstPoint = -1;
    double worst = 0;
    for (const auto& s : fit.segments) {
        ASSERT_EQ(Start(s).x, pointAt(start).x);
        ASSERT_EQ(Start(s).y, pointAt(start).y);
        // The end point is identified by its coordinates alone. That is unambiguous only because
        // the stroke visits no pixel twice, and exact comparison works because whole-pixel values
        // are exact floats. Starting at start + 1 rejects a segment that makes no progress.
        int32_t end = start + 1;
        while (end < kCount && (pointAt(end).x != End(s).x || pointAt(end).y != End(s).y)) ++end;
        ASSERT_LT(end, kCount) << "segment end is not a later point";
        // Only the points strictly between the two ends are measured; the ends have just been
        // matched exactly.
        for (int32_t c = start + 1; c < end; ++c) {
            const double d = DistanceToCurve(s, pointAt(c));
            if (d > worst) {
                worst = d;
                worstPoint = c;
            }
        }
        start = end;
    }
    // The last segment must arrive at the final input point, otherwise the tail of the stroke
    // would be missing.
    EXPECT_EQ(start, kCount - 1);
    EXPECT_LE(worst, 1.5) << "point " << worstPoint;
}

// ---- 3D transform and torsion ------------------------------------------------

Picture Gradient(int32_t w, int32_t h) {
    Picture p(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            p.set(x, y, {uint8_t(x * 255 / (w - 1)), uint8_t(y * 255 / (h - 1)), uint8_t((x + y) % 256), 255});
    return p;
}

// The output begins as fully transparent black and the sources used here are opaque, so a non-zero
// alpha afterwards marks a pixel the transform drew. The return value is dropped; tests that need
// it call T3D_Trans3D directly.
Picture Transformed(const Picture& source, float a, float b, float c, float d) {
    Picture out(source.width, source.height, {0, 0, 0, 0});
    T3D_Trans3D(out.data(), source.bytes.data(), source.width, source.height, a, b, c, d);
    return out;
}

// A pixel counts only when all four of its channels are within the tolerance. The pictures must
// have equal, non-zero sizes: the first one's length drives the loop and the final division.
double ShareWithin(const Picture& one, const Picture& other, int tolerance) {
    int32_t close = 0;
    for (size_t i = 0; i < one.bytes.size(); i += 4) {
        bool same = true;
        for (int ch = 0; ch < 4; ++ch) same &= std::abs(one.bytes[i + ch] - other.bytes[i + ch]) <= tolerance;
        close += same;
    }
    return double(close) / double(one.bytes.size() / 4);
}

TEST(Transform3D, NoRotationAtDistance100ReproducesThePicture) {
    const Picture source = Gradient(160, 120);
    Picture out(160, 120, {0, 0, 0, 0});
    EXPECT_EQ(T3D_Trans3D(out.data(), source.bytes.data(), 160, 120, 0, 0, 0, 100), 129);
    // A share is checked rather than equality, so rounding and a few stray pixels do not fail the
    // test; 0.99 of 160 x 120 leaves room for fewer than 192 of them.
    EXPECT_GT(ShareWithin(out, source, 4), 0.99);
}

TEST(Transform3D, FullTurnsMatchNoTurn) {
    const Picture source = Gradient(120, 90);
    // The reference is drawn at the same distance of 120 as the turned pictures, so scaling and
    // resampling cancel out and only the rotation can make a difference.
    const Picture still = Transformed(source, 0, 0, 0, 120);
    // The float nearest to a full turn is about 2e-7 radians off, which is one reason the
    // comparison below has a tolerance.
    const float turn = float(2 * kPi);
    const float angles[3][3] = {{turn, 0, 0}, {0, turn, 0}, {0, 0, turn}};
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2]);
        EXPECT_GT(ShareWithin(Transformed(source, a[0], a[1], a[2], 120), still, 4), 0.98);
    }
}

TEST(Transform3D, RotationDrawsOnlyPartOfThePicture) {
    const Picture source = Gradient(120, 90);
    const Picture turned = Transformed(source, 0.6f, 0.3f, 0.2f, 100);
    int32_t written = 0;
    // Starting at 3 and stepping by 4 visits the alpha bytes only.
    for (size_t i = 3; i < turned.bytes.size(); i += 4) written += turned.bytes[i] != 0;
    EXPECT_GT(written, 120 * 90 / 4);
    EXPECT_LT(written, 120 * 90);
}

TEST(Transform3D, RunsOnAWorkerThread) {
    const Picture source = Gradient(200, 150);
    const Picture here = Transformed(source, 0.4f, -0.3f, 0.25f, 110);
    Picture there(200, 150, {0, 0, 0, 0});
    int32_t result = 0;
    // The worker only stores its result. The checks run on the main thread after the join, which
    // also makes the worker's writes to there and result visible.
    std::thread worker([&] {
        result = T3D_Trans3D(there.data(), source.bytes.data(), 200, 150, 0.4f, -0.3f, 0.25f, 110);
    });
    worker.join();
    EXPECT_EQ(result, 142);
    // Byte equality, not closeness: the same arguments must give the same picture on whichever
    // thread they run.
    EXPECT_EQ(there.bytes, here.bytes);
}

TEST(Torsion, CornersOnThePictureScaleItSlightly) {
    constexpr int32_t w = 60, h = 40;
    Picture source(w, h);
    // Blue rises by 4 per column and tops out at 4 * 59 = 236, so it does not wrap in a byte.
    // Green and red are constant, so they show the rounding loss of the blending by itself.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) source.set(x, y, {uint8_t(4 * x), 90, 160, 255});
    Picture out(w, h, {0, 0, 0, 0});
    int32_t progress = -1;
    // The corners go round the picture: top left, top right, bottom right, bottom left.
    EXPECT_EQ(T3D_Torsion(out.data(), source.data(), w, h, 0, 0, w - 1, 0, w - 1, h - 1, 0, h - 1, &progress), h);
    EXPECT_GE(progress, 99);
    // The outermost two rows and three columns are left out, so only the inside of the picture is
    // held to these values.
    for (int32_t y = 2; y < h - 2; ++y)
        for (int32_t x = 3; x < w - 3; ++x) {
            // For x = 30 the expected blue is 4 * 30 * 60 / 59, about 122, where the unscaled
            // column would hold 120. The tolerance of 5 is a little more than one column's step of
            // 4. An opaque source is expected to come out at alpha 254.
            const Bgra p = out.at(x, y);
            ASSERT_EQ(p.a, 254) << x << "," << y;
            // Source column x * w / (w - 1) lands on x.
            EXPECT_NEAR(p.b, 4.0 * x * w / (w - 1), 5) << x << "," << y;
            EXPECT_NEAR(p.g, 90, 3);  // each blend truncates
            EXPECT_NEAR(p.r, 160, 3);
        }
}

// ---- Bevel and shadow ----------------------------------------------------------

TEST(Bevel, AnglesOfTheFourDirections) {
    // The expected values follow pi - atan2(dy, dx): a step to the right gives pi, a step down the
    // y axis pi / 2, a step to the left 0 and a step up 3 * pi / 2, all within 0 to 2 * pi.
    const struct {
        float dx, dy;
        double angle;
    } cases[] = {{10, 0, kPi}, {0, 10, kPi / 2}, {-10, 0, 0}, {0, -10, 3 * kPi / 2}};
    for (const auto& c : cases) {
        const float points[4] = {0, 0, c.dx, c.dy};
        const uint8_t types[2] = {0, 1};
        float angles[2] = {-1, -1};
        int32_t counter = 77;
        // The count passed is the index of the last point, not the number of points: two points
        // are given as 1. The other outline calls in these tests follow the same convention.
        EXPECT_EQ(BVL_Angles(points, types, angles, 1, &counter), 1);
        EXPECT_NEAR(angles[0], c.angle, 1e-6) << c.dx << "," << c.dy;
        EXPECT_EQ(angles[1], angles[0]);  // the figure's first angle
        EXPECT_EQ(counter, 1);
    }
}

TEST(Bevel, SimplifierRemovesRepeatsAndSnapsTheClosingPoint) {
    // Points 1 and 2 lie about 0.006 apart, and it is the earlier one that goes. The closing
    // point's x of 0.05 is near enough to the start's 0 to be snapped, while its y of 10.02 is far
    // from 0 and stays, so each coordinate is judged by itself.
    std::vector<float> points = {0, 0, 10, 0, 10.005f, 0.004f, 10, 10, 0.05f, 10.02f};
    std::vector<uint8_t> types = {0, 1, 1, 1, 129};
    int32_t counter = 0;
    EXPECT_EQ(BVL_Simplifier(points.data(), types.data(), 4, &counter), 1);
    const std::vector<float> kept(points.begin(), points.begin() + 8);
    EXPECT_EQ(kept, (std::vector<float>{0, 0, 10.005f, 0.004f, 10, 10, 0, 10.02f}));
    EXPECT_EQ(std::vector<uint8_t>(types.begin(), types.begin() + 4), (std::vector<uint8_t>{0, 1, 1, 129}));
    EXPECT_GT(counter, 5);
}

TEST(Bevel, RemovedFigureStartPassesItsMarkOn) {
    // The first two points coincide. As the earlier of a pair is the one removed, the figure's
    // start would vanish with it, so the survivor must take over type 0 in place of its own 1.
    std::vector<float> points = {0, 0, 0, 0, 5, 0, 5, 5};
    std::vector<uint8_t> types = {0, 1, 1, 129};
    int32_t counter = 0;
    EXPECT_EQ(BVL_Simplifier(points.data(), types.data(), 3, &counter), 1);
    EXPECT_EQ(std::vector<uint8_t>(types.begin(), types.begin() + 3), (std::vector<uint8_t>{0, 1, 129}));
}

// The eleven output arrays of BVL_Segments, sized one element per outline
// point, with guard elements behind that must stay untouched.
struct BevelRuns {
    // Guard size in elements; the point arrays hold two floats per element and so get twice as
    // many guard floats.
    static constexpr int32_t kGuard = 8;
    static constexpr int32_t kMarker = -99;
    // Elements the routine may use: n is the last index, so there are n + 1 outline points.
    int32_t room;
    std::vector<int32_t> ints[5];
    std::vector<float> pts[6];

    explicit BevelRuns(int32_t n) : room(n + 1) {
        for (auto& v : ints) v.assign(room + kGuard, kMarker);
        for (auto& v : pts) v.assign(2 * (room + kGuard), float(kMarker));
    }
    // Returns the index of the last run, or -1 when there is none. The points, types and angles
    // must reach up to index n.
    int32_t run(const std::vector<float>& points, const std::vector<uint8_t>& types, const std::vector<float>& angles,
                int32_t n, int32_t width) {
        const std::vector<int32_t> figureFlags(8, 0);
        int32_t progress = -1;
        const int32_t last = BVL_Segments(ints[0].data(), ints[1].data(), ints[2].data(), ints[3].data(),
                                          ints[4].data(), pts[0].data(), pts[1].data(), pts[2].data(), pts[3].data(),
                                          pts[4].data(), pts[5].data(), points.data(), types.data(), angles.data(), n,
                                          figureFlags.data(), width, &progress);
        // EXPECT is used because run returns a value, and googletest's ASSERT macros work only in
        // functions returning void.
        EXPECT_EQ(progress, 0);
        return last;
    }
    // Starts at room, so anything the routine wrote inside its allowance is ignored.
    bool guardsIntact() const {
        for (const auto& v : ints)
            if (!std::all_of(v.begin() + room, v.end(), [](int32_t x) { return x == kMarker; })) return false;
        for (const auto& v : pts)
            if (!std::all_of(v.begin() + 2 * room, v.end(), [](float x) { return x == float(kMarker); })) return false;
        return true;
    }
    bool untouched() const {
        for (const auto& v : ints)
            if (!std::all_of(v.begin(), v.end(), [](int32_t x) { return x == kMarker; })) return false;
        return true;
    }
    // The numbering of ints and pts follows the argument order in run: ints[1] is the second
    // integer array and pts[3] the fourth point array, with x and y at 2 * i and 2 * i + 1.
    int32_t runEnd(int32_t i) const { return ints[1][i]; }
    Vec2 endOuter(int32_t i) const { return {pts[3][2 * i], pts[3][2 * i + 1]}; }
};

TEST(Bevel, SquareHasFourMitredCorners) {
    // A square of side 100 flattened into five points a side, closing short of its start.
    std::vector<float> points;
    // Unit direction of each side; walking five steps of 20 along it covers the side of 100.
    const float side[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    float x = 0, y = 0;
    for (const auto& d : side)
        for (int k = 0; k < 5; ++k) {
            points.insert(points.end(), {x, y});
            x += 20 * d[0];
            y += 20 * d[1];
        }
    // 20 points give n = 19. The last one is (0, 20), so the closing edge back to (0, 0) is not
    // stored as a point.
    const int32_t n = int32_t(points.size() / 2) - 1;
    std::vector<uint8_t> types(n + 1, 1);
    types[0] = 0;
    types[n] = 129;
    std::vector<float> angles(n + 1);
    int32_t counter = 0;
    // Must run before the segments are built, because BVL_Segments takes the angles as input.
    BVL_Angles(points.data(), types.data(), angles.data(), n, &counter);

    constexpr int32_t kWidth = 6;
    BevelRuns runs(n);
    const int32_t last = runs.run(points, types, angles, n, kWidth);
    EXPECT_TRUE(runs.guardsIntact());
    // Index 3 means four runs, one per side. The loop below checks the ends of the first three,
    // which lie at point indexes 5, 10 and 15; the fourth ends where the outline closes.
    ASSERT_EQ(last, 3);
    // Where two bands of equal width meet at 90 degrees, the outer corner lies width / sin(45
    // degrees) from the outline corner: 6 / 0.7071 is about 8.49.
    const double mitre = kWidth / std::sin(kPi / 4);
    const Vec2 corners[3] = {{100, 0}, {100, 100}, {0, 100}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runs.runEnd(i), 5 * (i + 1));
        const Vec2 o = runs.endOuter(i);
        EXPECT_NEAR(std::hypot(o.x - corners[i].x, o.y - corners[i].y), mitre, 1e-3) << "corner " << i;
    }
}

TEST(Bevel, TurnOfTenDegreesIsNoCornerEighteenIs) {
    constexpr int32_t n = 11;
    std::vector<float> points;
    // The points stay on a straight line while the turn is put into the angle array by hand, so a
    // corner found here can come only from the angles.
    for (int i = 0; i <= n; ++i) points.insert(points.end(), {float(10 * i), 0});
    std::vector<uint8_t> types(n + 1, 1);
    types[0] = 0;
    const struct {
        float turn;
        int32_t lastRun;
    } cases[] = {{float(10 * kPi / 180), 0}, {float(kPi / 10), 1}, {float(kPi / 2), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        std::vector<float> angles(n + 1, 0.0f);
        // The angle changes once, between indexes 5 and 6. A last run of 0 means the outline
        // stayed in one piece, and 1 means it was split there.
        for (int i = 6; i <= n; ++i) angles[i] = c.turn;
        BevelRuns runs(n);
        EXPECT_EQ(runs.run(points, types, angles, n, 4), c.lastRun);
        EXPECT_TRUE(runs.guardsIntact());
    }
}

TEST(Bevel, OutlineOfThreePointsGetsNoRun) {
    const std::vector<float> points = {0, 0, 10, 0, 10, 10};
    const std::vector<uint8_t> types = {0, 1, 129};
    const std::vector<float> angles = {0, 1, 2};
    // These are last indexes, so 2 stands for the whole three-point outline, 0 for a single point
    // and -1 for none. The buffers are still given room for at least one point.
    for (int32_t n : {-1, 0, 2}) {
        BevelRuns runs(std::max(n, 0));
        EXPECT_EQ(runs.run(points, types, angles, n, 4), -1);
        EXPECT_TRUE(runs.untouched());
    }
}

TEST(Bevel, TransferOfHeightAndShading) {
    const struct {
        float depth;
        uint8_t height, shade, before, after;
    } cases[] = {
        {0, 255, 100, 80, 80},   // top of the bevel: M = 1, A = 0
        {0, 255, 0, 80, 80},
        {0, 0, 100, 0, 15},      // 1.9 / 12 * 100 added
        {0, 0, 100, 250, 255},   // clamped
        {5, 255, 100, 80, 80},
    };
    for (const auto& c : cases) {
        // Height and shading are read from the blue channel of their maps, whose alpha is 255 here
        // because a height alpha of 0 would skip the pixel. The picture's alpha of 200 must come
        // through unchanged.
        Picture picture(1, 1, {c.before, c.before, c.before, 200});
        const Picture heights(1, 1, {c.height, 0, 0, 255}), shading(1, 1, {c.shade, 0, 0, 255});
        int32_t progress = -1;
        // With depth 0, height 0 and shade 100 the gain is 15.83 and is cut to 15. Starting from
        // 250 that would be 265, which is held at 255 instead of wrapping round.
        EXPECT_EQ(BVL_Transfert(picture.data(), heights.bytes.data(), shading.bytes.data(), c.depth, 1, 1, &progress), 1);
        EXPECT_EQ(picture.at(0, 0), (Bgra{c.after, c.after, c.after, 200}))
            << int(c.height) << " " << int(c.shade) << " " << int(c.before);
    }
}

TEST(Bevel, TransferBorrowsTheShadingOfTheRowAbove) {
    Picture picture(1, 2, {0, 0, 0, 255});
    const Picture heights(1, 2, {0, 0, 0, 255});
    Picture shading(1, 2, {0, 0, 0, 255});
    // Only row 0 carries shading. Row 1 has none of its own, yet it gains the same 15 that a shade
    // of 100 gives in the table above, so the value must come from the row above.
    shading.set(0, 0, {100, 0, 0, 255});
    int32_t progress = 0;
    BVL_Transfert(picture.data(), heights.bytes.data(), shading.bytes.data(), 0, 1, 2, &progress);
    EXPECT_EQ(picture.at(0, 1).b, 15);
}

TEST(Bevel, BubbleHighlightAndEdge) {
    const struct {
        uint8_t height, shade, after;
    } cases[] = {{200, 200, 100}, {100, 255, 139}, {100, 0, 88}};
    // The three cases cover a pixel left at 100, one lightened by 39 and one darkened by 12.
    for (const auto& c : cases) {
        Picture picture(1, 1, {100, 100, 100, 255});
        const Picture heights(1, 1, {c.height, 0, 0, 255}), shading(1, 1, {c.shade, 0, 0, 255});
        int32_t progress = 0;
        BVL_Bulle(picture.data(), heights.bytes.data(), shading.bytes.data(), 5, 1, 1, &progress);
        EXPECT_EQ(picture.at(0, 0).b, c.after) << int(c.height) << " " << int(c.shade);
    }
}

TEST(Bevel, HeightAlphaZeroIsLeftAlone) {
    Picture picture(2, 1, {50, 60, 70, 255});
    // Height 0 and depth 0 with a shade of 200 would lighten an opaque pixel, so only the zero
    // alpha can explain an unchanged picture. Both routines run in turn on the same picture.
    Picture heights(2, 1, {0, 0, 0, 0});
    const Picture shading(2, 1, {200, 0, 0, 255});
    int32_t progress = 0;
    BVL_Transfert(picture.data(), heights.data(), shading.bytes.data(), 0, 2, 1, &progress);
    BVL_Bulle(picture.data(), heights.data(), shading.bytes.data(), 0, 2, 1, &progress);
    EXPECT_EQ(picture.at(0, 0), (Bgra{50, 60, 70, 255}));
    EXPECT_EQ(picture.at(1, 0), (Bgra{50, 60, 70, 255}));
}

TEST(Shadow, SilhouetteScalesTheAlpha) {
    Picture destination(3, 1, {1, 2, 3, 4});
    // 200 * 128 / 255 is 100.4, stored as 100. The colour arguments come as red, green, blue while
    // Bgra lists blue first, so 30, 20, 10 reads back as 10, 20, 30. The alpha of 4 already there
    // is replaced, not blended.
    Picture silhouette(3, 1, {128, 0, 0, 255});
    silhouette.set(1, 0, {255, 0, 0, 0});    // transparent: full alpha
    silhouette.set(2, 0, {255, 0, 0, 255});  // never above the alpha argument
    int32_t progress = -1;
    EXPECT_EQ(OMBRE_Transfert(destination.data(), silhouette.data(), 30, 20, 10, 200, 3, 1, &progress), 1);
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(destination.at(0, 0), (Bgra{10, 20, 30, 100}));
    EXPECT_EQ(destination.at(1, 0), (Bgra{10, 20, 30, 200}));
    EXPECT_EQ(destination.at(2, 0), (Bgra{10, 20, 30, 200}));
}

TEST(Bevel, TransparentCopiesTheSilhouetteIntoAlpha) {
    Picture destination(2, 1, {5, 6, 7, 255});
    // The blue value 77 becomes the destination's alpha and its colours stay. Where the
    // silhouette's own alpha is 0, the destination keeps its alpha of 255.
    Picture silhouette(2, 1, {77, 0, 0, 255});
    silhouette.set(1, 0, {77, 0, 0, 0});
    int32_t progress = 0;
    BVL_Transparent(destination.data(), silhouette.data(), 0, 0, 2, 1, &progress);
    EXPECT_EQ(destination.at(0, 0), (Bgra{5, 6, 7, 77}));
    EXPECT_EQ(destination.at(1, 0), (Bgra{5, 6, 7, 255}));
    EXPECT_EQ(BVL_Test(0), 30);
}

// ---- Seam carving ------------------------------------------------------------

TEST(SeamCarving, GreyWeightsGreenMost) {
    // A plain mean of 10, 20 and 30 would be 20, so the expected 21 shows that the channels are
    // weighted. Alpha is passed through.
    Picture p(1, 1, {10, 20, 30, 99});
    SC_Gris(p.data(), 1, 1);
    EXPECT_EQ(p.at(0, 0), (Bgra{21, 21, 21, 99}));
}

TEST(SeamCarving, EnergyOfMarksOnAFlatPicture) {
    constexpr int32_t w = 6, h = 5;
    const Picture grey(w, h, {90, 90, 90, 255});
    Picture marks(w, h, {0, 0, 0, 0});
    // On a flat picture the energy inside is 0, so each mark shows its own share: green 255 gives
    // 3 * 255 = 765, which makes seams avoid the pixel, and red 255 gives -20 * 255 = -5100, which
    // draws them to it. The marks count although their alpha is 0.
    marks.set(2, 2, {0, 255, 0, 0});
    marks.set(3, 3, {0, 0, 255, 0});
    // Filled with -1, which makes it visible that the corners are skipped.
    std::vector<int32_t> energy(w * h, -1);
    SC_EnergyMap(energy.data(), grey.bytes.data(), marks.data(), w, h);
    EXPECT_EQ(energy[1 * w + 1], 0);
    EXPECT_EQ(energy[2 * w + 2], 765);
    EXPECT_EQ(energy[3 * w + 3], -5100);
    EXPECT_EQ(energy[2 * w + 0], 90);  // border: grey of the inner neighbour
    EXPECT_EQ(energy[0 * w + 3], 90);
    EXPECT_EQ(energy[0], -1);  // corners are not written
}

TEST(SeamCarving, FlatPictureSeamEndsInColumnZero) {
    constexpr int32_t w = 8, h = 6;
    const Picture grey(w, h, {90, 90, 90, 255});
    const Picture marks(w, h, {0, 0, 0, 0});
    // Filled with 0 rather than -1, since SC_EnergyMap does not write the corners and the fill
    // value stays there.
    std::vector<int32_t> energy(w * h, 0), costs(w * h, 0);
    SC_EnergyMap(energy.data(), grey.bytes.data(), marks.bytes.data(), w, h);
    int32_t seam = -1;
    SC_SeamMap(costs.data(), energy.data(), &seam, nullptr, 1, w, h, w - 1, h - 1);
    EXPECT_EQ(seam, 0);
}

// The cheapest seam of a large busy picture costs millions; it must still be found.
TEST(SeamCarving, SeamIsFoundWhateverItsCost) {
    constexpr int32_t w = 5, h = 1000;
    for (int32_t level : {100, 3000, 2000000}) {
        SCOPED_TRACE(level);
        std::vector<int32_t> energy(w * h, level), costs(w * h, 0);
        // Column 3 is cheaper by 1 in every row, so it wins by only 1000 over the full height. At
        // level 2000000 the best seam costs 1999999000, which still fits in 32 signed bits, whose
        // limit is 2147483647.
        for (int32_t y = 0; y < h; ++y) energy[y * w + 3] = level - 1;
        int32_t seam = -1;
        SC_SeamMap(costs.data(), energy.data(), &seam, nullptr, 0, w, h, w - 1, h - 1);
        EXPECT_EQ(seam, 3);
    }
}

TEST(SeamCarving, SeamInTheLastColumnShiftsNothing) {
    constexpr int32_t w = 4, h = 3;
    Picture picture(w, h), marks(w, h, {0, 0, 0, 0});
    for (int32_t i = 0; i < w * h; ++i) picture.set(i % w, i / w, {uint8_t(i), 0, 0, 255});
    const Picture before = picture;
    std::vector<int32_t> energy(w * h, 0), costs(w * h, 0);
    // The cost map is made by hand instead of by SC_SeamMap, which fixes the seam's path. Removing
    // a seam moves the pixels on its right one place left, and here there are none.
    for (int32_t y = 0; y < h; ++y) costs[y * w + w - 1] = -10;  // the seam runs down the last column
    int32_t top = -1;
    SC_SeamMapBack(picture.data(), marks.data(), costs.data(), energy.data(), w - 1, &top, w, h, w - 1, h - 1);
    EXPECT_EQ(top, w - 1);
    EXPECT_EQ(picture.bytes, before.bytes);
}

TEST(SeamCarving, InsertedPixelIsTheMeanLeftOfItsSeam) {
    Picture widened(5, 1, {9, 9, 9, 9});
    // The seam is in column 2, so the new pixel is the mean of columns 1 and 2: (10 + 50) / 2 =
    // 30, then 40 and 50, with alpha (255 + 254) / 2 cut to 254. The old column 2 moves to 3, and
    // the old column 3 finds no place before the reserved last column.
    const Bgra row[4] = {{0, 0, 0, 255}, {10, 20, 30, 255}, {50, 60, 70, 254}, {1, 1, 1, 255}};
    for (int32_t x = 0; x < 4; ++x) widened.set(x, 0, row[x]);
    const int32_t seams[1] = {2};
    int32_t insertions[4] = {};
    SC_PopulateData(seams, 1, insertions, widened.data(), 4, 1, 5);
    EXPECT_EQ(insertions[2], 1);
    EXPECT_EQ(widened.at(0, 0), row[0]);
    EXPECT_EQ(widened.at(1, 0), row[1]);
    EXPECT_EQ(widened.at(2, 0), (Bgra{30, 40, 50, 254}));
    EXPECT_EQ(widened.at(3, 0), row[2]);
    EXPECT_EQ(widened.at(4, 0), (Bgra{9, 9, 9, 9}));  // the last column is the program's
}

// A busy picture whose blue and green bytes number the columns, so that
// every pixel can be traced back to its place.
class SeamCarvingPicture : public testing::Test {
protected:
    static constexpr int32_t kW = 1000, kH = 800;
    // Rebuilt for each test, as googletest makes a new fixture object every time, so a test may
    // change it freely.
    Picture picture{kW, kH};

    void SetUp() override {
        uint32_t seed = 7;
        for (int32_t y = 0; y < kH; ++y)
            for (int32_t x = 0; x < kW; ++x) {
                // A linear congruential generator with a fixed seed; unsigned overflow wraps by
                // definition, so the picture is identical on every run.
                seed = seed * 1103515245u + 12345u;
                const bool disc = (x - 600) * (x - 600) + (y - 300) * (y - 300) < 150 * 150;
                // The noise from the top four bits is at most 15, so the largest value is 200 + 15
                // + 30 = 245 and fits in a byte.
                const uint8_t texture = uint8_t((disc ? 200 : 40) + (seed >> 28) + ((x / 50 + y / 40) % 2) * 30);
                picture.set(x, y, {uint8_t(x & 0xFF), uint8_t(x >> 8), texture, 255});
            }
    }
    // Undoes the numbering from SetUp: column 600 is stored as blue 88 and green 2, and 88 + 2 *
    // 256 is 600 again.
    static int32_t ColumnOf(Bgra p) { return p.b | (p.g << 8); }

    struct Maps {
        std::vector<int32_t> energy, costs;
        Picture marks{kW, kH, {0, 0, 0, 0}};
        int32_t seam = -1;
    };
    // Runs the chain that both tests start from: grey copy, energy, costs, first seam. It greys a
    // copy because the tests still need the column numbers in picture. The marks are all zero, so
    // they neither attract nor repel a seam.
    Maps FirstMap() const {
        Picture grey = picture;
        SC_Gris(grey.data(), kW, kH);
        Maps m;
        m.energy.assign(size_t(kW) * kH, 0);
        m.costs.assign(size_t(kW) * kH, 0);
        SC_EnergyMap(m.energy.data(), grey.data(), m.marks.data(), kW, kH);
        SC_SeamMap(m.costs.data(), m.energy.data(), &m.seam, nullptr, 1, kW, kH, kW - 1, kH - 1);
        return m;
    }
};

TEST_F(SeamCarvingPicture, RemovingSeamsKeepsEveryOtherPixelInOrder) {
    constexpr int32_t kSeams = 60;
    const Picture original = picture;
    Maps m = FirstMap();
    ASSERT_GE(m.seam, 0);
    int32_t top = -1;
    SC_SeamMapBack(picture.data(), m.marks.data(), m.costs.data(), m.energy.data(), m.seam, &top, kW, kH, kW - 1,
                   kH - 1);
    // The first seam: one pixel a row, each within a column of the one below.
    std::vector<int32_t> removed(kH);
    // Left of the removed pixel every column still holds its own number, so the first mismatch is
    // the seam's place. The search stops at the last column, since a seam there shifts nothing and
    // leaves no mismatch.
    for (int32_t y = 0; y < kH; ++y) {
        int32_t x = 0;
        while (x < kW - 1 && ColumnOf(picture.at(x, y)) == x) ++x;
        removed[y] = x;
        if (y > 0) {
            EXPECT_LE(std::abs(removed[y] - removed[y - 1]), 1) << "row " << y;
        }
    }
    // SC_SeamMapBack follows the seam upwards from m.seam in the bottom row and reports in top
    // where it reaches row 0.
    EXPECT_EQ(top, removed[0]);
    EXPECT_EQ(removed[kH - 1], m.seam);

    for (int32_t s = 2; s <= kSeams; ++s) {
        // After s - 1 removals the live columns are 0 to kW - s; for s = 2 the last one is 998.
        const int32_t last = kW - s;
        // The update needs the bottom and top columns of the seam just removed, so it has to come
        // between two calls of SC_SeamMapBack. It then replaces m.seam with the next seam.
        SC_SeamMapUpDate(m.costs.data(), m.energy.data(), &m.seam, &top, 1, kW, kH, last, kH - 1, 1);
        ASSERT_GE(m.seam, 0);
        ASSERT_LE(m.seam, last);
        SC_SeamMapBack(picture.data(), m.marks.data(), m.costs.data(), m.energy.data(), m.seam, &top, kW, kH, last,
                       kH - 1);
    }
    for (int32_t y = 0; y < kH; ++y) {
        int32_t previous = -1;
        for (int32_t x = 0; x < kW - kSeams; ++x) {
            const Bgra p = picture.at(x, y);
            const int32_t from = ColumnOf(p);
            // Strictly rising column numbers rule out duplicates and swaps together, and the next
            // line confirms that the whole pixel came from that column of the same row.
            ASSERT_GT(from, previous) << "row " << y << " column " << x;
            ASSERT_EQ(p, original.at(from, y));
            previous = from;
        }
    }
}

TEST_F(SeamCarvingPicture, InsertingSeamsKeepsTheRowsInOrder) {
    constexpr int32_t kSeams = 40, kWide = kW + kSeams;
    // No picture pixel can equal either colour: the fixture's green byte is at most 999 >> 8 = 3,
    // while these have 200 and 255.
    constexpr Bgra kDrawn = {7, 200, 9, 255};
    constexpr Bgra kYellow = {0, 255, 255, 255};
    Maps m = FirstMap();
    // One entry per row and seam, starting at -1 so that an entry left unwritten fails the range
    // check further down.
    std::vector<int32_t> seams(size_t(kH) * kSeams, -1);
    SC_ExpandBack(seams.data(), kSeams, m.costs.data(), m.energy.data(), m.seam, kW, kH, kW - 1, kH - 1, 0);
    // Each update is given the previous seam's entry from the start of the array, in the place
    // that top has in the removal test. The last column stays kW - 1 throughout, because the
    // picture is not narrowed while the seams are collected.
    for (int32_t i = 2; i <= kSeams; ++i) {
        SC_ExpandUpDate(m.costs.data(), m.energy.data(), &m.seam, seams[i - 2], 1, kW, kH, kW - 1, kH - 1);
        SC_ExpandBack(seams.data(), kSeams, m.costs.data(), m.energy.data(), m.seam, kW, kH, kW - 1, kH - 1, i - 1);
    }
    for (int32_t seam : seams) ASSERT_TRUE(seam >= 0 && seam < kW);

    // The picture fills the left kW columns; the remaining 40 hold kDrawn, which must survive in
    // the last one.
    Picture widened(kWide, kH, kDrawn);
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) widened.set(x, y, picture.at(x, y));
    std::vector<int32_t> insertions(size_t(kW) * kH, 0);
    SC_PopulateSeam(seams.data(), kSeams, insertions.data(), widened.data(), kW, kH, kWide);

    for (int32_t y = 0; y < kH; ++y) {
        EXPECT_EQ(widened.at(kWide - 1, y), kDrawn);
        // Without the inserted pixels (yellow; a copy of the first pixel for
        // a seam through column 0) the row reads as the picture's row.
        int32_t source = 0, inserted = 0;
        for (int32_t x = 0; x < kWide - 1; ++x) {
            const Bgra p = widened.at(x, y);
            // Once the first source pixel has been matched, meeting it again must mean an
            // insertion, since the numbered columns make every pixel in a row different.
            if (p == kYellow || (x > 0 && source == 1 && p == picture.at(0, y))) {
                ++inserted;
                continue;
            }
            ASSERT_EQ(p, picture.at(source, y)) << "row " << y << " column " << x;
            ++source;
        }
        ASSERT_EQ(inserted, kSeams) << "row " << y;
        // The 1039 columns examined hold 40 inserted pixels and 999 from the picture. The
        // picture's last pixel has been pushed out by the reserved last column.
        ASSERT_EQ(source, kW - 1) << "row " << y;
    }
}

// ---- Thinning --------------------------------------------------------------------

using ThinningRoutine = int32_t (*)(uint8_t*, int32_t, int32_t, int32_t*);

struct ThinningVariant {
    const char* name;
    ThinningRoutine routine;
    Bgra background, foreground, removed;
};

// Colours are given as blue, green, red, alpha, so {0, 255, 255, 255} is yellow and {0, 0, 255,
// 255} is red. In each variant a removed pixel takes the background colour.
const ThinningVariant kVariants[] = {
    {"Thinning", MORPH_Thinning, {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}},
    {"Inverse", MORPH_ThinningInverse, {255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}},
    {"Jaune", MORPH_ThinningJaune, {0, 0, 0, 255}, {0, 255, 255, 255}, {0, 0, 0, 255}},
    {"InverseJaune", MORPH_ThinningInverseJaune, {0, 255, 255, 255}, {0, 0, 255, 255}, {0, 255, 255, 255}},
};

// Compares alpha as well as colour, so a pixel of the right colour but a different alpha is not
// counted.
int32_t CountOf(const Picture& p, Bgra c) {
    int32_t n = 0;
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) n += p.at(x, y) == c;
    return n;
}

TEST(Thinning, IsolatedPixelIsRemovedAndBorderKept) {
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.name);
        Picture p(9, 9, v.background);
        p.set(4, 4, v.foreground);
        p.set(1, 1, v.foreground);  // in the untested border
        int32_t progress = -1;
        v.routine(p.data(), 9, 9, &progress);
        EXPECT_EQ(p.at(4, 4), v.removed);
        EXPECT_EQ(p.at(1, 1), v.foreground);
    }
}

TEST(Thinning, LineKeepsItsInsideAndLosesItsEnds) {
    for (const auto& v : kVariants) {
        SCOPED_TRACE(v.name);
        Picture p(15, 9, v.background);
        // Nine pixels from 3 to 11, well clear of the picture's edges so that the border rule has
        // no influence. Losing two at each end leaves 5 to 9.
        for (int32_t x = 3; x <= 11; ++x) p.set(x, 4, v.foreground);
        int32_t progress = 0;
        v.routine(p.data(), 15, 9, &progress);
        // Two pruning passes face each end: each takes one pixel.
        for (int32_t x : {3, 4, 10, 11}) EXPECT_EQ(p.at(x, 4), v.removed) << x;
        for (int32_t x = 5; x <= 9; ++x) EXPECT_EQ(p.at(x, 4), v.foreground) << x;
    }
}

TEST(Thinning, RectangleThinsFurtherAtEachCall) {
    Picture p(24, 20, {0, 0, 0, 255});
    for (int32_t y = 4; y < 16; ++y)
        for (int32_t x = 4; x < 20; ++x) p.set(x, y, {255, 255, 255, 255});
    const Bgra white{255, 255, 255, 255};
    const int32_t before = CountOf(p, white);
    int32_t progress = 0;
    // Called twice on the same picture: a single call does not reach the final skeleton, so a
    // caller has to repeat it to thin further. The rectangle starts with 16 * 12 = 192 white
    // pixels.
    MORPH_Thinning(p.data(), 24, 20, &progress);
    const int32_t once = CountOf(p, white);
    MORPH_Thinning(p.data(), 24, 20, &progress);
    const int32_t twice = CountOf(p, white);
    EXPECT_LT(once, before);
    EXPECT_LT(twice, once);
    EXPECT_GT(twice, 0);
}

TEST(Thinning, YellowLineIsSeenOnlyInTheGreenLane) {
    Picture p(15, 9, {0, 0, 0, 255});
    const Bgra yellow{0, 255, 255, 255};
    for (int32_t x = 3; x <= 11; ++x) p.set(x, 4, yellow);
    const Picture before = p;
    int32_t progress = 0;
    // Yellow and black have the same blue value of 0 and differ in green, so this routine sees no
    // line and must change nothing. The yellow variant then takes two pixels from each end and
    // leaves 5 of 9.
    MORPH_Thinning(p.data(), 15, 9, &progress);
    EXPECT_EQ(p.bytes, before.bytes);
    MORPH_ThinningJaune(p.data(), 15, 9, &progress);
    EXPECT_EQ(CountOf(p, yellow), 5);
}

TEST(Thinning, ColourVariantTestsTheFirstDifferingLane) {
    const struct {
        const char* name;
        Bgra background, foreground;
    } cases[] = {
        {"blue lane", {255, 0, 0, 255}, {0, 0, 0, 255}},
        {"green lane", {10, 0, 0, 255}, {10, 200, 0, 255}},
        {"red lane", {0, 0, 0, 255}, {0, 0, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p(15, 9, c.background);
        for (int32_t x = 3; x <= 11; ++x) p.set(x, 4, c.foreground);
        const Picture mask(15, 9, {0, 0, 0, 255});
        int32_t progress = 0;
        // The colours are passed red first, the reverse of Bgra's order. The mask is opaque, which
        // lets the thinning act; the next test shows the effect of alpha 0.
        MORPH_ThinningCouleur(p.data(), nullptr, mask.bytes.data(), 15, 9, c.background.r, c.background.g,
                              c.background.b, c.foreground.r, c.foreground.g, c.foreground.b, 0, &progress);
        EXPECT_EQ(p.at(3, 4), c.background);
        EXPECT_EQ(p.at(7, 4), c.foreground);
    }
}

TEST(Thinning, TransparentMaskKeepsEverything) {
    Picture p(9, 9, {255, 0, 0, 255});
    // An isolated pixel like this one is removed by the other variants, so its survival is due to
    // the mask's zero alpha.
    p.set(4, 4, {0, 0, 0, 255});
    const Picture before = p;
    const Picture mask(9, 9, {255, 255, 255, 0});
    int32_t progress = 0;
    MORPH_ThinningCouleur(p.data(), nullptr, mask.bytes.data(), 9, 9, 0, 0, 255, 0, 0, 0, -1, &progress);
    EXPECT_EQ(p.bytes, before.bytes);
}

TEST(Thinning, ProgressOfAHundredRowsEndsAt99) {
    Picture p(10, 100, {0, 0, 0, 255});
    int32_t progress = -1;
    MORPH_Thinning(p.data(), 10, 100, &progress);
    EXPECT_EQ(progress, 99);
}

// ---- Empty pictures -------------------------------------------------------------

TEST(GeometryEmpty, ZeroSizeLeavesEveryArrayUntouched) {
    // Each lambda reduces a routine to the same shape of two buffers and a size, filling the
    // remaining arguments with fixed values, so one loop can drive them all.
    const std::vector<std::pair<const char*, std::function<void(uint8_t*, uint8_t*, int32_t, int32_t)>>> calls = {
        {"T3D_Trans3D", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) { T3D_Trans3D(a, b, w, h, 0.1f, 0.2f, 0.3f, 100); }},
        {"T3D_Torsion", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             int32_t p = 0;
             T3D_Torsion(a, b, w, h, 0, 0, 3, 0, 3, 3, 0, 3, &p);
         }},
        {"BVL_Transfert", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             int32_t p = 0;
             BVL_Transfert(a, b, b, 1, w, h, &p);
         }},
        {"BVL_Bulle", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             int32_t p = 0;
             BVL_Bulle(a, b, b, 1, w, h, &p);
         }},
        {"BVL_Transparent", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             int32_t p = 0;
             BVL_Transparent(a, b, 0, 0, w, h, &p);
         }},
        {"OMBRE_Transfert", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             int32_t p = 0;
             OMBRE_Transfert(a, b, 1, 2, 3, 4, w, h, &p);
         }},
        {"SC_Gris", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) { SC_Gris(a, w, h); }},
        {"SC_EnergyMap", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             SC_EnergyMap(reinterpret_cast<int32_t*>(a), b, b, w, h);
         }},
        {"MORPH_Thinning", [](uint8_t* a, uint8_t*, int32_t w, int32_t h) {
             int32_t p = 0;
             MORPH_Thinning(a, w, h, &p);
         }},
        {"MORPH_ThinningCouleur", [](uint8_t* a, uint8_t* b, int32_t w, int32_t h) {
             int32_t p = 0;
             MORPH_ThinningCouleur(a, b, b, w, h, 0, 0, 0, 255, 255, 255, 1, &p);
         }},
    };
    for (const auto& [name, call] : calls)
        for (auto [w, h] : {std::pair{0, 6}, std::pair{6, 0}, std::pair{-3, 6}}) {
            SCOPED_TRACE(testing::Message() << name << " " << w << "x" << h);
            // The buffers are real 6 x 6 pictures even though the size passed is empty, so a stray
            // write lands in memory that is compared afterwards. The two fill values differ, which
            // also reveals a copy from one buffer to the other.
            std::vector<uint8_t> a(6 * 6 * 4, 0x5A), b(6 * 6 * 4, 0xA5);
            const auto a0 = a, b0 = b;
            call(a.data(), b.data(), w, h);
            EXPECT_EQ(a, a0);
            EXPECT_EQ(b, b0);
        }
}

} // namespace
