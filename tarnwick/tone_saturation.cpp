// Saturation filters and the combined gamma, saturation and brightness filter.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <cmath>

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Saturation whose strength follows the pixel's own colour: each channel
// moves away from (or toward) the pixel's grey mean by a factor mixed from
// the channel weights and the base saturation.
struct ColourSaturation {
    float wr, wg, wb, base;

    ColourSaturation(float redWeight, float greenWeight, float blueWeight, float baseSaturation)
        : wr(float(redWeight / 100.0)), wg(float(greenWeight / 100.0)), wb(float(blueWeight / 100.0)),
          base(baseSaturation) {}

    void operator()(const uint8_t* s, float f[3]) const {
        const float B = s[0], G = s[1], R = s[2];
        const float mean = float((double(B) + G + R) / 3.0);
        const double weighted = double(wr) * R + double(wg) * G + double(wb) * B;
        const float k = float((weighted + (1.0 - (double(wr) + wg + wb)) * base) / 100.0);
        for (int c = 0; c < 3; ++c) f[c] = float(mean + double(k) * (s[c] - double(mean)));
    }
};

// Per-channel gamma, then saturation about the luminance, then brightness.
struct GammaSaturationBrightness {
    float channel[3][256];  // blue, green, red gamma curves
    float brightness[256];
    float saturation;

    GammaSaturationBrightness(float blueGamma, float greenGamma, float redGamma, float saturationPercent,
                              float brightnessOffset) {
        const float gammas[3] = {blueGamma, greenGamma, redGamma};
        for (int c = 0; c < 3; ++c)
            for (int32_t i = 0; i < 256; ++i)
                channel[c][i] = float(255.0 * std::pow(i / 255.0, 1.0 / gammas[c]));
        for (int32_t i = 0; i < 256; ++i) brightness[i] = float(i + double(brightnessOffset));
        saturation = float(saturationPercent / 100.0);
    }

    void operator()(const uint8_t* s, float f[3]) const {
        float g[3];
        for (int c = 0; c < 3; ++c) g[c] = channel[c][s[c]];
        const float y = float((71.0 * g[0] + 707.0 * g[1] + 222.0 * g[2]) / 1000.0);
        for (int c = 0; c < 3; ++c) {
            const int32_t v = Borner255(TruncToInt32(y + double(saturation) * (double(g[c]) - y)));
            f[c] = brightness[v];
        }
    }
};

// The byte a tone value becomes: Borner255(TruncToInt32(v)), branch-free.
// NaN and values from 2^31 up give 0, as the truncation makes them the most
// negative integer.
TW_INLINE int32_t ToneByte(double v) {
    const double clamped = v > 255.0 ? 255.0 : (v > 0.0 ? v : 0.0);
    return v < 2147483648.0 ? int32_t(clamped) : 0;
}

// The plain HSB tone of `count` pixels into `out` (blue, green, red; the
// fourth byte meaningless).
TW_INLINE void HsbPixels(const GammaSaturationBrightness& tone, const int32_t (&brightnessBytes)[256],
                         const uint8_t* __restrict source, uint8_t* __restrict out, int32_t count) {
    const double saturation = tone.saturation;
    for (int32_t i = 0; i < count; ++i) {
        const float g0 = tone.channel[0][source[4 * i]];
        const float g1 = tone.channel[1][source[4 * i + 1]];
        const float g2 = tone.channel[2][source[4 * i + 2]];
        const float y = float((71.0 * g0 + 707.0 * g1 + 222.0 * g2) / 1000.0);
        out[4 * i] = uint8_t(brightnessBytes[ToneByte(y + saturation * (double(g0) - y))]);
        out[4 * i + 1] = uint8_t(brightnessBytes[ToneByte(y + saturation * (double(g1) - y))]);
        out[4 * i + 2] = uint8_t(brightnessBytes[ToneByte(y + saturation * (double(g2) - y))]);
    }
}

// Rows first .. last - 1: the tone where `selection` (when given) has a
// non-zero alpha, the source colour elsewhere; alpha kept.
TW_INLINE void HsbRows(const GammaSaturationBrightness& tone, const int32_t (&brightnessBytes)[256],
                       uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                       int32_t first, int32_t last, uint8_t* __restrict bytes) {
    const size_t stride = size_t(width) * 4;
    for (int32_t y = first; y < last; ++y) {
        const size_t at = size_t(y) * stride;
        HsbPixels(tone, brightnessBytes, source + at, bytes, width);
        tw::PixelWord* __restrict d = reinterpret_cast<tw::PixelWord*>(destination + at);
        const tw::PixelWord* __restrict b = reinterpret_cast<const tw::PixelWord*>(bytes);
        if (selection) {
            const tw::PixelWord* __restrict m = reinterpret_cast<const tw::PixelWord*>(selection + at);
            const tw::PixelWord* __restrict s = reinterpret_cast<const tw::PixelWord*>(source + at);
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t colour = (m[x] >> 24) != 0 ? b[x] : s[x];
                d[x] = (d[x] & 0xFF000000u) | (colour & 0x00FFFFFFu);
            }
        } else {
            for (int32_t x = 0; x < width; ++x) d[x] = (d[x] & 0xFF000000u) | (b[x] & 0x00FFFFFFu);
        }
    }
}

TW_AVX2_GATHER void HsbRowsAvx2(const GammaSaturationBrightness& tone, const int32_t (&brightnessBytes)[256],
                         uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                         int32_t first, int32_t last, uint8_t* bytes) {
    HsbRows(tone, brightnessBytes, destination, source, selection, width, first, last, bytes);
}
void HsbRowsBase(const GammaSaturationBrightness& tone, const int32_t (&brightnessBytes)[256], uint8_t* destination,
                 const uint8_t* source, const uint8_t* selection, int32_t width, int32_t first, int32_t last,
                 uint8_t* bytes) {
    HsbRows(tone, brightnessBytes, destination, source, selection, width, first, last, bytes);
}

// The HSB tone without the colour-range weights, in row bands; false when
// the rows' scratch could not be had (nothing written then).
bool FastHsb(const GammaSaturationBrightness& tone, uint8_t* destination, const uint8_t* source,
             const uint8_t* selection, int32_t width, int32_t height) {
    tw::Bands bands(0, height, int64_t(width) * 2);
    const size_t perWorker = size_t(width) * 4;
    tw::Scratch<uint8_t> bytes(perWorker * size_t(bands.workers()));
    if (!bytes.ok()) return false;
    int32_t brightnessBytes[256];  // whole words: the vector loop gathers them
    for (int32_t v = 0; v < 256; ++v) brightnessBytes[v] = Borner255(TruncToInt32(tone.brightness[v]));
    const bool avx2 = tw::HasAvx2();
    bands.run([&](int32_t first, int32_t last, int32_t worker) {
        uint8_t* b = bytes.get() + perWorker * size_t(worker);
        if (avx2) HsbRowsAvx2(tone, brightnessBytes, destination, source, selection, width, first, last, b);
        else HsbRowsBase(tone, brightnessBytes, destination, source, selection, width, first, last, b);
    });
    return true;
}

} // namespace

extern "C" {

TW_API int32_t FA_Saturation(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                             const uint8_t* weights, int32_t tolerance, int32_t referenceX, int32_t referenceY,
                             int32_t width, int32_t height, float redWeight, float greenWeight, float blueWeight,
                             float baseSaturation, int32_t selectionOnly, int32_t colourRange) {
    const tw::MaskedToneArgs args{destination, source,  selection, weights,       tolerance, referenceX,
                                  referenceY,  width,   height,    selectionOnly, colourRange, 0};
    tw::ApplyMaskedTone(args, ColourSaturation(redWeight, greenWeight, blueWeight, baseSaturation));
    return height;
}

TW_API int32_t FA_FourchetteSaturation(uint8_t* destination, const uint8_t* source, int32_t /*unused1*/,
                                       int32_t /*unused2*/, int32_t /*unused3*/, int32_t width, int32_t height,
                                       float redWeight, float greenWeight, float blueWeight,
                                       float baseSaturation) {
    const tw::MaskedToneArgs args{destination, source, nullptr, nullptr, 0, 0, 0, width, height, 0, 0, 0};
    tw::ApplyMaskedTone(args, ColourSaturation(redWeight, greenWeight, blueWeight, baseSaturation));
    return height;
}

TW_API int32_t FA_HSB(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                      const uint8_t* weights, int32_t tolerance, int32_t referenceX, int32_t referenceY,
                      int32_t width, int32_t height, float redGamma, float greenGamma, float blueGamma,
                      float saturation, float brightnessOffset, int32_t selectionOnly, int32_t colourRange) {
    if (width <= 0 || height <= 0) return height;
    const tw::MaskedToneArgs args{destination, source,  selection, weights,       tolerance, referenceX,
                                  referenceY,  width,   height,    selectionOnly, colourRange, 0};
    const GammaSaturationBrightness tone(blueGamma, greenGamma, redGamma, saturation, brightnessOffset);
    // Without the colour-range weights every pixel takes the plain tone or
    // keeps its colour: the fast path. With them, the general rule.
    const bool onlySelected = (selectionOnly & 0xFF) != 0;
    const bool weighted = onlySelected && (colourRange & 0xFF) != 0;
    if (!weighted && FastHsb(tone, destination, source, onlySelected ? selection : nullptr, width, height))
        return height;
    tw::ApplyMaskedTone(args, tone);
    return height;
}

} // extern "C"
