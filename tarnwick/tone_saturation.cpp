// Saturation filters and the combined gamma, saturation and brightness filter.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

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
    tw::ApplyMaskedTone(args, tone);
    return height;
}

} // extern "C"
