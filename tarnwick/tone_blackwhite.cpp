// Black-and-white conversion with channel filters and a gamma curve.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cmath>

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Grey level through three channel filters: each parameter c gives the
// factor t = 1 - c / 51, and the weighted sum is normalised by the root of
// their product. A parameter of 51 or more makes the level undefined, which
// comes out as black.
struct ChannelFilterGrey {
    double t12, t13, t23;
    float root;

    ChannelFilterGrey(float c1, float c2, float c3) {
        const float t1 = float(1.0 - c1 / 51.0), t2 = float(1.0 - c2 / 51.0), t3 = float(1.0 - c3 / 51.0);
        t12 = double(t1) * t2;
        t13 = double(t1) * t3;
        t23 = double(t2) * t3;
        const float product = float(t12 * t3);
        root = float(std::sqrt(double(product)));
    }

    int32_t operator()(const uint8_t* s) const {
        const double sum = t12 * s[0] + t13 * s[1] + t23 * s[2];
        return Borner255(TruncToInt32(sum / 3.0 / root));
    }
};

} // namespace

extern "C" {

TW_API int32_t FA_NB(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                     const uint8_t* selection, int32_t width, int32_t height, float channel1, float channel2,
                     float channel3, float gammaPosition, int32_t selectionOnly, int32_t clippingDisplay) {
    if (width <= 0 || height <= 0) return height;
    const ChannelFilterGrey grey(channel1, channel2, channel3);
    const float* row = gammaTable + tw::GammaRow(gammaPosition) * 256;
    uint8_t curve[256];
    for (int32_t i = 0; i < 256; ++i) curve[i] = uint8_t(Borner255(TruncToInt32(row[i])));
    const bool onlySelected = (selectionOnly & 0xFF) != 0;
    const bool clipping = (clippingDisplay & 0xFF) != 0;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        uint8_t* d = destination + 4 * i;
        if (onlySelected && selection[4 * i + 3] == 0) {
            tw::CopyColour(d, s);
        } else {
            const uint8_t v = curve[grey(s)];
            d[0] = v;
            d[1] = v;
            d[2] = v;
        }
        if (clipping) tw::MarkClipping(d);
    }
    return height;
}

} // extern "C"
