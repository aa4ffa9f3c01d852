// Bezier fitting: grows each cubic segment point by point until the points it
// skips reach the tolerance from the curve.
#include "tarnwick/tarnwick.h"

#include <algorithm>
#include <cmath>

namespace {

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }

// Divides by the length when it is above 0; a zero vector stays as it is.
Vec Normalised(Vec a) {
    const double len = Length(a);
    return len > 0 ? (1.0 / len) * a : a;
}

// The point list with reflection through its end points, so that tangents and
// normals near the ends see a straight continuation.
class PointList {
public:
    PointList(const float* points, int32_t count) : points_(points), count_(count) {}
    int32_t count() const { return count_; }
    bool has(int32_t k) const { return k >= 0 && k < count_; }
    Vec raw(int32_t k) const { return {double(points_[2 * k]), double(points_[2 * k + 1])}; }

    Vec at(int32_t k) const {
        if (has(k)) return raw(k);
        const int32_t mirror = k < 0 ? -k : 2 * count_ - k - 2;
        if (!has(mirror)) return {};
        const Vec end = raw(k < 0 ? 0 : count_ - 1);
        return 2.0 * end - raw(mirror);
    }

    Vec tangent(int32_t k) const {
        const Vec u1 = Normalised(at(k + 1) - at(k - 1));
        const Vec u2 = Normalised(at(k + 2) - at(k - 2));
        return 0.7 * u1 + 0.3 * u2;
    }

private:
    const float* points_;
    int32_t count_;
};

Vec StartOf(const SegmentBezier& s) { return {s.StartX, s.StartY}; }
Vec EndOf(const SegmentBezier& s) { return {s.EndX, s.EndY}; }
Vec Control1Of(const SegmentBezier& s) { return {s.Control1X, s.Control1Y}; }
Vec Control2Of(const SegmentBezier& s) { return {s.Control2X, s.Control2Y}; }

void FitSegment(const PointList& list, int32_t i, int32_t j, double t, SegmentBezier& out) {
    if (list.has(i)) {
        const Vec p = list.raw(i);
        out.StartX = float(p.x);
        out.StartY = float(p.y);
    }
    if (list.has(j)) {
        const Vec p = list.raw(j);
        out.EndX = float(p.x);
        out.EndY = float(p.y);
    }
    const Vec start = list.at(i), end = list.at(j);
    const double arm = 0.5 * Length(end - start) * t;
    const Vec c1 = start + arm * list.tangent(i);
    const Vec c2 = end - arm * list.tangent(j);
    out.Control1X = float(c1.x);
    out.Control1Y = float(c1.y);
    out.Control2X = float(c2.x);
    out.Control2Y = float(c2.y);
}

// B(u) = P0 + u L + u^2 Q + u^3 K, from the record as the caller receives it.
struct Cubic {
    Vec p0, l, q, k;
    explicit Cubic(const SegmentBezier& s) {
        const Vec start = StartOf(s), c1 = Control1Of(s), c2 = Control2Of(s), end = EndOf(s);
        p0 = start;
        l = 3.0 * (c1 - start);
        q = 3.0 * start - 6.0 * c1 + 3.0 * c2;
        k = end - start + 3.0 * c1 - 3.0 * c2;
    }
    Vec at(double u) const { return p0 + u * l + (u * u) * q + (u * u * u) * k; }
    Vec slope(double u) const { return l + (2 * u) * q + (3 * u * u) * k; }
};

// Distance from point c to the curve along the line through c perpendicular
// to the local direction of the list, found by Newton steps from the point's
// share of the segment.
double NormalDistance(const PointList& list, const Cubic& curve, int32_t c, int32_t s, int32_t e) {
    constexpr double kSolved = 0.0001;
    const Vec p = list.at(c);
    const Vec d = Normalised(list.at(c + 1) - list.at(c - 1));
    const double u0 = double(c - s) / double(e - s);
    double u = u0;
    double g = Dot(d, curve.at(u) - p);
    for (int step = 0; step < 6 && std::fabs(g) > kSolved; ++step) {
        const double slope = Dot(d, curve.slope(u));
        if (slope != 0) u -= g / slope;
        g = Dot(d, curve.at(u) - p);
    }
    if (std::fabs(g) > kSolved) u = u0;
    return Length(curve.at(u) - p);
}

double SegmentError(const PointList& list, const SegmentBezier& segment, int32_t s, int32_t e) {
    if (e - s <= 1) return 0;
    const Cubic curve(segment);
    double error = 0;
    for (int32_t c = s + 1; c < e; ++c) error = std::max(error, NormalDistance(list, curve, c, s, e));
    return error;
}

// The end of the segment from start s: ends are tried one by one, and the
// segment ends at the first end whose error reached the tolerance, or at the
// last point. The fitted strokes stored in drawings depend on this rule. The
// next point is always a possible end (it skips none), so a tolerance that no
// segment can meet (0 or less, or NaN) still advances every segment by one
// point instead of stalling.
int32_t SegmentEnd(const PointList& list, int32_t s, double t, double tolerance, SegmentBezier& scratch) {
    const int32_t last = list.count() - 1;
    const int32_t first = std::min(s + 1, last);
    int32_t e = first;
    double error = 0;
    while (e <= last && error < tolerance) {
        FitSegment(list, s, e, t, scratch);
        error = SegmentError(list, scratch, s, e);
        ++e;
    }
    return std::max(e - 1, first);
}

} // namespace

extern "C" TW_API int32_t BZ_Approximation(const float* points, int32_t count, SegmentBezier* segments,
                                           int32_t* segmentCount, double tension, double tolerance) {
    if (count <= 0) {
        *segmentCount = 0;
        return 1;
    }
    const PointList list(points, count);
    const double t = tension / 100;
    // Each segment ends at least one point after it starts, so at most
    // max(1, count - 1) records are written: the room the caller provides.
    int32_t n = 0;
    for (int32_t s = 0;;) {
        const int32_t e = SegmentEnd(list, s, t, tolerance, segments[n]);
        FitSegment(list, s, e, t, segments[n]);
        ++n;
        if (e >= count - 1) break;
        s = e;
    }
    *segmentCount = n;
    return 1;
}
