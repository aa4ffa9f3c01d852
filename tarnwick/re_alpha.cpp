// Alpha and channel conversions: grey pictures to transparency and back,
// white to transparent, eraser restore, one alpha everywhere, channel split.
#include "tarnwick/re_internal.h"

namespace {

using tw::re::PixelOffset;
using tw::re::Rect;

// Sizes of 0 or less give an empty rectangle without reaching ClipRect. The bounds come as both x
// values and then both y values.
Rect PictureRect(int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return tw::re::ClipRect(x0, x1, y0, y1, width, height);
}

// The end bounds are exclusive. `visit` receives the byte offset of a pixel, so callers add 0 to 3
// to reach a channel.
template <typename Visit>
void ForPixels(const Rect& r, int32_t width, Visit visit) {
    for (int32_t y = r.y0; y < r.y1; ++y)
        for (int32_t x = r.x0; x < r.x1; ++x) visit(PixelOffset(x, y, width));
}

// Widened before multiplying: 30000 by 30000 pixels need 3600000000 bytes, more than an int32_t
// holds.
size_t ByteCount(int32_t width, int32_t height) {
    return width <= 0 || height <= 0 ? 0 : size_t(width) * size_t(height) * 4;
}

inline void SetGrey(uint8_t* p, uint8_t v) {
    p[0] = v;
    p[1] = v;
    p[2] = v;
    p[3] = 255;
}

} // namespace

int32_t RE_Black2Trans(uint8_t* destination, const uint8_t* greySource, int32_t width, int32_t height, int32_t x0,
                       int32_t x1, int32_t y0, int32_t y1) {
    // The first byte alone supplies the alpha, which presumes a grey source with equal channels.
    // Black becomes fully transparent, and the destination keeps its colours.
    ForPixels(PictureRect(width, height, x0, x1, y0, y1), width,
              [&](size_t i) { destination[i + 3] = greySource[i]; });
    return height;
}

int32_t RE_Trans2Black(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height) {
    const size_t end = ByteCount(width, height);
    // The alpha is passed by value before the pixel is written, so source and destination may be
    // the same array. The result is opaque.
    for (size_t i = 0; i < end; i += 4) SetGrey(destination + i, source[i + 3]);
    return height;
}

int32_t RE_White2Trans(uint8_t* picture, int32_t width, int32_t height) {
    const size_t end = ByteCount(width, height);
    // Only the alpha is cleared; the white colour stays beneath it.
    for (size_t i = 0; i < end; i += 4)
        if (tw::re::IsWhite(picture + i)) picture[i + 3] = 0;
    return height;
}

namespace {

#if defined(__SSE2__)
// Four pixels a step of RE_Root2Trans with Mix's float operations in the same
// order, so the bytes are the scalar ones. Returns the pixels done. Four
// pixels the mask leaves white keep their bytes and four it makes black take
// the root's, as the mix gives for weights 1 and 0.
int32_t Root2TransRow(uint8_t* d, const uint8_t* root, const uint8_t* mask, int32_t n) {
    const __m128i blue = _mm_set1_epi32(0xFF), zero = _mm_setzero_si128();
    const __m128 k255 = _mm_set1_ps(255.0f);
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const size_t i = size_t(x) * 4;
        const auto load = [i](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); };
        // Keeps the first byte of each mask pixel, the same one the scalar loop reads as its
        // weight.
        const __m128i weights = _mm_and_si128(load(mask), blue);
        const int white = _mm_movemask_epi8(_mm_cmpeq_epi32(weights, blue));
        // The mask has one bit per byte, so 0xFFFF means that all four pixels matched. A group
        // with even one different pixel goes through the full mix.
        if (white == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(weights, zero)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), load(root));
            continue;
        }
        const __m128 g = _mm_div_ps(_mm_cvtepi32_ps(weights), k255);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), tw::re::MixPixels(load(root), load(d), g));
    }
    // A multiple of 4: for n = 10 it returns 8, and the caller mixes pixels 8 and 9 itself.
    return x;
}
#else
// Without SSE2 no pixels are reported done, so the caller's scalar loop covers the whole row.
int32_t Root2TransRow(uint8_t*, const uint8_t*, const uint8_t*, int32_t) { return 0; }
#endif

} // namespace

int32_t RE_Root2Trans(uint8_t* destination, const uint8_t* root, const uint8_t* eraserMask, int32_t width,
                      int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    const Rect r = PictureRect(width, height, x0, x1, y0, y1);
    if (r.empty()) return height;
    for (int32_t y = r.y0; y < r.y1; ++y) {
        const size_t row = PixelOffset(r.x0, y, width);
        const int32_t n = r.x1 - r.x0;
        for (int32_t x = Root2TransRow(destination + row, root + row, eraserMask + row, n); x < n; ++x) {
            const size_t i = row + size_t(x) * 4;
            const float g = float(eraserMask[i]) / 255.0f;
            // Alpha is mixed along with the colours, so restoring from the root brings back its
            // transparency too.
            for (int c = 0; c < 4; ++c) destination[i + c] = tw::re::Mix(g, root[i + c], destination[i + c]);
        }
    }
    return height;
}

int32_t RE_SetTransparence(uint8_t* picture, int32_t width, int32_t height, int32_t alpha) {
    const size_t end = ByteCount(width, height);
    // The conversion keeps the low 8 bits, so 256 gives 0 and -1 gives 255.
    const uint8_t value = uint8_t(alpha);
    for (size_t i = 0; i < end; i += 4) picture[i + 3] = value;
    return height;
}

int32_t RE_Layers(const uint8_t* source, uint8_t* redLayer, uint8_t* greenLayer, uint8_t* blueLayer,
                  uint8_t* greyLayer, int32_t width, int32_t height) {
    // The outer border of the four layers is left as it was.
    ForPixels(PictureRect(width, height, 1, width - 1, 1, height - 1), width, [&](size_t i) {
        const uint8_t* s = source + i;
        // Byte 2 is red and byte 0 blue, and each layer shows its channel as an opaque grey
        // picture. In a 3 by 3 picture only the middle pixel is written.
        SetGrey(redLayer + i, s[2]);
        SetGrey(greenLayer + i, s[1]);
        SetGrey(blueLayer + i, s[0]);
        SetGrey(greyLayer + i, uint8_t(tw::re::Grey(s)));
    });
    return height;
}
