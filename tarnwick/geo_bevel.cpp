// Bevel geometry (outline simplification, direction angles, runs between
// corners with their mitre triangles) and the pixel transfers of the bevel
// and drop-shadow effects.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Turns outlines, stored as x,y pairs with one type byte per point, into bevel runs, and applies
// height, shading and silhouette images to 32-bit pixels. The outline calls hand data on through
// the caller's arrays: simplification shortens points and types in place, the angle pass writes
// one direction per point, and the run builder reads all three. That order matters, because the
// builder compares closing points with figure starts exactly and relies on what the angle pass
// stores at a closing point. In the outline calls n is the index of the last point, so the arrays
// hold n + 1 points. The pixel calls do not depend on the outlines and work row by row on packed
// images without row padding.
constexpr double kPi = std::numbers::pi;
constexpr uint8_t kFigureStart = 0;
constexpr uint8_t kLinePoint = 1;

bool ClosesFigure(uint8_t type) { return type > kLinePoint; }

struct PointF {
    float x = 0, y = 0;
};

PointF PointOf(const float* points, int32_t k) { return {points[2 * k], points[2 * k + 1]}; }
void Store(float* points, int32_t k, PointF p) {
    points[2 * k] = p.x;
    points[2 * k + 1] = p.y;
}
double Distance(PointF a, PointF b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }
bool SamePoint(PointF a, PointF b) { return a.x == b.x && a.y == b.y; }

// ---- Simplification --------------------------------------------------------

// A closing point within 0.1 of its figure's start is moved onto it.
void SnapClosingPoints(float* points, const uint8_t* types, int32_t n, int32_t* counter) {
    PointF start;
    for (int32_t k = 0; k <= n; ++k) {
        if (types[k] == kFigureStart) start = PointOf(points, k);
        if (ClosesFigure(types[k])) {
            PointF p = PointOf(points, k);
            // The axes snap separately: a point 0.05 off in x and 3 off in y moves in x only. Once
            // both have snapped, the exact SamePoint tests in the angle pass and the run builder
            // see the figure as returning to its start.
            if (std::fabs(p.x - start.x) < 0.1) p.x = start.x;
            if (std::fabs(p.y - start.y) < 0.1) p.y = start.y;
            Store(points, k, p);
        }
        ++*counter;
    }
}

bool RepeatsSuccessor(const float* points, const uint8_t* types, int32_t k) {
    // A closing point never counts as a repeat, so it survives both passes. The successor is read
    // at k + 1, so k must stay below the last index.
    if (types[k] != kFigureStart && types[k] != kLinePoint) return false;
    const PointF p = PointOf(points, k), q = PointOf(points, k + 1);
    const float dx = q.x - p.x, dy = q.y - p.y;
    return std::fabs(dx) < 0.01 && std::fabs(dy) < 0.01;
}

// One pass over points[0..last]: a point that repeats its successor is
// removed and the position after it is passed over, as a shifting pass would
// do, but compacting in one sweep. Returns the number removed.
int32_t RemoveRepeats(float* points, uint8_t* types, int32_t last, int32_t* counter) {
    // write never overtakes read, so compacting in place cannot overwrite a point that is still to
    // be read.
    int32_t write = 0, read = 0;
    auto keep = [&] {
        Store(points, write, PointOf(points, read));
        types[write++] = types[read++];
    };
    while (read < last) {
        ++*counter;
        if (RepeatsSuccessor(points, types, read)) {
            // The successor takes over a removed figure start, so that the
            // figure keeps its beginning.
            if (types[read] == kFigureStart && types[read + 1] == kLinePoint) types[read + 1] = kFigureStart;
            ++read;
        }
        // After a removal this keeps the successor without testing it. Four equal points at 0 to 3
        // lose 0 and 2, so two remain after one pass.
        keep();
    }
    while (read <= last) keep();
    return read - write;
}

// ---- Angles ------------------------------------------------------------------

// Direction angle of the vector (-dx, dy), in 0 to below 2 pi.
float DirectionAngle(float dx, float dy) {
    // atan covers only a half turn, here centred on pi/2; adding pi when dy is negative gives the
    // other half. For dx = 1, dy = 1 the result is pi/4 + pi/2 = 3pi/4. Horizontal vectors skip
    // the division: dx = 1 gives pi, while dx = -1 and a zero vector give 0.
    double theta = dy != 0 ? std::atan(double(float(dx / dy))) + kPi / 2 : 0.0;
    if (dy < 0 || (dy == 0 && dx > 0)) theta += kPi;
    if (theta > 2 * kPi) theta -= 2 * kPi;
    return float(theta);
}

// ---- Corners of the bevel runs -------------------------------------------------

bool IsCorner(float a1, float a2) {
    // The upper bound handles angles on either side of the wrap at 2 pi: 0.1 and 6.2 differ by 6.1
    // but really turn by only about 0.18, so they make no corner. The lower bound is about 18
    // degrees.
    const double delta = std::fabs(a2 - a1);
    return delta >= 0.3141592741 && delta <= 5.969026033078329;
}

struct Corner {
    PointF outer, inner, side1, side2;
};

// Subtracting the sine matches DirectionAngle: at a segment's own angle, sign 1 moves back against
// the segment and sign -1 moves forward along it.
PointF Offset(PointF p, double g, double angle, double sign) {
    return {float(p.x + sign * g * std::cos(angle)), float(p.y - sign * g * std::sin(angle))};
}

// Mitre at P: the length from the turn between m1 and m2, the bisector from b1
// and b2, width c.
Corner BuildCorner(PointF p, float m1, float m2, float b1, float b2, float c) {
    const float delta = std::fabs(m2 - m1);
    // Folds the difference into 0 to pi, so that a pair of angles across the wrap gives the true
    // turn.
    const double turn = delta > kPi ? 2 * kPi - delta : double(delta);
    const double s = std::fabs(std::sin(0.5 * (kPi - turn)));
    double h = 0.5 * (kPi + b1 + b2);
    if (h > 2 * kPi) h -= 2 * kPi;
    // The mitre length grows without limit as the path doubles back and s nears 0, so it is held
    // at ten widths. For angles 0 and pi/2 with c = 10, s is 0.707, g is 14.14 and h is 3pi/4:
    // outer lies at (-10, -10) from p, inner at (10, 10), and the side points near the other two
    // corners of that square.
    const double g = s > 0.1 ? c / s : 10.0 * c;
    const double side = h + 1.5705963267949;
    return {Offset(p, g, h, 1), Offset(p, g, h, -1), Offset(p, g, side, 1), Offset(p, g, side, -1)};
}

Corner BuildCorner(PointF p, float a1, float a2, float c) { return BuildCorner(p, a1, a2, a1, a2, c); }

// The side candidate farther from the reference point, then the nearer one.
std::pair<PointF, PointF> FarNear(const Corner& k, PointF reference) {
    if (Distance(k.side1, reference) > Distance(k.side2, reference)) return {k.side1, k.side2};
    return {k.side2, k.side1};
}

// The eleven output arrays of the run builder. Each holds one element per
// outline point; an index outside them is never written.
struct RunTable {
    // The arrays belong to the caller. The six triangle arrays hold x,y pairs, so they need 2 *
    // capacity floats.
    int32_t *start, *end, *corner, *figure, *single;
    float *startOuter, *startInner, *startSide, *endOuter, *endInner, *endSide;
    int32_t capacity;

    bool has(int32_t i) const { return i >= 0 && i < capacity; }
    void begin(int32_t i, int32_t point) { if (has(i)) start[i] = point; }
    void finish(int32_t i, int32_t point) { if (has(i)) end[i] = point; }
    // Corner and single marks are only ever set to 1, never cleared, so unmarked elements keep
    // what the caller put there.
    void markCorner(int32_t i) { if (has(i)) corner[i] = 1; }
    void markFigure(int32_t i, bool flag) { if (has(i)) figure[i] = flag ? 1 : 0; }
    void markSingle(int32_t i) { if (has(i)) single[i] = 1; }
    void startTriangle(int32_t i, const Corner& k, PointF side) {
        if (!has(i)) return;
        Store(startOuter, i, k.outer);
        Store(startInner, i, k.inner);
        Store(startSide, i, side);
    }
    void endTriangle(int32_t i, const Corner& k, PointF side) {
        if (!has(i)) return;
        Store(endOuter, i, k.outer);
        Store(endInner, i, k.inner);
        Store(endSide, i, side);
    }
};

// Walks the outline once with i_ as the run being filled. firstRun_ and figureStart_ remember
// where the current figure began, because the corner at its closing point also supplies the start
// triangle of its first run, which was opened long before.
class RunBuilder {
public:
    RunBuilder(RunTable& runs, const float* points, const uint8_t* types, const float* angles, int32_t n,
               const int32_t* figureFlags, float width)
        : runs_(runs), points_(points), types_(types), a_(angles), n_(n), figureFlags_(figureFlags), c_(width) {}

    int32_t build() {
        // The loop stops at n - 3 because it looks two points ahead; the end of the last figure is
        // left to finishOutline.
        for (int32_t j = 0; j <= n_ - 3; ++j) {
            if (types_[j] == kFigureStart || j == 0) startFigure(j);
            const uint8_t next = types_[j + 1], after = types_[j + 2];
            // The step from j to j + 1 leads into another figure, so there is no corner to test.
            if (next == kFigureStart) continue;
            if (next == kLinePoint && after == kLinePoint) {
                if (IsCorner(a_[j], a_[j + 1])) ordinaryCorner(j);
            } else if (next == kLinePoint) {
                if (IsCorner(a_[j], a_[j + 1])) cornerBeforeClosing(j);
            } else if (SamePoint(point(j + 1), point(figureStart_))) {
                // When the closing point lies on the start, BVL_Angles stores the first segment's
                // direction for it, so this comparison tests the turn at the start itself.
                if (IsCorner(a_[j], a_[j + 1]))
                    closeFigure(j + 1, a_[j], a_[j + 1], j);
                else
                    runs_.finish(i_, j + 1);
            } else {
                openClosingPoint(j);
            }
        }
        finishOutline();
        // This is the index of the last run, one less than the number of runs.
        return i_;
    }

private:
    PointF point(int32_t k) const { return PointOf(points_, k); }
    // The angle before point j's segment; the first point has none before it.
    float angleBefore(int32_t j) const { return a_[std::max(j - 1, 0)]; }

    void startFigure(int32_t j) {
        // No corner has opened another run since the previous figure began, so that figure
        // consists of a single run.
        if (i_ >= 0 && i_ == firstRun_) runs_.markSingle(i_);
        ++i_;
        runs_.begin(i_, j);
        // Flags are read from element 1 for the first figure, so the array needs one element more
        // than there are figures. The flag is then copied to the figure's later runs.
        figureFlag_ = figureFlags_[figure_ + 1] != 0;
        ++figure_;
        runs_.markFigure(i_, figureFlag_);
        firstRun_ = i_;
        figureStart_ = j;
    }

    void openRunAfterCorner(int32_t point, const Corner& k, PointF side) {
        runs_.startTriangle(i_ + 1, k, side);
        runs_.begin(i_ + 1, point);
        runs_.markCorner(i_ + 1);
        runs_.markFigure(i_ + 1, figureFlag_);
        ++i_;
    }

    void ordinaryCorner(int32_t j) {
        // A corner fewer than four points after the previous one is dropped, yet still moves the
        // mark. Corners at j = 10, 12 and 15 keep only the first, and the next one needs j of at
        // least 19.
        if (j < lastCorner_ + 4) {
            lastCorner_ = j;
            return;
        }
        // The mitre uses the directions one segment further out on both sides than those that
        // passed the corner test.
        const Corner k = BuildCorner(point(j + 1), angleBefore(j), a_[j + 2], c_);
        // This reference lies ahead of the corner, so the nearer side point goes to the ending run
        // and the farther one to the new run. Where the reference lies behind, as in closeWith,
        // the roles swap to give the same arrangement. The shorter step near the end keeps the
        // index within n.
        const PointF reference = point(j <= n_ - 5 ? j + 5 : j + 3);
        const auto [far, near] = FarNear(k, reference);
        runs_.endTriangle(i_, k, near);
        runs_.finish(i_, j + 1);
        openRunAfterCorner(j + 2, k, far);
        lastCorner_ = j;
    }

    void cornerBeforeClosing(int32_t& j) {
        runs_.markCorner(i_);
        runs_.finish(i_, j + 2);
        // Both angles are read before j advances. The caller's loop variable moves too, so the
        // closing point is not handled a second time on the next pass.
        const float a1 = a_[j], a2 = a_[j + 1];
        ++j;
        closeFigure(j + 1, a1, a2, j);
    }

    // The run ends at the closing point, whose corner gives the end triangle
    // of run i and the start triangle of the figure's first run.
    void closeFigure(int32_t closing, float a1, float a2, int32_t reference) {
        runs_.finish(i_, closing);
        runs_.markCorner(i_);
        closeWith(BuildCorner(point(closing), a1, a2, c_), point(reference));
    }

    void closeWith(const Corner& k, PointF reference) {
        const auto [far, near] = FarNear(k, reference);
        runs_.endTriangle(i_, k, far);
        runs_.startTriangle(firstRun_, k, near);
        runs_.markCorner(firstRun_);
    }

    // A closing point that does not return onto the figure's start: a corner
    // may stand at it, and another at the start, between the closing segment
    // and the first segment of the figure.
    void openClosingPoint(int32_t j) {
        if (IsCorner(a_[j], a_[j + 1])) {
            const Corner k = BuildCorner(point(j + 1), angleBefore(j), a_[j + 2], c_);
            const auto [far, near] = FarNear(k, point(j));
            runs_.endTriangle(i_, k, far);
            // The closing point becomes the start of a new run, so a corner found at the figure's
            // start below ends that new run, not this one.
            runs_.finish(i_, j);
            openRunAfterCorner(j + 1, k, near);
        }
        const float closingAngle = a_[j + 1], firstAngle = a_[figureStart_];
        if (IsCorner(closingAngle, firstAngle)) {
            runs_.finish(i_, j + 1);
            runs_.markCorner(i_);
            closeWith(BuildCorner(point(figureStart_), closingAngle, firstAngle, c_), point(j + 1));
        }
    }

    void finishOutline() {
        if (i_ < 0) return;
        if (IsCorner(a_[n_ - 1], a_[n_ - 2])) {
            runs_.finish(i_, n_);
            const Corner k = BuildCorner(point(n_), a_[n_ - 2], a_[n_ - 1], c_);
            const auto [far, near] = FarNear(k, point(figureStart_ + 1));
            runs_.endTriangle(i_, k, near);
            runs_.startTriangle(firstRun_, k, far);
            runs_.begin(firstRun_, figureStart_);
            runs_.markCorner(firstRun_);
            return;
        }
        if (i_ == firstRun_) runs_.markSingle(i_);
        runs_.finish(i_, n_);
        // BVL_Angles copies the last figure's first direction into angles[n], so this compares the
        // last segment with the first.
        if (IsCorner(a_[n_], a_[n_ - 1])) {
            const Corner k = BuildCorner(point(n_), a_[n_ - 1], a_[n_], c_);
            const auto [far, near] = FarNear(k, point(figureStart_ + 1));
            runs_.endTriangle(i_, k, near);
            runs_.startTriangle(firstRun_, k, far);
            runs_.begin(firstRun_, figureStart_);
            runs_.markCorner(i_);
            runs_.markCorner(firstRun_);
        }
    }

    RunTable& runs_;
    const float* points_;
    const uint8_t* types_;
    const float* a_;
    int32_t n_;
    const int32_t* figureFlags_;
    float c_;
    int32_t i_ = -1, firstRun_ = 0, figureStart_ = 0, figure_ = 0;
    // Far enough below zero that the first corner always passes the spacing test.
    int32_t lastCorner_ = -1000000;
    bool figureFlag_ = false;
};

// ---- Pixel transfers ------------------------------------------------------------

uint8_t* PixelAt(uint8_t* p, size_t i) { return p + i * 4; }
const uint8_t* PixelAt(const uint8_t* p, size_t i) { return p + i * 4; }

// Scales and lifts the three colour bytes and leaves the fourth byte as it is.
void ScaleAndLift(uint8_t* p, float m, float a) {
    for (int ch = 0; ch < 3; ++ch) p[ch] = uint8_t(Borner255(TruncToInt32(float(p[ch]) * m + a)));
}

// Gain and lift of the light at one pixel of the bevel.
struct Light {
    float a = 0, m = 1;
};

// Full height leaves the pixel unchanged, with a = 0 and m = 1. At height 0, depth 5 and shade
// 100, m is 205/255, about 0.8, and a is 100 * k, about 27, so low areas lose contrast and gain
// light.
Light LightAt(float depth, float k, uint8_t heightByte, uint8_t shade) {
    const float f = float(heightByte) / 255.0f;
    Light l;
    l.a = (1 - f) * float(shade) * k;
    l.m = float((255 - 10 * double(depth)) / 255 + 10 * double(depth) * f / 255);
    return l;
}

} // namespace

// Two passes are made because one pass keeps a point after each removal: four equal points shrink
// to two and then one, while eight still leave two. The caller's new last index is n minus the
// result; entries beyond it are stale. The counter is added to, not reset.
extern "C" TW_API int32_t BVL_Simplifier(float* points, uint8_t* types, int32_t n, int32_t* counter) {
    if (n < 0) return 0;
    SnapClosingPoints(points, types, n, counter);
    const int32_t first = RemoveRepeats(points, types, n, counter);
    const int32_t second = RemoveRepeats(points, types, n - first, counter);
    return first + second;
}

extern "C" TW_API int32_t BVL_Angles(const float* points, const uint8_t* types, float* angles, int32_t n,
                                     int32_t* counter) {
    *counter = 0;
    if (n < 0) return n;
    int32_t start = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (types[i] == kFigureStart) start = i;
        PointF from = PointOf(points, i), to = PointOf(points, i + 1);
        if (ClosesFigure(types[i])) {
            to = PointOf(points, start);
            // A closing point on the start has no closing segment of its own, which would give a
            // zero vector, so it takes the direction of the figure's first segment.
            if (SamePoint(from, to)) {
                from = to;
                to = PointOf(points, start + 1);
            }
        }
        angles[i] = DirectionAngle(to.x - from.x, to.y - from.y);
        ++*counter;
    }
    if (types[n] == kFigureStart) start = n;
    // The last point gets its figure's first direction. If a figure starts at n itself, there is
    // no such segment and the angle is 0.
    angles[n] = start < n ? angles[start] : 0.0f;
    return n;
}

extern "C" TW_API int32_t BVL_Segments(int32_t* runStart, int32_t* runEnd, int32_t* cornerFlag, int32_t* figureFlag,
                                       int32_t* singleRunFlag, float* startOuter, float* startInner,
                                       float* startSide, float* endOuter, float* endInner, float* endSide,
                                       const float* points, const uint8_t* types, const float* angles, int32_t n,
                                       const int32_t* figureFlags, int32_t bevelWidth, int32_t* progress) {
    *progress = 0;
    // finishOutline reads angles at n - 2 and the loop needs three points ahead of n, so shorter
    // outlines return -1 with no run written.
    if (n < 3) return -1;
    RunTable runs{runStart, runEnd, cornerFlag, figureFlag, singleRunFlag, startOuter, startInner,
                  startSide, endOuter, endInner, endSide, n + 1};
    return RunBuilder(runs, points, types, angles, n, figureFlags, float(bevelWidth)).build();
}

extern "C" TW_API int32_t BVL_Transfert(uint8_t* picture, const uint8_t* heights, const uint8_t* shading, float depth,
                                        int32_t width, int32_t height, int32_t* progress) {
    tw::Progress bar(progress, height);
    if (width <= 0 || height <= 0) return height;
    // k is positive for depths below 12 and rises towards that value: about 0.27 at depth 5 and
    // 0.95 at depth 10.
    const float k = float(1.0 / ((12 - double(depth)) / 1.9));
    // The light lives outside both loops, so an unlit pixel reuses that of the last lit one, even
    // from an earlier row. The result therefore depends on the scan order, and rows cannot be
    // processed independently.
    Light light;  // before any lit pixel: no change
    for (int32_t y = 0; y < height; ++y) {
        const size_t row = size_t(y) * width;
        // At the top and bottom edges the missing neighbour is the row itself, whose shade is
        // already known to be 0, so that lookup falls through.
        const size_t above = size_t(y > 0 ? y - 1 : y) * width, below = size_t(y < height - 1 ? y + 1 : y) * width;
        for (int32_t x = 0; x < width; ++x) {
            if (PixelAt(heights, row + x)[3] == 0) continue;
            size_t source = row + x;
            if (PixelAt(shading, source)[0] == 0) {
                if (PixelAt(shading, above + x)[0] != 0)
                    source = above + x;
                else if (PixelAt(shading, below + x)[0] != 0)
                    source = below + x;
            }
            const uint8_t shade = PixelAt(shading, source)[0];
            // Height is taken from the same pixel as the shade, so a borrowed neighbour supplies
            // both values.
            if (shade != 0) light = LightAt(depth, k, PixelAt(heights, source)[0], shade);
            ScaleAndLift(PixelAt(picture, row + x), light.m, light.a);
        }
        bar.done(y);
    }
    return height;
}

extern "C" TW_API int32_t BVL_Bulle(uint8_t* picture, const uint8_t* heights, const uint8_t* shading, float depth,
                                    int32_t width, int32_t height, int32_t* progress) {
    tw::Progress bar(progress, height);
    if (width <= 0 || height <= 0) return height;
    const float x = depth;
    const float m = float(0.2 / (2 * double(x) + 5));
    const float l = float((18.5 - 0.5 * double(x)) / 9);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t col = 0; col < width; ++col) {
            const size_t i = size_t(y) * width + col;
            if (PixelAt(heights, i)[3] == 0) continue;
            const double hv = PixelAt(heights, i)[0];
            const float u = float(255 - PixelAt(shading, i)[0]);
            double highlight = 0;
            // Only shades above 130 get a highlight. It peaks at middle heights, and c raises the
            // threshold as the shade darkens: at depth 5 a shade of 255 gives c = 0.2 and at most
            // about 57 of lift, while below a shade of 195 c is 1 and nothing is left.
            if (u < 125) {
                const double c = std::min(double(u) * m + 0.2, 1.0);
                const double h0 = std::max(std::sin((hv - 30) * kPi / 255) - c, 0.0);
                highlight = (10 * double(x) + 1) * h0 * 1.4;
            }
            const double d = std::clamp(double(l) - 0.005 * u, 0.5, 1.0);
            // Darkens low heights, most strongly at 0. At depth 5 and shade 0, d is about 0.503,
            // so height 0 loses about 199. At height 125 the sine is almost 1, so the cut-off
            // leaves no visible step.
            const double edge = hv < 125 ? (1 - (d + (1 - d) * std::sin(hv * kPi / 255))) * -400 : 0.0;
            ScaleAndLift(PixelAt(picture, i), 1.0f, float(edge + highlight));
        }
        bar.done(y);
    }
    return height;
}

extern "C" TW_API int32_t BVL_Transparent(uint8_t* destination, const uint8_t* silhouette, int32_t, int32_t,
                                          int32_t width, int32_t height, int32_t* progress) {
    tw::Progress bar(progress, height);
    if (width <= 0 || height <= 0) return height;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            const uint8_t* s = PixelAt(silhouette, i);
            // Only the alpha byte changes, and pixels with silhouette alpha 0 keep the alpha they
            // had.
            if (s[3] != 0) PixelAt(destination, i)[3] = s[0];
        }
        bar.done(y);
    }
    return height;
}

extern "C" TW_API int32_t BVL_Test(int32_t) { return 30; }

extern "C" TW_API int32_t OMBRE_Transfert(uint8_t* destination, const uint8_t* silhouette, int32_t red, int32_t green,
                                          int32_t blue, int32_t alpha, int32_t width, int32_t height,
                                          int32_t* progress) {
    tw::Progress bar(progress, height);
    if (width <= 0 || height <= 0) return height;
    // Only the low eight bits of alpha are kept, so 256 becomes 0.
    const uint8_t full = uint8_t(alpha);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            uint8_t* d = PixelAt(destination, i);
            const uint8_t* s = PixelAt(silhouette, i);
            d[0] = uint8_t(blue);
            d[1] = uint8_t(green);
            d[2] = uint8_t(red);
            d[3] = full;
            // The colour is written to the whole image, and pixels with silhouette alpha 0 keep
            // the full alpha. Elsewhere the first silhouette byte scales it: alpha 128 with a byte
            // of 128 gives about 64.
            if (s[3] != 0) {
                const int32_t scaled = TruncToInt32(float(full) * (float(s[0]) / 255.0f));
                d[3] = uint8_t(std::min<int32_t>(scaled, full));
            }
        }
        bar.done(y);
    }
    return height;
}
