// Perspective 3D rotation of a picture (a textured rectangle seen through a
// fixed camera) and torsion of a picture onto a quadrilateral.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using tw::TruncToInt32;

// ---- Matrices: row vectors, p' = p x M, chained left to right ------------

struct Mat4 {
    // Entries start at zero, so the builders below set only the others.
    float m[4][4] = {};
};

Mat4 Identity() {
    Mat4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            // For a row vector, p * (a * b) applies a first and then b. Swapping the factors of a
            // chain changes the result.
            r.m[i][j] = sum;
        }
    return r;
}

struct Vec4 {
    float v[4] = {};
};

Vec4 operator*(const Vec4& p, const Mat4& a) {
    Vec4 r;
    for (int j = 0; j < 4; ++j) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += p.v[k] * a.m[k][j];
        r.v[j] = sum;
    }
    return r;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalise(Vec3 a) {
    const float len = std::sqrt(Dot(a, a));
    // When the eye sits on the target there is no direction, and a zero vector avoids a division
    // by zero. The corners then all project to one point and DrawTriangle drops them.
    if (len == 0) return {};
    return {a.x / len, a.y / len, a.z / len};
}

Mat4 Camera(Vec3 eye, Vec3 target, Vec3 up) {
    const Vec3 f = Normalise(target - eye);
    const Vec3 r = Normalise(Cross(up, f));
    const Vec3 u = Normalise(Cross(f, r));
    Mat4 c;
    // The axes stand in the columns, so multiplying a row vector takes its dot product with each
    // axis. The last row then moves the eye to the origin.
    c.m[0][0] = r.x; c.m[0][1] = u.x; c.m[0][2] = f.x;
    c.m[1][0] = r.y; c.m[1][1] = u.y; c.m[1][2] = f.y;
    c.m[2][0] = r.z; c.m[2][1] = u.z; c.m[2][2] = f.z;
    c.m[3][0] = -Dot(r, eye); c.m[3][1] = -Dot(u, eye); c.m[3][2] = -Dot(f, eye); c.m[3][3] = 1;
    return c;
}

Mat4 Projection(float fov, float aspect, float nearZ, float farZ) {
    const float c = std::cos(fov / 2) / std::sin(fov / 2);
    Mat4 p;
    // The aspect multiplies x, so it is height over width: 0.75 for a 4:3 view.
    p.m[0][0] = c * aspect;
    p.m[1][1] = c;
    p.m[2][2] = farZ / (farZ - nearZ);
    // This copies the view depth into w, which Project later divides by to get the perspective.
    p.m[2][3] = 1;
    p.m[3][2] = -nearZ * farZ / (farZ - nearZ);
    return p;
}

Mat4 Viewport(float w, float h) {
    Mat4 v;
    v.m[0][0] = w / 2;
    v.m[1][1] = -h / 2;
    v.m[2][2] = 1;
    // The offsets sit in the row that is multiplied by w, so the matrix can be applied before the
    // division. For w = 800, x = -1 ends at 0 and x = 1 at 800; y is turned over so that rows grow
    // downward.
    v.m[3][0] = w / 2; v.m[3][1] = h / 2; v.m[3][3] = 1;
    return v;
}

Mat4 RotationX(float t) {
    Mat4 r = Identity();
    r.m[1][1] = std::cos(t); r.m[1][2] = std::sin(t);
    r.m[2][1] = -std::sin(t); r.m[2][2] = std::cos(t);
    return r;
}
Mat4 RotationY(float t) {
    Mat4 r = Identity();
    r.m[0][0] = std::cos(t); r.m[0][2] = -std::sin(t);
    r.m[2][0] = std::sin(t); r.m[2][2] = std::cos(t);
    return r;
}
Mat4 RotationZ(float t) {
    Mat4 r = Identity();
    r.m[0][0] = std::cos(t); r.m[0][1] = std::sin(t);
    r.m[1][0] = -std::sin(t); r.m[1][1] = std::cos(t);
    return r;
}

// A projected corner: screen position, depth, 1/w and texture coordinates.
struct Vertex {
    float x = 0, y = 0, z = 0, invW = 0, u = 0, v = 0;
};

// The quantities interpolated across a triangle: q = 1/depth, u q and v q.
struct Interpolated {
    // The rasteriser steps these three by plain additions, and DrawSpan divides by q to get the
    // texture coordinates back.
    float q = 0, uq = 0, vq = 0;
};
Interpolated operator+(Interpolated a, Interpolated b) { return {a.q + b.q, a.uq + b.uq, a.vq + b.vq}; }
Interpolated operator*(float k, Interpolated a) { return {k * a.q, k * a.uq, k * a.vq}; }

// Rows and columns far outside the picture are skipped in one step; the
// clamp keeps the conversions defined for degenerate projections.
int64_t Whole(float v) {
    // A clamp lets NaN through, and converting NaN to an integer is undefined, so it is caught
    // first. Other values are truncated toward zero: 2.9 gives 2 and -0.3 gives 0.
    if (std::isnan(v)) return 0;
    return int64_t(std::clamp(double(v), -1e9, 1e9));
}

// ---- Module state of the 3D transform --------------------------------------
// The one state the library keeps outside a call's arguments: set afresh at
// every call of T3D_Trans3D, which therefore must not run on two threads at once.
struct Trans3DState {
    // The fields are filled in a fixed order: sizes and matrices before Project, gradients before
    // StartLeftEdge, and both edges before DrawRows, which changes them as it goes.
    int32_t width = 0, height = 0;
    Mat4 camera, projection, viewport, transform;
    // Rasteriser: gradients per screen column and row, edge slopes.
    Interpolated ddx, ddy;
    float longSlope = 0, topSlope = 0, bottomSlope = 0;
    // Current row of the span walk: edge positions and left-edge quantities.
    float leftX = 0, rightX = 0, leftSlope = 0, rightSlope = 0;
    // left holds the quantities at the left edge on the current row, and leftStep what they gain
    // per row along that edge.
    Interpolated left, leftStep;
};
Trans3DState state;

Vertex Project(const float corner[3], float tu, float tv) {
    Vec4 p;
    p.v[0] = corner[0]; p.v[1] = corner[1]; p.v[2] = corner[2]; p.v[3] = 1;
    const Vec4 s = (p * state.transform) * state.viewport;
    Vertex out;
    const float w = s.v[3];
    // A corner in the plane of the eye has no perspective position, so its undivided coordinates
    // are kept to avoid dividing by zero.
    if (w == 0) {
        out.x = s.v[0];
        out.y = s.v[1];
        out.invW = 0;
    } else {
        out.invW = 1 / w;
        out.x = s.v[0] / w;
        out.y = s.v[1] / w;
    }
    // Unlike x and y, the depth is not divided by w; QuantitiesOf takes its reciprocal.
    out.z = s.v[2];
    // Texture coordinates are held in texels from here on: with a width of 800, tu = 1 becomes
    // 799.
    out.u = tu * float(state.width - 1);
    out.v = tv * float(state.height - 1);
    return out;
}

Interpolated QuantitiesOf(const Vertex& v) {
    const float q = 1 / v.z;
    return {q, v.u * q, v.v * q};
}

void DrawSpan(uint8_t* dst, const uint8_t* src, int64_t y) {
    const int32_t w = state.width, h = state.height;
    const int64_t x0 = Whole(state.leftX), x1 = Whole(state.rightX);
    // The quantities are taken at column x0 + 1, not at the edge itself. With leftX = 3.25, x0 is
    // 3 and the value moves on by 0.75 of ddx.
    Interpolated value = state.left + (1 - (state.leftX - float(x0))) * state.ddx;
    int64_t x = x0;
    if (x < 0) {
        // Columns left of the picture are passed in one step, so the values at column 0 are those
        // a pixel by pixel walk would give, rounding aside.
        value = value + float(-x) * state.ddx;
        x = 0;
    }
    // The span is half open: a left edge at 3.25 and a right edge at 7.9 write columns 3 to 6.
    const int64_t end = std::min<int64_t>(x1, w);
    uint32_t* row = reinterpret_cast<uint32_t*>(dst) + y * w;
    const uint32_t* texels = reinterpret_cast<const uint32_t*>(src);
    for (; x < end; ++x) {
        const float z = 1 / value.q;
        float u = value.uq * z, v = value.vq * z;
        // Rounding or an extreme projection can push the coordinates past the texture, so they are
        // limited before they form an index.
        u = u >= 0 ? std::min(u, float(w - 1)) : 0.0f;  // NaN reads texel 0
        v = v >= 0 ? std::min(v, float(h - 1)) : 0.0f;
        std::memcpy(&row[x], &texels[int64_t(v) * w + int64_t(u)], 4);
        value = value + state.ddx;
    }
}

// Walks rows first..last-1 with the current edges, advancing them per row.
void DrawRows(uint8_t* dst, const uint8_t* src, int64_t first, int64_t last) {
    int64_t y = first;
    if (y < 0 && last > y) {
        // A run that lies wholly above the picture stops at last, not at 0. From row -40 to -10
        // the edges advance 30 rows, which leaves the long edge in place for the second half of
        // the triangle.
        const int64_t resume = std::min<int64_t>(last, 0);
        const float skipped = float(resume - y);
        state.leftX += skipped * state.leftSlope;
        state.rightX += skipped * state.rightSlope;
        state.left = state.left + skipped * state.leftStep;
        y = resume;
    }
    // Stopping at the bottom leaves the edges short of last. That does no harm, because a
    // following run then starts below the picture and draws nothing.
    for (; y < last && y < state.height; ++y) {
        DrawSpan(dst, src, y);
        state.leftX += state.leftSlope;
        state.rightX += state.rightSlope;
        state.left = state.left + state.leftStep;
    }
}

float Prestep(float y) {
    // This is the distance to the next whole row: 10.25 gives 0.75, and exactly 10 gives a full 1.
    // Truncation matches Whole for negative rows too: -2.25 gives 1.25, which reaches -1, one row
    // after -2.
    return 1 - (y - std::trunc(y));
}

void StartLeftEdge(const Vertex& from, float slope) {
    const float pre = Prestep(from.y);
    state.leftX = from.x + pre * slope;
    state.leftSlope = slope;
    // One row down the edge also moves slope columns sideways, so both gradients count. They must
    // already be set by ComputeGradients.
    state.leftStep = state.ddy + slope * state.ddx;
    state.left = QuantitiesOf(from) + pre * state.leftStep;
}

void StartRightEdge(const Vertex& from, float slope) {
    // The right edge needs a position only, since DrawSpan carries the quantities across from the
    // left.
    state.rightX = from.x + Prestep(from.y) * slope;
    state.rightSlope = slope;
}

// d/dx and d/dy of a quantity over the plane of the triangle.
void ComputeGradients(const Vertex& t, const Vertex& m, const Vertex& b, float k) {
    const Interpolated st = QuantitiesOf(t), sm = QuantitiesOf(m), sb = QuantitiesOf(b);
    // k is 1 / area. For corners (0, 0), (0, 10) and (10, 10) the area is 100, and a quantity
    // equal to x has the values 0, 0 and 10, giving (10 * 10 - 10 * 0) / 100 = 1 per column and 0
    // per row.
    auto ddx = [&](float a0, float a1, float a2) { return k * ((m.y - t.y) * (a2 - a0) - (b.y - t.y) * (a1 - a0)); };
    auto ddy = [&](float a0, float a1, float a2) { return k * ((b.x - t.x) * (a1 - a0) - (m.x - t.x) * (a2 - a0)); };
    state.ddx = {ddx(st.q, sm.q, sb.q), ddx(st.uq, sm.uq, sb.uq), ddx(st.vq, sm.vq, sb.vq)};
    state.ddy = {ddy(st.q, sm.q, sb.q), ddy(st.uq, sm.uq, sb.uq), ddy(st.vq, sm.vq, sb.vq)};
}

// The corners are taken by value because they are shifted and sorted here, while T3D_Trans3D uses
// some of them again for its second triangle.
void DrawTriangle(uint8_t* dst, const uint8_t* src, Vertex a, Vertex b, Vertex c) {
    for (Vertex* v : {&a, &b, &c}) {
        v->x += 0.5f;
        v->y += 0.5f;
    }
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    const Vertex &top = a, &mid = b, &bot = c;
    // NaN can't be ordered by the swaps above, and Whole would turn it into row 0.
    if (std::isnan(top.y) || std::isnan(mid.y) || std::isnan(bot.y)) return;
    const int64_t yt = Whole(top.y), ym = Whole(mid.y), yb = Whole(bot.y);
    // Rows run from first to last - 1, so a triangle within one row would draw nothing.
    if (yt == ym && ym == yb) return;
    if (top.x == mid.x && mid.x == bot.x) return;
    const float area = (mid.y - top.y) * (bot.x - top.x) - (bot.y - top.y) * (mid.x - top.x);
    // The area divides the gradients, so corners on one line are dropped first.
    if (area == 0) return;
    ComputeGradients(top, mid, bot, 1 / area);

    state.longSlope = yt != yb ? (bot.x - top.x) / (bot.y - top.y) : 0;
    // An edge that starts and ends on the same row draws no rows, so its slope is set to 0 instead
    // of dividing by a tiny or zero height.
    state.topSlope = yt != ym ? (mid.x - top.x) / (mid.y - top.y) : 0;
    state.bottomSlope = ym != yb ? (bot.x - mid.x) / (bot.y - mid.y) : 0;
    // This decides on which side of the long edge the middle corner lies. Normally the smaller
    // slope is the left one; when the top or the bottom half has no rows, the x positions of the
    // two corners on the flat side decide.
    const bool middleLeft = ym != yb ? (yt != ym ? state.topSlope < state.longSlope : top.x > mid.x)
                                     : mid.x < bot.x;
    if (middleLeft) {
        StartLeftEdge(top, state.topSlope);
        StartRightEdge(top, state.longSlope);
        DrawRows(dst, src, yt, ym);
        // Only the edge through the middle corner starts afresh. The long edge goes on from where
        // the first DrawRows left it, so the upper half must be walked first.
        StartLeftEdge(mid, state.bottomSlope);
    } else {
        StartLeftEdge(top, state.longSlope);
        StartRightEdge(top, state.topSlope);
        DrawRows(dst, src, yt, ym);
        StartRightEdge(mid, state.bottomSlope);
    }
    DrawRows(dst, src, ym, yb);
}

// ---- Torsion ---------------------------------------------------------------

struct Point {
    float x = 0, y = 0;
};
Point Lerp(Point a, Point b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
float Distance(Point a, Point b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

struct Colour {
    int32_t b = 0, g = 0, r = 0, a = 0;
};

const uint8_t* PixelAt(const uint8_t* p, int32_t w, int32_t x, int32_t y) {
    return p + (size_t(y) * w + x) * 4;
}

// Bilinear sample in whole percent weights; neighbours outside count as white.
Colour Sample(const uint8_t* src, int32_t w, int32_t h, float x, float y) {
    const int32_t ix = int32_t(std::floor(x)), iy = int32_t(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    const uint8_t* p = PixelAt(src, w, ix, iy);
    // A position exactly on a texel returns it unchanged, without the percent arithmetic.
    if (fx == 0 && fy == 0) return {p[0], p[1], p[2], p[3]};
    // With fx = 0.25 and fy = 0.5 the weights are 37.5, 12.5, 37.5 and 12.5, which add up to 100.
    const float weights[4] = {(1 - fx) * (1 - fy) * 100, fx * (1 - fy) * 100, (1 - fx) * fy * 100, fx * fy * 100};
    const int32_t dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
    float sums[3] = {0, 0, 0};
    for (int n = 0; n < 4; ++n) {
        const int32_t px = ix + dx[n], py = iy + dy[n];
        const bool inside = px < w && py < h;
        const uint8_t* q = inside ? PixelAt(src, w, px, py) : nullptr;
        for (int ch = 0; ch < 3; ++ch) sums[ch] += weights[n] * float(inside ? q[ch] : 255);
    }
    // A full white sum is 25500 and gives 255; 12750 gives 127, as the division drops the
    // remainder.
    auto channel = [](float sum) { return std::min(TruncToInt32(sum), 25500) / 100; };
    // Alpha is not interpolated but comes from the upper left of the four pixels.
    return {channel(sums[0]), channel(sums[1]), channel(sums[2]), p[3]};
}

// Spreads a colour over the four pixels around (x, y); pixels already
// written by this call (alpha 254) are blended, others replaced.
void Splat(uint8_t* dst, int32_t w, int32_t h, Point at, const Colour& c) {
    const int32_t ix = int32_t(std::floor(at.x)), iy = int32_t(std::floor(at.y));
    const float fx = at.x - float(ix), fy = at.y - float(iy);
    const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const int32_t dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
    for (int n = 0; n < 4; ++n) {
        const int32_t px = ix + dx[n], py = iy + dy[n];
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        uint8_t* p = dst + (size_t(py) * w + px) * 4;
        const int32_t colour[3] = {c.b, c.g, c.r};
        // The mark is read from the destination itself, so an alpha of 254 already there on entry
        // is blended into as well.
        if (p[3] == 254) {
            const float k = weights[n];
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = uint8_t(TruncToInt32(k * float(colour[ch]) + (1 - k) * float(p[ch])));
        } else {
            // The first colour to reach a pixel is stored whole, whatever its weight; only later
            // ones are weighted. The result therefore depends on the order of the calls.
            for (int ch = 0; ch < 3; ++ch) p[ch] = uint8_t(colour[ch]);
            p[3] = 254;
        }
        // A transparent colour also removes the mark, so the next colour that lands here replaces
        // the pixel instead of blending with it.
        if (c.a == 0) p[3] = 0;
    }
}

// Where the column line through T(N)-B(N) meets the row line Lp-Rp.
Point Intersection(Point lp, Point rp, Point tp, Point bp) {
    const float k = rp.y - lp.y, l = rp.x - lp.x;
    const float numerator = l * (tp.y - lp.y) - k * (tp.x - lp.x);
    const float denominator = k * (bp.x - tp.x) - l * (bp.y - tp.y);
    // The denominator is 0 when the two lines are parallel, and the result is then tp. A numerator
    // of 0 means tp already lies on the row line, which gives the same answer.
    const float lambda = numerator * denominator != 0 ? numerator / denominator : 0;
    return {tp.x + lambda * (bp.x - tp.x), tp.y + lambda * (bp.y - tp.y)};
}

} // namespace

extern "C" TW_API int32_t T3D_Trans3D(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                                      float a, float b, float c, float d) {
    // Nothing may carry over from an earlier call, and Project reads the size from this state.
    state = Trans3DState{};
    state.width = width;
    state.height = height;
    const Vec3 eye{0, 0, float(double(d) / 0.77)};
    // With the up vector along -y and the flip in Viewport, a smaller y in the scene appears
    // higher on the screen, so the corner (-100, -75) is the top left.
    state.camera = Camera(eye, Vec3{0, 0, 0}, Vec3{0, -1, 0});
    state.projection = Projection(1.0471976f, 0.75f, 1, 500);
    state.viewport = Viewport(float(width), float(height));
    // This is the eye's distance truncated, for example 100 for d = 77. It is read before the size
    // test, so an empty picture returns it too.
    const int32_t result = TruncToInt32(state.camera.m[3][2]);
    if (width <= 0 || height <= 0) return result;

    Mat4 rotation = Identity();
    // The picture turns about z first, then x, then y. The order matters, because rotations don't
    // commute.
    if (c != 0) rotation = rotation * RotationZ(c);
    if (b != 0) rotation = rotation * RotationX(b);
    if (a != 0) rotation = rotation * RotationY(a);
    state.transform = rotation * state.camera * state.projection;

    // The rectangle is 200 x 150 for any picture size. With d = 100 the eye stands about 129.9
    // away, and the half height times the projection scale, 75 * 1.732, is also about 129.9, so an
    // unrotated picture just fills the view.
    static const float corners[4][3] = {{-100, -75, 0}, {100, -75, 0}, {100, 75, 0}, {-100, 75, 0}};
    static const float texture[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = Project(corners[i], texture[i][0], texture[i][1]);
    // The two triangles share the diagonal from v[0] to v[2]. Destination pixels that neither
    // covers keep their old content.
    DrawTriangle(destination, source, v[0], v[1], v[2]);
    DrawTriangle(destination, source, v[0], v[2], v[3]);
    return result;
}

extern "C" TW_API int32_t T3D_Torsion(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                                      float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                      float y4, int32_t* progress) {
    *progress = 0;
    // progress is written before this test, so it must point to a valid integer even for an empty
    // picture.
    if (width <= 0 || height <= 0) return height;
    const Point c1{x1, y1}, c2{x2, y2}, c3{x3, y3}, c4{x4, y4};
    const float w = float(width), h = float(height);
    // The walk goes from 10 rows before the picture to 10 rows after it, so the progress reported
    // can be below 0 at the start and above 100 at the end.
    const float percentPerRow = 100 / h;
    // A step too small to move the coordinate (a quadrilateral of absurd
    // size) ends the walk instead of spinning for ever.
    for (float s = -10; s <= h + 10;) {
        const float f = s / h;
        // The corners go round the quadrilateral: c1 to c2 is the top side and c4 to c3 the bottom
        // one, so a row line joins the left side c1-c4 to the right side c2-c3.
        const Point lp = Lerp(c1, c4, f), rp = Lerp(c2, c3, f);
        const float columnStep = w / Distance(lp, rp);
        Point bp;
        for (float t = -10; t <= w + 10;) {
            const float n = t / w;
            const Point tp = Lerp(c1, c2, n);
            bp = Lerp(c4, c3, n);
            const Point at = Intersection(lp, rp, tp, bp);
            // A NaN position fails these comparisons too, so Splat receives only points inside the
            // destination.
            if (at.x >= 0 && at.x <= w - 1 && at.y >= 0 && at.y <= h - 1) {
                // Points of the margin around the source get an empty colour with alpha 0, which
                // makes Splat clear the alpha along the border of the quadrilateral.
                const bool sampled = s >= 0 && s <= h - 1 && t >= 1 && t <= w - 1;
                const Colour colour = sampled ? Sample(source, width, height, t, s) : Colour{};
                Splat(destination, width, height, at, colour);
            }
            const float next = t + columnStep;
            if (!(next > t)) break;
            t = next;
        }
        const float next = s + h / Distance(lp, bp);
        *progress = TruncToInt32(next * percentPerRow);
        if (!(next > s)) break;
        s = next;
    }
    return height;
}
