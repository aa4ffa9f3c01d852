// The library's shared colour conversions, clamps and border tests.
#include "tarnwick/tw_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tarnwick/pixels.h"

namespace {

using tw::PackRGB;

// Borner255 pins values outside 0 to 255 to the nearer end, so -1 gives 0 and 256 gives 255.
// LongueurBornee returns the smaller of the wanted length and limit - 1 - start: from 2 with limit
// 10 there is room for 7, so 5 stays 5.
TEST(InternalClamp, Borner255AndLongueurBornee) {
    EXPECT_EQ(tw::Borner255(-1), 0);
    EXPECT_EQ(tw::Borner255(0), 0);
    EXPECT_EQ(tw::Borner255(200), 200);
    EXPECT_EQ(tw::Borner255(256), 255);
    EXPECT_EQ(tw::LongueurBornee(5, 2, 10), 5);  // run fits
    EXPECT_EQ(tw::LongueurBornee(5, 7, 10), 2);  // cut at the limit: 10 - 1 - 7
}

// Truncation goes toward zero, so -2.9 gives -2 and not -3. NaN, infinity and 3e9, which is above
// 2147483647, share one result, the smallest int32_t, so a caller can test for that single value.
TEST(InternalClamp, TruncToInt32TruncatesAndFlagsOutOfRange) {
    EXPECT_EQ(tw::TruncToInt32(2.9), 2);
    EXPECT_EQ(tw::TruncToInt32(-2.9), -2);
    EXPECT_EQ(tw::TruncToInt32(std::nan("")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(tw::TruncToInt32(INFINITY), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(tw::TruncToInt32(3e9), std::numeric_limits<int32_t>::min());
}

TEST(InternalProgress, FourRowsWriteZeroThenQuartersNeverHundred) {
    // Starting at -1 shows that the constructor itself writes the first 0, before any row is done.
    int32_t value = -1;
    std::vector<int32_t> written;
    const tw::Progress progress(&value, 4);
    written.push_back(value);
    for (int32_t row = 0; row < 4; ++row) {
        // The value written is row * 100 / 4, taken from the row just finished and not from the
        // count of rows done. Row 3 therefore gives 75, and 100 is not reached here.
        progress.done(row);
        written.push_back(value);
    }
    EXPECT_EQ(written, (std::vector<int32_t>{0, 0, 25, 50, 75}));
    const tw::Progress none(nullptr, 4);  // no progress value passed: nothing written
    none.done(3);
}

// Expected hue is in degrees, saturation and brightness in percent.
struct HsbCase {
    int r, g, b;
    double hue, saturation, brightness;
};

TEST(InternalHsb, RGB2HSBWorkedValues) {
    const HsbCase cases[] = {
        {255, 0, 0, 0.0, 100.0, 100.0},               // pure red
        {128, 128, 128, 0.0, 0.0, 128 * 100.0 / 255},  // grey: no hue, no saturation
        {0, 0, 0, 0.0, 0.0, 0.0},
        {0, 255, 0, 120.0, 100.0, 100.0},
        {255, 0, 1, 360.0 - 60.0 / 255, 100.0, 100.0},  // just below 360, never negative
    };
    for (const auto& c : cases) {
        // No expected value is negative, so an output left unwritten fails the checks below.
        double h = -1, s = -1, v = -1;
        // The top byte is set here and left clear in the call after the loop; the conversion has
        // to give the same colour values either way.
        tw::RGB2HSB(PackRGB(c.r, c.g, c.b) | 0xFF000000u, h, s, v);
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        EXPECT_NEAR(h, c.hue, 1e-9);
        EXPECT_NEAR(s, c.saturation, 1e-9);
        EXPECT_NEAR(v, c.brightness, 1e-9);
    }
    double h, s, v;
    // Blue exceeds green by 1, so the raw hue is -60/255, about -0.235 degrees; adding 360 gives
    // about 359.765.
    tw::RGB2HSB(PackRGB(255, 0, 1), h, s, v);
    EXPECT_LT(h, 360.0);
    EXPECT_GT(h, 359.0);
}

TEST(InternalHsb, HSB2RGBWorkedValues) {
    // Both 127.5 cases matter: grey at 50% brightness drops to 127, while the middle channel at
    // hue 30 rises to 128. Using one rounding rule for both would break a row.
    struct Case {
        double hue, saturation, brightness;
        uint32_t rgb;
    } cases[] = {
        {0, 0, 50, PackRGB(127, 127, 127)},  // truncated, not 128
        {120, 100, 100, PackRGB(0, 255, 0)},
        {0, 100, 100, PackRGB(255, 0, 0)},
        {240, 100, 100, PackRGB(0, 0, 255)},
        {30, 100, 100, PackRGB(255, 128, 0)},  // halves round up here
        {360, 100, 100, PackRGB(255, 0, 0)},  // the end of the hue strip wraps to red
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << "," << c.saturation << "," << c.brightness);
        EXPECT_EQ(tw::HSB2RGB(c.hue, c.saturation, c.brightness) & 0xFFFFFFu, c.rgb);
    }
}

// Equality is exact, with no tolerance. For example, (51, 102, 153) becomes hue 210, saturation
// about 66.67 and brightness 60, and must come back unchanged.
TEST(InternalHsb, HSBRoundTripKeepsEveryPrimaryAndSecondary) {
    for (uint32_t rgb : {PackRGB(255, 255, 0), PackRGB(0, 255, 255), PackRGB(255, 0, 255), PackRGB(51, 102, 153)}) {
        double h, s, v;
        tw::RGB2HSB(rgb, h, s, v);
        EXPECT_EQ(tw::HSB2RGB(h, s, v) & 0xFFFFFFu, rgb);
    }
}

// Hue here counts in sixths of the circle (2 is green, 4 is blue) and saturation runs from 0 to 1,
// unlike the degrees and percents of the HSB pair.
TEST(InternalHsl, RGB2HSLAndBack) {
    double h, s, l;
    tw::RGB2HSL(PackRGB(255, 0, 0), h, s, l);
    EXPECT_DOUBLE_EQ(h, 0.0);
    EXPECT_DOUBLE_EQ(s, 1.0);
    // Lightness is the mean of the largest and smallest channel: (255 + 0) / 2.
    EXPECT_DOUBLE_EQ(l, 127.5);
    tw::RGB2HSL(PackRGB(255, 0, 1), h, s, l);
    EXPECT_LT(h, 0.0);  // hue is not wrapped: it lies from -1 to 5
    EXPECT_GT(h, -1.0);
    tw::RGB2HSL(PackRGB(200, 200, 200), h, s, l);
    EXPECT_DOUBLE_EQ(s, 0.0);
    EXPECT_DOUBLE_EQ(l, 200.0);

    EXPECT_EQ(tw::HSL2RGB(0.0, 0.0, 0.5) & 0xFFFFFFu, PackRGB(127, 127, 127));
    EXPECT_EQ(tw::HSL2RGB(2.0, 1.0, 0.5) & 0xFFFFFFu, PackRGB(0, 255, 0));
    EXPECT_EQ(tw::HSL2RGB(4.0, 1.0, 0.5) & 0xFFFFFFu, PackRGB(0, 0, 255));
    // A colour taken apart and put back comes within one step per channel
    // (lightness goes out as 0..255 and comes back as 0..1).
    tw::RGB2HSL(PackRGB(40, 160, 90), h, s, l);
    // HSL2RGB expects lightness from 0 to 1, so the 0..255 result must be divided first: (160 +
    // 40) / 2 = 100 becomes about 0.392.
    const uint32_t back = tw::HSL2RGB(h, s, l / 255.0);
    EXPECT_NEAR(tw::RedOf(back), 40, 1);
    EXPECT_NEAR(tw::GreenOf(back), 160, 1);
    EXPECT_NEAR(tw::BlueOf(back), 90, 1);
}

TEST(InternalLab, WhiteAndPureRed) {
    float L, a, b;
    tw::RGB2Lab(PackRGB(255, 255, 255), L, a, b);
    EXPECT_NEAR(L, 100.0f, 0.01f);
    EXPECT_NEAR(a, 0.0f, 0.02f);
    EXPECT_NEAR(b, 0.0f, 0.02f);
    // The floats may be slightly off 100, 0, 0, yet white has to come back exactly.
    EXPECT_EQ(tw::Lab2RGB(L, a, b) & 0xFFFFFFu, PackRGB(255, 255, 255));

    tw::RGB2Lab(PackRGB(255, 0, 0), L, a, b);
    EXPECT_NEAR(L, 53.23f, 0.01f);
    EXPECT_NEAR(a, 80.11f, 0.01f);
    EXPECT_NEAR(b, 67.22f, 0.01f);

    tw::RGB2Lab(PackRGB(0, 0, 0), L, a, b);
    EXPECT_NEAR(L, 0.0f, 1e-4f);
    EXPECT_EQ(tw::Lab2RGB(L, a, b) & 0xFFFFFFu, PackRGB(0, 0, 0));
}

TEST(InternalLab, RoundTripStaysWithinOneStep) {
    for (uint32_t rgb : {PackRGB(255, 0, 0), PackRGB(12, 200, 99), PackRGB(3, 3, 3), PackRGB(180, 90, 250)}) {
        float L, a, b;
        tw::RGB2Lab(rgb, L, a, b);
        const uint32_t back = tw::Lab2RGB(L, a, b);
        EXPECT_NEAR(tw::RedOf(back), tw::RedOf(rgb), 1);
        EXPECT_NEAR(tw::GreenOf(back), tw::GreenOf(rgb), 1);
        EXPECT_NEAR(tw::BlueOf(back), tw::BlueOf(rgb), 1);
    }
    // Far out of gamut: clamped, not wrapped.
    EXPECT_EQ(tw::Lab2RGB(100.0f, 127.0f, -127.0f) & 0xFFu, 255u);
}

TEST(InternalBorder, BordSansNoirLooksOnlyAtTheBorder) {
    Picture p(5, 4, {10, 20, 30, 255});
    p.set(2, 1, {0, 0, 0, 255});  // black inside the border
    EXPECT_TRUE(tw::BordSansNoir(p.data(), p.width, p.height));
    // Alpha 7 shows that blackness is judged on the three colour channels alone.
    p.set(4, 3, {0, 0, 0, 7});  // black in the bottom-right corner
    EXPECT_FALSE(tw::BordSansNoir(p.data(), p.width, p.height));
    // This also clears the corner, so the later failure can come only from the left column.
    p.set(4, 3, {0, 0, 1, 0});  // one channel not 0 is enough
    EXPECT_TRUE(tw::BordSansNoir(p.data(), p.width, p.height));
    p.set(0, 2, {0, 0, 0, 255});  // left column
    EXPECT_FALSE(tw::BordSansNoir(p.data(), p.width, p.height));
}

TEST(InternalBorder, BordOpaqueFailsOnOneTransparentPixel) {
    // The fill is black, so passing depends on alpha and not on colour.
    Picture p(4, 3, {0, 0, 0, 255});
    EXPECT_TRUE(tw::BordOpaque(p.data(), p.width, p.height));
    p.set(1, 1, {0, 0, 0, 0});  // inside: not looked at
    EXPECT_TRUE(tw::BordOpaque(p.data(), p.width, p.height));
    p.set(3, 0, {255, 255, 255, 0});  // top-right corner
    EXPECT_FALSE(tw::BordOpaque(p.data(), p.width, p.height));
    // In a picture one pixel wide every pixel is on the border, so the middle one counts here
    // although (1, 1) above did not.
    Picture column(1, 3, {0, 0, 0, 255});
    column.set(0, 1, {0, 0, 0, 0});
    EXPECT_FALSE(tw::BordOpaque(column.data(), column.width, column.height));
}

} // namespace

TEST(InternalScratch, ReportsABlockThatCouldNotBeHad) {
    tw::Scratch<uint8_t> none(0);
    // An empty request counts as success, so ok() does not mean that there are elements to use.
    EXPECT_TRUE(none.ok());
    tw::Scratch<uint8_t> small(16, true);
    EXPECT_TRUE(small.ok());
    EXPECT_EQ(small.size(), 16u);
    EXPECT_EQ(small[15], 0);
    // Far more than any machine has: the allocation fails and ok() says so.
    tw::Scratch<uint8_t> huge(size_t(1) << 62);
    EXPECT_FALSE(huge.ok());
    // After a failure size() is 0, not the requested count, so a loop bounded by it touches
    // nothing.
    EXPECT_EQ(huge.size(), 0u);
}
