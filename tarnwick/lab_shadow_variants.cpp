// Three further shadows-and-highlights corrections: histogram matching onto a
// target built from lifted shadows and darkened highlights, brightness and
// contrast curves blended by level with a saturation curve and a detail
// blend, and a gamma curve chosen per pixel from its lightness.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"

#include <cmath>

using namespace tw::lab;

namespace {

// ---- Histogram matching -------------------------------------------------

struct ToneBytes {
    // Works on lightness by way of the caller's tables: a pixel's packed colour indexes the L*, a*
    // and b* tables, the lightness is changed, and the RGB byte tables turn the triple back into a
    // colour. Levels run from 0 to 255 and L* from 0 to 100, so values are rescaled between the
    // two. The histogram matching must count the whole picture and finish its map before it writes
    // a pixel; the other two corrections decide pixel by pixel. All of them write through
    // ForEachPixel, which copies the source colour of unselected pixels.
    uint8_t lift[256];   // T1: levels 0 to about 62 spread over the whole range
    uint8_t darken[256]; // T2
};

// Both tables are straight lines about level 127, cut to bytes. Darkening 0 gives a slope of about
// 0.999, so the second table nearly keeps the levels. Darkening 50 gives x = 100 and a slope of
// about 1.568: level 127 drops to 27 and level 200 to 141, so contrast grows as the line sinks.
void BuildToneBytes(ToneBytes& t, int32_t darkening) {
    const float liftFactor = float((10 - 1) * 23.1 / 50);
    const float x = float(2 * darkening);
    const float exponent = float(float(x / 3.5f + 100.0f) / 200.0f);
    const float p = float(float(float(std::pow(10.0, double(exponent))) - 1.0f) * 23.1f / 50.0f);
    for (int32_t i = 0; i < 256; ++i) {
        t.lift[i] = ClampByte(float(i - 127) * liftFactor + 527.0f);
        t.darken[i] = ClampByte(float(i - 127) * p + 127.0f - x);
    }
}

// Takes the bytes one by one because the toned colour is never stored as a pixel; the index has
// the same layout as ColourIndex.
int32_t LevelOfColour(const float* lTable, uint8_t b, uint8_t g, uint8_t r) {
    return LevelOf(lTable[(int32_t(b) << 16) | (int32_t(g) << 8) | r]);
}

// Turns counts into a cumulative distribution; bins 1 to 255 are capped at 1.
void Accumulate(float (&histogram)[256], float reciprocal) {
    histogram[0] = histogram[0] * reciprocal;
    for (int32_t i = 1; i < 256; ++i) {
        histogram[i] = histogram[i] * reciprocal + histogram[i - 1];
        // The target can add up to more than one count per pixel, since CountLevels may enter a
        // pixel twice, so its running sum can pass 1 before the last bin.
        if (histogram[i] > 1.0f) histogram[i] = 1.0f;
    }
}

// Level of the target distribution nearest each level of the source one.
void BuildMatchingMap(const float (&source)[256], const float (&target)[256], uint8_t (&map)[256]) {
    // j never moves back: both distributions only rise, so one walk serves all 256 levels and the
    // map never decreases.
    int32_t j = 0;
    for (int32_t i = 0; i < 256; ++i) {
        // A target share that already covers this source level is taken at once, without comparing
        // the level below it.
        if (target[j] >= source[i]) {
            map[i] = uint8_t(j);
            continue;
        }
        while (j < 255 && target[j] < source[i]) ++j;
        // With target shares 0.30 at j - 1 and 0.50 at j, a source share of 0.38 goes to j - 1, as
        // 0.08 is less than 0.12; a tie goes to j. The walk has moved at least once or j is 255,
        // so j - 1 is a valid index.
        map[i] = uint8_t(source[i] - target[j - 1] < target[j] - source[i] ? j - 1 : j);
    }
}

void CountLevels(const uint8_t* source, const float* lTable, size_t pixels, const ToneBytes& t,
                 int32_t shadowThreshold, int32_t highlightThreshold, float (&sourceCounts)[256],
                 float (&targetCounts)[256]) {
    for (size_t p = 0; p < pixels; ++p) {
        const uint8_t* in = source + p * 4;
        const int32_t ls = LevelOf(lTable[ColourIndex(in)]);
        sourceCounts[ls] += 1.0f;
        const int32_t l1 = LevelOfColour(lTable, t.lift[in[0]], t.lift[in[1]], t.lift[in[2]]);
        const int32_t l2 = LevelOfColour(lTable, t.darken[in[0]], t.darken[in[1]], t.darken[in[2]]);
        // This test stands apart from the next two, so a pixel can count both as a lifted shadow
        // and as a darkened highlight. One that is neither counts at its own level, so each pixel
        // enters the target at least once. With thresholds 100 and 150, lifted level 255, darkened
        // level 90 and own level 130, only bin 130 grows.
        if (l1 <= shadowThreshold) targetCounts[l1] += 1.0f;
        if (l2 >= highlightThreshold) targetCounts[l2] += 1.0f;
        else if (l1 > shadowThreshold) targetCounts[ls] += 1.0f;
    }
}

// ---- Shared frame ----------------------------------------------------------


// ---- Brightness-contrast blend ----------------------------------------------

int32_t PixelLevel(const uint8_t* in, int32_t levelSource) {
    // Pixel bytes run blue, green, red, so source 1 is red at byte 2. Other values than 1 to 3
    // take the mean, rounded down: 10, 20 and 31 give 20.
    switch (levelSource) {
    case 1: return in[2];
    case 2: return in[1];
    case 3: return in[0];
    default: return (in[0] + in[1] + in[2]) / 3;
    }
}

// The curve may run outside 0 to 255, as it is limited only after the mix. Weight 0.25 with curve
// value 180 and input 100 gives 45 + 75 = 120.
void BlendToneCurve(const uint8_t* in, const float (&curve)[256], float weight, uint8_t* out) {
    for (int c = 0; c < 3; ++c)
        out[c] = ClampByte(float(weight * curve[in[c]] + (1.0f - weight) * float(in[c])));
}

void ApplySaturationCurve(uint8_t* bgr, const float* curve, int32_t colourShift) {
    double hue, saturation, lightness;
    tw::RGB2HSL(Packed(bgr), hue, saturation, lightness);
    // The curve is indexed and valued on the 0 to 255 scale, while the saturation passed on is
    // divided back by 255.
    const double newSaturation = curve[tw::TruncToInt32(255.0 * saturation)] / 255.0;
    // A colourShift of 255 leaves the hue alone; 105 adds 150 * 0.04 / 150 = 0.04.
    const double newHue = hue + (255 - colourShift) * 0.04 / 150.0;
    const uint32_t c = tw::HSL2RGB(newHue, newSaturation, lightness / 255.0);
    bgr[0] = uint8_t(tw::BlueOf(c));
    bgr[1] = uint8_t(tw::GreenOf(c));
    bgr[2] = uint8_t(tw::RedOf(c));
}

} // namespace

extern "C" {

TW_API int32_t FA_ClairFonceHistoSpec(uint8_t* destination, const uint8_t* source, int32_t, int32_t, int32_t,
                                      int32_t, const float* lTable, const float* aTable, const float* bTable,
                                      const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                                      int32_t, const uint8_t* selection, int32_t width, int32_t height, int32_t,
                                      int32_t darkening, float, int32_t shadowThreshold, int32_t highlightThreshold,
                                      int32_t selectionOnly, int32_t* progress) {
    // Returning here also keeps the reciprocal of the pixel count below from dividing by zero.
    if (width <= 0 || height <= 0) {
        tw::Progress(progress, height);
        return 1;
    }
    const int32_t ts = LimitInt(shadowThreshold, 10, 245);
    const int32_t th = LimitInt(highlightThreshold, 10, 245);
    ToneBytes tones;
    BuildToneBytes(tones, darkening);
    float sourceCounts[256] = {}, targetCounts[256] = {};
    const size_t pixels = PixelCount(width, height);
    // Counts every pixel, selected or not, so a selection limits where the map is applied but does
    // not change the map.
    CountLevels(source, lTable, pixels, tones, ts, th, sourceCounts, targetCounts);
    const float reciprocal = float(1.0 / double(pixels));
    Accumulate(sourceCounts, reciprocal);
    Accumulate(targetCounts, reciprocal);
    uint8_t map[256];
    BuildMatchingMap(sourceCounts, targetCounts, map);

    const RgbTables rgb{redTable, greenTable, blueTable};
    ForEachPixel(destination, source, selection, width, height, selectionOnly, false, progress, [&](size_t pixel) {
        const int32_t i = ColourIndex(source + pixel * 4);
        // Only the lightness is replaced, and a* and b* stay those of the source colour. A mapped
        // level of 51 becomes L* 20.
        const float L = float(map[LevelOf(lTable[i])] * 100.0f / 255.0f);
        rgb.write(destination + pixel * 4, L, aTable[i], bTable[i]);
    });
    return 1;
}

TW_API int32_t FA_ClairFonceBC(uint8_t* destination, const uint8_t* source, const uint8_t* detail,
                               const float* fixedGammaTable, const float* lTable, const float* aTable,
                               const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                               const uint8_t* blueTable, const float* saturationCurves, int32_t colourShift,
                               int32_t saturationRow, const uint8_t* selection, int32_t width, int32_t height,
                               int32_t levelSource, int32_t shadowBrightness, int32_t highlightBrightness,
                               float shadowContrast, float highlightContrast, int32_t shadowThreshold,
                               int32_t highlightThreshold, int32_t selectionOnly, int32_t showClipping,
                               int32_t* progress) {
    float shadowCurve[256], highlightCurve[256];
    for (int32_t i = 0; i < 256; ++i) {
        // Contrast 50 with brightness 0 keeps the level. Brightness 20 with contrast 75 takes
        // level 167 to 20 + 60 + 127 = 207.
        shadowCurve[i] = float(shadowBrightness + float(i - 127) * shadowContrast / 50.0f + 127.0f);
        highlightCurve[i] = float(highlightBrightness + float(i - 127) * highlightContrast / 50.0f + 127.0f);
    }
    // The limits keep ts and 255 - th at 10 or more, and both are divisors in the weights below.
    const int32_t ts = LimitInt(shadowThreshold, 10, 245);
    const int32_t th = LimitInt(highlightThreshold, 10, 245);
    // Row 255 means no saturation curve; any other row starts at 256 floats per row, so row 2
    // begins at 512.
    const float* saturationCurve = saturationRow == 255 ? nullptr : saturationCurves + size_t(saturationRow) * 256;
    const RgbTables rgb{redTable, greenTable, blueTable};
    ForEachPixel(destination, source, selection, width, height, selectionOnly, (showClipping & 0xFF) != 0, progress,
                 [&](size_t pixel) {
                     const uint8_t* in = source + pixel * 4;
                     uint8_t* out = destination + pixel * 4;
                     const int32_t K = PixelLevel(in, levelSource);
                     uint8_t colour[3] = {in[0], in[1], in[2]};
                     // The weight fades to 0 at the threshold, so there is no step in tone: with
                     // ts = 100, level 25 gets 0.75. If the thresholds cross, the shadow branch
                     // wins. Levels from ts to th keep their colour.
                     if (K < ts) BlendToneCurve(in, shadowCurve, float(1.0f - float(K) / float(ts)), colour);
                     else if (K > th) BlendToneCurve(in, highlightCurve, float(float(K - th) / float(255 - th)), colour);
                     if (saturationCurve) ApplySaturationCurve(colour, saturationCurve, colourShift);
                     // Indexed after the tone and saturation steps, so lightness, a* and b* all
                     // come from the corrected colour and not from the source.
                     const int32_t i = ColourIndex(colour);
                     const float Lp = lTable[ColourIndex(detail + pixel * 4)];
                     // SoftLight indexes with 200 steps per unit of detail lightness, so detail L*
                     // from 0 to 100 reaches entries 0 to 10000 of the gamma table.
                     const float v = SoftLight(fixedGammaTable, lTable[i], Lp);
                     rgb.write(out, float(tw::TruncToInt32(v)), aTable[i], bTable[i]);
                 });
    return 1;
}

TW_API int32_t FA_ClairFonceGammaLab(uint8_t* destination, const uint8_t* source, const float* lTable,
                                     const float* aTable, const float* bTable, const uint8_t* redTable,
                                     const uint8_t* greenTable, const uint8_t* blueTable, const float* gammaTable,
                                     const uint8_t* selection, int32_t width, int32_t height, float shadowPosition,
                                     float highlightPosition, int32_t threshold, int32_t selectionOnly,
                                     int32_t showClipping, int32_t* progress) {
    // Position 50 means no shift, and the limits keep the shift within -50 to 50, so the row stays
    // near 0 to 100.
    const float shadowShift = Limit(shadowPosition, 0.0f, 100.0f) - 50.0f;
    const float highlightShift = Limit(highlightPosition, 0.0f, 100.0f) - 50.0f;
    const float t = float(threshold);
    const RgbTables rgb{redTable, greenTable, blueTable};
    ForEachPixel(destination, source, selection, width, height, selectionOnly, (showClipping & 0xFF) != 0, progress,
                 [&](size_t pixel) {
                     const int32_t i = ColourIndex(source + pixel * 4);
                     const int32_t V = LevelOf(lTable[i]);
                     float row;
                     // V is never negative, so a threshold of 0 sends every pixel to the other
                     // branch and this division never meets a zero. Threshold 100, level 25 and
                     // shadow position 90 give row 50 + 0.75 * 40 = 80. Both branches meet at row
                     // 50 on the threshold.
                     if (float(V) < t) {
                         row = float(50.0f + float(1.0f - float(V) / t) * shadowShift);
                     } else {
                         // At a threshold of 255 a white pixel sits on the threshold itself: the
                         // identity row, not the not-a-number of 0 / 0.
                         const float span = 255.0f - t;
                         row = span > 0.0f ? float(50.0f + float(float(V) - t) / span * highlightShift) : 50.0f;
                     }
                     const int32_t r = LimitInt(tw::TruncToInt32(row), 0, 100);
                     // Each gamma row holds 256 levels, so row 80 and level 25 read entry 20505.
                     // The entry is a level, and the factor turns it into L*: 51 becomes about 20.
                     rgb.write(destination + pixel * 4, gammaTable[r * 256 + V] * kPercentOfLevel, aTable[i],
                               bTable[i]);
                 });
    return height;
}

} // extern "C"
