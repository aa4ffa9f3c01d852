// The motif dab: paint laid on a stroke layer according to the luminance of
// the picture below it.
#include "tarnwick/tarnwick.h"
#include "tarnwick/brush_internal.h"
#include "tarnwick/tw_internal.h"

#include <cstddef>

using namespace tw::brush;

namespace {

// BR_Motif asks this before it touches a pixel, so the default branches further down see only the
// modes listed here.
bool IsMotifMode(int32_t mode) {
    switch (mode) {
    case 0: case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14: case 23: case 24: case 100:
        return true;
    default:
        return false;
    }
}

// Luminance weights in thousandths; the picture level g runs from 0 to 255.
inline int32_t Luminance(const uint8_t* px) { return 71 * px[0] + 707 * px[1] + 222 * px[2]; }

inline float Level(int32_t lum) {
    // The weights add up to 1000, so a white pixel gives 255000 and a level of 255.
    const float g = float(lum / 1000.0);
    return g > 255.0f ? 255.0f : g;
}

// The level of the light-parts mode: lum / 1000 - 100, within 0 to 255.
inline float LightLevel(int32_t lum) {
    // Anything up to a luminance of 100000 counts as 0; 180000 gives 80 and white gives 155.
    const float g = float(lum / 1000.0 - 100.0);
    return g < 0.0f ? 0.0f : g > 255.0f ? 255.0f : g;
}

// Which HSB component a mode changes, and the factor it applies.
enum class Component { Hue, Saturation, Brightness };

struct HsbChange {
    Component component;
    float factor;
    bool limited; // a result above 100 becomes 100
};

HsbChange HsbChangeOf(int32_t mode, float k, float g) {
    // For k from 0 to 1, u runs from 0.95 to 1 and w from 0.9 to 1, so k = 1 makes each factor
    // below exactly 1.
    const double u = float(0.05 * k + 0.95);
    const double w = float(0.1 * k + 0.9);
    const double h = float(255.0 - g);
    switch (mode) {
    // With k = 0 the factor goes from 0.95 over black to 1 over white. Mode 13 shifts that range
    // to 0.975 to 1.025, and mode 23 to 1 to 1.05.
    case 3: return {Component::Brightness, float(u + g * (1.0 - u) / 255.0), false};
    case 13: return {Component::Brightness, float(u + g * (1.0 - u) / 255.0 + (1.0 - u) * 0.5), true};
    case 23: return {Component::Brightness, float(1.0 + g * (1.0 - u) / 255.0), true};
    // The saturation modes use h, so dark parts get the larger factor: with k = 0, mode 4 gives 1
    // over black and 0.9 over white.
    case 4: return {Component::Saturation, float(w + h * (1.0 - w) / 255.0), true};
    case 14: return {Component::Saturation, float(w + h * (1.0 - w) / 255.0 + (1.0 - w) * 0.5), true};
    case 24: return {Component::Saturation, float(1.0 + h * (1.0 - w) / 255.0), true};
    // Of the accepted modes only 100 arrives here.
    default: return {Component::Hue, float(w + g * (1.0 - w) / 255.0 + (1.0 - w) * 0.5), false};
    }
}

void ChangeHsb(uint8_t* px, const HsbChange& change) {
    double hsb[3] = {0, 0, 0};
    tw::RGB2HSB(PackPixel(px), hsb[0], hsb[1], hsb[2]);
    // The enumerators' numbers index hsb, so Component must keep the order hue, saturation,
    // brightness.
    double& value = hsb[int(change.component)];
    value *= change.factor;
    if (change.limited) value = AtMost100(value);
    UnpackInto(px, tw::HSB2RGB(hsb[0], hsb[1], hsb[2]));
}

// Paints one layer pixel in the given mode, the alpha build-up aside.
void PaintMotif(int32_t mode, uint8_t* px, const uint8_t* below, const BrushColour& colour, float k) {
    const int32_t lum = Luminance(below);
    switch (mode) {
    case 0:
        // The truncated number is negative, so subtracting it raises alpha: k = 0.5 gives -127 and
        // adds 127.
        px[3] = ToByte(double(px[3]) - tw::TruncToInt32(-255.0 * (1.0 - double(k))));
        return;
    case 1:
        // The factor passed runs from k over black to 1 over white.
        BlendPixel(px, px, colour, float(k + (1.0 - k) * Level(lum) / 255.0));
        return;
    case 11:
        // Below a level of 100 the factor is 1. Over white it falls to k + (1 - k) * 100 / 255,
        // about 0.39 for k = 0.
        BlendPixel(px, px, colour, float(k + (1.0 - k) * double(float(255.0 - LightLevel(lum))) / 255.0));
        return;
    case 2: {
        const float k1 = float(k + (1.0 - k) * Level(lum) / 255.0);
        for (int c = 0; c < 3; ++c) px[c] = Blend(px[c], below[c], k1);
        return;
    }
    case 12: {
        const float z = float(20.0 * k);
        // The shift runs from -z over black to +z over white. With k = 0.5, z is 10 and a mid
        // level of 127.5 changes nothing.
        const double d = float(2.0 * z * Level(lum) / 255.0 - z);
        for (int c = 0; c < 3; ++c) px[c] = ToByte(px[c] + d);
        return;
    }
    default:
        ChangeHsb(px, HsbChangeOf(mode, k, Level(lum)));
    }
}

} // namespace

int32_t BR_Motif(uint8_t* layer, const uint8_t* picture, const uint8_t* tip, const uint8_t* mask, const float* table,
                 float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                 int32_t red, int32_t green, int32_t blue, int32_t R, int32_t useMask, int32_t mode) {
    const int32_t m = mode & 0xFF;
    if (!IsMotifMode(m)) return 1;
    const BrushColour colour{red, green, blue};
    const float s = BuildUpStep(x);
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t* px = layer + p;
        PaintMotif(m, px, picture + p, colour, KeepFactor(x, table[t]));
        // Mode 0 has already raised alpha in PaintMotif, so a build-up here would count the dab
        // twice.
        if (m != 0) px[3] = BuildUp(px[3], table[t], s);
    });
    return 1;
}
