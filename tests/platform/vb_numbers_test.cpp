/*
 * Checks the vb numeric helpers against literal results: halves go to the even neighbour, and NaN
 * or an out-of-range value gives the most negative integer of the target type. Floor, truncation,
 * byte clamping and the -1 for true follow.
 */
#include "platform/vb_numbers.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(VbNumbers, ConversionsRoundHalvesToEven) {
    struct Case {
        double in;
        int32_t clng;
        int16_t cint;
    };
    // 32768.0 still fits 32 bits, so CLng keeps it, but it is one past INT16_MAX, so CInt gives
    // INT16_MIN; 1e10 overflows both.
    const Case cases[] = {{0.5, 0, 0},   {1.5, 2, 2},     {2.5, 2, 2},         {-0.5, 0, 0},
                          {-1.5, -2, -2}, {-2.5, -2, -2}, {2.4999, 2, 2},      {32767.4, 32767, 32767},
                          {32768.0, 32768, INT16_MIN}, {1e10, INT32_MIN, INT16_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(vb::CLng(c.in), c.clng) << c.in;
        EXPECT_EQ(vb::CInt(c.in), c.cint) << c.in;
    }
}

TEST(VbNumbers, NanAndOutOfRangeGiveTheMostNegativeInteger) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf, 3e9, -3e9}) {
        EXPECT_EQ(vb::FloatToInt32(v), INT32_MIN) << v;
        EXPECT_EQ(vb::CLng(v), INT32_MIN) << v;
    }
    EXPECT_EQ(vb::FloatToInt32(-2.9), -2);
    EXPECT_EQ(vb::FloatToInt32(2147483647.0), INT32_MAX);
}

TEST(VbNumbers, IntIsFloorFixTruncatesDivisionTruncates) {
    EXPECT_EQ(vb::Int(-1.5), -2.0);
    EXPECT_EQ(vb::Fix(-1.5), -1.0);
    EXPECT_EQ(vb::Int(1.5), 1.0);
    EXPECT_EQ(vb::IntDiv(-7, 2), -3);
    EXPECT_EQ(vb::IntDiv(7, 0), 0);
    // The true quotient, 2147483648, is one past INT32_MAX and undefined in plain C++; the
    // expected answer is 0, as for a zero divisor.
    EXPECT_EQ(vb::IntDiv(INT32_MIN, -1), 0);
    EXPECT_EQ(vb::Mod(-7, 3), -1);
}

TEST(VbNumbers, ByteConversionClampsAndBooleansAreMinusOne) {
    EXPECT_EQ(vb::CByteClamped(254.5), 254);
    EXPECT_EQ(vb::CByteClamped(300), 255);
    EXPECT_EQ(vb::CByteClamped(-3), 0);
    EXPECT_EQ(vb::ToBool16(true), -1);
    EXPECT_EQ(vb::ToBool16(false), 0);
}
