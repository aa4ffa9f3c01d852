// Colour-space conversions, clamps and border tests shared by several families.
//
// The arithmetic follows the library's conventions: values held in 32-bit
// float variables are rounded to float at each store, conversions to whole
// numbers truncate toward zero.
#include "tarnwick/tw_internal.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Shortens n so that p + n does not pass the last index m - 1: n = 10, p = 95, m = 100 gives 4.
// The result is negative once p reaches m.
int32_t LongueurBornee(int32_t n, int32_t p, int32_t m) {
    return std::min(n, m - 1 - p);
}

namespace {

// Hue of a colour in sixths of a turn, from -1 to 5, as both HSB and HSL use it.
double HueSixths(int32_t r, int32_t g, int32_t b, int32_t max, double delta) {
    // delta must not be zero. Red as the largest channel gives -1 to 1, green 1 to 3 and blue 3 to
    // 5; where two channels tie for largest, both formulas agree.
    if (max == r) return (g - b) / delta;
    if (max == g) return (b - r) / delta + 2.0;
    return (r - g) / delta + 4.0;
}

// Truncates and does not round; a caller that wants rounding adds 0.5 itself.
int32_t ChannelByte(double v) {
    return Borner255(TruncToInt32(v));
}

} // namespace

// Hue comes out in degrees from 0 up to 360, saturation and brightness in percent.
void RGB2HSB(uint32_t colour, double& hue, double& saturation, double& brightness) {
    const int32_t r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    const double delta = double(max - min);
    brightness = max * 100.0 / 255.0;
    hue = 0.0;
    saturation = 0.0;
    // Black would divide by zero in the saturation below; it leaves with hue and saturation at 0.
    if (max == 0) return;
    saturation = 100.0 * delta / max;
    if (delta == 0.0) return;
    hue = 60.0 * HueSixths(r, g, b, max, delta);
    // Reds leaning to blue come out negative: red 255, green 0, blue 128 gives about -30.1, which
    // becomes 329.9.
    if (hue < 0.0) hue += 360.0;
}

uint32_t HSB2RGB(double hue, double saturation, double brightness) {
    if (saturation <= 0.0) {
        // Greys are truncated, so a brightness of 50 gives 127, while the same value in the
        // coloured path is rounded to 128.
        const int32_t v = ChannelByte(brightness * 255.0 / 100.0);
        return PackRGB(v, v, v);
    }
    const double h = hue / 60.0;
    // i picks the sector and f is the position inside it. Hue 90 gives h = 1.5, i = 1 and f = 0.5;
    // at full saturation and brightness, that is red 128, green 255, blue 0.
    const int32_t i = TruncToInt32(h);
    const double f = h - i;
    const double s = saturation / 100.0;
    const double v = brightness / 100.0;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    // A hue of 360 or more (the colour pane's hue strip ends at 360) wraps
    // round the circle instead of falling outside the six sectors.
    const int32_t sector = ((i % 6) + 6) % 6;
    double r = v, g = p, b = q;
    switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    return PackRGB(ChannelByte(r * 255.0 + 0.5), ChannelByte(g * 255.0 + 0.5), ChannelByte(b * 255.0 + 0.5));
}

// The scales differ from RGB2HSB: hue stays in sixths from -1 to 5, saturation runs from 0 to 1
// and lightness from 0 to 255. HSL2RGB expects lightness from 0 to 1, so it must be divided by 255
// in between.
void RGB2HSL(uint32_t colour, double& hue, double& saturation, double& lightness) {
    const int32_t r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    lightness = (max + min) / 2.0;
    hue = 0.0;
    saturation = 0.0;
    if (max == min) return;
    const double delta = double(max - min);
    // Neither divisor can be zero, as max and min differ here. With 200 and 100, lightness is 150
    // and saturation 100 / 210, about 0.48.
    saturation = lightness <= 127.5 ? delta / (max + min) : delta / (510 - max - min);
    hue = HueSixths(r, g, b, max, delta);
}

uint32_t HSL2RGB(double hue, double saturation, double lightness) {
    const double L = lightness;
    const double S = saturation;
    double r = L, g = L, b = L;
    if (S != 0.0) {
        // m1 is the smallest channel and m2 the largest; the hue only decides which channel gets
        // which and where the third lies between them.
        const double m1 = L <= 0.5 ? L * (1.0 - S) : L - S * (1.0 - L);
        const double m2 = 2.0 * L - m1;
        const double d = m2 - m1;
        const double h = hue;
        // Hues below 0 are the reds leaning to blue that HueSixths returns without wrapping, so
        // they need their own branch.
        if (h < 0.0) {
            r = m2; g = m1; b = m1 - h * d;
        } else if (h < 1.0) {
            r = m2; g = m1 + h * d; b = m1;
        } else if (h < 2.0) {
            r = m1 - (h - 2.0) * d; g = m2; b = m1;
        } else if (h < 3.0) {
            r = m1; g = m2; b = m1 + (h - 2.0) * d;
        } else if (h < 4.0) {
            r = m1; g = m1 - (h - 4.0) * d; b = m2;
        } else {
            r = m1 + (h - 4.0) * d; g = m1; b = m2;
        }
    }
    return PackRGB(ChannelByte(r * 255.0), ChannelByte(g * 255.0), ChannelByte(b * 255.0));
}

namespace {

constexpr float kOneThird = 1.0f / 3.0f;
constexpr float kInverseGamma = 1.0f / 2.4f;

// Undoes LabF. Testing the cube lets both directions share the same threshold of 0.008856.
float LabFInverse(float f) {
    const float cube = f * f * f;
    if (cube > 0.008856) return cube;
    return float((f - 0.13793103) / 7.787);
}

int32_t GammaEncodedByte(float c) {
    float v;
    // Colours outside the RGB range can arrive negative; they take the linear branch, since a
    // fractional power of a negative number is not a number.
    if (c > 0.0031308) v = float(1.055 * std::pow(double(c), double(kInverseGamma)) - 0.055);
    else v = float(12.92 * c);
    return ChannelByte(double(v) * 255.0);
}

} // namespace

// Undoes the curve of GammaEncodedByte, turning a byte into linear light from 0 to 1.
float Linearise(int32_t byte) {
    float c = float(byte / 255.0);
    if (c <= 0.04045) return float(c / 12.92);
    c = float((c + 0.055) / 1.055);
    return float(std::pow(double(c), 2.4));
}

float LabF(float t) {
    if (t > 0.008856) return float(std::pow(double(t), double(kOneThird)));
    return float(7.787 * t + 0.13793103);
}

void RGB2Lab(uint32_t colour, float& L, float& a, float& b) {
    LinearRGB2Lab(Linearise(RedOf(colour)), Linearise(GreenOf(colour)), Linearise(BlueOf(colour)), L, a, b);
}

// Runs Lab to XYZ to linear RGB to gamma-encoded bytes. With a and b at 0, fx, fy and fz are
// equal, and the factors on X and Z scale the result to the white point.
uint32_t Lab2RGB(float L, float a, float b) {
    const float fy = float((L + 16.0) / 116.0);
    const float fx = float(a / 500.0 + fy);
    const float fz = float(fy - b / 200.0);
    const float X = float(0.95047 * LabFInverse(fx));
    const float Y = LabFInverse(fy);
    const float Z = float(1.08883 * LabFInverse(fz));
    const float R = float(3.2406 * X - 1.5372 * Y - 0.4986 * Z);
    const float G = float(-0.9689 * X + 1.8758 * Y + 0.0415 * Z);
    const float B = float(0.0557 * X - 0.2040 * Y + 1.0570 * Z);
    return PackRGB(GammaEncodedByte(R), GammaEncodedByte(G), GammaEncodedByte(B));
}

// The curve rises from 0 to 1 and stays below the straight line between: entry 128 is about 0.38.
void BuildWeightCurve(float curve[256]) {
    for (int32_t i = 0; i < 256; ++i) curve[i] = float(std::pow(i / 255.0, 1.4));
}

namespace {

// Calls `test` on every pixel of the outer border (first and last row, first
// and last column) until it answers false.
template <typename Test>
bool EveryBorderPixel(const uint8_t* pixels, int32_t width, int32_t height, Test test) {
    // An empty picture has no pixel that could fail, so both border tests below answer true for
    // it.
    if (width <= 0 || height <= 0) return true;
    const size_t w = size_t(width);
    auto at = [&](int32_t x, int32_t y) { return pixels + (size_t(y) * w + size_t(x)) * 4; };
    for (int32_t x = 0; x < width; ++x)
        if (!test(at(x, 0)) || !test(at(x, height - 1))) return false;
    for (int32_t y = 0; y < height; ++y)
        if (!test(at(0, y)) || !test(at(width - 1, y))) return false;
    return true;
}

} // namespace

// A pixel counts as black only when blue, green and red are all 0; alpha is ignored.
bool BordSansNoir(const uint8_t* pixels, int32_t width, int32_t height) {
    return EveryBorderPixel(pixels, width, height,
                            [](const uint8_t* p) { return p[0] != 0 || p[1] != 0 || p[2] != 0; });
}

// Only an alpha of 0 fails the test, so partly transparent border pixels pass.
bool BordOpaque(const uint8_t* pixels, int32_t width, int32_t height) {
    return EveryBorderPixel(pixels, width, height, [](const uint8_t* p) { return p[3] != 0; });
}

} // namespace tw
