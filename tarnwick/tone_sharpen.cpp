// Unsharp-mask sharpening, high pass and a constant channel offset. The blur
// these need is made by the caller and passed in beside the source.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <immintrin.h>

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Runs `pixel(byteOffset)` on every pixel over row bands, with the progress rule.
template <typename Pixel>
void RowPass(int32_t width, int32_t height, int32_t* progress, Pixel pixel) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return;
    const size_t rowBytes = size_t(width) * 4;
    tw::Bands(0, height, width).progress(&rows).run([&](int32_t first, int32_t last, int32_t) {
        for (size_t i = size_t(first) * rowBytes; i < size_t(last) * rowBytes; i += 4) pixel(i);
    });
}

// Unsharp mask strength: whole-number division, so -14 to 14 give 0 (no
// change) and 15 or more a negative strength that blurs.
int32_t UnsharpStrength(int32_t amount) {
    return amount / -15;
}

// s (a + 1) - b a for the blue, green and red bytes; reads before it writes,
// so the destination may be the source or the blurred copy.
TW_INLINE void UnsharpPixel(uint8_t* d, const uint8_t* s, const uint8_t* b, int32_t a) {
    const int64_t wide = a;
    uint8_t v[3];
    for (int c = 0; c < 3; ++c) v[c] = tw::ClampToByte(s[c] * (wide + 1) - b[c] * wide);
    for (int c = 0; c < 3; ++c) d[c] = v[c];
}

// Strengths whose s + a (s - b) stays inside 16 bits for every pair of bytes.
constexpr int32_t kVectorStrength = 127;

// Pixels first .. last - 1; `selection` null writes every pixel.
TW_INLINE void UnsharpPixels(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                             const uint8_t* selection, int32_t a, size_t first, size_t last) {
    for (size_t p = first; p < last; ++p) {
        const size_t i = p * 4;
        if (selection && selection[i + 3] == 0) continue;
        UnsharpPixel(destination + i, source + i, blurred + i, a);
    }
}

// Eight pixels a step as s + a (s - b) in 16-bit lanes, which equals
// s (a + 1) - b a exactly for |a| <= kVectorStrength; the alpha bytes and the
// unselected pixels keep the destination's bytes. All three pictures are
// read before the step writes, as in the pixel form.
TW_AVX2 void UnsharpPixelsAvx2(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                               const uint8_t* selection, int32_t a, size_t first, size_t last) {
    const __m256i strength = _mm256_set1_epi16(int16_t(a));
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    size_t p = first;
    for (; p + 8 <= last; p += 8) {
        const size_t i = p * 4;
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blurred + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(destination + i));
        const __m256i sLow = _mm256_unpacklo_epi8(s, zero), sHigh = _mm256_unpackhi_epi8(s, zero);
        const __m256i bLow = _mm256_unpacklo_epi8(b, zero), bHigh = _mm256_unpackhi_epi8(b, zero);
        const __m256i low = _mm256_add_epi16(sLow, _mm256_mullo_epi16(_mm256_sub_epi16(sLow, bLow), strength));
        const __m256i high = _mm256_add_epi16(sHigh, _mm256_mullo_epi16(_mm256_sub_epi16(sHigh, bHigh), strength));
        __m256i keep = alpha;
        if (selection) {
            const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(selection + i));
            keep = _mm256_or_si256(keep, _mm256_cmpeq_epi32(_mm256_and_si256(m, alpha), zero));
        }
        const __m256i v = _mm256_blendv_epi8(_mm256_packus_epi16(low, high), d, keep);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i), v);
    }
    UnsharpPixels(destination, source, blurred, selection, a, p, last);
}

// The same with byte-masked stores (AVX-512), which write blue, green and red
// without reading the destination first.
TW_AVX512 void UnsharpPixelsAvx512(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                                   const uint8_t* selection, int32_t a, size_t first, size_t last) {
    const __m256i strength = _mm256_set1_epi16(int16_t(a));
    const __m256i zero = _mm256_setzero_si256();
    // Each pixel's selection alpha into all four of its bytes.
    const __m256i spreadAlpha = _mm256_set_epi8(15, 15, 15, 15, 11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3, 15, 15, 15, 15,
                                                11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3);
    size_t p = first;
    for (; p + 8 <= last; p += 8) {
        const size_t i = p * 4;
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blurred + i));
        const __m256i sLow = _mm256_unpacklo_epi8(s, zero), sHigh = _mm256_unpackhi_epi8(s, zero);
        const __m256i bLow = _mm256_unpacklo_epi8(b, zero), bHigh = _mm256_unpackhi_epi8(b, zero);
        const __m256i low = _mm256_add_epi16(sLow, _mm256_mullo_epi16(_mm256_sub_epi16(sLow, bLow), strength));
        const __m256i high = _mm256_add_epi16(sHigh, _mm256_mullo_epi16(_mm256_sub_epi16(sHigh, bHigh), strength));
        __mmask32 write = 0x77777777u;
        if (selection) {
            const __m256i m = _mm256_shuffle_epi8(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(selection + i)), spreadAlpha);
            write &= _cvtmask32_u32(_mm256_test_epi8_mask(m, m));
        }
        _mm256_mask_storeu_epi8(destination + i, write, _mm256_packus_epi16(low, high));
    }
    UnsharpPixels(destination, source, blurred, selection, a, p, last);
}

// The combine over row bands, with the progress rule row by row.
void Unsharp(uint8_t* destination, const uint8_t* source, const uint8_t* blurred, const uint8_t* selection,
             int32_t width, int32_t height, int32_t a, int32_t* progress) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return;
    const bool vector = tw::HasAvx2() && a >= -kVectorStrength && a <= kVectorStrength;
    const bool avx512 = vector && tw::HasAvx512();
    const size_t w = size_t(width);
    tw::Bands(0, height, width).progress(&rows).run([&](int32_t first, int32_t last, int32_t) {
        const size_t from = size_t(first) * w, to = size_t(last) * w;
        if (avx512) UnsharpPixelsAvx512(destination, source, blurred, selection, a, from, to);
        else if (vector) UnsharpPixelsAvx2(destination, source, blurred, selection, a, from, to);
        else UnsharpPixels(destination, source, blurred, selection, a, from, to);
    });
}

} // namespace

extern "C" {

TW_API int32_t FA_Net(uint8_t* destination, const uint8_t* source, const uint8_t* blurred, int32_t width,
                      int32_t height, int32_t amount, int32_t* progress) {
    Unsharp(destination, source, blurred, nullptr, width, height, UnsharpStrength(amount), progress);
    return height;
}

TW_API int32_t FA_Accentuer(uint8_t* destination, const uint8_t* source, const uint8_t* blurred,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t amount,
                            int32_t selectionOnly, int32_t* progress) {
    const bool onlySelected = (selectionOnly & 0xFF) != 0;
    Unsharp(destination, source, blurred, onlySelected ? selection : nullptr, width, height,
            UnsharpStrength(amount), progress);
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
