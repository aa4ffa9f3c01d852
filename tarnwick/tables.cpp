// The byte-table pass over row bands.
#include "tarnwick/tw_tables.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <cstddef>
#include <cstring>
#include <immintrin.h>

#include "tarnwick/tw_internal.h"

namespace tw {

namespace {

// Blue and green together through one table of 65536 pairs (their two bytes
// are the low half of the pixel word), red through its own: two lookups a
// pixel instead of three. The alpha byte is neither read nor written.
struct Tables {
    uint16_t blueGreen[65536];
    uint8_t red[256];
};

TW_INLINE void TableRows(const Tables& t, uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                         size_t first, size_t last) {
    const PixelWord* s = reinterpret_cast<const PixelWord*>(source);
    for (size_t i = first; i < last; ++i) {
        if (selection && selection[4 * i + 3] == 0) continue;
        const uint32_t w = s[i];
        const uint16_t pair = t.blueGreen[w & 0xFFFF];
        const uint8_t r = t.red[(w >> 16) & 0xFF];
        uint8_t* d = destination + 4 * i;
        std::memcpy(d, &pair, 2);
        d[2] = r;
    }
}

TW_AVX2 void TableRowsAvx2(const Tables& t, uint8_t* destination, const uint8_t* source,
                                  const uint8_t* selection, size_t first, size_t last) {
    TableRows(t, destination, source, selection, first, last);
}

// One 256-byte table in four registers: a byte lookup is two 128-entry
// permutes, picked by the index's top bit.
struct ByteTable512 {
    __m512i quarter[4];
};

TW_AVX512 TW_INLINE ByteTable512 LoadTable512(const uint8_t* table) {
    ByteTable512 t;
    for (int q = 0; q < 4; ++q) t.quarter[q] = _mm512_loadu_si512(table + 64 * q);
    return t;
}

TW_AVX512 TW_INLINE __m512i Lookup512(const ByteTable512& t, __m512i index) {
    const __m512i low = _mm512_permutex2var_epi8(t.quarter[0], index, t.quarter[1]);
    const __m512i high = _mm512_permutex2var_epi8(t.quarter[2], index, t.quarter[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

// Sixteen pixels a step through the three byte tables held in registers;
// alpha and, with a selection, the unselected pixels keep the destination's
// bytes (a blend and a whole store: faster here than a byte-masked store).
// The last few pixels take the pair table.
TW_AVX512 void TableRowsAvx512(const Tables& pairs, const uint8_t* blue, const uint8_t* green, const uint8_t* red,
                               uint8_t* destination, const uint8_t* source, const uint8_t* selection, size_t first,
                               size_t last) {
    const ByteTable512 b = LoadTable512(blue), g = LoadTable512(green), r = LoadTable512(red);
    const __mmask64 greenBytes = 0x2222222222222222ull, redBytes = 0x4444444444444444ull,
                    alphaBytes = 0x8888888888888888ull;
    const __m512i alpha = _mm512_set1_epi32(int32_t(0xFF000000u));
    size_t i = first;
    for (; i + 16 <= last; i += 16) {
        const __m512i s = _mm512_loadu_si512(source + 4 * i);
        const __m512i d = _mm512_loadu_si512(destination + 4 * i);
        __m512i v = _mm512_mask_blend_epi8(greenBytes, Lookup512(b, s), Lookup512(g, s));
        v = _mm512_mask_blend_epi8(redBytes, v, Lookup512(r, s));
        v = _mm512_mask_blend_epi8(alphaBytes, v, d);
        if (selection) {
            const __mmask16 unselected = _mm512_testn_epi32_mask(_mm512_loadu_si512(selection + 4 * i), alpha);
            v = _mm512_mask_blend_epi32(unselected, v, d);
        }
        _mm512_storeu_si512(destination + 4 * i, v);
    }
    TableRows(pairs, destination, source, selection, i, last);
}

void TableRowsBase(const Tables& t, uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                   size_t first, size_t last) {
    TableRows(t, destination, source, selection, first, last);
}

} // namespace

void ApplyChannelTables(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, const uint8_t* blue, const uint8_t* green, const uint8_t* red) {
    if (width <= 0 || height <= 0) return;
    Scratch<Tables> tables(1);
    if (!tables.ok()) {
        // Without room for the pair table: byte by byte.
        const size_t count = size_t(width) * size_t(height);
        for (size_t i = 0; i < count; ++i) {
            if (selection && selection[4 * i + 3] == 0) continue;
            const uint8_t* s = source + 4 * i;
            uint8_t* d = destination + 4 * i;
            const uint8_t b = blue[s[0]], g = green[s[1]], r = red[s[2]];
            d[0] = b;
            d[1] = g;
            d[2] = r;
        }
        return;
    }
    Tables& t = tables[0];
    for (int32_t g = 0; g < 256; ++g)
        for (int32_t b = 0; b < 256; ++b) {
            const uint8_t pair[2] = {blue[b], green[g]};
            std::memcpy(&t.blueGreen[g * 256 + b], pair, 2);
        }
    for (int32_t v = 0; v < 256; ++v) t.red[v] = red[v];
    const bool avx2 = HasAvx2(), avx512 = HasAvx512();
    const size_t w = size_t(width);
    Bands(0, height, width).run([&](int32_t first, int32_t last, int32_t) {
        const size_t from = size_t(first) * w, to = size_t(last) * w;
        if (avx512) TableRowsAvx512(t, blue, green, red, destination, source, selection, from, to);
        else if (avx2) TableRowsAvx2(t, destination, source, selection, from, to);
        else TableRowsBase(t, destination, source, selection, from, to);
    });
}

} // namespace tw
