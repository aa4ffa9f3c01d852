// CIELAB tables and filters, shadows and highlights, fixed blurs, curves,
// histograms, stretch and levels.
#include "tarnwick/tarnwick.h"

#include <cstddef>

#include "tarnwick/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs the library's FA_ functions on small pictures through GoogleTest and compares the bytes,
// return values and progress values they leave behind with worked numbers. For the CIELAB filters
// the expected colour comes from the library's own conversion, called on single pixels, so a
// table-driven filter is measured against the direct conversion. The large lookup tables are one
// shared object for the whole CIELAB suite: a test has to prepare the colours and chroma cells its
// filter will reach before it calls the filter, and what it writes stays there for later tests.
// Destination pictures are mostly filled with odd values first, so that an untouched pixel or
// alpha can be told from a written one.
constexpr size_t kLabEntries = 16777216;
// 546 lightness rows times 241 a* steps times 241 b* steps, both running from -120 to 120:
// 31,712,226 entries, with b* varying fastest.
constexpr size_t kRgbEntries = 546 * 241 * 241;

// Blue is the high byte and red the low one, so pure red is entry 255, pure blue 16711680 and
// white 16777215.
int32_t IndexOf(Bgra c) { return (int32_t(c.b) << 16) | (int32_t(c.g) << 8) | c.r; }

// L* of lightness row l of the RGB byte tables.
float GridLightness(int32_t l) { return l < 455 ? float(l) / 5.0f : float(l + 455) / 10.0f; }
int32_t GridRow(float L) { return L < 91.0f ? int32_t(5.0f * L) : int32_t(10.0f * L) - 455; }

// The library's CIELAB-to-RGB conversion, reached through FA_Luminance on a
// one-pixel CIELAB picture with no offsets.
Bgra LabToBgr(float L, float a, float b) {
    // The conversion takes four floats per pixel, although only the first three carry a value.
    float lab[4] = {L, a, b, 0.0f};
    // The alpha of 77 only marks the output picture, so callers compare or copy just the three
    // colour channels, or put this alpha on both sides.
    Picture src(1, 1), out(1, 1, {1, 2, 3, 77});
    FA_Luminance(out.data(), src.data(), lab, 1, nullptr, 1, 1, 0, 0, 0, 0);
    return out.at(0, 0);
}

struct Lab {
    float L, a, b;
};

Lab LabOf(Bgra c) {
    Picture p(1, 1, c);
    // FA_GetLab leaves the fourth float alone, so lab[3] stays uninitialised here and must not be
    // read.
    float lab[4];
    int32_t progress = -1;
    FA_GetLab(p.data(), lab, 1, 1, &progress);
    return {lab[0], lab[1], lab[2]};
}

// The six CIELAB tables, allocated once per process. Filling them completely
// takes seconds under the sanitizers, so each test fills only the entries
// its colours reach, with the same conversions the table fillers use: the
// L*, a*, b* of its colours and every lightness row of their a*, b* cells.
struct LabTables {
    std::vector<float> L, a, b;
    std::vector<uint8_t> red, green, blue;
    // The vectors start as zeros, so a colour nobody prepared reads as L* = a* = b* = 0 and an
    // unprepared cell reads as black. The three float tables take 192 MiB together, which is why
    // one object serves the whole suite.
    LabTables() : L(kLabEntries), a(kLabEntries), b(kLabEntries), red(kRgbEntries), green(kRgbEntries), blue(kRgbEntries) {}

    // Stores any L*, a*, b* for a colour, not only its true ones, so a test can place a value
    // right at a boundary. The entry stays changed for later tests until they prepare that colour
    // again.
    void setColour(Bgra c, Lab lab) {
        const int32_t i = IndexOf(c);
        L[i] = lab.L;
        a[i] = lab.a;
        b[i] = lab.b;
        // The casts cut toward zero, not down: an a* of -3.2 goes to -3 and cell 117, and both
        // -0.5 and 0.5 land in cell 120. The same rule has to hold in gridColour, or the expected
        // colour would come from another cell.
        prepareCell(int32_t(lab.a) + 120, int32_t(lab.b) + 120);
    }
    void prepare(std::initializer_list<Bgra> colours) {
        for (Bgra c : colours) setColour(c, LabOf(c));
    }
    // Fills one a*, b* column of the RGB tables over all 546 lightness rows, so a filter may move
    // L* freely without leaving prepared entries. Both indices must lie in 0 to 240. The column is
    // converted as one picture 546 pixels wide, one pixel per row.
    void prepareCell(int32_t i, int32_t j) {
        std::vector<float> lab(546 * 4);
        for (int32_t l = 0; l < 546; ++l) {
            lab[l * 4] = GridLightness(l);
            lab[l * 4 + 1] = float(i - 120);
            lab[l * 4 + 2] = float(j - 120);
        }
        Picture src(546, 1), out(546, 1);
        FA_Luminance(out.data(), src.data(), lab.data(), 1, nullptr, 546, 1, 0, 0, 0, 0);
        for (int32_t l = 0; l < 546; ++l) {
            // 58081 is 241 * 241, the size of one lightness row. Cell (120, 120) in row 0, for
            // instance, is entry 29040, black.
            const size_t k = size_t(l) * 58081 + size_t(i) * 241 + size_t(j);
            const Bgra c = out.at(l, 0);
            red[k] = c.r;
            green[k] = c.g;
            blue[k] = c.b;
        }
    }
    // The grid colour the filters read for (L*, a*, b*).
    static Bgra gridColour(float L, float a, float b) {
        // Takes L* down to its grid row and cuts a* and b* to whole numbers before converting. A
        // round trip through the tables therefore ends on this grid colour and not necessarily on
        // the colour it started from.
        return LabToBgr(GridLightness(GridRow(L)), float(int32_t(a)), float(int32_t(b)));
    }
};

class LabFilterTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so entries set by one test are still present
    // in the next. Tests that rely on zero entries depend on no other test preparing those
    // colours.
    static void SetUpTestSuite() { tables_ = new LabTables; }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }
    static LabTables& t() { return *tables_; }
    static LabTables* tables_;
};
LabTables* LabFilterTest::tables_ = nullptr;

// Compares the three colour channels only; alpha has to be checked separately.
void ExpectNear(Bgra got, Bgra want, int tolerance, const char* what) {
    EXPECT_LE(std::abs(got.b - want.b), tolerance) << what;
    EXPECT_LE(std::abs(got.g - want.g), tolerance) << what;
    EXPECT_LE(std::abs(got.r - want.r), tolerance) << what;
}

std::vector<float> GammaFamily() { // 101 rows of 255 (j / 255) ^ (1 / gamma_r)
    // 101 rows of 256 make 25856 values; the one extra element stays zero.
    std::vector<float> t(25857);
    for (int r = 0; r <= 100; ++r) {
        // The gamma runs from 0.1 in row 0 through 1 in row 50 to 10 in row 100. Row 50 therefore
        // returns each level unchanged, apart from float rounding, and tests use it as the neutral
        // position.
        const float g = float(std::pow(10.0, r / 50.0) / 10.0);
        for (int j = 0; j < 256; ++j) t[r * 256 + j] = float(255.0 * std::pow(j / 255.0, 1.0 / g));
    }
    return t;
}

std::vector<float> IdentityFixedGamma() { // gamma 1: i / 10000
    // The tests index this with 200 times a lightness between 0 and 50, which spans 0 to 10000, so
    // both end points need an element.
    std::vector<float> t(10001);
    for (int i = 0; i <= 10000; ++i) t[i] = float(i / 10000.0);
    return t;
}

std::vector<float> Bell() {
    // One element more than the loop fills; the last stays zero. The curve is 1 at index 127 and
    // falls to about 0.018 at index 0.
    std::vector<float> t(257);
    for (int i = 0; i < 256; ++i) {
        const float d = float(i - 127);
        t[i] = float(std::exp(-double(d) * d / 4000.0));
    }
    return t;
}

// ---------------------------------------------------------------- blurs ----

using BlurFn = int32_t (*)(uint8_t*, const uint8_t*, const uint8_t*, int32_t, int32_t, int32_t, int32_t*);
// One row of the table that lets the same checks run over each blur. The radius is half the
// kernel's width, rounded down, and also the width of the frame the blur leaves unwritten.
struct BlurCase {
    const char* name;
    BlurFn fn;
    int radius;
};
// The radii 2, 3 and 4 belong to kernels of 5, 7 and 9 pixels a side. A wrong radius here makes
// the frame and progress checks fail, since both are worked out from it.
const BlurCase kBlurs[] = {{"FlouGaussien", FA_FlouGaussien, 2},
                           {"FlouGaussien77", FA_FlouGaussien77, 3},
                           {"FlouGaussien99", FA_FlouGaussien99, 4},
                           {"FlouGaussien77Plus", FA_FlouGaussien77Plus, 3},
                           {"FlouGaussienPlus", FA_FlouGaussienPlus, 2}};

// On a uniform picture a kernel divided by its true weight sum must give the same colour back. The
// source alpha is 255 and the destination alpha 44, so the check also shows that alpha is not
// copied.
TEST(LabBlurs, UniformAreaKeepsItsValueAndFrameAndAlphaStayUntouched) {
    // Ten rows leave rows 4 and 5 as the interior for the largest radius, so each blur has
    // something to write.
    for (const BlurCase& c : kBlurs) {
        Picture src(12, 10, {90, 140, 200, 255}), dst(12, 10, {1, 2, 3, 44}), sel(12, 10);
        int32_t progress = -1;
        // The return value is the picture's height, not the number of rows written.
        EXPECT_EQ(c.fn(dst.data(), src.data(), sel.data(), 12, 10, 0, &progress), 10) << c.name;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool inside = x >= c.radius && x < 12 - c.radius && y >= c.radius && y < 10 - c.radius;
                EXPECT_EQ(dst.at(x, y), (inside ? Bgra{90, 140, 200, 44} : Bgra{1, 2, 3, 44})) << c.name << x << y;
            }
        // The last row written is height - 1 - r, with f = 100 / height.
        EXPECT_EQ(progress, int32_t(float(100.0 / 10) * float(9 - c.radius))) << c.name;
    }
}

TEST(LabBlurs, SingleWhitePixelThroughTheFiveByFiveGaussian) {
    // The destination starts at 7, so a 0 near the corners of the kernel proves that the pixel was
    // written.
    Picture src(9, 9), dst(9, 9, {7, 7, 7, 255}), sel(9, 9);
    src.set(4, 4, {255, 255, 255, 255});
    int32_t progress = 0;
    FA_FlouGaussien(dst.data(), src.data(), sel.data(), 9, 9, 0, &progress);
    EXPECT_EQ(dst.at(4, 4).b, 38); // 255 * 41 / 273 truncated
    // The direct neighbours have weight 26: 255 * 26 / 273 is 24.3, cut to 24. Each assertion
    // reads another channel, so that all three get covered.
    EXPECT_EQ(dst.at(4, 3).g, 24);
    EXPECT_EQ(dst.at(5, 4).r, 24);
    EXPECT_EQ(dst.at(2, 2).b, 0); // 255 / 273 < 1
    EXPECT_EQ(dst.at(6, 6).r, 0);
}

TEST(LabBlurs, TooSmallOrUnselectedPicturesAreNotWritten) {
    for (const BlurCase& c : kBlurs) {
        // An interior pixel needs a side of at least 2 * radius + 1, so at radius 2 a 4 by 4
        // picture is all frame.
        const int side = 2 * c.radius; // no interior pixel
        Picture src(side, side, {200, 200, 200, 255}), dst(side, side, {5, 6, 7, 8}), sel(side, side);
        int32_t progress = -1;
        c.fn(dst.data(), src.data(), sel.data(), side, side, 0, &progress);
        EXPECT_EQ(dst.bytes, Picture(side, side, {5, 6, 7, 8}).bytes) << c.name;
        // Progress is set to 0 from the -1 it started with, even though no row is processed.
        EXPECT_EQ(progress, 0) << c.name;

        // This picture does have an interior; only the zero alpha of the selection together with
        // the flag -1 keeps it unwritten. The pixels keep what they held and do not receive the
        // source.
        Picture big(12, 12, {200, 200, 200, 255}), out(12, 12, {5, 6, 7, 8}), none(12, 12, {0, 0, 0, 0});
        c.fn(out.data(), big.data(), none.data(), 12, 12, -1, &progress);
        EXPECT_EQ(out.bytes, Picture(12, 12, {5, 6, 7, 8}).bytes) << c.name;
        // The variable still holds 0 from the call before, so a larger value can only come from
        // this one.
        EXPECT_GT(progress, 0) << c.name; // still advances row by row
    }
}

TEST(LabBlurs, BoxBlurOfTheBlendLayerIgnoresTheSelection) {
    Picture src(6, 6, {0, 0, 0, 255}), dst(6, 6, {9, 9, 9, 0});
    src.set(2, 2, {250, 125, 25, 255});
    // The result is a plain mean of 25 pixels: 250, 125 and 25 become 10, 5 and 1. On a 6 by 6
    // picture the interior is columns and rows 2 to 3, and both checked pixels have (2, 2) inside
    // their window. Pixel (1, 1) belongs to the frame.
    FA_FourchetteFlou(dst.data(), src.data(), 6, 6);
    EXPECT_EQ(dst.at(2, 2), (Bgra{10, 5, 1, 0}));
    EXPECT_EQ(dst.at(3, 3), (Bgra{10, 5, 1, 0}));
    EXPECT_EQ(dst.at(1, 1), (Bgra{9, 9, 9, 0}));
}

// --------------------------------------------------------------- tables ----

// The complete fill, run once in this test only: a few seconds.
TEST(LabTableFill, FillsTheWorkedEntriesAndMatchesThePerCellConversion) {
    std::vector<float> L(kLabEntries), a(kLabEntries), b(kLabEntries);
    int32_t progress = -1;
    EXPECT_EQ(FA_SetDataLab(L.data(), a.data(), b.data(), &progress), 256);
    // The last value reported stays below 100, so a caller must take the return value, not
    // progress, as the sign of completion.
    EXPECT_EQ(progress, 99);
    EXPECT_NEAR(L[16777215], 100.0f, 1e-4);
    EXPECT_NEAR(a[16777215], 0.0f, 0.02);
    EXPECT_NEAR(b[16777215], 0.0f, 0.02);
    // Entry 255 is pure red and 16711680 pure blue, so these checks also pin the byte order of the
    // index.
    EXPECT_NEAR(L[255], 53.23f, 0.01);
    EXPECT_NEAR(a[255], 80.11f, 0.01);
    EXPECT_NEAR(b[255], 67.22f, 0.01);
    EXPECT_NEAR(L[16711680], 32.3f, 0.05);
    EXPECT_NEAR(a[16711680], 79.2f, 0.05);
    EXPECT_NEAR(b[16711680], -107.9f, 0.05);
    const Lab olive = LabOf({20, 128, 128, 255});
    // Exact equality is intended: the table fill and FA_GetLab have to give the same float,
    // because setColour puts FA_GetLab results where the filters expect table values.
    EXPECT_EQ(L[IndexOf({20, 128, 128, 255})], olive.L);
    // Swapping with an empty vector gives the memory back at once, where clear() would keep the
    // capacity. About 192 MiB is released before the byte tables are allocated.
    std::vector<float>().swap(L);
    std::vector<float>().swap(a);
    std::vector<float>().swap(b);

    std::vector<uint8_t> red(kRgbEntries, 9), green(kRgbEntries, 9), blue(kRgbEntries, 9);
    EXPECT_EQ(FA_SetDataRGB(red.data(), green.data(), blue.data(), &progress), 546);
    // Here progress is the number of the last row, 545, and not a percentage.
    EXPECT_EQ(progress, 545);
    EXPECT_EQ(red[120 * 241 + 120], 0);
    EXPECT_EQ(green[120 * 241 + 120], 0);
    EXPECT_EQ(blue[120 * 241 + 120], 0);
    // These are both ends of the lightness range, one row inside it, and the two rows either side
    // of the change from steps of 0.2 to steps of 0.1.
    for (int32_t l : {0, 37, 454, 455, 545}) {
        // Index 30 stands for a* = -90 and 200 for b* = 80; the unequal indices would reveal a*
        // and b* being swapped.
        const size_t k = size_t(l) * 58081 + 30 * 241 + 200;
        const Bgra want = LabToBgr(GridLightness(l), -90.0f, 80.0f);
        // The tables have no alpha, so the expected one is used on both sides and drops out of the
        // comparison.
        EXPECT_EQ((Bgra{blue[k], green[k], red[k], want.a}), want) << l;
    }
}

// Each of the 256 rows is a curve over the levels 0 to 255 that keeps both ends fixed. A low row
// number lifts the levels and a high one lowers them: 128 becomes 253 in row 0, stays 128 in row
// 127 and becomes 64 in row 255.
TEST(LabTableFill, CurveTableWorkedValues) {
    std::vector<uint8_t> T(65536, 7);
    EXPECT_EQ(FA_SetDataCourbe(T.data(), nullptr), 256);
    for (int r = 0; r < 256; ++r) {
        EXPECT_EQ(T[r * 256], 0);
        EXPECT_EQ(T[r * 256 + 255], 255);
        EXPECT_EQ(T[(255 - r) * 256 + r], r); // row 255 - x holds x
    }
    EXPECT_EQ(T[127 * 256 + 128], 128);
    EXPECT_EQ(T[255 * 256 + 128], 64);
    EXPECT_EQ(T[0 * 256 + 128], 253);
}

TEST(LabTableFill, SaturationTableWorkedValues) {
    // 511 rows of 256 values. The fill with -1 shows that column 0 is really written as 0.
    std::vector<float> S(130816, -1.0f);
    int32_t progress = 77;
    EXPECT_EQ(FA_SetDataSaturation(S.data(), &progress), 511);
    // Progress keeps its 77: this table fill is given the pointer but does not report through it.
    EXPECT_EQ(progress, 77);
    // Row 255 is the neutral one and returns each value unchanged.
    for (int j = 0; j < 256; ++j) EXPECT_NEAR(S[255 * 256 + j], float(j), 1e-3) << j;
    for (int r = 0; r < 511; ++r) EXPECT_EQ(S[r * 256], 0.0f) << r;
    EXPECT_NEAR(S[0 * 256 + 128], 96.2f, 0.05);
    // The row just after the neutral one takes 128 slightly down, to 126.4, before row 510 reaches
    // 160.1. The upper half therefore does not rise steadily from row 255.
    EXPECT_NEAR(S[256 * 256 + 128], 126.4f, 0.05);
    EXPECT_NEAR(S[510 * 256 + 32], 66.4f, 0.05);
    EXPECT_NEAR(S[510 * 256 + 128], 160.1f, 0.05);
    EXPECT_NEAR(S[510 * 256 + 250], 247.7f, 0.05);
}

TEST(LabTableFill, GetLabWritesThreeFloatsPerElementAndReportsByRows) {
    Picture p(2, 4, {0, 0, 255, 255});
    std::vector<float> lab(2 * 4 * 4, -5.0f);
    int32_t progress = -1;
    EXPECT_EQ(FA_GetLab(p.data(), lab.data(), 2, 4, &progress), 4);
    EXPECT_EQ(progress, 75); // 0, 25, 50, 75: never 100
    // Element 7 is the last pixel, so these checks show that the whole picture is converted at
    // four floats per pixel.
    EXPECT_NEAR(lab[7 * 4], 53.23f, 0.01);
    EXPECT_NEAR(lab[7 * 4 + 2], 67.22f, 0.01);
    EXPECT_EQ(lab[7 * 4 + 3], -5.0f); // the fourth word is not touched
}

// ------------------------------------------------------- CIELAB filters ----

TEST_F(LabFilterTest, RoundTripsThroughTheGridOfTheRgbTables) {
    const Bgra colours[] = {{40, 90, 200, 255}, {200, 200, 200, 255}, {10, 30, 5, 255}, {255, 255, 255, 255}};
    t().prepare({colours[0], colours[1], colours[2], colours[3]});
    Picture src(4, 1), sel(4, 1);
    for (int x = 0; x < 4; ++x) src.set(x, 0, colours[x]);
    std::vector<float> gamma = GammaFamily();
    std::vector<float> bell = Bell();

    // Holds a lightness that rounding has pushed past 100 to the last grid row, 545.
    const std::function<float(Lab)> same = [](Lab lab) { return std::min(lab.L, 100.0f); };
    // Weights 0 and row 50 of the gamma family: L* goes to its whole level and back.
    const std::function<float(Lab)> level = [&](Lab lab) {
        // Going through whole levels loses up to 0.39 of L*: 50 becomes level 127, and 127 *
        // 0.39215687 gives 49.80. The grid row is then taken from that lower value.
        return gamma[50 * 256 + int32_t(float(lab.L * 2.55))] * 0.39215687f;
    };
    struct Case {
        const char* name;
        std::function<void(uint8_t*)> run;
        std::function<float(Lab)> lightness; // empty: the mean of the channel and its round trip
    };
    const Case cases[] = {
        {"Balance zero offsets",
         [&](uint8_t* d) {
             FA_Balance(d, src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(), t().green.data(),
                        t().blue.data(), sel.data(), 4, 1, 0, 0, 0, 0, nullptr);
         },
         same},
        {"GammaLab weights 0, position 50",
         [&](uint8_t* d) {
             FA_GammaLab(d, src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(), t().green.data(),
                         t().blue.data(), gamma.data(), sel.data(), 4, 1, 0, 0, 0, 50, 0, 0, nullptr);
         },
         level},
        {"ClairFonceGammaLab positions 50",
         [&](uint8_t* d) {
             FA_ClairFonceGammaLab(d, src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(),
                                   t().green.data(), t().blue.data(), gamma.data(), sel.data(), 4, 1, 50, 50, 128, 0,
                                   0, nullptr);
         },
         level},
        {"ClairFonceLab strengths 0",
         [&](uint8_t* d) {
             FA_ClairFonceLab(d, src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(),
                              t().green.data(), t().blue.data(), sel.data(), 4, 1, 128, 0, 0, 100, 0, nullptr);
         },
         same},
        {"ClairFonceHisto amounts 0, contrast 50",
         [&](uint8_t* d) {
             FA_ClairFonceHisto(d, src.data(), bell.data(), t().L.data(), t().a.data(), t().b.data(),
                                t().red.data(), t().green.data(), t().blue.data(), 0, sel.data(), 4, 1, 0, 0, 50.0f,
                                128, 128, 0, nullptr);
         },
         {}},
    };
    for (const Case& c : cases) {
        Picture dst(4, 1, {1, 1, 1, 33});
        c.run(dst.data());
        for (int x = 0; x < 4; ++x) {
            const Lab lab = LabOf(colours[x]);
            // LabOf gives the same floats that prepare stored, so the cell read by the filter and
            // the one used here agree. The case without a lightness function uses the unchanged L*
            // and is averaged below.
            const Bgra grid = LabTables::gridColour(c.lightness ? c.lightness(lab) : same(lab), lab.a, lab.b);
            const Bgra s = colours[x];
            // The mean is cut by integer division: 40 and 41 give 40. Alpha stays at the
            // destination's 33 in both forms.
            const Bgra want = c.lightness ? Bgra{grid.b, grid.g, grid.r, 33}
                                          : Bgra{uint8_t((s.b + grid.b) / 2), uint8_t((s.g + grid.g) / 2),
                                                 uint8_t((s.r + grid.r) / 2), 33};
            EXPECT_EQ(dst.at(x, 0), want) << c.name << " pixel " << x;
        }
    }
}

TEST_F(LabFilterTest, BalanceOffsetsLimitLightnessAndChroma) {
    const Bgra c{60, 160, 30, 255};
    t().prepare({c});
    const Lab lab = LabOf(c);
    // The offset moves b* to another cell than the one prepare filled, so the cell at the limit,
    // index 240, has to be filled as well. L* is limited to 100 in the same way, but its row is
    // already part of the cell.
    t().prepareCell(int32_t(lab.a) + 120, 120 + 120); // b* + 150 is limited to 120
    Picture src(1, 1, c), sel(1, 1), dst(1, 1, {0, 0, 0, 0});
    FA_Balance(dst.data(), src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(), t().green.data(),
               t().blue.data(), sel.data(), 1, 1, 100, 0, 150, 0, nullptr);
    EXPECT_EQ(dst.at(0, 0), (Bgra{LabToBgr(100.0f, float(int32_t(lab.a)), 120.0f).b,
                                  LabToBgr(100.0f, float(int32_t(lab.a)), 120.0f).g,
                                  LabToBgr(100.0f, float(int32_t(lab.a)), 120.0f).r, 0}));
}

TEST_F(LabFilterTest, LightnessRowsMeetAtNinetyOne) {
    const Bgra below{1, 0, 0, 255}, at{2, 0, 0, 255}; // colours whose table entries we set by hand
    // 90.99 * 5 is 454.95, cut to row 454, which stands for 90.8. 91.0 * 10 - 455 is row 455,
    // which stands for 91.0. Together they show that no row is skipped or used twice where the
    // step changes.
    t().setColour(below, {90.99f, 0.0f, 0.0f});
    t().setColour(at, {91.0f, 0.0f, 0.0f});
    Picture src(2, 1), sel(2, 1), dst(2, 1, {0, 0, 0, 0});
    src.set(0, 0, below);
    src.set(1, 0, at);
    FA_Balance(dst.data(), src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(), t().green.data(),
               t().blue.data(), sel.data(), 2, 1, 0, 0, 0, 0, nullptr);
    const Bgra row454 = LabToBgr(90.8f, 0.0f, 0.0f), row455 = LabToBgr(91.0f, 0.0f, 0.0f);
    EXPECT_EQ(dst.at(0, 0), (Bgra{row454.b, row454.g, row454.r, 0}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{row455.b, row455.g, row455.r, 0}));
}

TEST_F(LabFilterTest, SelectionCopiesTheSourceAndClippingIsMarked) {
    const Bgra white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // The third colour is left unprepared on purpose of the check: converted through its zero
    // entries it would come out black and be marked blue, so getting 10, 20, 30 back shows that it
    // was copied.
    t().prepare({white, black});
    std::vector<float> gamma = GammaFamily();
    Picture src(3, 1), sel(3, 1), dst(3, 1, {9, 9, 9, 9});
    src.set(0, 0, white);
    src.set(1, 0, black);
    src.set(2, 0, {10, 20, 30, 255});
    sel.set(0, 0, {0, 0, 0, 0}); // unselected: the copied colour is tested too
    sel.set(2, 0, {0, 0, 0, 0});
    // With these flags unselected pixels receive the source colour, unlike in the blurs, which
    // leave them as they were. Clipping is looked for after that copy, so the unselected white
    // pixel is marked too.
    FA_GammaLab(dst.data(), src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(), t().green.data(),
                t().blue.data(), gamma.data(), sel.data(), 3, 1, 0, 0, 0, 50, -1, -1, nullptr);
    EXPECT_EQ(dst.at(0, 0), (Bgra{0, 0, 255, 9}));   // white shows red
    EXPECT_EQ(dst.at(1, 0), (Bgra{255, 0, 0, 9}));   // black shows blue
    EXPECT_EQ(dst.at(2, 0), (Bgra{10, 20, 30, 9}));
}

TEST_F(LabFilterTest, DetailOfAPictureEqualToItsBlurUsesDetailValue122) {
    const Bgra c{30, 40, 50, 255}, detail{122, 122, 122, 255};
    t().prepare({c, detail});
    std::vector<float> F = IdentityFixedGamma();
    Picture src(1, 1, c), sel(1, 1), dst(1, 1, {0, 0, 0, 0});
    // The source is passed as its own blur, so there is no difference between the two and the
    // detail value is the constant 122.
    FA_Detail(dst.data(), src.data(), src.data(), F.data(), t().L.data(), t().a.data(), t().b.data(),
              t().red.data(), t().green.data(), t().blue.data(), sel.data(), 1, 1, 0, 0, nullptr);
    const Lab s = LabOf(c), d = LabOf(detail);
    EXPECT_NEAR(d.L, 51.2f, 0.1);
    // For a detail lightness above 50 the factor is looked up from its distance to 100: 51.2 gives
    // index 9760 and a factor of 0.976. That pulls the source slightly toward white.
    const float Fi = F[int32_t((100.0f - d.L) * 200.0f)];
    const float e = 100.0f - Fi * (100.0f - s.L);
    // The lightness is cut to a whole number before the grid row is chosen, so the fraction of e
    // must not reach gridColour.
    const Bgra want = LabTables::gridColour(float(int32_t(e)), s.a, s.b);
    EXPECT_EQ(dst.at(0, 0), (Bgra{want.b, want.g, want.r, 0}));
}

TEST_F(LabFilterTest, LuminanceShiftsChromaFromTheSourceOrTheLabPicture) {
    const Bgra c{100, 150, 200, 255};
    const Lab lab = LabOf(c);
    Picture src(1, 1, c), sel(1, 1), dst(1, 1, {0, 0, 0, 0});
    float picture[4] = {70.0f, 10.0f, -20.0f, 0.0f};
    // With 0 as the fourth argument the CIELAB picture is ignored and the source pixel is
    // converted instead. The b* offset of -500 ends at the limit of -120. No table is involved, so
    // nothing is prepared and a* keeps its fraction.
    FA_Luminance(dst.data(), src.data(), picture, 0, sel.data(), 1, 1, 0, 5, -500, 0);
    Bgra want = LabToBgr(lab.L, lab.a + 5.0f, -120.0f);
    EXPECT_EQ(dst.at(0, 0), (Bgra{want.b, want.g, want.r, 0}));
    // With 1 the values come from the CIELAB picture: 70, 10 + 5 and -20.
    FA_Luminance(dst.data(), src.data(), picture, 1, sel.data(), 1, 1, 0, 5, 0, 0);
    want = LabToBgr(70.0f, 15.0f, -20.0f);
    EXPECT_EQ(dst.at(0, 0), (Bgra{want.b, want.g, want.r, 0}));
}

TEST_F(LabFilterTest, LabBlurTruncatesItsRunningSumAndErosionTakesTheLargestExcess) {
    const Bgra c{70, 80, 90, 255}, high{71, 80, 90, 255};
    // These values are set by hand and are not the colours' true ones. The two colours differ only
    // in a*, by 4.2, and share the same L*, so the blur of L* cannot tell them apart.
    t().setColour(c, {50.5f, 10.7f, -3.2f});
    t().setColour(high, {50.5f, 14.9f, -3.2f});
    Picture src(5, 5, c), sel(5, 5), dst(5, 5, {1, 1, 1, 1});
    int32_t progress = -1;
    FA_FlouLAB_L(dst.data(), src.data(), t().L.data(), t().a.data(), t().b.data(), sel.data(), 5, 5, 0, &progress);
    const int32_t weights[25] = {1, 4, 7, 4, 1, 4, 16, 26, 16, 4, 7, 26, 41, 26, 7, 4, 16, 26, 16, 4, 1, 4, 7, 4, 1};
    int32_t sum = 0;
    // The sum is an integer cut after each addition, so it has to be built step by step. The nine
    // odd weights each lose 0.5, giving 13782 where the exact sum is 13786.5, and 13782 / 273 is
    // about 50.48.
    for (int32_t w : weights) sum = int32_t(float(sum) + float(w) * 50.5f);
    EXPECT_LT(float(sum) / 273.0f, 50.5f); // darker by less than 25 / 273
    EXPECT_GT(float(sum) / 273.0f, 50.5f - 25.0f / 273.0f);
    // Only L* is blurred; a* and b* come from the centre pixel and keep their fractions, because
    // the result is converted directly and not through the RGB tables.
    Bgra want = LabToBgr(float(sum) / 273.0f, 10.7f, -3.2f);
    EXPECT_EQ(dst.at(2, 2), (Bgra{want.b, want.g, want.r, 1}));
    EXPECT_EQ(dst.at(1, 2), (Bgra{1, 1, 1, 1})); // outside the frame
    EXPECT_EQ(progress, 40);                     // row 2 of 5

    // Erosion: the right neighbour has a* larger by 4.2, so a* 10 drops by 4.
    src.set(3, 2, high);
    // The erosion takes L* from this picture, 33 everywhere, and only a* and b* from the tables,
    // so the 50.5 set above must not appear in the result.
    std::vector<float> labPicture(25 * 4, 33.0f);
    Picture eroded(5, 5, {1, 1, 1, 1});
    FA_ErosionLAB_AB(eroded.data(), src.data(), labPicture.data(), t().a.data(), t().b.data(), sel.data(), 5, 5, 0,
                     &progress);
    // Here a* and b* are whole numbers: 10.7 counts as 10 and -3.2 as -3, unlike in the blur
    // above.
    want = LabToBgr(33.0f, 6.0f, -3.0f);
    EXPECT_EQ(eroded.at(2, 2), (Bgra{want.b, want.g, want.r, 1}));
    want = LabToBgr(33.0f, 10.0f, -3.0f); // its neighbours are not larger
    // Pixel (1, 1) is written, so the frame is one pixel wide here and not two. Its window reaches
    // only column 2 and misses the changed pixel in column 3.
    EXPECT_EQ(eroded.at(1, 1), (Bgra{want.b, want.g, want.r, 1}));
    EXPECT_EQ(eroded.at(0, 0), (Bgra{1, 1, 1, 1}));
}

TEST_F(LabFilterTest, ShadowStretchPullsDarkGreysUpToTheThreshold) {
    // Shadows 100, desaturation 0: a grey below the threshold is stretched to
    // it (or one below); black stays black.
    const Bgra grey{40, 40, 40, 255}, black{0, 0, 0, 255};
    const int32_t ts = 100;
    Picture src(2, 1), sel(2, 1), dst(2, 1, {0, 0, 0, 0});
    src.set(0, 0, grey);
    src.set(1, 0, black);
    std::vector<float> bell = Bell();
    // Prepare the stretched colours: levels ts - 1 and ts.
    t().prepare({black, {ts, ts, ts, 255}, {ts - 1, ts - 1, ts - 1, 255}});
    FA_ClairFonceHisto(dst.data(), src.data(), bell.data(), t().L.data(), t().a.data(), t().b.data(),
                       t().red.data(), t().green.data(), t().blue.data(), 0, sel.data(), 2, 1, 100, 0, 50.0f, ts, 200,
                       0, nullptr);
    const Bgra got = dst.at(0, 0);
    EXPECT_GE(got.g, ts - 3);
    EXPECT_LE(got.g, ts + 2);
    EXPECT_EQ(dst.at(1, 0), (Bgra{0, 0, 0, 0}));
}

TEST_F(LabFilterTest, CurvesInLabWithIdentityRowsKeepChromaCells) {
    const Bgra c{90, 120, 160, 255};
    t().prepare({c});
    const Lab lab = LabOf(c); // the curves move a* and b* by less than one cell
    // Passing a* and b* through byte curves can push them over a cell border, so the eight cells
    // around the colour's own are filled too. An unfilled one would read as black.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) t().prepareCell(int32_t(lab.a) + 120 + i, int32_t(lab.b) + 120 + j);
    std::vector<uint8_t> T(65536);
    FA_SetDataCourbe(T.data(), nullptr);
    std::vector<int32_t> identity(256);
    // Row 255 - x of the curve table keeps level x, so choosing that row for each x makes the
    // whole curve an identity.
    for (int x = 0; x < 256; ++x) identity[x] = 255 - x;
    Picture src(1, 1, c), sel(1, 1), dst(1, 1, {3, 3, 3, 3});
    FA_CourbesLab(dst.data(), src.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(),
                  t().green.data(), t().blue.data(), T.data(), identity.data(), identity.data(), identity.data(), 0,
                  sel.data(), 1, 1, 0);
    ExpectNear(dst.at(0, 0), c, 6, "CourbesLab identity");
    EXPECT_EQ(dst.at(0, 0).a, 3);
}

TEST_F(LabFilterTest, HistogramMatchingWithoutChangeKeepsEveryLevel) {
    // A picture of level 102 everywhere: lifted and darkened levels are the
    // same as the source's, so the target equals the source histogram.
    LabTables& tb = t();
    // A private lightness table replaces the shared one: 40 * 2.55 is level 102 for any colour.
    std::vector<float> flatL(kLabEntries, 40.0f);
    tb.prepareCell(120, 120);
    // Neither colour has been prepared, so a* and b* read as zero from the shared tables and only
    // cell (120, 120) is needed. If another test of this suite prepared one of them, the expected
    // grey would no longer hold.
    Picture src(3, 2, {80, 90, 100, 255}), sel(3, 2), dst(3, 2, {0, 0, 0, 0});
    src.set(2, 1, {10, 200, 30, 255});
    int32_t progress = -1;
    EXPECT_EQ(FA_ClairFonceHistoSpec(dst.data(), src.data(), 0, 0, 0, 0, flatL.data(), tb.a.data(), tb.b.data(),
                                     tb.red.data(), tb.green.data(), tb.blue.data(), 0, sel.data(), 3, 2, 0, 0, 0.0f, 10,
                                     245, 0, &progress),
              1);
    const Bgra want = LabToBgr(40.0f, 0.0f, 0.0f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst.at(i % 3, i / 3), (Bgra{want.b, want.g, want.r, 0})) << i;
    EXPECT_EQ(progress, 50);
}

TEST_F(LabFilterTest, BrightnessContrastBlendCopiesAtTheThresholdAndBlendsDetail) {
    const Bgra c{128, 128, 128, 255}, detail{100, 100, 100, 255};
    t().prepare({c, detail});
    std::vector<float> F = IdentityFixedGamma();
    // The curve stays all zeros, so a pixel that did go through it would not give the expected
    // lightness.
    std::vector<float> curves(256);
    Picture src(1, 1, c), det(1, 1, detail), sel(1, 1), dst(1, 1, {0, 0, 0, 0});
    // Level 128 at both thresholds: neither curve applies, the detail blend alone acts.
    FA_ClairFonceBC(dst.data(), src.data(), det.data(), F.data(), t().L.data(), t().a.data(), t().b.data(),
                    t().red.data(), t().green.data(), t().blue.data(), curves.data(), 0, 255, sel.data(), 1, 1, 0, 90,
                    -90, 90.0f, 10.0f, 128, 128, 0, 0, nullptr);
    const Lab s = LabOf(c), d = LabOf(detail);
    // The formula below is for a detail lightness under 50, which also keeps the index under
    // 10000. A lighter detail takes the other form, the one used in the FA_Detail test.
    ASSERT_LT(d.L, 50.0f);
    // The detail's L* of about 42.4 selects a factor of about 0.847, which takes the source's 53.6
    // to about 45.4 and, after the cut, to 45.
    const float v = s.L * F[int32_t(d.L * 200.0f)];
    const Bgra want = LabTables::gridColour(float(int32_t(v)), s.a, s.b);
    EXPECT_EQ(dst.at(0, 0), (Bgra{want.b, want.g, want.r, 0}));
}

TEST_F(LabFilterTest, EqualisationCurveAndBlend) {
    const Bgra dark{20, 20, 20, 255}, light{200, 200, 200, 255};
    t().prepare({dark, light});
    Picture src(2, 2, dark), sel(2, 2);
    src.set(1, 1, light);
    std::vector<uint8_t> curve(256, 7);
    // The curve is the cumulative share of pixels per level, and the return value is the height.
    // FA_GetEqualiser needs it, so it has to be built first.
    EXPECT_EQ(FA_GetTabBrillance(src.data(), t().L.data(), curve.data(), 2, 2), 2);
    const int darkLevel = int32_t(float(LabOf(dark).L * 2.55)), lightLevel = int32_t(float(LabOf(light).L * 2.55));
    // No pixel lies below the dark level, and the 0 there also shows that the fill value 7 was
    // replaced.
    EXPECT_EQ(curve[darkLevel - 1], 0);
    EXPECT_EQ(curve[darkLevel], 191); // 3 of 4 pixels: 255 * 0.75
    EXPECT_EQ(curve[lightLevel], 255);

    Picture eq(2, 2, {1, 1, 1, 1}), dst(2, 2, {2, 2, 2, 2});
    int32_t progress = -1;
    // One call writes two pictures: the fully equalised one goes to eq, and its blend with the
    // source goes to dst. Each keeps its own alpha.
    FA_GetEqualiser(dst.data(), src.data(), eq.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(),
                    t().green.data(), t().blue.data(), sel.data(), 2, 2, curve.data(), 0, 0, &progress);
    EXPECT_EQ(dst.at(0, 0), (Bgra{20, 20, 20, 2})); // amount 0: the source
    const Lab dl = LabOf(dark);
    // Level 191 becomes a lightness of 100 * 191 / 255, about 74.9, while a* and b* stay those of
    // the dark grey.
    const Bgra want = LabTables::gridColour(float(100.0f * 191.0f / 255.0f), dl.a, dl.b);
    EXPECT_EQ(eq.at(0, 0), (Bgra{want.b, want.g, want.r, 1}));
    EXPECT_EQ(progress, 50);

    // Blends again from the finished eq picture, without tables or curve, so it depends on the
    // call above having filled it. Amount 100 gives the equalised colour alone.
    FA_Equaliser(dst.data(), src.data(), eq.data(), sel.data(), 2, 2, 100, 0, &progress);
    EXPECT_EQ(dst.at(0, 0), (Bgra{want.b, want.g, want.r, 2}));
}

// A row wider than the routine's batches of pixels (130: two full ones and a
// short one), in selection-only mode: each selected pixel gets its own
// equalised grid colour and blend, the unselected ones keep what they held.
TEST_F(LabFilterTest, EqualiserOverWideRowsWritesEachSelectedPixelOnly) {
    const Bgra colours[] = {{20, 20, 20, 255}, {200, 200, 200, 255}, {30, 120, 200, 255}, {200, 90, 10, 255}};
    t().prepare({colours[0], colours[1], colours[2], colours[3]});
    constexpr int32_t W = 130, H = 3;
    Picture src(W, H), sel(W, H, {0, 0, 0, 255});
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            // Neighbours in a row never share a colour, because 7 is not a multiple of 4, so a
            // result stored one pixel off is noticed.
            src.set(x, y, colours[(x * 7 + y) % 4]);
            // Each fifth pixel is unselected, starting at column 0, 2 and 4 in the three rows, so
            // the gaps fall at different places in the batches.
            if ((x + 3 * y) % 5 == 0) sel.set(x, y, {0, 0, 0, 0});
        }
    std::vector<uint8_t> curve(256);
    // The curve counts the unselected pixels as well, since this function takes no selection.
    FA_GetTabBrillance(src.data(), t().L.data(), curve.data(), W, H);
    Picture eq(W, H, {1, 1, 1, 1}), dst(W, H, {2, 2, 2, 2});
    int32_t progress = -1;
    FA_GetEqualiser(dst.data(), src.data(), eq.data(), t().L.data(), t().a.data(), t().b.data(), t().red.data(),
                    t().green.data(), t().blue.data(), sel.data(), W, H, curve.data(), 60, 1, &progress);
    const float d = float(60 / 100.0);
    const auto mix = [d](uint8_t e, uint8_t s) {
        // Written with the same floats and a cut instead of rounding, because a different form
        // could be off by one. An equalised 201 over a source of 100 gives 0.6 * 201 + 0.4 * 100 =
        // 160.6, stored as 160.
        return uint8_t(std::clamp(int32_t(float(d * float(e) + (1.0f - d) * float(s))), 0, 255));
    };
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            if (sel.at(x, y).a == 0) {
                EXPECT_EQ(eq.at(x, y), (Bgra{1, 1, 1, 1})) << x << "," << y;
                EXPECT_EQ(dst.at(x, y), (Bgra{2, 2, 2, 2})) << x << "," << y;
                continue;
            }
            const Bgra in = src.at(x, y);
            const Lab lab = LabOf(in);
            const int32_t level = std::clamp(int32_t(float(lab.L * 2.55)), 0, 255);
            const Bgra g = LabTables::gridColour(float(100.0f * float(curve[size_t(level)]) / 255.0f), lab.a, lab.b);
            EXPECT_EQ(eq.at(x, y), (Bgra{g.b, g.g, g.r, 1})) << x << "," << y;
            EXPECT_EQ(dst.at(x, y), (Bgra{mix(g.b, in.b), mix(g.g, in.g), mix(g.r, in.r), 2})) << x << "," << y;
        }
    EXPECT_EQ(progress, int32_t(float(100.0 / 3) * 2.0f));
}

// --------------------------------------------------------------- curves ----

TEST(LabCurves, MasterActsOnTheOutputOfTheChannelCurve) {
    std::vector<uint8_t> T(65536);
    FA_SetDataCourbe(T.data(), nullptr);
    // The arrays hold row numbers of the curve table, not output levels: 255 throughout darkens
    // and 0 throughout lightens.
    std::vector<int32_t> identity(256), dark(256, 255), light(256, 0);
    for (int x = 0; x < 256; ++x) identity[x] = 255 - x;
    Picture src(1, 1, {128, 64, 200, 255}), sel(1, 1), dst(1, 1, {0, 0, 0, 9});

    FA_Courbes(dst.data(), src.data(), T.data(), identity.data(), identity.data(), identity.data(), identity.data(),
               0, sel.data(), 1, 1, 0);
    EXPECT_EQ(dst.at(0, 0), (Bgra{128, 64, 200, 9}));

    // Blue: channel row 255 takes 128 to 64, then the master row 0 takes 64 on.
    FA_Courbes(dst.data(), src.data(), T.data(), light.data(), identity.data(), identity.data(), dark.data(), 0,
               sel.data(), 1, 1, 0);
    // With the master applied first, blue would have gone from 128 to 253 before reaching its own
    // curve. Green is 64 from the start, so both channels must end on the same value.
    EXPECT_EQ(dst.at(0, 0).b, T[0 * 256 + 64]);
    EXPECT_EQ(dst.at(0, 0).g, T[0 * 256 + 64]);

    // With the flag at 1, an unselected pixel keeps the destination's content.
    Picture unselected(1, 1, {0, 0, 0, 0});
    Picture kept(1, 1, {5, 5, 5, 5});
    FA_Courbes(kept.data(), src.data(), T.data(), light.data(), light.data(), light.data(), light.data(), 0,
               unselected.data(), 1, 1, 1);
    EXPECT_EQ(kept.at(0, 0), (Bgra{5, 5, 5, 5}));
}

// ------------------------------------------------------------ histograms ----

TEST(LabHistograms, CountsAddAndThePeakFollowsTheMeanHistogram) {
    Picture p(3, 1, {10, 20, 30, 255});
    p.set(2, 0, {0, 0, 3, 255});
    std::vector<int32_t> r(256), g(256), b(256), mean(256);
    FA_GetDataHisto(p.data(), r.data(), g.data(), b.data(), 3, 1);
    // The second call adds to the first: two pixels counted twice make 4. A caller who wants one
    // picture's histogram must clear the arrays first.
    FA_GetDataHisto(p.data(), r.data(), g.data(), b.data(), 3, 1);
    EXPECT_EQ(r[30], 4);
    EXPECT_EQ(g[20], 4);
    EXPECT_EQ(b[10], 4);
    EXPECT_EQ(r[3], 2);
    int32_t peak = -1;
    mean[20] = 5; // counts already there take part
    FA_GetDataHistoChance(p.data(), mean.data(), r.data(), g.data(), b.data(), 3, 1, &peak);
    // The two equal pixels have the mean (10 + 20 + 30) / 3 = 20, so the 5 already there becomes
    // 7. The third has the mean 1.
    EXPECT_EQ(mean[20], 7);
    EXPECT_EQ(mean[1], 1);
    EXPECT_EQ(peak, 7);
    EXPECT_EQ(r[30], 6);
}

TEST(LabHistograms, PlotOrdinatesOfAOneColourPicture) {
    Picture p(4, 1, {50, 60, 70, 255});
    std::vector<float> m(256), r(256), g(256), b(256);
    FA_Histogramme(p.data(), 4, 1, m.data(), r.data(), g.data(), b.data(), 255.0f);
    // 255 * 0.8 * 4 / 5 is 163.2, which leaves 91.8. Ordinates run downward from the given height,
    // so an empty bin stands at 255.
    EXPECT_NEAR(r[70], 255.0f - 255.0f * 0.8f * 4.0f / 5.0f, 1e-3);
    EXPECT_NEAR(m[60], 255.0f - 255.0f * 0.8f * 4.0f / 5.0f, 1e-3);
    EXPECT_EQ(r[0], 255.0f);
    EXPECT_EQ(b[255], 255.0f);
}

TEST(LabHistograms, RelativeHistogramFillsGapsRemovesSpikesAndKeepsTheEnds) {
    // 100 pixels, P = 100, S = 1: one pixel is one unit.
    Picture p(100, 1, {0, 0, 0, 255});
    int x = 0;
    auto put = [&](uint8_t level, int count) {
        for (int i = 0; i < count; ++i) p.set(x++, 0, {level, level, level, 255});
    };
    put(10, 10); // 10, 0, 10: the gap at 11 is filled
    put(12, 10);
    put(13, 10);
    put(14, 10);
    put(40, 10); // 10, 30, 10, 10: the spike at 41 is removed
    put(41, 30);
    put(42, 10);
    put(43, 10);
    // The unit of one per pixel holds only if exactly 100 pixels were placed.
    ASSERT_EQ(x, 100);
    // The arrays start at 5: these results replace the old content, whereas FA_GetDataHisto adds
    // to it.
    std::vector<float> m(256, 5), r(256, 5), g(256, 5), b(256, 5);
    FA_HistoRelatif(p.data(), 100, 1, m.data(), r.data(), g.data(), b.data(), 100.0f, 1.0f);
    EXPECT_FLOAT_EQ(r[11], 90.0f); // 100 - 10
    EXPECT_FLOAT_EQ(g[11], 90.0f);
    EXPECT_FLOAT_EQ(m[11], 90.0f);
    EXPECT_FLOAT_EQ(b[41], 100.0f - 10.0f);
    EXPECT_FLOAT_EQ(r[0], 100.0f); // cleared first
    EXPECT_FLOAT_EQ(r[255], 100.0f);
}

TEST(LabHistograms, RelativeHistogramLeavesBinsZeroAndAboveTwoFiftyTwo) {
    Picture p(10, 1, {0, 0, 0, 255});
    for (int i = 0; i < 5; ++i) p.set(i, 0, {253, 253, 253, 255});
    std::vector<float> m(256), r(256), g(256), b(256);
    // One pixel counts 160 * 40 / 10 = 640 units. The ordinate is not limited at the top, so five
    // pixels give -3040.
    FA_HistoRelatif(p.data(), 10, 1, m.data(), r.data(), g.data(), b.data(), 160.0f, 40.0f);
    // Each pixel is 640 units: 5 pixels at 0 and 5 at 253.
    EXPECT_FLOAT_EQ(r[0], 160.0f - 3200.0f);
    EXPECT_FLOAT_EQ(r[253], 160.0f - 3200.0f);
    EXPECT_FLOAT_EQ(r[254], 160.0f);
}

TEST(LabHistograms, TonalCurveOfAFlatLightnessPicture) {
    std::vector<float> L(kLabEntries, 50.0f);
    // 4100 x 4100 puts more pixels on one level than a float bin can count.
    for (const int32_t side : {4, 4100}) {
        Picture p(side, side, {10, 20, 30, 255});
        p.set(3, 3, {200, 100, 0, 255});
        std::vector<uint8_t> curve(256, 9);
        FA_GetTabBrillance(p.data(), L.data(), curve.data(), side, side);
        // A lightness of 50 gives 127.5, cut to level 127, so all pixels lie on that level and the
        // curve jumps there from 0 to 255.
        for (int i = 0; i < 256; ++i) EXPECT_EQ(curve[i], i < 127 ? 0 : 255) << side << " " << i;
    }
}

TEST(LabHistograms, EmptyPicturesLeaveEveryArrayUntouched) {
    Picture p(1, 1);
    std::vector<float> m(256, 3), r(256, 3), g(256, 3), b(256, 3);
    FA_Histogramme(p.data(), 0, 1, m.data(), r.data(), g.data(), b.data(), 255.0f);
    // Even the clearing at the start does not happen for an empty picture, so the 3s have to
    // survive.
    FA_HistoRelatif(p.data(), 1, 0, m.data(), r.data(), g.data(), b.data(), 160.0f, 40.0f);
    EXPECT_EQ(m, std::vector<float>(256, 3));
    EXPECT_EQ(r, std::vector<float>(256, 3));
    std::vector<uint8_t> curve(256, 4);
    // With no pixels the lightness table is not read, so a null pointer can be passed for it.
    FA_GetTabBrillance(p.data(), nullptr, curve.data(), 0, 0);
    EXPECT_EQ(curve, std::vector<uint8_t>(256, 4));
}

// ------------------------------------------------------ stretch, levels ----

struct StretchCase {
    const char* name;
    // 0 leaves the picture alone and 50 stretches the used range to 0 to 255. Values between move
    // the clip points in proportion: at 25, a lowest level of 50 gives 25 and a highest of 200
    // gives 227.
    float strength;
    uint8_t low, high;         // channel levels of the picture
    uint8_t lowOut, highOut;   // what they become
};

TEST(LabLevels, StretchSpreadsTheUsedLevels) {
    const StretchCase cases[] = {
        {"strength 0 is the identity", 0.0f, 50, 200, 50, 200},
        {"strength 50, no clipping", 50.0f, 50, 200, 0, 255},
        {"strength 25 halves the clip points", 25.0f, 50, 200, 31, 220}, // clip points 25 and 227
    };
    for (const StretchCase& c : cases) {
        Picture src(4, 4, {c.low, c.low, c.low, 255}), sel(4, 4), dst(4, 4, {1, 1, 1, 1});
        src.set(3, 3, {c.high, c.high, c.high, 255});
        // This pixel lies between the two others in each channel, so it does not move the clip
        // points.
        src.set(0, 3, {120, 130, 140, 255});
        std::vector<int32_t> r(256), g(256), b(256);
        // The clip points come from these counts, so they must be taken from the same picture
        // before the stretch.
        FA_GetDataHisto(src.data(), r.data(), g.data(), b.data(), 4, 4);
        int32_t progress = -1;
        FA_Stretch(dst.data(), src.data(), r.data(), g.data(), b.data(), sel.data(), 4, 4, c.strength, 0, 0,
                   &progress);
        // For strength 25: (50 - 25) * 255 / (227 - 25) is 31.6 and (200 - 25) * 255 / 202 is
        // 220.9, both cut to whole levels.
        EXPECT_EQ(dst.at(0, 0), (Bgra{c.lowOut, c.lowOut, c.lowOut, 1})) << c.name;
        EXPECT_EQ(dst.at(3, 3).g, c.highOut) << c.name;
        EXPECT_EQ(progress, 75) << c.name;
    }
}

TEST(LabLevels, StretchMarksClippedPixels) {
    Picture src(3, 1), sel(3, 1), dst(3, 1, {0, 0, 0, 0});
    src.set(0, 0, {50, 50, 50, 255});
    src.set(1, 0, {200, 200, 200, 255});
    src.set(2, 0, {100, 150, 60, 255});
    std::vector<int32_t> r(256), g(256), b(256);
    FA_GetDataHisto(src.data(), r.data(), g.data(), b.data(), 3, 1);
    FA_Stretch(dst.data(), src.data(), r.data(), g.data(), b.data(), sel.data(), 3, 1, 50.0f, 0, 1, nullptr);
    EXPECT_EQ(dst.at(0, 0), (Bgra{255, 0, 0, 0})); // black shows blue
    EXPECT_EQ(dst.at(1, 0), (Bgra{0, 0, 255, 0})); // white shows red
    // Each channel spans 50 to 200, a factor of 1.7, so 100, 150 and 60 become 85, 170 and 17. A
    // pixel neither fully black nor fully white stays unmarked.
    EXPECT_EQ(dst.at(2, 0), (Bgra{85, 170, 17, 0}));
}

TEST(LabLevels, LevelsRecordsComposeChannelThenMaster) {
    std::vector<double> ones(256, 1.0);
    const int32_t identity[5] = {0, 128, 255, 0, 255};
    const int32_t halfWhite[5] = {0, 128, 255, 0, 128};
    const int32_t inverted[5] = {0, 128, 255, 255, 0};
    // The first and third values bound the input range and the last two the output range. Here 99
    // falls below the range and gives 0, and 150 gives 50 / 100 * 255 = 127.5, cut to 127.
    const int32_t blackAt100[5] = {100, 150, 200, 0, 255};
    struct Case {
        const char* name;
        const int32_t *master, *red, *green, *blue;
        Bgra in, out;
    };
    const Case cases[] = {
        {"identity", identity, identity, identity, identity, {0, 77, 255, 255}, {0, 77, 255, 255}},
        {"master compresses", halfWhite, identity, identity, identity, {0, 128, 255, 255}, {0, 64, 128, 255}},
        {"channel first", halfWhite, inverted, identity, identity, {0, 0, 0, 255}, {0, 0, 128, 255}},
        {"inversion", identity, identity, identity, inverted, {10, 0, 0, 255}, {245, 0, 0, 255}},
        {"input range", identity, blackAt100, identity, identity, {0, 0, 99, 255}, {0, 0, 0, 255}},
        {"input range top", identity, blackAt100, identity, identity, {0, 0, 150, 255}, {0, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        Picture src(1, 1, c.in), sel(1, 1), dst(1, 1, {0, 0, 0, 255});
        FA_Niveau(dst.data(), src.data(), ones.data(), c.master, c.red, c.green, c.blue, sel.data(), 1, 1, 0);
        EXPECT_EQ(dst.at(0, 0), c.out) << c.name;
    }
    // Equal input black and white: the black level goes to 0, above it to 255.
    const int32_t flat[5] = {100, 100, 100, 0, 255};
    Picture src(2, 1, {100, 100, 100, 255}), sel(2, 1), dst(2, 1, {0, 0, 0, 0});
    src.set(1, 0, {101, 101, 101, 255});
    FA_Niveau(dst.data(), src.data(), ones.data(), identity, flat, flat, flat, sel.data(), 2, 1, 0);
    EXPECT_EQ(dst.at(0, 0), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(dst.at(1, 0), (Bgra{255, 255, 255, 0}));
}

TEST(LabLevels, ReadyTablesAndEmptyPictures) {
    std::vector<uint8_t> table(256);
    for (int v = 0; v < 256; ++v) table[v] = uint8_t(255 - v);
    Picture src(2, 1, {0, 100, 255, 7}), dst(2, 1, {1, 1, 1, 1});
    FA_NiveauPlus(dst.data(), src.data(), table.data(), 2, 1);
    // The table is applied to the three colour channels; neither the source alpha of 7 nor an
    // inverted one reaches the destination.
    EXPECT_EQ(dst.at(1, 0), (Bgra{255, 155, 0, 1}));

    Picture untouched(2, 1, {1, 1, 1, 1});
    std::vector<int32_t> h(256, 1);
    // A width of zero here and a height of zero in the next call each have to be enough to stop
    // any write.
    FA_Stretch(untouched.data(), src.data(), h.data(), h.data(), h.data(), src.data(), 0, 1, 50.0f, 0, 0, nullptr);
    FA_NiveauPlus(untouched.data(), src.data(), table.data(), 2, 0);
    EXPECT_EQ(untouched.bytes, Picture(2, 1, {1, 1, 1, 1}).bytes);
}

} // namespace
