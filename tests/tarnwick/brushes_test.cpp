// Colour-pane conversions, path measuring, outline extent, warp, brush dabs,
// water and aqua passes and the comb brush.
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <ostream>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

// ---- Fixtures ----------------------------------------------------------------

// The ramp table the program passes: entry i = i / 255.
std::vector<float> Ramp() {
    // The table has one entry for each possible byte, so a tip value can index it directly. The
    // division is done in double and then narrowed, which gives exactly 0 at index 0 and 1 at
    // index 255.
    std::vector<float> t(256);
    for (int i = 0; i < 256; ++i) t[i] = float(i / 255.0);
    return t;
}

// A 2R x 2R tip with every value t.
Picture Tip(int32_t R, uint8_t t) { return Picture(2 * R, 2 * R, {t, t, t, 255}); }

// A dab of radius R centred on a picture of (2R + 3) squared pixels, so that
// the rim and a margin stay outside it.
struct Dab {
    // These initialisers depend on each other in declaration order, so R must stay first and W
    // must come before the centre. With R = 3 the picture is 9 wide, the centre is 4 and the
    // offsets -3 to 3 cover columns 1 to 7, leaving columns 0 and 8 as margin.
    int32_t R = 3;
    int32_t W = 2 * R + 3;
    int32_t cx = W / 2, cy = W / 2;
    int32_t dx0 = -R, dy0 = -R, dx1 = R, dy1 = R;
};

// Bgra lists blue first while the brush calls take red, green, blue: 10, 20, 30 in a call
// corresponds to {30, 20, 10} in a pixel.
const Bgra kColour{30, 20, 10, 255}; // the brush colour red 10, green 20, blue 30

// ---- Colour-pane conversions ----------------------------------------------------

TEST(BrushColourPane, HsbToColourBytesAreRedGreenBlue) {
    // The arguments run hue, brightness, saturation, so {0, 100, 0} is white and not black. Half
    // brightness gives 255 * 0.5 = 127.5, stored as 127.
    struct Case { float hue, brightness, saturation; uint8_t r, g, b; };
    const Case cases[] = {
        {0, 100, 100, 255, 0, 0},
        {0, 100, 0, 255, 255, 255},
        {120, 100, 100, 0, 255, 0},
        {0, 50, 0, 127, 127, 127}, // truncated, not rounded
    };
    for (const Case& c : cases) {
        // Starting from 9 makes an output byte that was never written show up as a mismatch.
        uint8_t colour[4] = {9, 9, 9, 9};
        EXPECT_EQ(DI_HSB2ARGB(c.hue, c.brightness, c.saturation, colour), 1);
        EXPECT_EQ(colour[0], c.r) << c.hue << " " << c.saturation;
        EXPECT_EQ(colour[1], c.g);
        EXPECT_EQ(colour[2], c.b);
    }
}

TEST(BrushColourPane, HueOfColour) {
    EXPECT_DOUBLE_EQ(DI_ARGB2Hue(0, 255, 0), 120.0);
    EXPECT_DOUBLE_EQ(DI_ARGB2Hue(128, 128, 128), 0.0);
    // A trace of blue puts the hue just below the full turn, 360 - 60 / 255 = about 359.76. The
    // result must be neither negative nor wrapped to 0.
    const double nearlyRed = DI_ARGB2Hue(255, 0, 1);
    EXPECT_GT(nearlyRed, 359.0);
    EXPECT_LT(nearlyRed, 360.0);
    EXPECT_DOUBLE_EQ(DI_ARGB2Hue(0x100, 0x1FF, 0x100), 120.0); // only the low bytes count
}

// ---- Path measuring -------------------------------------------------------------

class PathMeasuring : public ::testing::Test {
protected:
    // The last argument is the index of the last point, not the number of points, so three points
    // are measured with 2. The same convention holds for the lookups on this table.
    void SetUp() override { NL_PathLength(points, table, 2); }
    // The first segment is a 3-4-5 triangle and the second is vertical with length 6, so the
    // cumulative lengths are the exact values 0, 5 and 11.
    TW_PathPoint points[3] = {{0, 0}, {3, 4}, {3, 10}};
    PointLongueur table[3] = {};
};

TEST_F(PathMeasuring, TableHoldsCumulativeLengths) {
    EXPECT_FLOAT_EQ(table[0].Longueur, 0);
    EXPECT_FLOAT_EQ(table[1].Longueur, 5);
    EXPECT_FLOAT_EQ(table[2].Longueur, 11);
    // The table also carries the coordinates of each point, which lets the lookup work without the
    // original path.
    EXPECT_FLOAT_EQ(table[2].X, 3);
    EXPECT_FLOAT_EQ(table[2].Y, 10);
}

TEST_F(PathMeasuring, PointAtDistance) {
    struct Case { float distance; TW_PathPoint in, out; };
    // Distance 8 lies 3 past the vertex at length 5, giving (3, 4 + 3). Distance 2.5 is half of
    // the first segment. NaN is answered like a distance beyond the end: the last point when asked
    // with (0, 0), the caller's own point otherwise.
    const Case cases[] = {
        {8, {0, 0}, {3, 7}},
        {2.5f, {0, 0}, {1.5f, 2}},
        {-5, {0, 0}, {-3, -4}},  // extends the first segment backwards
        {20, {0, 0}, {3, 10}},   // beyond the end, asked with (0, 0): the last point
        {20, {1, 1}, {1, 1}},    // beyond the end, with a fallback point: kept
        {0, {7, 7}, {0, 0}},     // a point computed at the origin is a real answer
        {0, {0, 0}, {0, 0}},
        {NAN, {0, 0}, {3, 10}},
        {NAN, {-2, 5}, {-2, 5}},
    };
    for (const Case& c : cases) {
        // The point is both input and output: its incoming value is the fallback, so each case
        // works on a fresh copy.
        TW_PathPoint p = c.in;
        EXPECT_EQ(NL_GetPointPath(&p, table, 2, c.distance), 1);
        EXPECT_FLOAT_EQ(p.X, c.out.X) << c.distance;
        EXPECT_FLOAT_EQ(p.Y, c.out.Y) << c.distance;
    }
}

// The first segment is 10 long and distance 5 is its middle, which is exactly the origin. Since
// (0, 0) on input also means that no fallback is given, a lookup that judged by the result instead
// of the distance would wrongly return the last point, (4, 10).
TEST_F(PathMeasuring, PathThroughTheOrigin) {
    const TW_PathPoint through[3] = {{-4, -3}, {4, 3}, {4, 10}};
    PointLongueur t[3];
    NL_PathLength(through, t, 2);
    TW_PathPoint p{};
    NL_GetPointPath(&p, t, 2, 5);
    EXPECT_FLOAT_EQ(p.X, 0);
    EXPECT_FLOAT_EQ(p.Y, 0);
}

TEST_F(PathMeasuring, DegenerateTables) {
    // Last index 0 means a table of one element, with no segment to interpolate along.
    const TW_PathPoint lone[1] = {{6, 8}};
    PointLongueur single[1];
    NL_PathLength(lone, single, 0);
    TW_PathPoint p{};
    NL_GetPointPath(&p, single, 0, 3); // a single element, asked with (0, 0): that point
    EXPECT_FLOAT_EQ(p.X, 6);
    EXPECT_FLOAT_EQ(p.Y, 8);
    p = {5, 5};
    NL_GetPointPath(&p, single, 0, 3); // with a fallback point: kept
    EXPECT_FLOAT_EQ(p.X, 5);
    EXPECT_FLOAT_EQ(p.Y, 5);

    p = {5, 5};
    // Last index -1 stands for an empty table, so the passed point must come back as it was.
    NL_GetPointPath(&p, table, -1, 3); // no element at all: untouched
    EXPECT_FLOAT_EQ(p.X, 5);

    // The first two points coincide, so interpolating between them would divide 0 by 0.
    const TW_PathPoint still[3] = {{2, 2}, {2, 2}, {2, 6}};
    PointLongueur t[3];
    NL_PathLength(still, t, 2);
    p = {};
    NL_GetPointPath(&p, t, 2, 0); // first segment of length 0: its start, not NaN
    EXPECT_FLOAT_EQ(p.X, 2);
    EXPECT_FLOAT_EQ(p.Y, 2);

    // Measuring with last index -1 must not touch the table; the 9 would be overwritten by a
    // length of 0 otherwise.
    PointLongueur untouched{9, 9, 9};
    NL_PathLength(still, &untouched, -1);
    EXPECT_FLOAT_EQ(untouched.Longueur, 9);
}

// ---- Outline extent -----------------------------------------------------------------

TEST(OutlineExtent, OffersEndVertexOfEveryEdgeReachingTheHeight) {
    // A square from (2, 2) to (8, 8), closed.
    const TW_PathPoint square[5] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}};
    struct Case { float y, left, right; };
    const Case cases[] = {
        {5, 2, 8},
        {2, 2, 8},                // touching the top edge
        {1, 100000, -100000},     // never reached: the sentinels
        {9, 100000, -100000},
    };
    for (const Case& c : cases) {
        // Both outputs start at 0, which is neither a sentinel nor an expected extent, so a call
        // that failed to write them would be noticed.
        float left = 0, right = 0;
        EXPECT_EQ(TEXTE_Bordure(square, 4, c.y, &left, &right), 5);
        EXPECT_FLOAT_EQ(left, c.left) << c.y;
        EXPECT_FLOAT_EQ(right, c.right) << c.y;
    }
}

// The edges crossing height 3 end at (6, 6) and (0, 0). If an x of 0 were taken to mean that no
// vertex exists, the left side would come out as 6.
TEST(OutlineExtent, VertexAtXZeroCounts) {
    const TW_PathPoint outline[5] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}};
    float left = 0, right = 0;
    TEXTE_Bordure(outline, 4, 3, &left, &right);
    EXPECT_FLOAT_EQ(left, 0);
    EXPECT_FLOAT_EQ(right, 6);
}

// The float results are truncated to integers, not rounded: 15.75 gives 15 and 16.1 gives 16.
TEST(EssaiRecords, ReadFieldsByPosition) {
    const TW_EssaiRecord r{1, 2, 3.5f, 4.5f, 5, 6, 7.9f, 8.2f};
    EXPECT_EQ(ESSAI_Structure(&r), 1007);
    EXPECT_EQ(ESSAI_Structure1(&r), 15); // 4.5 * 3.5 = 15.75
    EXPECT_EQ(ESSAI_Structure2(&r), 16); // 8.2 + 7.9 = 16.1
}

// ---- Warp ---------------------------------------------------------------------------

TEST(WarpTransfer, TakesColourFromTruncatedDisplacement) {
    // Each colour in row 0 encodes its own column, so the result tells which pixel was read. The
    // source alpha 77 differs from the block's alpha 4 to show that alpha is not transferred.
    Picture src(8, 2);
    for (int x = 0; x < 8; ++x) src.set(x, 0, {uint8_t(x * 10), uint8_t(x), uint8_t(100 + x), 77});
    std::vector<float> dx(16, 0.0f), dy(16, 0.0f);
    struct Case { int32_t x; float dx, dy; int32_t from; }; // from -1: left unchanged
    // The source column is x + dx, truncated toward zero: 5 + 0.7 gives 5, 5 - 0.3 gives 4, and 0
    // - 0.3 still gives 0, inside the picture. 2 - 3 = -1 and 6 + 2 = 8 fall outside the 8
    // columns, and NaN points nowhere, so those pixels stay unchanged.
    const Case cases[] = {{5, 0.7f, 0, 5}, {5, -0.3f, 0, 4}, {0, -0.3f, 0, 0}, {3, 0, 0, 3},
                          {2, -3.0f, 0, -1}, {6, 2.0f, 0, -1}, {1, 0, -1.0f, -1}, {1, NAN, 0, -1}};
    for (const Case& c : cases) {
        // The rectangle starts in row 0, so the index into the displacement fields is simply the
        // column.
        dx[c.x] = c.dx;
        dy[c.x] = c.dy;
        Picture block(1, 1, {1, 2, 3, 4});
        EXPECT_EQ(WA_WarpTransfert(block.data(), src.data(), dx.data(), dy.data(), 8, 2, c.x, 0, 1, 1), 1);
        const Bgra want = c.from < 0 ? Bgra{1, 2, 3, 4} : Bgra{uint8_t(c.from * 10), uint8_t(c.from), uint8_t(100 + c.from), 4};
        EXPECT_EQ(block.at(0, 0), want) << c.x << " " << c.dx;
        // The fields are shared by all cases; clearing the cell keeps a displacement from leaking
        // into a later case at the same column.
        dx[c.x] = dy[c.x] = 0;
    }
}

TEST(WarpTransfer, ALongRowGivesEachPixelWhatItGetsAlone) {
    // Rows are taken several pixels at a time; every pixel must still take
    // the colour its own displacement points to, edges and NaN included.
    constexpr int32_t W = 40, H = 3;
    // The 120 pixels have blue values 0 to 119, so no two share a colour and a read from the wrong
    // place cannot pass unnoticed.
    Picture src(W, H);
    for (int i = 0; i < W * H; ++i) src.set(i % W, i / W, {uint8_t(i), uint8_t(i * 7), uint8_t(i * 13), 50});
    // Offsets from the first or the last column (row): inside, just outside,
    // exactly on the limits, NaN and infinities.
    const float bords[] = {0.0f, -0.3f, -0.999f, -1.0f, 0.99999f, 1.0f, 1.5f, -2.0f, 0.5f,
                           NAN, INFINITY, -INFINITY, 1e30f, 2.25f, -0.5f};
    // Subtracting the pixel's own position makes the sampled position land at a chosen offset from
    // a limit: the first column or row for even k, the last for odd k. For k = 1 at column 1 of
    // 40, the displacement is -0.3 + 38 = 37.7 and the target is 38.7, read from column 38.
    const auto vers = [&](size_t k, int32_t depuis, int32_t limite) {
        return bords[k % std::size(bords)] + float(k % 2 ? limite - 1 - depuis : -depuis);
    };
    // The left half of each row tries the columns' limits, the right half the rows'.
    std::vector<float> dx(size_t(W) * H, 0.0f), dy(size_t(W) * H, 0.0f);
    // Pixels get a displacement on one axis, with 0 on the other, so a disagreement points to the
    // columns' or the rows' test. The 20 columns of each half outnumber the 15 offsets, so the
    // first five offsets are also tried at the opposite limit.
    for (size_t i = 0; i < dx.size(); ++i) {
        const auto x = int32_t(i % W), y = int32_t(i / W);
        if (x < W / 2)
            dx[i] = vers(size_t(x), x, W);
        else
            dy[i] = vers(size_t(x - W / 2), y, H);
    }
    // Different starting columns give widths 40, 39 and 37, which shifts how the pixels fall into
    // groups and how many are left over at the end.
    for (int32_t x0 : {0, 1, 3}) {
        const int32_t w = W - x0;
        // Both rows start with the same content because pixels whose source is outside keep it,
        // and these must compare equal too.
        Picture row(w, 1, {9, 8, 7, 6}), alone(w, 1, {9, 8, 7, 6});
        // The middle of the three rows is used, so that valid displacements can lead up as well as
        // down.
        WA_WarpTransfert(row.data(), src.data(), dx.data(), dy.data(), W, H, x0, 1, w, 1);
        for (int32_t x = 0; x < w; ++x)
            WA_WarpTransfert(alone.data() + x * 4, src.data(), dx.data(), dy.data(), W, H, x0 + x, 1, 1, 1);
        for (int32_t x = 0; x < w; ++x) ASSERT_EQ(row.at(x, 0), alone.at(x, 0)) << x0 << " + " << x;
    }
}

TEST(WarpTransfer, ZeroDisplacementCopiesTheRectangleColours) {
    Picture src(4, 3);
    // The colour is the pixel's index, so the rectangle's first pixel, (1, 1), reads index 1 * 4 +
    // 1 = 5 and its last, (2, 2), reads index 10. The block keeps its own alpha, 9.
    for (int i = 0; i < 12; ++i) src.set(i % 4, i / 4, {uint8_t(i), uint8_t(i + 1), uint8_t(i + 2), 200});
    std::vector<float> d(12, 0.0f);
    Picture block(2, 2, {0, 0, 0, 9});
    WA_WarpTransfert(block.data(), src.data(), d.data(), d.data(), 4, 3, 1, 1, 2, 2);
    EXPECT_EQ(block.at(0, 0), (Bgra{5, 6, 7, 9}));
    EXPECT_EQ(block.at(1, 1), (Bgra{10, 11, 12, 9}));
    Picture untouched(2, 2, {1, 1, 1, 1});
    // A rectangle of width 0 must write nothing, even though its height is 2.
    WA_WarpTransfert(untouched.data(), src.data(), d.data(), d.data(), 4, 3, 0, 0, 0, 2);
    EXPECT_EQ(untouched.at(0, 0), (Bgra{1, 1, 1, 1}));
}

TEST(WarpMove, KernelMovesTheMaskedCells) {
    std::vector<float> dx(16, 0.0f), dy(16, 0.0f);
    // The last of the four cells has values of its own in all three tables, so a result built from
    // another cell would differ from the one expected below.
    const float weights[4] = {1, 1, 1, 0.5f}, kx[4] = {1, 1, 1, 3}, ky[4] = {2, 2, 2, 4};
    const uint8_t none[4] = {0, 0, 0, 0}, last[4] = {0, 0, 0, 1};
    // With the mask all zero the field must stay at rest. The return value is still 2, so it does
    // not tell how many cells moved.
    EXPECT_EQ(WA_DoMove(dx.data(), dy.data(), weights, kx, ky, none, 2, 1, 1, 4, 0, 1, 1, 2, 2), 2);
    for (float v : dx) EXPECT_EQ(v, 0.0f);
    WA_DoMove(dx.data(), dy.data(), weights, kx, ky, last, 2, 1, 1, 4, 0, 1, 1, 2, 2);
    // Cell (1, 1) lands on field (2, 2): t = 1, dx += 3 - 1 - 1, dy += 4 + 1 - 1.
    EXPECT_FLOAT_EQ(dx[2 * 4 + 2], 1);
    // The field is 4 cells wide, so (2, 2) is index 2 * 4 + 2.
    EXPECT_FLOAT_EQ(dy[2 * 4 + 2], 4);
}

// ---- Dab frame and colour, grain and knife dabs ----------------------------------------

TEST(BrushDabFrame, PaintsTheOpenDiscOnly) {
    // Tip value 0 at strength 1 replaces the colour completely, so a pixel is either fully painted
    // or untouched. The destination starts transparent black, and its alpha stays 0 under this
    // tip.
    const Dab d;
    Picture dst(d.W, d.W, {0, 0, 0, 0});
    Picture tip = Tip(d.R, 0);
    const auto T = Ramp();
    BR_Couleur(dst.data(), tip.data(), nullptr, T.data(), 1, d.W, d.cx, d.cy, d.dx0, d.dy0, d.dx1, d.dy1, d.R, 10,
               20, 30, 0);
    for (int y = 0; y < d.W; ++y)
        for (int x = 0; x < d.W; ++x) {
            const int ox = x - d.cx, oy = y - d.cy;
            // The comparison is strict: with R = 3, offset (2, 2) gives 8 < 9 and is painted,
            // while (3, 0) gives 9 and is not. The rim must stay out because the tip is only 2R
            // wide and has no column for offset R.
            const bool inDisc = ox * ox + oy * oy < d.R * d.R;
            // Comparing the two conditions checks both directions at once: no pixel missing inside
            // the disc and none painted outside it.
            EXPECT_EQ(dst.at(x, y) == (Bgra{30, 20, 10, 0}), inDisc) << x << "," << y;
        }
    EXPECT_EQ(dst.at(d.cx + d.R, d.cy), (Bgra{0, 0, 0, 0})); // the rim
}

TEST(BrushDabFrame, MaskAndEmptyRectangles) {
    const Dab d;
    Picture tip = Tip(d.R, 0);
    const auto T = Ramp();
    // The mask admits a pixel at alpha 255 only; 254, the nearest value below, already blocks it.
    // The final argument of the call, 1 here, goes with a mask being passed, while calls without a
    // mask pass 0.
    Picture mask(d.W, d.W, {0, 0, 0, 254});
    mask.set(d.cx, d.cy, {0, 0, 0, 255});
    Picture dst(d.W, d.W, {0, 0, 0, 255});
    BR_Couleur(dst.data(), tip.data(), mask.data(), T.data(), 1, d.W, d.cx, d.cy, d.dx0, d.dy0, d.dx1, d.dy1, d.R, 10,
               20, 30, 1);
    EXPECT_EQ(dst.at(d.cx, d.cy), kColour);
    EXPECT_EQ(dst.at(d.cx + 1, d.cy), (Bgra{0, 0, 0, 255}));

    Picture before = dst;
    // The first call has a left offset of 1 beyond its right offset of 0, so the rectangle is
    // empty. The second has radius 0, whose open disc contains no pixel, not even the centre.
    BR_Couleur(dst.data(), tip.data(), nullptr, T.data(), 1, d.W, d.cx, d.cy, 1, 0, 0, 0, d.R, 99, 99, 99, 0);
    BR_Couleur(dst.data(), tip.data(), nullptr, T.data(), 1, d.W, d.cx, d.cy, 0, 0, 0, 0, 0, 99, 99, 99, 0);
    EXPECT_EQ(dst.bytes, before.bytes);
}

// One pixel painted at the centre of a one-pixel dab (R = 1).
struct OnePixel {
    // The tip is 2 x 2 because a tip is 2R wide and R is 1. The wet map starts at zero so that a
    // mark left by a dab is visible.
    Picture dst{1, 1}, bg{1, 1}, tip{2, 2}, wet{1, 1, {0, 0, 0, 0}};
    std::vector<float> T = Ramp();
    // The destination and tip given here replace the member defaults. The background keeps its
    // default until a test assigns it.
    OnePixel(Bgra d, uint8_t t) : dst(1, 1, d), tip(2, 2, {t, t, t, 0}) {}
};

TEST(ColourDabs, KeepFactorAndBuildUp) {
    struct Case { const char* name; Bgra old; uint8_t t; float x; Bgra want; };
    // The table value of the tip is the share of the old colour kept. At tip 0 and strength 0.5
    // the channels are 200 * 0.5 + 30 * 0.5 = 115, then 60 and 30. Alpha gains nothing at tip 0
    // and 100 * 0.5 at tip 255.
    const Case cases[] = {
        {"tip 255 keeps the colour, alpha grows by 100x", {200, 100, 50, 100}, 255, 0.5f, {200, 100, 50, 150}},
        {"tip 0 at full strength takes the colour", {200, 100, 50, 100}, 0, 1, {30, 20, 10, 100}},
        {"half strength", {200, 100, 50, 0}, 0, 0.5f, {115, 60, 30, 0}},
    };
    for (const Case& c : cases) {
        OnePixel p(c.old, c.t);
        BR_Couleur(p.dst.data(), p.tip.data(), nullptr, p.T.data(), c.x, 1, 0, 0, 0, 0, 0, 0, 1, 10, 20, 30, 0);
        EXPECT_EQ(p.dst.at(0, 0), c.want) << c.name;
    }
}

TEST(ColourDabs, RootStrokeDoesNotBuildUp) {
    const Dab d;
    // The map remembers the lowest tip value seen at each pixel in its blue channel, and must
    // start at 255 so that the first dab counts as stronger. The destination is copied from the
    // source in the same declaration, which works because declarators are initialised from left to
    // right.
    Picture src(d.W, d.W, {200, 200, 200, 255}), dst = src, minimum(d.W, d.W, {255, 0, 0, 0});
    Picture tip = Tip(d.R, 100);
    const auto T = Ramp();
    // The tip is captured by reference, so assigning a new tip between calls changes the strength
    // of the next dab on the same stroke.
    auto dab = [&] {
        BR_CouleurRoot(dst.data(), src.data(), minimum.data(), tip.data(), nullptr, T.data(), 1, d.W, d.cx, d.cy,
                       d.dx0, d.dy0, d.dx1, d.dy1, d.R, 10, 20, 30, 0);
    };
    dab();
    const Picture once = dst;
    dab();
    // The repeated dab blends again from the untouched source, not from its own result, so the
    // second pass must give identical bytes.
    EXPECT_EQ(dst.bytes, once.bytes);
    EXPECT_NE(once.at(d.cx, d.cy), src.at(d.cx, d.cy));
    EXPECT_EQ(minimum.at(d.cx, d.cy).b, 100);
    // A stronger dab (lower tip value) wins; a weaker one does not undo it.
    tip = Tip(d.R, 0);
    dab();
    EXPECT_EQ(dst.at(d.cx, d.cy), kColour);
    tip = Tip(d.R, 200);
    dab();
    EXPECT_EQ(dst.at(d.cx, d.cy), kColour);
}

TEST(ColourDabs, BackgroundShowsThroughTransparentLayer) {
    struct Case { Bgra layer; Bgra want; };
    // An alpha of 0 makes the blend start from the background: 200 * 0.5 + 30 * 0.5 = 115. An
    // alpha of 1 is already enough for the layer's own colour to be used: 100 * 0.5 + 30 * 0.5 =
    // 65. Either way the result ends opaque.
    const Case cases[] = {{{0, 0, 0, 0}, {115, 60, 30, 255}},       // from the background (200, 100, 50)
                          {{100, 100, 100, 1}, {65, 60, 55, 255}}}; // from the layer itself
    for (const Case& c : cases) {
        OnePixel p(c.layer, 0);
        p.bg = Picture(1, 1, {200, 100, 50, 255});
        BR_CouleurFond(p.dst.data(), p.bg.data(), p.tip.data(), nullptr, p.T.data(), 0.5f, 1, 0, 0, 0, 0, 0, 0, 1, 10,
                       20, 30, 0);
        EXPECT_EQ(p.dst.at(0, 0), c.want);
    }
}

TEST(GrainDabs, CoverByTipAndMarkWetMap) {
    struct Case { uint8_t t; Bgra want; };
    // The tip works the opposite way from the colour dabs: 0 leaves the picture and 255 covers it.
    // At 128 the share is about 0.502, so the blue channel is 200 * 0.498 + 30 * 0.502 = 114.67,
    // truncated to 114.
    const Case cases[] = {{0, {200, 100, 50, 7}}, {255, {30, 20, 10, 7}}, {128, {114, 59, 29, 7}}};
    for (const Case& c : cases) {
        OnePixel p({200, 100, 50, 7}, c.t);
        BR_Grain(p.dst.data(), p.tip.data(), nullptr, p.wet.data(), p.T.data(), 1, 1, 0, 0, 0, 0, 0, 0, 1, 10, 20, 30,
                 0);
        EXPECT_EQ(p.dst.at(0, 0), c.want) << int(c.t);
        // The mark is set for each tip value, including 0, where the dab changes no colour.
        EXPECT_EQ(p.wet.at(0, 0), (Bgra{1, 0, 0, 0}));
    }
}

TEST(GrainDabs, KnifeRoundsWhereGrainTruncates) {
    // A constant table fixes the mix at one half whatever the tip value. 254 and 255 then average
    // to 254.5, the case where truncating gives 254 and rounding gives 255.
    std::vector<float> half(256, 0.5f);
    OnePixel grain({254, 254, 254, 255}, 0), knife({254, 254, 254, 255}, 0);
    BR_Grain(grain.dst.data(), grain.tip.data(), nullptr, grain.wet.data(), half.data(), 1, 1, 0, 0, 0, 0, 0, 0, 1,
             255, 255, 255, 0);
    BR_Couteau(knife.dst.data(), knife.tip.data(), nullptr, knife.wet.data(), half.data(), 1, 1, 1, 0, 0, 0, 0, 0, 0,
               1, 255, 255, 255, 0);
    EXPECT_EQ(grain.dst.at(0, 0).r, 254);
    EXPECT_EQ(knife.dst.at(0, 0).r, 255);
    EXPECT_EQ(knife.wet.at(0, 0).b, 1);

    // A transparent pixel has no colour of its own to mix with, so it must not blend in the 254
    // still stored under alpha 0.
    OnePixel bare({254, 254, 254, 0}, 0);
    BR_Couteau(bare.dst.data(), bare.tip.data(), nullptr, bare.wet.data(), half.data(), 1, 2, 1, 0, 0, 0, 0, 0, 0, 1,
               10, 20, 30, 0);
    EXPECT_EQ(bare.dst.at(0, 0), (Bgra{30, 20, 10, 25})); // the colour itself; alpha + 0.5 * 50
}

TEST(GrainDabs, FondVariantsBlendOverBackgroundAndBuildUp) {
    std::vector<float> half(256, 0.5f);
    OnePixel grain({0, 0, 0, 0}, 0), knife({0, 0, 0, 0}, 0);
    grain.bg = knife.bg = Picture(1, 1, {100, 100, 100, 255});
    // The layer is transparent, so the blend starts from the background: 100 * 0.5 + 200 * 0.5 =
    // 150. Alpha grows by 50 here, whereas the knife call below makes the pixel opaque at once.
    BR_GrainFond(grain.dst.data(), grain.bg.data(), grain.tip.data(), nullptr, grain.wet.data(), half.data(), 1, 1, 0,
                 0, 0, 0, 0, 0, 1, 200, 200, 200, 0);
    EXPECT_EQ(grain.dst.at(0, 0), (Bgra{150, 150, 150, 50}));
    BR_CouteauFond(knife.dst.data(), knife.bg.data(), knife.tip.data(), nullptr, knife.wet.data(), half.data(), 1, 1,
                   1, 0, 0, 0, 0, 0, 0, 1, 201, 201, 201, 0);
    EXPECT_EQ(knife.dst.at(0, 0), (Bgra{151, 151, 151, 255})); // 150.5 + 0.5
    EXPECT_EQ(knife.wet.at(0, 0).b, 1);
}

TEST(GrainDabs, ColourPickUpAveragesPlusFour) {
    struct Case { Bgra area; uint8_t r, g, b; };
    // A uniform area makes the average equal to its colour, so red 10, green 20, blue 30 come back
    // as 14, 24, 34. White shows that the added 4 is limited to 255 instead of wrapping round.
    const Case cases[] = {{{30, 20, 10, 255}, 14, 24, 34}, {{255, 255, 255, 255}, 255, 255, 255}};
    const Dab d;
    Picture tip = Tip(d.R, 0);
    const auto T = Ramp();
    for (const Case& c : cases) {
        Picture dst(d.W, d.W, c.area), wet(d.W, d.W, {0, 0, 0, 0});
        uint8_t r = 0, g = 0, b = 0;
        BR_GrainGetColor(dst.data(), tip.data(), nullptr, wet.data(), T.data(), 0.5f, d.W, d.cx, d.cy, d.dx0, d.dy0,
                         d.dx1, d.dy1, d.R, 90, 90, 90, &r, &g, &b, 0);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);

        // The layer is transparent this time and the colour lies in the background, so the same
        // values must come from there.
        Picture layer(d.W, d.W, {0, 0, 0, 0}), bg(d.W, d.W, c.area);
        // The outputs are cleared so that the results of the previous call cannot satisfy the
        // checks below.
        r = g = b = 0;
        BR_GrainGetColorFond(layer.data(), bg.data(), tip.data(), nullptr, wet.data(), T.data(), 0.5f, d.W, d.cx, d.cy,
                             d.dx0, d.dy0, d.dx1, d.dy1, d.R, 90, 90, 90, &r, &g, &b, 0);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(b, c.b);
    }
    // Nothing eligible: the outputs are left alone.
    Picture dst(d.W, d.W), wet(d.W, d.W), mask(d.W, d.W, {0, 0, 0, 0});
    uint8_t r = 7, g = 7, b = 7;
    BR_GrainGetColor(dst.data(), tip.data(), mask.data(), wet.data(), T.data(), 1, d.W, d.cx, d.cy, d.dx0, d.dy0, d.dx1,
                     d.dy1, d.R, 1, 1, 1, &r, &g, &b, 1);
    EXPECT_EQ(r, 7);
}

TEST(GrainDabs, TransparentPixelTakesTheColour) {
    OnePixel p({0, 0, 0, 0}, 255);
    uint8_t r = 0, g = 0, b = 0;
    BR_GrainGetColor(p.dst.data(), p.tip.data(), nullptr, p.wet.data(), p.T.data(), 0.2f, 1, 0, 0, 0, 0, 0, 0, 1, 10,
                     20, 30, &r, &g, &b, 0);
    // The pixel takes the colour unmixed, and its alpha grows by 100 * 0.2 = 20.
    EXPECT_EQ(p.dst.at(0, 0), (Bgra{30, 20, 10, 20}));
    // The pick-up uses the value the pixel had before painting: 0 + 4. Reading it after the colour
    // was written would give 14.
    EXPECT_EQ(r, 4);
}

TEST(ColourPickUp, AverageOfDisc) {
    Picture pic(5, 5, {0, 0, 0, 255});
    pic.set(2, 2, {90, 60, 30, 255});
    uint8_t r = 1, g = 1, b = 1;
    // r1 * r2 = 1: the centre alone.
    EXPECT_EQ(BR_GetColor(pic.data(), 5, 42, 0, 2, 2, -2, -2, 2, 2, 1, 1, &r, &g, &b), 42);
    EXPECT_EQ((Bgra{b, g, r, 255}), (Bgra{90, 60, 30, 255}));
    // r1 * r2 = 2: the centre and its four neighbours.
    BR_GetColor(pic.data(), 5, 0, 0, 2, 2, -2, -2, 2, 2, 1, 2, &r, &g, &b);
    // One bright pixel among five black-surrounded ones is divided by 5: 90 / 5 = 18, 60 / 5 = 12
    // and 30 / 5 = 6.
    EXPECT_EQ((Bgra{b, g, r, 255}), (Bgra{18, 12, 6, 255}));
}

TEST(TextureColouring, BlendsThroughIndexedTexture) {
    Picture dst(2, 2, {100, 100, 100, 9}), texture(2, 2, {0, 0, 0, 0});
    // The texture value that indexes the table is in the blue channel; this pixel has 0 in the
    // others.
    texture.set(1, 0, {255, 0, 0, 0});
    const auto T = Ramp();
    // These tables map a destination column or row to a texture one. The columns are swapped, so
    // destination (0, 0) reads texture (1, 0), which tells a lookup through the table from a
    // direct one.
    const int32_t cols[2] = {1, 0}, rows[2] = {0, 1};
    EXPECT_EQ(BR_PeintureOld(dst.data(), texture.data(), T.data(), cols, rows, 2, 2, 200, 200, 200), 2);
    EXPECT_EQ(dst.at(0, 0), (Bgra{100, 100, 100, 9})); // texture (1, 0): f = 1
    EXPECT_EQ(dst.at(1, 0), (Bgra{200, 200, 200, 9})); // texture (0, 0): f = 0
    Picture untouched(2, 2, {5, 5, 5, 5});
    BR_PeintureOld(untouched.data(), texture.data(), T.data(), cols, rows, 0, 2, 200, 200, 200);
    EXPECT_EQ(untouched.at(0, 0), (Bgra{5, 5, 5, 5}));
}

// ---- Mixing, correction, eraser and tone dabs --------------------------------------------

TEST(MixingDab, FirstDabLoadsThenPaintDrifts) {
    const Dab d;
    Picture pic(d.W, d.W);
    // The picture has 81 pixels, so the largest value, 3 * 80 = 240, fits in a byte and the
    // colours do not repeat.
    for (int i = 0; i < d.W * d.W; ++i) pic.set(i % d.W, i / d.W, {uint8_t(i), uint8_t(2 * i), uint8_t(3 * i), 255});
    Picture load(2 * d.R, 2 * d.R, {0, 0, 0, 0}), tip = Tip(d.R, 0);
    const auto T = Ramp();
    const Picture original = pic;
    // Fill 0 loads the brush from the picture and fill 1 from the brush colour. The load persists
    // between calls, so their order matters.
    auto mix = [&](int32_t fill) {
        BR_Mix(pic.data(), load.data(), tip.data(), nullptr, T.data(), 1, d.W, d.cx, d.cy, d.dx0, d.dy0, d.dx1, d.dy1,
               10, 20, 30, d.R, 0, fill);
    };
    mix(0);
    EXPECT_EQ(pic.bytes, original.bytes);
    // The alpha of the load's first pixel marks the brush as loaded; it is how a later dab differs
    // from the first.
    EXPECT_EQ(load.at(0, 0).a, 255);
    const Bgra c = original.at(d.cx + 1, d.cy - 1);
    // The load is indexed by offset from the centre plus R, so picture offset (1, -1) is found at
    // (R + 1, R - 1).
    EXPECT_EQ(load.at(d.R + 1, d.R - 1), (Bgra{c.b, c.g, c.r, 0}));
    mix(0); // the same dab again: every channel stays (c * u + c * (1 - u) + 0.4)
    EXPECT_EQ(pic.bytes, original.bytes);

    // Loaded with the colour, u = 1 writes the load exactly.
    load = Picture(2 * d.R, 2 * d.R, {0, 0, 0, 0});
    mix(1);
    mix(1);
    EXPECT_EQ(pic.at(d.cx, d.cy), (Bgra{30, 20, 10, 255}));
    EXPECT_EQ(pic.at(d.cx + d.R, d.cy), original.at(d.cx + d.R, d.cy)); // the rim
}

class Correction : public ::testing::Test {
protected:
    // Source and destination: a grey field with a red spot at the centre and a
    // blue patch where the clone is taken from.
    void SetUp() override {
        // The destination is copied after the spot is set, so both start identical. Tests then
        // alter the destination alone, which is where the cloned colour is read from.
        src = Picture(W, W, {100, 100, 100, 255});
        src.set(c, c, {0, 0, 250, 255});
        dst = src;
    }
    void Run(int32_t threshold, float angle) {
        // The clone is taken 2R from the pixel in the direction of the angle, given in radians.
        // The threshold is the difference from the reference above which a pixel is replaced; 0
        // replaces the whole disc.
        BR_Correcteur(src.data(), dst.data(), tip.data(), nullptr, threshold, T.data(), 1, W, W, c, c, -R, -R, R, R,
                      R, angle, 0);
    }
    // The picture must hold the disc and the area 2R away from it: from centre 7 the clone centre
    // is column 11, and the disc around it ends before column 15.
    static constexpr int32_t R = 2, W = 15, c = 7;
    Picture src{1, 1}, dst{1, 1}, tip = Tip(R, 0);
    std::vector<float> T = Ramp();
};

TEST_F(Correction, ClonesOnlyWhatStandsOut) {
    dst.set(c + 4, c, {1, 2, 3, 9}); // 2R to the right
    Run(40, 0);
    // The spot's red differs from the grey field by 150, well over the threshold of 40. The colour
    // comes from the clone, but the pixel keeps its own alpha 255 instead of the clone's 9.
    EXPECT_EQ(dst.at(c, c), (Bgra{1, 2, 3, 255}));
    EXPECT_EQ(dst.at(c + 1, c), (Bgra{100, 100, 100, 255})); // like the reference: untouched
}

TEST_F(Correction, ZeroThresholdClonesTheWholeDisc) {
    dst.set(c + 1, c - 4, {1, 2, 3, 9}); // angle pi/2: 2R rows above
    Run(0, float(std::numbers::pi / 2));
    EXPECT_EQ(dst.at(c + 1, c), (Bgra{1, 2, 3, 255}));
    // The centre reads from four rows above, which is plain grey, so the red spot is gone.
    EXPECT_EQ(dst.at(c, c), (Bgra{100, 100, 100, 255}));
    EXPECT_EQ(dst.at(c, c + R), (Bgra{100, 100, 100, 255})); // the rim
}

TEST_F(Correction, CloneOutsideThePictureLeavesThePixel) {
    // The dab is centred on column 13 and its clone lies 4 columns to the right. Columns 12 to 14
    // would read 16 to 18, all beyond the width of 15, so nothing may change although the
    // threshold is 0.
    BR_Correcteur(src.data(), dst.data(), tip.data(), nullptr, 0, T.data(), 1, W, W, W - 2, c, -R + 1, -R + 1, 1, 1,
                  R, 0, 0);
    EXPECT_EQ(dst.bytes, src.bytes);
}

TEST(EraserDab, RestoresTheSourceUnlessOff) {
    OnePixel p({200, 100, 50, 0}, 0);
    Picture src(1, 1, {1, 2, 3, 4});
    // The last argument switches the eraser off. 0x100 has a low byte of 0 and leaves it on, so
    // the source is restored with its alpha; 1 in the second call turns it off.
    BR_Gomme(p.dst.data(), src.data(), p.tip.data(), nullptr, p.T.data(), 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0x100);
    EXPECT_EQ(p.dst.at(0, 0), (Bgra{1, 2, 3, 4}));
    OnePixel q({200, 100, 50, 0}, 0);
    BR_Gomme(q.dst.data(), src.data(), q.tip.data(), nullptr, q.T.data(), 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1);
    EXPECT_EQ(q.dst.at(0, 0), (Bgra{200, 100, 50, 0}));
}

TEST(AlphaDab, RaisesOrLowersAlpha) {
    struct Case { uint8_t alpha, t; float x; int32_t direction; uint8_t want; };
    // Direction 0 lowers alpha and 1 raises it: with tip 0, 255 falls to 229 and 5 rises to 30.
    // Strength 0 leaves 100 as it is, and lowering under tip 255 has no effect.
    const Case cases[] = {{255, 0, 1, 0, 229},  {5, 0, 1, 1, 30},   {20, 255, 1, 1, 30},
                          {100, 255, 1, 1, 114}, {255, 255, 1, 0, 255}, {100, 0, 0, 0, 100}};
    for (const Case& c : cases) {
        OnePixel p({7, 7, 7, c.alpha}, c.t);
        BR_Transparent(p.dst.data(), p.tip.data(), nullptr, 0, c.x, 1, 0, 0, 0, 0, 0, 0, 1, 0, c.direction);
        // The colour channels are compared as well, so a dab that touched more than alpha would
        // fail.
        EXPECT_EQ(p.dst.at(0, 0), (Bgra{7, 7, 7, c.want})) << int(c.alpha) << " " << int(c.t);
    }
}

TEST(StructureDab, MixesOnePercentOffWhite) {
    Picture dst(3, 1, {0, 0, 0, 9}), structure(3, 1, {255, 255, 255, 0});
    // Pure white in the structure leaves the picture alone; one channel off by 1 is enough to
    // count as structure. The pixel then receives 255 * 0.01 = 2.55, stored as 2, in all three
    // channels.
    structure.set(1, 0, {255, 255, 254, 0});
    BR_Structure(dst.data(), structure.data(), 0, 0, 0, 3, 1, 0, -1, 0, 1, 0, 2, 255, 255, 255);
    EXPECT_EQ(dst.at(0, 0), (Bgra{0, 0, 0, 9}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{2, 2, 2, 9}));
}

TEST(ToneDabs, SaturationAndBrightnessScaleAtMost100) {
    // Red 153, green 76, blue 76: brightness 60, saturation about 50.
    OnePixel bright({76, 76, 153, 10}, 255);
    // Doubling brightness 60 would give 120, which has to stop at 100 so that red ends at 255.
    // Alpha grows by 100 * 2, from 10 to 210.
    BR_Brillance(bright.dst.data(), bright.tip.data(), nullptr, bright.T.data(), 2, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(bright.dst.at(0, 0).r, 255); // brightness 100, not 120
    EXPECT_EQ(bright.dst.at(0, 0).a, 210);

    OnePixel grey({76, 76, 153, 10}, 0);
    // Strength 0 removes the saturation and keeps the brightness, so the three channels meet at
    // the highest one, 153.
    BR_Saturation(grey.dst.data(), grey.tip.data(), nullptr, grey.T.data(), 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1);
    EXPECT_EQ(grey.dst.at(0, 0), (Bgra{153, 153, 153, 10}));
}

TEST(ReliefDab, CentreChangesMostRimLeast) {
    // With the centre at 10 and R = 10, column 20 is both the rim and the last column of the
    // picture, so the dab fits without clipping.
    const int32_t R = 10, W = 21;
    Picture dst(W, W, {60, 60, 200, 255});
    const Picture before = dst;
    BR_Relief(dst.data(), 0, nullptr, 0, 0, W, 10, 10, -R, -R, R, R, R, 0, 0);
    // The change is summed over the three colour channels without alpha, which has its own check
    // below.
    auto change = [&](int x, int y) {
        const Bgra a = dst.at(x, y), b = before.at(x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_GT(change(10, 10), 10);
    EXPECT_LE(change(19, 10), 3);
    EXPECT_GT(change(10, 10), change(15, 10));
    EXPECT_EQ(dst.at(20, 10), before.at(20, 10)); // the rim
    EXPECT_EQ(dst.at(10, 10).a, 255);
}

// ---- Motif dab ----------------------------------------------------------------------------

struct MotifCase {
    const char* name;
    int32_t mode;
    uint8_t t;
    float x;
    // The picture below decides how the mode acts, while the layer is what gets painted, so both
    // are part of a case.
    Bgra picture, layer, want;
};

TEST(MotifDab, ModesFollowThePictureBelow) {
    const Bgra white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // The factor k is the ramp value of the tip, 0 for tip 0 and 1 for tip 255. Where a case
    // builds alpha it adds 100 * k: 4 becomes 104 and 40 becomes 140. A mode without a definition
    // leaves the pixel as it was.
    const MotifCase cases[] = {
        {"undefined 5", 5, 0, 1, black, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"undefined 10", 10, 0, 1, black, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"undefined 33", 33, 0, 1, black, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"undefined 255", 255, 0, 1, black, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"0, k = 0: alpha to 255", 0, 0, 1, black, {1, 2, 3, 4}, {1, 2, 3, 255}},
        {"0, k = 1: nothing", 0, 255, 1, black, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"1 over white keeps the colour, builds alpha", 1, 255, 1, white, {1, 2, 3, 4}, {1, 2, 3, 104}},
        {"1 over black takes the colour", 1, 0, 1, black, {1, 2, 3, 4}, {30, 20, 10, 4}},
        {"2, k = 0 over black copies the picture", 2, 0, 1, {0, 0, 0, 9}, {50, 60, 70, 0}, {0, 0, 0, 0}},
        {"12 over white adds 20", 12, 255, 1, white, {10, 20, 30, 40}, {30, 40, 50, 140}},
        {"3 over white keeps brightness", 3, 0, 1, white, {40, 80, 120, 0}, {40, 80, 120, 0}},
        {"23 over black keeps brightness", 23, 0, 1, black, {40, 80, 120, 0}, {40, 80, 120, 0}},
    };
    const auto T = Ramp();
    for (const MotifCase& c : cases) {
        OnePixel p(c.layer, c.t);
        Picture below(1, 1, c.picture);
        // The return value is 1 in each case, undefined modes included, so it does not reveal
        // whether anything was painted.
        EXPECT_EQ(BR_Motif(p.dst.data(), below.data(), p.tip.data(), nullptr, T.data(), c.x, 1, 0, 0, 0, 0, 0, 0, 10,
                           20, 30, 1, 0, c.mode),
                  1);
        EXPECT_EQ(p.dst.at(0, 0), c.want) << c.name;
    }
}

TEST(MotifDab, HueModeWrapsPast360) {
    // Hue 350, k = 0, over white: 350 * 1.05 lies past 360 and comes round.
    OnePixel p({43, 0, 255, 255}, 0);
    Picture white(1, 1, {255, 255, 255, 255});
    BR_Motif(p.dst.data(), white.data(), p.tip.data(), nullptr, p.T.data(), 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 100);
    const Bgra got = p.dst.at(0, 0);
    EXPECT_EQ(got.r, 255);
    EXPECT_GT(got.g, 0);
    EXPECT_EQ(got.b, 0);
}

// ---- Water and aqua passes ----------------------------------------------------------------

class WaterPasses : public ::testing::Test {
protected:
    static constexpr int32_t W = 8, H = 8;
    Picture dst{W, H, {30, 20, 10, 255}}, wet{W, H, {0, 0, 0, 0}};
};

TEST_F(WaterPasses, DryMapChangesNothing) {
    // One pixel differs from the rest, so any averaging over its surroundings would show even
    // though the picture is otherwise uniform.
    dst.set(3, 3, {200, 200, 200, 255});
    const Picture before = dst;
    EXPECT_EQ(BR_Water(dst.data(), wet.data(), W, H), H);
    EXPECT_EQ(dst.bytes, before.bytes);
    // A width of 0 must also write nothing.
    BR_Water(dst.data(), wet.data(), 0, H);
    EXPECT_EQ(dst.bytes, before.bytes);
}

TEST_F(WaterPasses, WetPixelTakesTheRingColourWithItsBlock) {
    // These light pixels lie in the 2 x 2 block that starts at the wet pixel, not in the ring two
    // pixels away. They must be replaced without tinting the average, which stays exactly the
    // field colour.
    dst.set(3, 3, {200, 200, 200, 255});
    dst.set(4, 4, {200, 200, 200, 255});
    dst.set(4, 3, {200, 200, 200, 0});
    wet.set(3, 3, {1, 0, 0, 0});
    BR_Water(dst.data(), wet.data(), W, H);
    EXPECT_EQ(dst.at(3, 3), (Bgra{30, 20, 10, 255}));
    EXPECT_EQ(dst.at(4, 4), (Bgra{30, 20, 10, 255}));
    EXPECT_EQ(dst.at(3, 4), (Bgra{30, 20, 10, 255}));
    EXPECT_EQ(dst.at(4, 3), (Bgra{200, 200, 200, 0})); // transparent: never written
}

TEST_F(WaterPasses, FondReadsBackgroundAndWritesTransparentPixels) {
    Picture layer(W, H, {0, 0, 0, 0}), bg(W, H, {30, 20, 10, 255});
    wet.set(3, 3, {1, 0, 0, 0});
    EXPECT_EQ(BR_WaterFond(layer.data(), bg.data(), wet.data(), W, H), H);
    // Unlike the plain pass, this one writes to pixels of alpha 0. They receive the background's
    // colour, but their alpha stays 0.
    EXPECT_EQ(layer.at(3, 3), (Bgra{30, 20, 10, 0}));
    EXPECT_EQ(layer.at(4, 4), (Bgra{30, 20, 10, 0}));
    // (5, 5) lies just outside the block of the one wet pixel.
    EXPECT_EQ(layer.at(5, 5), (Bgra{0, 0, 0, 0}));
}

TEST_F(WaterPasses, RingWrapsAtTheLeftEdgeAndStopsAtTheTop) {
    // Column 0 of row 2 reads x - 2 and x - 1 from the end of row 1 (and row 0
    // and row 3 ends); mark those ends so that the average moves.
    for (int y = 0; y < H; ++y) {
        dst.set(W - 1, y, {0, 0, 0, 255});
        dst.set(W - 2, y, {0, 0, 0, 255});
    }
    wet.set(0, 2, {1, 0, 0, 0});
    BR_Water(dst.data(), wet.data(), W, H);
    // Ring of (0, 2): 14 pixels pass the index test (two of row 0 fall before
    // the array), 5 of them at the row ends (black): 9 * 30 / 14 = 19.
    EXPECT_EQ(dst.at(0, 2), (Bgra{19, 12, 6, 255}));

    Picture top(W, H, {30, 20, 10, 255}), topWet(W, H, {0, 0, 0, 0});
    topWet.set(3, 0, {1, 0, 0, 0});
    // The rows above the picture are left out of the ring and of its count, so the uniform pixels
    // that remain still average to the field colour.
    top.set(3, 0, {99, 99, 99, 255});
    BR_Water(top.data(), topWet.data(), W, H);
    EXPECT_EQ(top.at(3, 0), (Bgra{30, 20, 10, 255}));
}

TEST_F(WaterPasses, AquaOnUniformAreaKeepsColour) {
    Picture before = dst, after = dst;
    after.set(4, 4, {0, 0, 0, 255});
    const Picture start = dst;
    // The pass acts where its two reference pictures differ. Passing the same one twice therefore
    // means no change, and the area must keep its bytes.
    EXPECT_EQ(BR_Aqua(dst.data(), before.data(), before.data(), W, H), H);
    EXPECT_EQ(dst.bytes, start.bytes);
    dst.set(4, 4, {200, 200, 200, 255});
    // The references differ at (4, 4) only, so the light pixel there is replaced by the average of
    // the ring around it.
    BR_Aqua(dst.data(), before.data(), after.data(), W, H);
    EXPECT_EQ(dst.at(4, 4), (Bgra{30, 20, 10, 255}));
}

TEST_F(WaterPasses, AquaRewritesSevenPixelsAroundOneChange) {
    Picture before(W, H, {0, 0, 0, 255}), after = before;
    // A difference of 1 in a single channel is enough to count as a change.
    after.set(4, 4, {1, 0, 0, 255});
    // Mark every pixel differently so that a rewrite shows.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) dst.set(x, y, {uint8_t(x * 30), uint8_t(y * 30), uint8_t(3 * x * x + y), 255});
    const Picture start = dst;
    BR_Aqua(dst.data(), before.data(), after.data(), W, H);
    int changed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!(dst.at(x, y) == start.at(x, y))) {
                ++changed;
                EXPECT_LE(std::abs(x - 4), 1);
                EXPECT_LE(std::abs(y - 4), 1);
                EXPECT_FALSE((x == 5 && y == 3) || (x == 3 && y == 5)) << x << "," << y;
            }
    // The 3 x 3 square around the change has nine pixels, and the checks above exclude two
    // corners. A count of 7 therefore proves that all the others were rewritten.
    EXPECT_EQ(changed, 7);
}

TEST_F(WaterPasses, AquaRoundsWithFourTenths) {
    // The ring of (4, 4) holds 16 pixels: the top row of the ring and `left`
    // pixels down its left side get `high`, the others 10.
    struct Case { uint8_t high; int left; uint8_t want; };
    // The top row of the ring gives five high pixels. With one more, 6 * 12 + 10 * 10 = 172; with
    // three more, 8 * 11 + 8 * 10 = 168. Adding 0.4 and truncating turns 10.75 into 11 but 10.5
    // into 10.
    const Case cases[] = {{12, 1, 11},  // 172 / 16 = 10.75
                          {11, 3, 10},  // 168 / 16 = 10.5: the 0.4 does not round it up
                          {10, 0, 10}};
    Picture before(W, H, {0, 0, 0, 255}), after = before;
    after.set(4, 4, {1, 0, 0, 255});
    for (const Case& c : cases) {
        Picture area(W, H, {10, 10, 10, 255});
        for (int x = 2; x <= 6; ++x) area.set(x, 2, {c.high, c.high, c.high, 255});
        for (int y = 3; y < 3 + c.left; ++y) area.set(2, y, {c.high, c.high, c.high, 255});
        BR_Aqua(area.data(), before.data(), after.data(), W, H);
        // (5, 5) is one of the pixels rewritten with the average of the ring around (4, 4), and it
        // is not part of that ring.
        EXPECT_EQ(area.at(5, 5).b, c.want) << int(c.high);
    }

    Picture tiny(1, 1, {5, 5, 5, 255}), b1(1, 1, {0, 0, 0, 255}), a1(1, 1, {1, 0, 0, 255});
    // In a 1 x 1 picture the changed pixel has no neighbours to count, so an average would divide
    // by 0.
    BR_Aqua(tiny.data(), b1.data(), a1.data(), 1, 1); // no ring at all: nothing to write
    EXPECT_EQ(tiny.at(0, 0), (Bgra{5, 5, 5, 255}));
}

// ---- Comb brush ---------------------------------------------------------------------------

class CombBrush : public ::testing::Test {
protected:
    static constexpr int32_t W = 200, H = 200, n = 4;
    Picture picture{W, H, {100, 100, 100, 255}};
    // A row holds five integers for each tooth: x, y, red, green, blue. The 600 rows must exceed
    // the highest index written; the longest stroke here returns 502. The fill of -1 shows what
    // was not written.
    std::vector<int32_t> tracks = std::vector<int32_t>(size_t(600) * 5 * n, -1);
    // The carried colours are three bytes per tooth in the order blue, green, red, the reverse of
    // the track records: byte 0 of a tooth matches field 4.
    std::vector<uint8_t> carried = std::vector<uint8_t>(3 * n, 200);
    const int32_t* record(int32_t row, int32_t k) const { return &tracks[size_t(row) * 5 * n + 5 * k]; }
    // Here a8 and a9 are the comb's angles before and after the segment, and a13 is the share of
    // the carried colour that is kept. The call updates both the tracks and the carried colours,
    // so a second call continues from the first.
    int32_t Global(const float seg[4], float a8, float a9, float a13, int32_t w = 10) {
        return PEIGNE_Global(tracks.data(), picture.data(), W, H, carried.data(), n, seg, a8, a9, w, 1, 1, a13, 0, 0);
    }
};

TEST_F(CombBrush, StillSegmentGoesStraightAroundTheStart) {
    const float seg[4] = {100, 100, 100, 100};
    // A segment of length 0 still gets 20 steps, and the call returns 22, which is the last row
    // index filled, so the loop below includes it.
    EXPECT_EQ(Global(seg, 0, 0, 0.5f), 22);
    for (int row = 0; row <= 22; ++row) {
        EXPECT_EQ(record(row, 0)[0], 100) << row; // sin 0 * 5 = 0
        EXPECT_EQ(record(row, 0)[1], 105) << row; // cos 0 * 5 = 5
        // The teeth are spaced 2.5 apart here, so tooth 3 lies at 105 - 7.5 = 97.5.
        EXPECT_EQ(record(row, 3)[1], 97) << row;  // 105 + 3 * -2.5, truncated
    }
    EXPECT_EQ(record(0, 0)[2], -1); // row 0 writes no colour
    EXPECT_EQ(record(1, 0)[2], 150);  // 200 * 0.5 + 100 * 0.5 + 0.6
    EXPECT_EQ(record(2, 0)[2], 125);  // 150 * 0.5 + 100 * 0.5 + 0.6
    // The colour left on the tooth is that of row 21, the row before the last.
    EXPECT_EQ(carried[0], record(21, 0)[4]);
}

TEST_F(CombBrush, TurnsAndReversals) {
    const float seg[4] = {100, 100, 100, 100};
    // Retention 1 keeps the carried colours constant, so repeated calls do not influence one
    // another; this test looks only at the number of rows. A quarter turn adds rows in which the
    // comb rotates.
    EXPECT_EQ(Global(seg, 0, float(std::numbers::pi / 2), 1), 20 + 12); // K = 11
    EXPECT_EQ(Global(seg, 0, float(std::numbers::pi), 1), 22);          // reversal: straight
    EXPECT_EQ(Global(seg, 0, 0.2f, 1), 22);                             // small turn
    // The boundary is three quarters of a half turn: 0.8 pi counts as a reversal and goes
    // straight, while 0.7 pi, a few lines below, makes the comb turn.
    EXPECT_EQ(Global(seg, 0, float(0.8 * std::numbers::pi), 1), 22);    // within a quarter of a half turn
    EXPECT_EQ(Global(seg, float(std::numbers::pi), 0.1f, 1), 22);       // back the other way, from a half turn
    EXPECT_GT(Global(seg, 0, float(0.7 * std::numbers::pi), 1), 22);    // beyond it: the comb turns
    const float longSeg[4] = {10, 10, 110, 10};
    EXPECT_EQ(Global(longSeg, 0, 0, 1, 2), 500 + 2); // N = 100 * 10 / 2
    // The width divides the step count, so 0 needs its own branch to avoid a division by 0.
    EXPECT_EQ(Global(longSeg, 0, 0, 1, 0), 22);      // width 0: 20 steps
}

TEST_F(CombBrush, RetentionMixesCarriedAndPicture) {
    const float seg[4] = {100, 100, 100, 100};
    // With full retention the colour must not drift over the rows: 200 + 0.6 is truncated back to
    // 200 at each step.
    Global(seg, 0, 0, 1);
    EXPECT_EQ(record(5, 1)[2], 200);
    EXPECT_EQ(carried[3], 200);
    // With no retention the first coloured row already shows the picture's 100, although the teeth
    // still carried 200 from the call before.
    Global(seg, 0, 0, 0);
    EXPECT_EQ(record(1, 1)[3], 100);
    EXPECT_EQ(carried[4], 100);
}

TEST_F(CombBrush, ToothOffThePictureKeepsItsColour) {
    std::fill(carried.begin(), carried.end(), 0);
    // Red is the third byte of a tooth. Setting it alone, with the others at 0, also checks that
    // the channel order is respected.
    for (int k = 0; k < n; ++k) carried[3 * k + 2] = 77; // red 77
    const float seg[4] = {1, 100, 1, 100};
    // Angle pi/2: the teeth lie along x, from x = 1 + 5 down to 1 - 5.
    Global(seg, float(std::numbers::pi / 2), float(std::numbers::pi / 2), 0);
    // Tooth 3 is at x = 1 + 5 - 7.5 = -1.5, left of the picture, so there is no pixel to read.
    EXPECT_LT(record(3, 3)[0], 0);
    // The retention is 0, so a tooth on the picture would lose its colour at once; this one has
    // nothing to take and keeps 77.
    EXPECT_EQ(record(3, 3)[2], 77);
    EXPECT_EQ(carried[3 * 3 + 2], 77);
    EXPECT_EQ(record(3, 0)[2], 100); // on the picture: its colour
}

TEST_F(CombBrush, PaletteBareAreasAndCleanFlag) {
    Picture palette(W, H, {0, 0, 0, 0});
    const float seg[4] = {100, 100, 100, 100};
    EXPECT_EQ(PEIGNE_Palette(tracks.data(), palette.data(), W, H, carried.data(), n, seg, 0, 0, 10, 1, 1, 0.96f, 0, 0,
                             0),
              22);
    // Over a transparent palette the checked rows share one colour, from row 0 to the last. It is
    // not blended again at each step, and row 0 has a colour here, unlike in the global call.
    for (int row : {0, 1, 22}) {
        EXPECT_EQ(record(row, 2)[2], 199);
        EXPECT_EQ(record(row, 2)[3], 176);
        EXPECT_EQ(record(row, 2)[4], 153);
    }
    // The teeth leave the palette carrying that same colour, blue in the first byte and red in the
    // third.
    EXPECT_EQ(carried[3 * 2 + 0], 153);
    EXPECT_EQ(carried[3 * 2 + 2], 199);

    carried.assign(3 * n, 50);
    // The flag after the retention is 1 this time: over the same bare palette the teeth keep the
    // 50 they carried, and the records show it from row 0.
    PEIGNE_Palette(tracks.data(), palette.data(), W, H, carried.data(), n, seg, 0, 0, 10, 1, 1, 0.96f, 1, 0, 0);
    EXPECT_EQ(record(0, 1)[2], 50);
    EXPECT_EQ(carried[3], 50);

    Picture paint(W, H, {100, 100, 100, 255});
    // The calls above changed the carried colours, so they are set again for the mix 200 * 0.5 +
    // 100 * 0.5, to which this call adds 0.4 where the global one adds 0.6.
    carried.assign(3 * n, 200);
    PEIGNE_Palette(tracks.data(), paint.data(), W, H, carried.data(), n, seg, 0, 0, 10, 1, 1, 0.5f, 0, 0, 0);
    EXPECT_EQ(record(1, 0)[2], 150); // 150.4 truncated
}

TEST_F(CombBrush, NoTeethWritesNothing) {
    const float seg[4] = {100, 100, 100, 100};
    // With 0 teeth the call returns 0 rather than the usual 22 and leaves the first record at its
    // fill value.
    EXPECT_EQ(PEIGNE_Global(tracks.data(), picture.data(), W, H, carried.data(), 0, seg, 0, 0, 10, 1, 1, 0.5f, 0, 0), 0);
    EXPECT_EQ(tracks[0], -1);
}

} // namespace
