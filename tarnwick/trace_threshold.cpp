// Turning a picture into a two-level mask for contour tracing: by colour
// distance, from a blue mask, or by edge strength.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

size_t PixelCount(int32_t width, int32_t height) {
    return width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
}

// Inside is blue 0 with green and red 255, outside black.
void PaintInsideOutside(uint8_t* p, bool inside) {
    p[0] = 0;
    p[1] = p[2] = inside ? 255 : 0;
}

bool WithinTolerance(int32_t value, int32_t reference, int32_t tolerance) {
    return reference - tolerance < value && value < reference + tolerance;
}

// The sum of blue, green and red of every pixel. The Sobel operator is
// linear, so the sum of the three channels' responses is the response of
// this sum: one operator per pixel instead of three.
void ChannelSums(const uint8_t* pixels, size_t count, int32_t* sums) {
    for (size_t i = 0; i < count; ++i) sums[i] = pixels[4 * i] + pixels[4 * i + 1] + pixels[4 * i + 2];
}

// Magnitude of the channel-averaged Sobel responses at the sum `c` points to
// (rows `row` elements apart): right column minus left column, lower row
// minus upper row, each weighted 1, 2, 1, divided by 3.
float EdgeMagnitude(const int32_t* c, ptrdiff_t row) {
    const int32_t ul = c[-row - 1], u = c[-row], ur = c[-row + 1];
    const int32_t l = c[-1], r = c[1];
    const int32_t dl = c[row - 1], d = c[row], dr = c[row + 1];
    const int32_t sx = (ur + 2 * r + dr) - (ul + 2 * l + dl);
    const int32_t sy = (dl + 2 * d + dr) - (ul + 2 * u + ur);
    const float ax = float(sx) / 3.0f, ay = float(sy) / 3.0f;
    return std::sqrt(ax * ax + ay * ay);
}

void EdgeRow(uint8_t* pixels, const int32_t* sums, int32_t width, int32_t y, float threshold, bool invert) {
    for (int32_t x = 1; x <= width - 2; ++x) {
        const size_t i = size_t(y) * size_t(width) + size_t(x);
        const bool strong = threshold < EdgeMagnitude(sums + i, width);
        PaintInsideOutside(pixels + 4 * i, strong != invert);
    }
}

} // namespace

extern "C" TW_API int32_t TRACE_Seuil(uint8_t* pixels, int32_t width, int32_t height, int32_t red, int32_t green,
                                      int32_t blue, int32_t tolerance, int32_t invert) {
    const int32_t t = tolerance & 0xFF;
    const int32_t reference[3] = {blue & 0xFF, green & 0xFF, red & 0xFF};
    const bool inverted = (invert & 0xFF) != 0;
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels + 4 * i;
        const bool match = WithinTolerance(p[0], reference[0], t) && WithinTolerance(p[1], reference[1], t) &&
                           WithinTolerance(p[2], reference[2], t);
        PaintInsideOutside(p, match != inverted);
        p[3] = 255;
    }
    return height;
}

static_assert(std::endian::native == std::endian::little, "the word masks below take byte 0 as the low byte");

extern "C" TW_API int32_t TRACE_SeuilBleu(uint8_t* pixels, int32_t width, int32_t height) {
    const size_t count = PixelCount(width, height);
    // Whole pixels at a time (blue is the low byte), which the compiler
    // turns into vector code: a trace thresholds the whole mask.
    constexpr uint32_t kInsideOpaque = 0xFFFFFF00u, kOutsideOpaque = 0xFF000000u;
    for (size_t i = 0; i < count; ++i) {
        uint32_t p;
        std::memcpy(&p, pixels + 4 * i, 4);
        p = (p & 0xFFu) == 0xFFu ? kInsideOpaque : kOutsideOpaque;
        std::memcpy(pixels + 4 * i, &p, 4);
    }
    return height;
}

extern "C" TW_API int32_t TRACE_NoirPlusUn(uint8_t* pixels, int32_t width, int32_t height) {
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels + 4 * i;
        if (p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] != 0) p[0] = p[1] = p[2] = 1;
    }
    return height;
}

extern "C" TW_API int32_t TRACE_Contour(uint8_t* pixels, int32_t width, int32_t height, int32_t threshold,
                                        int32_t invert, int32_t* progress) {
    if (width < 3 || height < 3) return height;
    // The scratch block holds the channel sums of the picture as it was, so
    // that the rows already written are never read back.
    const size_t count = PixelCount(width, height);
    tw::Scratch<int32_t> sums(count);
    if (!sums.get()) return TW_OUT_OF_MEMORY;
    ChannelSums(pixels, count, sums.get());
    const float level = float(threshold & 0xFF);
    const bool inverted = (invert & 0xFF) != 0;
    const float share = float(100.0 / height);
    for (int32_t y = 1; y <= height - 2; ++y) {
        EdgeRow(pixels, sums.get(), width, y, level, inverted);
        if (progress) *progress = int32_t(share * float(y));
    }
    return height;
}
