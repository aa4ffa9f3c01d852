// Tone curves as rows of a family of power curves: the curve table and its
// filler, RGB and CIELAB curves, the saturation table, and two light/dark
// corrections that turn a tone line into a power law on L*.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"
#include "tarnwick/tw_tables.h"

#include <cmath>

using namespace tw::lab;

namespace {

// The power is taken in double and rounded to float once. A zero base with a positive exponent
// gives 0, so black stays black on every curve built from it.
float PowerF(float base, float exponent) { return float(std::pow(double(base), double(exponent))); }

// 255 * (x / 255) ^ ((row + 1) / (256 - x)), truncated and clamped.
uint8_t CurveEntry(int32_t row, int32_t x) {
    const float base = float(x / 255.0);
    // The divisor runs from 256 down to 1, so it is never zero. Row 255 - x gives exponent 1 at x;
    // for x = 128, row 255 gives exponent 2 and the entry 64, while row 63 gives 0.5 and 180.
    const float exponent = float(row + 1) / float(256 - x);
    return ClampByte(255.0 * double(PowerF(base, exponent)));
}

// The byte map of one channel: its own curve first, the master curve second.
void BuildChannelMap(const uint8_t* curveTable, const int32_t* channelRows, const int32_t* masterRows,
                     uint8_t (&map)[256]) {
    for (int32_t v = 0; v < 256; ++v) {
        // The row lists hold one row number per level, and an entry sits at row * 256 + level.
        // Nothing here bounds the rows, so they must lie in 0..255. The result w then picks both
        // the master row and the column in it.
        const uint8_t w = curveTable[channelRows[v] * 256 + v];
        map[v] = curveTable[masterRows[w] * 256 + w];
    }
}

// a* or b* through its curve on the 0..255 scale of -120..120.
float CurvedChroma(const uint8_t* curveTable, const int32_t* rows, float value) {
    // A value of 0 lands on 127.5 and is truncated to column 127. The limit keeps the index inside
    // the row when the table value lies beyond -120..120.
    const int32_t n = LimitInt(tw::TruncToInt32(float(value + 120.0f) * 255.0f / 240.0f), 0, 255);
    return Limit(float(curveTable[rows[n] * 256 + n] * 240.0f / 255.0f - 120.0f), -120.0f, 120.0f);
}

// New L* = 100 (L* / 100) ^ (numerator / (256 - 2.55 L*)).
float PoweredLightness(float L, float numerator, float level) {
    // A numerator equal to 256 - level leaves L* as it is, a smaller one lightens and a larger one
    // darkens. With L* 50, level 127.5 and numerator 64.25 the exponent is 0.5 and the result
    // about 70.7. The level must stay below 256, which callers ensure by limiting L* first.
    return Limit(float(100.0f * PowerF(float(L / 100.0f), float(numerator / float(256.0f - level)))), 0.0f,
                 100.0f);
}

// Runs `computePixel(pixel)` on every selected pixel; unselected pixels are not written.
template <typename ComputePixel>
void ForSelected(const uint8_t* selection, int32_t width, int32_t height, int32_t selectionOnly,
                 ComputePixel computePixel) {
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Both factors are widened before the multiplication, so the index of a very large
            // picture does not overflow 32 bits.
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            if (!Skipped(selection, pixel, selectionOnly)) computePixel(pixel, y);
        }
}

// The tone line of the CIELAB light/dark correction on the 0..255 scale.
struct ToneLine {
    // E and G are the shifts at the black and white ends, slope1 and slope2 the slopes of the two
    // outer segments, and U the intercept of the upper one.
    float E, G, slope1, slope2, U;
    // Levels from j to p inclusive are left unchanged; the shadow segment lies below j and the
    // highlight segment above p.
    int32_t j, p;
    bool shadowNegative, highlightNegative;

    // Zero strengths give slopes of 1 and no shifts, hence the identity. The amount counts only
    // for a positive strength: pivot 100, shadow 51 and amount 50 give E = 20, I = 40, J = 60 and
    // slope1 = 2/3, so level 30 goes to 40 and level 60 stays put.
    ToneLine(int32_t pivot, int32_t highlight, int32_t shadow, int32_t amount) {
        const float m = float(pivot);
        const float ks = shadow > 0 ? float(amount / 100.0) : 1.0f;
        const float kh = highlight > 0 ? float(amount / 100.0) : 1.0f;
        E = float(std::abs(shadow) * m / 255.0f);
        const float F = 255.0f - m;
        G = float(F * float(std::abs(highlight)) / 255.0f);
        const float I = float((m - E) * ks);
        const float J = E + I;
        // At pivot 0 this is 0 / 0, but j is then 0 and no level from 0 up reaches the shadow
        // segment. Pivot 255 does the same to slope2, with p at 255.
        slope1 = I / J;
        // slope1 is a divisor when the shadow strength is negative, so it must not remain zero.
        if (slope1 == 0.0f) slope1 = 0.01f;
        j = tw::TruncToInt32(J);
        const float D = F - G;
        p = pivot + tw::TruncToInt32(float((1.0f - kh) * D));
        slope2 = float(kh * D / float(255 - p));
        // This intercept makes the upper segment pass through (p, p), so it joins the unchanged
        // middle part without a jump.
        U = float(float(p) * (1.0f - slope2));
        if (slope2 == 0.0f) slope2 = 0.01f;
        shadowNegative = shadow < 0;
        highlightNegative = highlight < 0;
    }

    float target(float x) const {
        float y;
        if (x < float(j)) {
            // A negative strength uses the inverse of the positive line: with pivot 100 and shadow
            // -51, E is 20 and slope1 0.8, so levels below 20 become 0, 60 becomes 50 and 100
            // stays 100.
            if (shadowNegative) y = x < E ? 0.0f : float((x - E) / slope1);
            else y = float(E + slope1 * x);
        } else if (x <= float(p)) {
            y = x;
        } else {
            // The highlight side mirrors this: the inverse line reaches 255 at 255 - G, and
            // everything above that is held at 255.
            if (highlightNegative) y = x > 255.0f - G ? 255.0f : float((x - U) / slope2);
            else y = float(U + slope2 * x);
        }
        return Limit(y, 0.0f, 255.0f);
    }
};

} // namespace

extern "C" {

// The caller supplies 65,536 bytes. The layout, row * 256 + level, is the one FA_Courbes and
// FA_CourbesLab index.
TW_API int32_t FA_SetDataCourbe(uint8_t* curveTable, int32_t* /*progress*/) {
    for (int32_t r = 0; r < 256; ++r)
        for (int32_t x = 0; x < 256; ++x) curveTable[r * 256 + x] = CurveEntry(r, x);
    return 256;
}

TW_API int32_t FA_Courbes(uint8_t* destination, const uint8_t* source, const uint8_t* curveTable,
                          const int32_t* masterRows, const int32_t* redRows, const int32_t* greenRows,
                          const int32_t* blueRows, int32_t /*unused*/, const uint8_t* selection, int32_t width,
                          int32_t height, int32_t selectionOnly) {
    if (width <= 0 || height <= 0) return height;
    // The composed curves depend only on the level, so each is built once.
    uint8_t blue[256], green[256], red[256];
    BuildChannelMap(curveTable, blueRows, masterRows, blue);
    BuildChannelMap(curveTable, greenRows, masterRows, green);
    BuildChannelMap(curveTable, redRows, masterRows, red);
    // Only the low byte of selectionOnly counts; when it is zero the selection is withheld and a
    // null pointer goes in its place.
    tw::ApplyChannelTables(destination, source, (selectionOnly & 0xFF) != 0 ? selection : nullptr, width, height,
                           blue, green, red);
    return height;
}

// Lightness is computed from the power formula in float, using only the row number, while a* and
// b* go through the byte table and so move in steps of 240 / 255.
TW_API int32_t FA_CourbesLab(uint8_t* destination, const uint8_t* source, const float* lTable, const float* aTable,
                             const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                             const uint8_t* blueTable, const uint8_t* curveTable, const int32_t* lightnessRows,
                             const int32_t* aRows, const int32_t* bRows, int32_t /*unused*/,
                             const uint8_t* selection, int32_t width, int32_t height, int32_t selectionOnly) {
    const RgbTables rgb{redTable, greenTable, blueTable};
    ForSelected(selection, width, height, selectionOnly, [&](size_t pixel, int32_t) {
        const int32_t i = ColourIndex(source + pixel * 4);
        const int32_t t = LevelOf(lTable[i]);
        const float L = Limit(lTable[i], 0.0f, 100.0f);
        // The numerator is the row plus one, as in CurveEntry, and the limit keeps the exponent
        // positive for any row number.
        const float e = float(LimitInt(lightnessRows[t] + 1, 1, 256));
        const float newL = PoweredLightness(L, e, LevelValue(L));
        rgb.write(destination + pixel * 4, newL, CurvedChroma(curveTable, aRows, aTable[i]),
                  CurvedChroma(curveTable, bRows, bTable[i]));
    });
    return height;
}

// The caller supplies 511 * 256 floats. Row 255 has exponent 1 throughout and is the neutral one.
// At level 192, row 0 gives exponent 2 and about 145, row 510 about 207.
TW_API int32_t FA_SetDataSaturation(float* saturationTable, int32_t* /*progress*/) {
    for (int32_t r = 0; r < 511; ++r) {
        // A falls from 255 at row 255 to 105 at row 510; it is used only by the rows above 255.
        const float A = float(255.0f - float(r - 255) * 150.0f / 255.0f);
        for (int32_t j = 0; j < 256; ++j) {
            const float level = float(j / 255.0);
            // Both numerators stay positive, at least 1 in the lower rows and about 11 in the
            // upper ones, so the square root below is always real.
            const float base = r < 256 ? float(float(256.0f - float(j * r) / 255.0f) / float(256 - j))
                                       : float(float(A + float(j) * float(10.0f - A) / 255.0f + 1.0f) / float(256 - j));
            const float exponent = std::sqrt(base);
            saturationTable[r * 256 + j] = float(255.0f * PowerF(level, exponent));
        }
    }
    return 511;
}

TW_API int32_t FA_ClairFonceLab(uint8_t* destination, const uint8_t* source, const float* lTable,
                                const float* aTable, const float* bTable, const uint8_t* redTable,
                                const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t pivot, int32_t highlightStrength,
                                int32_t shadowStrength, int32_t amount, int32_t selectionOnly, int32_t* progress) {
    const ToneLine line(pivot, highlightStrength, shadowStrength, amount);
    const RgbTables rgb{redTable, greenTable, blueTable};
    return ForFrame(0, selection, width, height, selectionOnly, progress, [&](size_t pixel) {
        const int32_t i = ColourIndex(source + pixel * 4);
        const float L = Limit(lTable[i], 0.0f, 100.0f);
        const float level = LevelValue(L);
        // The line's value sets the exponent and is not itself the new level: level 30 with target
        // 40 gives 216 / 226 and comes out near 33. Since target() stays in 0..255, the numerator
        // stays in 1..256.
        const float newL = PoweredLightness(L, float(256.0f - line.target(level)), level);
        rgb.write(destination + pixel * 4, newL, aTable[i], bTable[i]);
    });
}

TW_API int32_t FA_ClairFonce(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                             const float* lTable, const float* aTable, const float* bTable,
                             const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                             const uint8_t* selection, int32_t width, int32_t height, const uint8_t* lightnessCurve,
                             int32_t threshold, int32_t /*unused*/, int32_t strength, int32_t selectionOnly,
                             int32_t* progress) {
    // A strength outside 0..125 would pick a row outside the 101 of the gamma table.
    const int32_t row = LimitInt(tw::TruncToInt32(float(float(1.0 - 0.008 * strength) * 100.0f)), 0, 100);
    // Strength 0 selects row 100, 50 selects row 60, and 125 or more row 0.
    const float* curve = gammaTable + row * 256;
    const float th = float(threshold & 0xFF);
    const RgbTables rgb{redTable, greenTable, blueTable};
    if (progress) *progress = 0;
    ForSelected(selection, width, height, selectionOnly, [&](size_t pixel, int32_t y) {
        const uint8_t* in = source + pixel * 4;
        uint8_t* out = destination + pixel * 4;
        const int32_t i = ColourIndex(in);
        const float x = LevelValue(Limit(lTable[i], 0.0f, 100.0f));
        // Here th is below x, which is at most 255, so the divisor 255 - th cannot be zero.
        if (x > th) {
            // The weight of the gamma curve grows from almost 0 just above the threshold to 1 at
            // white: with th = 55, level 155 mixes the curve and the source half and half.
            const float w = float((x - th) / (255.0f - th));
            for (int c = 0; c < 3; ++c) out[c] = ClampByte(float(w * curve[in[c]] + (1.0f - w) * float(in[c])));
        } else {
            // At or below the threshold only L* is replaced, from the curve's byte rescaled to
            // 0..100; a* and b* are kept.
            const float newL = float(100.0f * float(lightnessCurve[tw::TruncToInt32(x)]) / 255.0f);
            rgb.write(out, newL, aTable[i], bTable[i]);
        }
        // The product is formed in 64 bits so it cannot overflow. The last row of 200 reports 99,
        // and rows without a selected pixel report nothing.
        if (progress) *progress = int32_t(int64_t(y) * 100 / height);
    });
    return height;
}

} // extern "C"
