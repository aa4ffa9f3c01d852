// Shadows and highlights by level-dependent stretching: each channel is
// stretched between a black and a white point chosen by its own level, then
// averaged with its CIELAB rebuild under a bell-weighted contrast; two
// variants also blend a detail picture into the lightness.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"

using namespace tw::lab;

namespace {

// Works on pixels of four bytes. One call first fills three 256-entry tables from its arguments,
// then takes each pixel that is not skipped through them: it stretches the channels, looks up the
// CIELAB values of the stretched colour, rebuilds a colour from them and averages that with the
// contrasted stretched channels. The exported functions share this loop and differ in the detail
// blend they hand it: none, one with a strength given by the caller, or one at full strength with
// whole-number lightness. The tables belong to the call and are only read once built.
struct StretchTables {
    float contrast[256]; // C: bell contrast, full at mid-grey, none at the ends
    float black[256];    // LO
    float span[256];     // SP = HI - LO, at least 10
};

float Clamp01(float v) { return Limit(v, 0.0f, 1.0f); }

void BuildStretchTables(StretchTables& t, const float* bell, int32_t shadows, int32_t highlights, float contrast,
                        int32_t shadowThreshold, int32_t highlightThreshold) {
    const float k = float(contrast / 50.0);
    const float s = float(shadows / 100.0);
    const float h = float(highlights / 100.0);
    // Holding both thresholds to 10..245 keeps the two divisors below, ts and 255 - th, at 10 or
    // more.
    const float ts = float(LimitInt(shadowThreshold, 10, 245));
    const float th = float(LimitInt(highlightThreshold, 10, 245));
    for (int32_t i = 0; i < 256; ++i) {
        const float di = float(i - 127);
        // At contrast 50, k is 1 and both sides of the blend equal i, so the table changes nothing
        // whatever the bell holds. Entries are not limited here: with k = 2 and a bell value of 1,
        // level 200 gives 273.
        t.contrast[i] = float(bell[i] * (di * k + 127.0f) + (1.0f - bell[i]) * float(i));
        // Below ts the white point drops, which brightens dark levels; from ts upwards it stays at
        // 255. With shadows 50 and threshold 100, level 40 gets 255 * (0.2 + 0.5) = 178.5.
        const float white = 255.0f * Clamp01(float(s * float(i) / ts) + (1.0f - s));
        // The black point is 0 up to th, then climbs to 255 * h at level 255. With highlights 50
        // and threshold 155, level 205 gets 255 * 0.25 = 63.75.
        const float black = 255.0f * Clamp01(float((float(i) - th) * h / (255.0f - th)));
        t.black[i] = black;
        // The two points can meet, as at level 255 with highlights 100, where both are 255; the
        // minimum of 10 keeps Stretch from dividing by zero.
        t.span[i] = (white < black + 10.0f ? black + 10.0f : white) - black;
    }
}

// Step 1: the stretched channels of a pixel, each by the black and white
// points of its level (the channel partly desaturated towards the mean).
void Stretch(const StretchTables& t, const uint8_t* in, float desaturation, uint8_t* stretched) {
    const int32_t mean = (in[0] + in[1] + in[2]) / 3;
    for (int c = 0; c < 3; ++c) {
        // q only picks the table entry; the value stretched is still the channel itself. At
        // desaturation 1 all three channels share the mean's entry, at 0 each uses its own.
        const int32_t q = LimitInt(tw::TruncToInt32(in[c] * (1.0f - desaturation) + desaturation * float(mean)), 0, 255);
        // Level 40 with black 0 and span 178.5 becomes 40 * 255 / 178.5, about 57.
        stretched[c] = ClampByte((in[c] - t.black[q]) * 255.0f / t.span[q]);
    }
}

// Step 5: each channel is the mean of the contrasted stretched value and the
// colour rebuilt from CIELAB.
void AverageWithRebuild(const StretchTables& t, const uint8_t* stretched, uint8_t* out) {
    // out is read before it is overwritten, so it must already hold the colour rebuilt for this
    // same pixel.
    for (int c = 0; c < 3; ++c) out[c] = ClampByte((t.contrast[stretched[c]] + float(out[c])) * 0.5f);
}

struct DetailBlend {
    // Read at the source's pixel index, so it needs the same width and four bytes a pixel.
    const uint8_t* picture;
    const float* fixedGamma;
    float mix; // t, already limited to 0..1
    bool wholeLightness;
};

// Lc is the contrasted level of L brought back to the 0..100 scale, and mix fades from it to its
// soft-light result with the detail pixel's lightness. A mix of 0 therefore returns Lc, not L.
float BlendedLightness(const DetailBlend& d, const StretchTables& t, const float* lTable, float L, size_t pixel) {
    const float Lc = float(t.contrast[LevelOf(L)] * 100.0f / 255.0f);
    const float Lp = lTable[ColourIndex(d.picture + pixel * 4)];
    const float v = SoftLight(d.fixedGamma, Lc, Lp);
    const float blended = float((1.0f - d.mix) * Lc + d.mix * v);
    return d.wholeLightness ? float(tw::TruncToInt32(blended)) : blended;
}

// Shadows weigh two contrast terms against each other. With shadows 50, contrast 100 and strength
// 1, k is 2 and the mix is 0.352 + 0.413 = 0.765. At shadows 0 a contrast below 50 makes the sum
// negative, which the limit turns into 0.
float DetailMix(int32_t shadows, float contrast, float strength) {
    const float sigma = float(shadows / 100.0);
    const float k = float(contrast / 50.0);
    const float t = float((1.0f - sigma) * (k - 1.0f) / 1.42f + sigma * k / 2.42f);
    return Clamp01(t * strength);
}

int32_t ShadowsHighlights(uint8_t* destination, const uint8_t* source, const DetailBlend* detail,
                          const float* bell, const LabTables& lab, const RgbTables& rgb, int32_t desaturation,
                          const uint8_t* selection, int32_t width, int32_t height, int32_t shadows,
                          int32_t highlights, float contrast, int32_t shadowThreshold, int32_t highlightThreshold,
                          int32_t selectionOnly, int32_t* progress) {
    StretchTables t;
    BuildStretchTables(t, bell, shadows, highlights, contrast, shadowThreshold, highlightThreshold);
    const float e = float(desaturation / 100.0);
    tw::Progress report(progress, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            const uint8_t* in = source + pixel * 4;
            uint8_t* out = destination + pixel * 4;
            if (Skipped(selection, pixel, selectionOnly)) {
                CopyColour(out, in);
                continue;
            }
            uint8_t stretched[3];
            Stretch(t, in, e, stretched);
            const int32_t i = ColourIndex(stretched);
            const float L = lab.L[i];
            // L is limited only on the blend path, where it selects a table entry; without a blend
            // the table value passes through as it is.
            const float lightness = detail ? BlendedLightness(*detail, t, lab.L, Limit(L, 0.0f, 100.0f), pixel) : L;
            rgb.write(out, lightness, lab.a[i], lab.b[i]);
            AverageWithRebuild(t, stretched, out);
        }
        report.done(y);
    }
    return 1;
}

} // namespace

extern "C" {

TW_API int32_t FA_ClairFonceHisto(uint8_t* destination, const uint8_t* source, const float* bellTable,
                                  const float* lTable, const float* aTable, const float* bTable,
                                  const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                                  int32_t desaturation, const uint8_t* selection, int32_t width, int32_t height,
                                  int32_t shadows, int32_t highlights, float contrast, int32_t shadowThreshold,
                                  int32_t highlightThreshold, int32_t selectionOnly, int32_t* progress) {
    return ShadowsHighlights(destination, source, nullptr, bellTable, {lTable, aTable, bTable},
                             {redTable, greenTable, blueTable}, desaturation, selection, width, height, shadows,
                             highlights, contrast, shadowThreshold, highlightThreshold, selectionOnly, progress);
}

TW_API int32_t FA_ClairFonceHistoDetail(uint8_t* destination, const uint8_t* source, const uint8_t* detail,
                                        const float* fixedGammaTable, int32_t detailStrength,
                                        const float* bellTable, const float* lTable, const float* aTable,
                                        const float* bTable, const uint8_t* redTable, const uint8_t* greenTable,
                                        const uint8_t* blueTable, int32_t desaturation, const uint8_t* selection,
                                        int32_t width, int32_t height, int32_t shadows, int32_t highlights,
                                        float contrast, int32_t shadowThreshold, int32_t highlightThreshold,
                                        int32_t selectionOnly, int32_t* progress) {
    // The strength scales the mix before it is limited to 1, so an unscaled 1.6 at strength 50
    // gives 0.8.
    const DetailBlend blend{detail, fixedGammaTable, DetailMix(shadows, contrast, float(detailStrength / 100.0)),
                            false};
    return ShadowsHighlights(destination, source, &blend, bellTable, {lTable, aTable, bTable},
                             {redTable, greenTable, blueTable}, desaturation, selection, width, height, shadows,
                             highlights, contrast, shadowThreshold, highlightThreshold, selectionOnly, progress);
}

TW_API int32_t FA_ClairFonceHistoHP(uint8_t* destination, const uint8_t* source, const uint8_t* detail,
                                    const float* fixedGammaTable, const float* bellTable, const float* lTable,
                                    const float* aTable, const float* bTable, const uint8_t* redTable,
                                    const uint8_t* greenTable, const uint8_t* blueTable, int32_t desaturation,
                                    const uint8_t* selection, int32_t width, int32_t height, int32_t shadows,
                                    int32_t highlights, float contrast, int32_t shadowThreshold,
                                    int32_t highlightThreshold, int32_t selectionOnly, int32_t* progress) {
    const DetailBlend blend{detail, fixedGammaTable, DetailMix(shadows, contrast, 1.0f), true};
    return ShadowsHighlights(destination, source, &blend, bellTable, {lTable, aTable, bTable},
                             {redTable, greenTable, blueTable}, desaturation, selection, width, height, shadows,
                             highlights, contrast, shadowThreshold, highlightThreshold, selectionOnly, progress);
}

} // extern "C"
