// The byte-table pass: one word read and one written a pixel, over row bands.
#include "tarnwick/tw_tables.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <cstddef>

namespace tw {

namespace {

struct Tables {
    uint32_t blue[256], green[256], red[256];  // already in place in the pixel word
};

TW_INLINE void TableRows(const Tables& t, uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                         size_t first, size_t last) {
    // Not __restrict: the destination may be the source.
    PixelWord* d = reinterpret_cast<PixelWord*>(destination);
    const PixelWord* s = reinterpret_cast<const PixelWord*>(source);
    if (selection) {
        const PixelWord* m = reinterpret_cast<const PixelWord*>(selection);
        for (size_t i = first; i < last; ++i) {
            const uint32_t w = s[i];
            const uint32_t colour = t.blue[w & 0xFF] | t.green[(w >> 8) & 0xFF] | t.red[(w >> 16) & 0xFF];
            const uint32_t keep = (m[i] >> 24) != 0 ? 0xFF000000u : 0xFFFFFFFFu;
            d[i] = (d[i] & keep) | (colour & ~keep);
        }
    } else {
        for (size_t i = first; i < last; ++i) {
            const uint32_t w = s[i];
            d[i] = (d[i] & 0xFF000000u) | t.blue[w & 0xFF] | t.green[(w >> 8) & 0xFF] | t.red[(w >> 16) & 0xFF];
        }
    }
}

TW_AVX2_GATHER void TableRowsAvx2(const Tables& t, uint8_t* destination, const uint8_t* source,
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
    Tables t;
    for (int32_t v = 0; v < 256; ++v) {
        t.blue[v] = blue[v];
        t.green[v] = uint32_t(green[v]) << 8;
        t.red[v] = uint32_t(red[v]) << 16;
    }
    const bool avx2 = HasAvx2();
    const size_t w = size_t(width);
    Bands(0, height, width).run([&](int32_t first, int32_t last, int32_t) {
        if (avx2) TableRowsAvx2(t, destination, source, selection, size_t(first) * w, size_t(last) * w);
        else TableRowsBase(t, destination, source, selection, size_t(first) * w, size_t(last) * w);
    });
}

} // namespace tw
