// Blend-layer modes: channel modes, CIELAB lightness modes and recovery modes
// combining a layer with a base picture.
#include "tarnwick/re_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <immintrin.h>

#include <cmath>

namespace {

using tw::re::ClampByte;
using tw::re::Flag;
using tw::re::PixelOffset;

constexpr int32_t kLastGammaEntry = 10000;

// Entry trunc(x) of the fixed-gamma table, kept inside the table.
inline float Gamma(const float* table, float x) {
    return table[tw::re::Limit(tw::TruncToInt32(x), 0, kLastGammaEntry)];
}

struct BlendArgs {
    uint8_t* destination;
    const uint8_t* layer;
    const uint8_t* base;
    const uint8_t* selection;
    int32_t width, height, x0, x1, y0, y1;
    int32_t selectionOnly;
    int32_t* progress;
};

// The block a tiled pass walks at once (see ForRows).
struct Tile {
    int32_t rows, columns;
};
constexpr Tile kWholeRows{1, INT32_MAX};

// Runs `row(destination, layer, base, selection, n)` on the n pixels of each
// row of the rectangle, the selection pointer meaningful only when the pass
// keeps to it (else it may be a single pixel). Progress by the row's index.
// With a tile, the rectangle is walked block by block, each block's rows
// passed in strips at most `tile.columns` wide: nearby pixels have nearby
// colours, so a pass that reads big tables by colour finds more of its
// entries in the processor's caches than along whole rows.
template <typename Row>
int32_t ForRows(const BlendArgs& a, Row row, Tile tile = kWholeRows) {
    const tw::Progress rows(a.progress, a.height);
    if (a.width <= 0 || a.height <= 0) return a.height;
    const tw::re::Rect r = tw::re::ClipRect(a.x0, a.x1, a.y0, a.y1, a.width, a.height);
    const bool onlySelected = Flag(a.selectionOnly);
    const int32_t n = r.x1 > r.x0 ? r.x1 - r.x0 : 0;
    // Each row is written from its own pixels only, so the rows share out
    // among the library's threads.
    tw::Bands(r.y0, r.y1, n).minimumRows(tile.rows).progress(&rows).run([&](int32_t first, int32_t last, int32_t) {
        for (int32_t x = r.x0, count = 0; x < r.x1; x += count) {
            count = r.x1 - x < tile.columns ? r.x1 - x : tile.columns;
            for (int32_t y = first; y < last; ++y) {
                const size_t start = PixelOffset(x, y, a.width);
                row(a.destination + start, a.layer + start, a.base + start,
                    onlySelected ? a.selection + start : a.selection, count);
            }
        }
    });
    return a.height;
}

// Runs `blend(destination, layer, base)` over the rectangle; unselected pixels
// take the base colour.
template <typename Blend>
int32_t ForRectangle(const BlendArgs& a, Blend blend) {
    const bool onlySelected = Flag(a.selectionOnly);
    return ForRows(a, [&](uint8_t* d, const uint8_t* layer, const uint8_t* base, const uint8_t* selection,
                          int32_t n) {
        for (size_t i = 0; i < size_t(n) * 4; i += 4) {
            if (onlySelected && selection[i + 3] == 0) tw::re::CopyColour(d + i, base + i);
            else blend(d + i, layer + i, base + i);
        }
    });
}

constexpr int32_t kChannelEntries = 256 * 256;

// Four pixels a step through the table of a channel mode, the twelve colour
// entries fetched by two vector gathers (base byte low, layer byte high in
// each index), the destination's alpha kept. Every byte of the four pixels
// is read before they are written. The table has three bytes after its last
// entry, as each gather reads four. Returns the pixels done.
TW_AVX2 int32_t ChannelRowAvx2(const uint8_t* table, uint8_t* d, const uint8_t* layer, const uint8_t* base,
                               int32_t n) {
    const __m256i colourLanes = _mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const int* entries = reinterpret_cast<const int*>(table);
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const size_t i = size_t(x) * 4;
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layer + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
        const __m256i index0 = _mm256_or_si256(_mm256_slli_epi32(_mm256_cvtepu8_epi32(l), 8), _mm256_cvtepu8_epi32(b));
        const __m256i index1 = _mm256_or_si256(_mm256_slli_epi32(_mm256_cvtepu8_epi32(_mm_srli_si128(l, 8)), 8),
                                               _mm256_cvtepu8_epi32(_mm_srli_si128(b, 8)));
        const __m256i g0 = _mm256_and_si256(
            _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), entries, index0, colourLanes, 1), low);
        const __m256i g1 = _mm256_and_si256(
            _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), entries, index1, colourLanes, 1), low);
        // The packs work within 128-bit halves: pixels 0, 2, 1, 3 come out,
        // put back in order by the shuffle.
        const __m256i words = _mm256_packus_epi32(g0, g1);
        const __m128i bytes = _mm_shuffle_epi32(
            _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1)), _MM_SHUFFLE(3, 1, 2, 0));
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        const __m128i kept = _mm_andnot_si128(colour, _mm_loadu_si128(out));
        _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(bytes, colour), kept));
    }
    return x;
}

// A channel mode depends only on the layer value v and the base value b, so it
// is tabulated once per call: table[v * 256 + b].
class ChannelTable {
public:
    template <typename Result>
    ChannelTable(bool invert, Result result) {
        for (int32_t v = 0; v < 256; ++v)
            for (int32_t b = 0; b < 256; ++b)
                table_[(invert ? 255 - v : v) * 256 + b] = ClampByte(float(result(float(v), float(b))));
        for (int32_t k = kChannelEntries; k < kChannelEntries + 3; ++k) table_[k] = 0;
    }
    void operator()(uint8_t* d, const uint8_t* layer, const uint8_t* base) const {
        for (int c = 0; c < 3; ++c) d[c] = table_[layer[c] * 256 + base[c]];
    }
    // A row of n pixels, by vector gathers where the processor has them.
    void row(uint8_t* d, const uint8_t* layer, const uint8_t* base, int32_t n) const {
        int32_t x = tw::HasAvx2() ? ChannelRowAvx2(table_, d, layer, base, n) : 0;
        for (; x < n; ++x) (*this)(d + size_t(x) * 4, layer + size_t(x) * 4, base + size_t(x) * 4);
    }

private:
    uint8_t table_[kChannelEntries + 3];
};

template <typename Result>
int32_t ChannelMode(const BlendArgs& a, int32_t invert, Result result) {
    const ChannelTable table(Flag(invert), result);
    if (Flag(a.selectionOnly))
        return ForRectangle(a, [&table](uint8_t* d, const uint8_t* l, const uint8_t* b) { table(d, l, b); });
    return ForRows(a, [&table](uint8_t* d, const uint8_t* l, const uint8_t* b, const uint8_t*, int32_t n) {
        table.row(d, l, b, n);
    });
}

// The lightness modes that go through the fixed-gamma table, for their
// vector form: the overlay (dark below K = 50, light above, each over half
// the range), darken (dark over the whole range), lighten (light over it).
// Dark is L * G[K * 10000 / s], light 100 - G[(100 - K) * 10000 / s] (100 - L).
enum class GammaForm { Overlay, Darken, Lighten };
struct GammaCurve {
    const float* table;
    GammaForm form;
};

TW_AVX2_GATHER TW_INLINE __m256 Choose(__m256 whenFalse, __m256 whenTrue, __m256 mask) {
    return _mm256_blendv_ps(whenFalse, whenTrue, mask);
}

// A float limited to [low, high] as tw::lab::Limit does it (a NaN stays NaN).
TW_AVX2_GATHER TW_INLINE __m256 LimitFloats(__m256 v, float low, float high) {
    const __m256 lo = _mm256_set1_ps(low), hi = _mm256_set1_ps(high);
    const __m256 r = Choose(v, lo, _mm256_cmp_ps(v, lo, _CMP_LT_OQ));
    return Choose(r, hi, _mm256_cmp_ps(r, hi, _CMP_GT_OQ));
}

TW_AVX2_GATHER TW_INLINE __m256i LimitInts(__m256i v, int32_t low, int32_t high) {
    return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_set1_epi32(low)), _mm256_set1_epi32(high));
}

// The CIELAB entries of a run of pixels of a lightness pass: the base's L*,
// a*, b* and the layer's L*, read one by one (plain loads, no slower than
// vector gathers), then taken eight at a time.
constexpr int32_t kLabRun = 256;
struct LabRun {
    float L[kLabRun], a[kLabRun], b[kLabRun], K[kLabRun];

    void read(const uint8_t* layer, const uint8_t* base, int32_t count, const tw::lab::LabTables& lab) {
        // Copied so that they stay in registers: the stores into the run
        // could otherwise alias them.
        const float *const tl = lab.L, *const ta = lab.a, *const tb = lab.b;
        for (int32_t x = 0; x < count; ++x) {
            const int32_t ci = tw::lab::ColourIndex(base + size_t(x) * 4);
            L[x] = tl[ci], a[x] = ta[ci], b[x] = tb[ci];
            K[x] = tl[tw::lab::ColourIndex(layer + size_t(x) * 4)];
        }
    }
};

// The grid cells of pixels x .. x + 7 of a run for a gamma lightness mode, by
// the same float operations in the same order as the scalar pass, so the
// same cells: a truncation out of range gives INT32_MIN there as
// tw::TruncToInt32 does.
TW_AVX2_GATHER TW_INLINE __m256i GammaCellsAvx2(const LabRun& run, int32_t x, const GammaCurve& curve,
                                                bool inverted) {
    const __m256 c100 = _mm256_set1_ps(100.0f), c10000 = _mm256_set1_ps(10000.0f);
    const __m256 L = _mm256_loadu_ps(run.L + x);
    __m256 K = _mm256_loadu_ps(run.K + x);
    if (inverted) K = _mm256_sub_ps(c100, K);
    const __m256 span = _mm256_set1_ps(curve.form == GammaForm::Overlay ? 50.0f : 100.0f);
    const __m256 all = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    const __m256 dark = curve.form == GammaForm::Overlay ? _mm256_cmp_ps(K, _mm256_set1_ps(50.0f), _CMP_LT_OQ)
                        : curve.form == GammaForm::Darken ? all
                                                          : _mm256_setzero_ps();
    const __m256 darkAt = _mm256_div_ps(_mm256_mul_ps(K, c10000), span);
    const __m256 lightAt = _mm256_div_ps(_mm256_mul_ps(_mm256_sub_ps(c100, K), c10000), span);
    const __m256i entry = LimitInts(_mm256_cvttps_epi32(Choose(lightAt, darkAt, dark)), 0, kLastGammaEntry);
    const __m256 G = _mm256_i32gather_ps(curve.table, entry, 4);
    const __m256 darkL = _mm256_mul_ps(L, G);
    const __m256 lightL = _mm256_sub_ps(c100, _mm256_mul_ps(G, _mm256_sub_ps(c100, L)));
    const __m256 u = _mm256_cvtepi32_ps(LimitInts(_mm256_cvttps_epi32(Choose(lightL, darkL, dark)), 0, 100));
    // tw::lab::RgbTables::cell of (u, a*, b*).
    const __m256i ia = _mm256_cvttps_epi32(LimitFloats(_mm256_loadu_ps(run.a + x), -120.0f, 120.0f));
    const __m256i ib = _mm256_cvttps_epi32(LimitFloats(_mm256_loadu_ps(run.b + x), -120.0f, 120.0f));
    const __m256i l5 = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(5.0f), u));
    const __m256i l10 = _mm256_sub_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(10.0f), u)),
                                         _mm256_set1_epi32(455));
    const __m256 below91 = _mm256_cmp_ps(u, _mm256_set1_ps(91.0f), _CMP_LT_OQ);
    const __m256i l = _mm256_blendv_epi8(l10, l5, _mm256_castps_si256(below91));
    const __m256i place = _mm256_add_epi32(_mm256_mullo_epi32(ia, _mm256_set1_epi32(241)), ib);
    const __m256i row = _mm256_mullo_epi32(l, _mm256_set1_epi32(58081));
    return _mm256_add_epi32(_mm256_add_epi32(place, _mm256_set1_epi32(29040)), row);
}

// The cells of the whole groups of eight among `count` pixels (the caller
// does the rest).
TW_AVX2_GATHER void GammaCellRunAvx2(const uint8_t* layer, const uint8_t* base, int32_t count,
                                     const tw::lab::LabTables& lab, const GammaCurve& curve, bool inverted,
                                     int32_t* cells) {
    LabRun run;
    const int32_t grouped = count / 8 * 8;
    run.read(layer, base, grouped, lab);
    for (int32_t x = 0; x < grouped; x += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cells + x), GammaCellsAvx2(run, x, curve, inverted));
}

// The block of a lightness pass, one run wide: small enough that the table
// entries of its colours stay in the processor's second-level cache, tall
// enough that its colours repeat.
constexpr Tile kLabTile{64, kLabRun};

// Lightness modes: the new lightness u from the base lightness L and the layer
// lightness K; the base keeps its a* and b*. The gamma modes pass their curve
// for the vector form.
template <typename Lightness>
int32_t LightnessMode(const BlendArgs& a, const tw::lab::LabTables& lab, const tw::lab::RgbTables& rgb,
                      int32_t invert, bool absolute, Lightness lightness, const GammaCurve* curve = nullptr) {
    const bool inverted = Flag(invert), onlySelected = Flag(a.selectionOnly);
    // The grid cell of a pixel's result.
    auto cell = [&](const uint8_t* layer, const uint8_t* base) {
        const int32_t ci = tw::lab::ColourIndex(base);
        const float K0 = lab.L[tw::lab::ColourIndex(layer)];
        const float K = inverted ? 100.0f - K0 : K0;
        int32_t u = tw::TruncToInt32(float(lightness(lab.L[ci], K)));
        if (absolute) u = u < 0 ? -u : u;
        return tw::lab::RgbTables::cell(float(tw::re::Limit(u, 0, 100)), lab.a[ci], lab.b[ci]);
    };
    const bool vector = curve != nullptr && tw::HasAvx2();
    return ForRows(a, [&](uint8_t* d, const uint8_t* layer, const uint8_t* base, const uint8_t* selection,
                          int32_t n) {
        // Each pixel reads seven entries of tables that span some 290 MB: the
        // pass walks the picture in tiles so that most are in the caches, and
        // a run of pixels first reads the entries its cells need, then the
        // colours of the cells. The vector form computes the cells of
        // unselected pixels too (they are then not used). The tables'
        // pointers are copied so that they stay in registers: the pixel
        // writes could otherwise alias them.
        const uint8_t *const red = rgb.red, *const green = rgb.green, *const blue = rgb.blue;
        int32_t cells[kLabRun];
        for (int32_t start = 0; start < n; start += kLabRun) {
            const int32_t count = n - start < kLabRun ? n - start : kLabRun;
            const size_t first = size_t(start) * 4;
            auto skipped = [&](size_t i) { return onlySelected && selection[i + 3] == 0; };
            const int32_t grouped = vector ? count / 8 * 8 : 0;
            if (grouped > 0) GammaCellRunAvx2(layer + first, base + first, count, lab, *curve, inverted, cells);
            for (int32_t x = grouped; x < count; ++x) {
                const size_t i = first + size_t(x) * 4;
                if (!skipped(i)) cells[x] = cell(layer + i, base + i);
            }
            for (int32_t x = 0; x < count; ++x) {
                const size_t i = first + size_t(x) * 4;
                if (skipped(i)) {
                    tw::re::CopyColour(d + i, base + i);
                } else {
                    // One write of the pixel, its alpha kept.
                    const int32_t k = cells[x];
                    tw::PixelWord& out = *reinterpret_cast<tw::PixelWord*>(d + i);
                    out = (out & 0xFF000000u) | uint32_t(red[k]) << 16 | uint32_t(green[k]) << 8 | blue[k];
                }
            }
        }
    }, kLabTile);
}

// Weight of a recovery mode for each channel sum 0..765 of the weighing pixel.
template <typename Weight>
void BuildRecoveryWeights(float weights[766], Weight weight) {
    for (int32_t sum = 0; sum < 766; ++sum) weights[sum] = weight(float(sum) / 3.0f);
}

inline int32_t ChannelSum(const uint8_t* p) { return int32_t(p[0]) + p[1] + p[2]; }

int32_t RecoveryMode(const BlendArgs& a, int32_t weightFromLayer, const float weights[766]) {
    const bool fromLayer = Flag(weightFromLayer);
    return ForRectangle(a, [&](uint8_t* d, const uint8_t* layer, const uint8_t* base) {
        const float w = weights[ChannelSum(fromLayer ? layer : base)];
        tw::re::MixColour(d, base, layer, w);
    });
}

} // namespace

int32_t RE_Incrustration(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                         const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                         int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [gammaTable](float v, float b) {
        if (v < 128.0f) return b * Gamma(gammaTable, v * 10000.0f / 128.0f);
        return 255.0f - Gamma(gammaTable, (255.0f - v) * 10000.0f / 128.0f) * (255.0f - b);
    });
}

int32_t RE_Obscurcir(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                     const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                     int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert,
                       [gammaTable](float v, float b) { return Gamma(gammaTable, v * 10000.0f / 256.0f) * b; });
}

int32_t RE_Eclaircir(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                     const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                     int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [gammaTable](float v, float b) {
        return 256.0f - Gamma(gammaTable, (255.0f - v) * 10000.0f / 256.0f) * (256.0f - b);
    });
}

int32_t RE_DensitePlus(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const uint8_t* selection,
                       int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                       int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [](float v, float b) { return b - (256.0f - v) * 128.0f / (b + 1.0f); });
}

int32_t RE_DensiteMoins(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const uint8_t* selection,
                        int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                        int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [](float v, float b) { return b + v; });
}

int32_t RE_IncrustrationLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                            const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                            const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection,
                            int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                            int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    const GammaCurve curve{gammaTable, GammaForm::Overlay};
    return LightnessMode(
        a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, false,
        [gammaTable](float L, float K) {
            if (K < 50.0f) return L * Gamma(gammaTable, K * 10000.0f / 50.0f);
            return 100.0f - Gamma(gammaTable, (100.0f - K) * 10000.0f / 50.0f) * (100.0f - L);
        },
        &curve);
}

int32_t RE_ObscurcirLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                        const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                        const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                        int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    const GammaCurve curve{gammaTable, GammaForm::Darken};
    return LightnessMode(
        a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, false,
        [gammaTable](float L, float K) { return Gamma(gammaTable, K * 10000.0f / 100.0f) * L; }, &curve);
}

int32_t RE_EclaircirLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                        const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                        const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                        int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    const GammaCurve curve{gammaTable, GammaForm::Lighten};
    return LightnessMode(
        a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, false,
        [gammaTable](float L, float K) {
            return 100.0f - Gamma(gammaTable, (100.0f - K) * 10000.0f / 100.0f) * (100.0f - L);
        },
        &curve);
}

int32_t RE_Maximal(uint8_t* destination, const uint8_t* layer, const uint8_t* base, int32_t strength,
                   const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                   const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection, int32_t width,
                   int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                   int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    const float t = float(strength * 0.125 + 0.5);
    return LightnessMode(a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, true,
                         [t](float L, float K) { return K < 50.0f ? L - t * (50.0f - K) : L + t * (100.0f - K); });
}

int32_t RE_RecupClair(uint8_t* destination, const uint8_t* layer, const uint8_t* base, float exponent,
                      const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                      int32_t y1, int32_t weightFromLayer, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    float weights[766];
    BuildRecoveryWeights(weights, [exponent](float y) { return float(std::pow(double(y / 255.0f), double(exponent))); });
    return RecoveryMode(a, weightFromLayer, weights);
}

int32_t RE_RecupFonce(uint8_t* destination, const uint8_t* layer, const uint8_t* base, float exponent,
                      const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                      int32_t y1, int32_t weightFromLayer, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    float weights[766];
    BuildRecoveryWeights(weights, [exponent](float y) {
        return float(std::pow(double((255.0f - y) / 255.0f), double(exponent)));
    });
    return RecoveryMode(a, weightFromLayer, weights);
}

int32_t RE_RecupClairTrans(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                           const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                           int32_t y0, int32_t y1, int32_t weightFromLayer, int32_t selectionOnly,
                           int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    uint8_t alphas[766];
    for (int32_t sum = 0; sum < 766; ++sum)
        alphas[sum] = ClampByte(float(255.0f * Gamma(gammaTable, float(sum) / 3.0f * 10000.0f / 256.0f)));
    const bool fromLayer = Flag(weightFromLayer);
    return ForRectangle(a, [&](uint8_t* d, const uint8_t* l, const uint8_t* b) {
        tw::re::CopyColour(d, l);
        d[3] = alphas[ChannelSum(fromLayer ? l : b)];
    });
}
