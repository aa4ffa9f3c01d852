// Unsharp-mask sharpening, high pass and a constant channel offset. The blur
// these need is made by the caller and passed in beside the source.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Runs `pixel(byteOffset)` on every pixel, row by row, with the progress rule.
template <typename Pixel>
void RowPass(int32_t width, int32_t height, int32_t* progress, Pixel pixel) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return;
    const size_t rowBytes = size_t(width) * 4;
    for (int32_t y = 0; y < height; ++y) {
        const size_t start = size_t(y) * rowBytes;
        for (size_t i = start; i < start + rowBytes; i += 4) pixel(i);
        rows.done(y);
    }
}

// Unsharp mask strength: whole-number division, so -14 to 14 give 0 (no
// change) and 15 or more a negative strength that blurs.
int32_t UnsharpStrength(int32_t amount) {
    return amount / -15;
}

// s (a + 1) - b a for the blue, green and red bytes; reads before it writes,
// so the destination may be the source or the blurred copy.
void UnsharpPixel(uint8_t* d, const uint8_t* s, const uint8_t* b, int32_t a) {
    const int64_t wide = a;
    uint8_t v[3];
    for (int c = 0; c < 3; ++c) v[c] = tw::ClampToByte(s[c] * (wide + 1) - b[c] * wide);
    for (int c = 0; c < 3; ++c) d[c] = v[c];
}

} // namespace

extern "C" {

TW_API int32_t FA_Net(uint8_t* destination, const uint8_t* source, const uint8_t* blurred, int32_t width,
                      int32_t height, int32_t amount, int32_t* progress) {
    const int32_t a = UnsharpStrength(amount);
    RowPass(width, height, progress,
            [&](size_t i) { UnsharpPixel(destination + i, source + i, blurred + i, a); });
    return height;
}

TW_API int32_t FA_Accentuer(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t amount,
                            int32_t selectionOnly, int32_t* progress) {
    const int32_t a = UnsharpStrength(amount);
    const bool onlySelected = (selectionOnly & 0xFF) != 0;
    RowPass(width, height, progress, [&](size_t i) {
        if (onlySelected && selection[i + 3] == 0) return;
        UnsharpPixel(destination + i, source + i, blurred + i, a);
    });
    return height;
}

TW_API int32_t FA_HighPass(uint8_t* destination, const uint8_t* source, const uint8_t* blurred, int32_t width,
                           int32_t height, int32_t gain, int32_t invert, int32_t grey, int32_t* progress) {
    const float k = float(gain / 10.0 + 0.5);
    const bool inverted = (invert & 0xFF) != 0;
    const bool greyOnly = (grey & 0xFF) != 0;
    // The scaled difference for every source - blurred from -255 to 255.
    uint8_t scaled[511];
    for (int32_t d = -255; d <= 255; ++d) scaled[d + 255] = uint8_t(Borner255(TruncToInt32(d * double(k))));
    RowPass(width, height, progress, [&](size_t i) {
        int32_t v[3];
        for (int c = 0; c < 3; ++c) v[c] = scaled[source[i + c] - blurred[i + c] + 255];
        if (greyOnly) v[0] = v[1] = v[2] = (v[0] + v[1] + v[2]) / 3;
        for (int c = 0; c < 3; ++c) destination[i + c] = uint8_t(inverted ? 255 - v[c] : v[c]);
    });
    return height;
}

TW_API int32_t FA_Decal(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                        int32_t offset, int32_t* progress) {
    uint8_t table[256];
    for (int32_t v = 0; v < 256; ++v) table[v] = tw::ClampToByte(int64_t(v) + offset);
    RowPass(width, height, progress, [&](size_t i) {
        destination[i] = table[source[i]];
        destination[i + 1] = table[source[i + 1]];
        destination[i + 2] = table[source[i + 2]];
    });
    return height;
}

} // extern "C"
