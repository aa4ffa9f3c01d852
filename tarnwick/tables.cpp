// The byte-table pass over row bands.
#include "tarnwick/tw_tables.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <cstddef>
#include <cstring>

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
    const bool avx2 = HasAvx2();
    const size_t w = size_t(width);
    Bands(0, height, width).run([&](int32_t first, int32_t last, int32_t) {
        if (avx2) TableRowsAvx2(t, destination, source, selection, size_t(first) * w, size_t(last) * w);
        else TableRowsBase(t, destination, source, selection, size_t(first) * w, size_t(last) * w);
    });
}

} // namespace tw
