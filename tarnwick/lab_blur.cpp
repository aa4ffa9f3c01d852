// Fixed-size convolution blurs: three Gaussian kernels, a flat-topped 7 x 7
// kernel and a 5 x 5 box. Each output byte is the exact integer weighted sum
// of the source square divided by the kernel's sum and truncated, so a
// uniform area keeps its value; the frame of `radius` pixels is not written.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <algorithm>
#include <immintrin.h>

namespace {

template <int Radius>
struct Kernel {
    static constexpr int kSide = 2 * Radius + 1;
    int32_t weights[kSide][kSide];
    int32_t divisor;
};

constexpr Kernel<2> kGauss5 = [] {
    Kernel<2> k{};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) k.weights[y][x] = tw::lab::kGaussian5[y][x];
    k.divisor = tw::lab::kGaussian5Divisor;
    return k;
}();

constexpr Kernel<3> kGauss7{{{1, 4, 8, 10, 8, 4, 1},
                              {4, 12, 24, 30, 24, 12, 4},
                              {8, 24, 47, 59, 47, 24, 8},
                              {10, 30, 59, 73, 59, 30, 10},
                              {8, 24, 47, 59, 47, 24, 8},
                              {4, 12, 24, 30, 24, 12, 4},
                              {1, 4, 8, 10, 8, 4, 1}},
                            997};

constexpr Kernel<4> kGauss9{{{1, 3, 6, 9, 11, 9, 6, 3, 1},
                              {3, 8, 17, 27, 31, 27, 17, 8, 3},
                              {6, 17, 36, 56, 65, 56, 36, 17, 6},
                              {9, 27, 56, 89, 103, 89, 56, 27, 9},
                              {11, 31, 65, 103, 120, 103, 65, 31, 11},
                              {9, 27, 56, 89, 103, 89, 56, 27, 9},
                              {6, 17, 36, 56, 65, 56, 36, 17, 6},
                              {3, 8, 17, 27, 31, 27, 17, 8, 3},
                              {1, 3, 6, 9, 11, 9, 6, 3, 1}},
                            2440};

constexpr Kernel<3> kFlatTop7{{{1, 1, 2, 2, 2, 1, 1},
                                {1, 2, 2, 4, 2, 2, 1},
                                {2, 2, 4, 8, 4, 2, 2},
                                {2, 4, 8, 16, 8, 4, 2},
                                {2, 2, 4, 8, 4, 2, 2},
                                {1, 2, 2, 4, 2, 2, 1},
                                {1, 1, 2, 2, 2, 1, 1}},
                              140};

constexpr Kernel<2> kBox5{{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
                          25};

// Blurs pixel (x, y): the sums are exact integers, so dividing them as
// integers truncates exactly as the floating division would.
template <int Radius>
inline void BlurPixel(const Kernel<Radius>& k, uint8_t* out, const uint8_t* centre, size_t stride) {
    int32_t sb = 0, sg = 0, sr = 0;
    const uint8_t* row = centre - Radius * stride - Radius * 4;
    for (int dy = 0; dy < Kernel<Radius>::kSide; ++dy, row += stride) {
        for (int dx = 0; dx < Kernel<Radius>::kSide; ++dx) {
            const int32_t w = k.weights[dy][dx];
            sb += w * row[dx * 4];
            sg += w * row[dx * 4 + 1];
            sr += w * row[dx * 4 + 2];
        }
    }
    out[0] = uint8_t(sb / k.divisor);
    out[1] = uint8_t(sg / k.divisor);
    out[2] = uint8_t(sr / k.divisor);
}

// Kernels are symmetric left to right and top to bottom, which the fast
// path relies on.
template <int Radius>
constexpr bool Symmetric(const Kernel<Radius>& k) {
    for (int y = 0; y < Kernel<Radius>::kSide; ++y)
        for (int x = 0; x < Kernel<Radius>::kSide; ++x)
            if (k.weights[y][x] != k.weights[Kernel<Radius>::kSide - 1 - y][x] ||
                k.weights[y][x] != k.weights[y][Kernel<Radius>::kSide - 1 - x])
                return false;
    return true;
}
static_assert(Symmetric(kGauss5) && Symmetric(kGauss7) && Symmetric(kGauss9) && Symmetric(kFlatTop7) &&
              Symmetric(kBox5));

// Pixels of one block of a row handled at a time by the fast path: its
// column sums stay in the first-level cache.
constexpr int32_t kBlock = 128;

// The fast path. The kernels are not separable, but each output is the sum,
// over the kernel's columns j, of column j's weighted vertical sum taken at
// x + j. Symmetry leaves Radius + 1 distinct columns: their vertical sums are
// formed once per pixel, as whole numbers, and then added across. The sums
// stay below 2^24, so trunc((sum + 0.5) * (1 / divisor)) in float lands on
// the integer quotient (the error, under 2^-15, is smaller than the distance
// 0.5 / divisor to the next whole number).
template <int Radius>
struct ColumnWeights {
    static constexpr int kCols = Radius + 1;
    int32_t w[kCols][kCols];  // [column j][row distance d]
};

// Column sums of lanes from .. lanes - 1: sums[j * stride + i] for column j.
template <int Radius>
TW_INLINE void ColumnSumsPlain(const uint8_t* const* rows, int32_t from, int32_t lanes,
                               const ColumnWeights<Radius>& weights, int32_t* __restrict sums, int32_t stride) {
    constexpr int kCols = Radius + 1;
    int32_t w[kCols][kCols];
    for (int j = 0; j < kCols; ++j)
        for (int d = 0; d < kCols; ++d) w[j][d] = weights.w[j][d];
    const uint8_t* __restrict centre = rows[Radius];
    for (int32_t i = from; i < lanes; ++i) {
        int32_t p[kCols];
        p[0] = centre[i];
        for (int d = 1; d <= Radius; ++d) p[d] = int32_t(rows[Radius - d][i]) + int32_t(rows[Radius + d][i]);
        for (int j = 0; j < kCols; ++j) {
            int32_t v = w[j][0] * p[0];
            for (int d = 1; d <= Radius; ++d) v += w[j][d] * p[d];
            sums[j * stride + i] = v;
        }
    }
}

// 16 bytes as 16-bit lanes.
TW_AVX2 TW_INLINE __m256i WideBytes(const uint8_t* p) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The same with AVX2: 16 lanes at a time in 16-bit pairs (a pair of rows
// below 511 each, a pair of weights below 2^15), multiplied and added into
// 32-bit sums by one instruction.
template <int Radius>
TW_AVX2 void ColumnSumsAvx2(const uint8_t* const* rows, int32_t lanes, const ColumnWeights<Radius>& weights,
                            int32_t* sums, int32_t stride) {
    constexpr int kCols = Radius + 1, kPairs = (kCols + 1) / 2;
    __m256i w[kCols][kPairs];
    for (int j = 0; j < kCols; ++j)
        for (int k = 0; k < kPairs; ++k) {
            const int32_t low = weights.w[j][2 * k], high = 2 * k + 1 < kCols ? weights.w[j][2 * k + 1] : 0;
            w[j][k] = _mm256_set1_epi32(int32_t(uint32_t(high) << 16 | uint32_t(low)));
        }
    // The last step ends at `lanes`, overlapping the one before: the lanes
    // it repeats get the same sums again.
    for (int32_t i = 0; i < lanes; i += 16) {
        if (i + 16 > lanes) {
            if (lanes < 16) {
                ColumnSumsPlain<Radius>(rows, i, lanes, weights, sums, stride);
                return;
            }
            i = lanes - 16;
        }
        __m256i p[2 * kPairs];
        p[0] = WideBytes(rows[Radius] + i);
        for (int d = 1; d <= Radius; ++d) p[d] = _mm256_add_epi16(WideBytes(rows[Radius - d] + i), WideBytes(rows[Radius + d] + i));
        if (kCols < 2 * kPairs) p[kCols] = _mm256_setzero_si256();
        // Lanes 0-3, 8-11 | 4-7, 12-15, so that the interleaving below
        // yields lanes 0-7 and 8-15 in order.
        for (int d = 0; d < 2 * kPairs; ++d) p[d] = _mm256_permute4x64_epi64(p[d], 0xD8);
        __m256i low[kPairs], high[kPairs];
        for (int k = 0; k < kPairs; ++k) {
            low[k] = _mm256_unpacklo_epi16(p[2 * k], p[2 * k + 1]);
            high[k] = _mm256_unpackhi_epi16(p[2 * k], p[2 * k + 1]);
        }
        for (int j = 0; j < kCols; ++j) {
            __m256i a = _mm256_madd_epi16(low[0], w[j][0]), b = _mm256_madd_epi16(high[0], w[j][0]);
            for (int k = 1; k < kPairs; ++k) {
                a = _mm256_add_epi32(a, _mm256_madd_epi16(low[k], w[j][k]));
                b = _mm256_add_epi32(b, _mm256_madd_epi16(high[k], w[j][k]));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + j * stride + i), a);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + j * stride + i + 8), b);
        }
    }
}

// 32 bytes as 16-bit lanes.
TW_AVX512 TW_INLINE __m512i WideBytes512(const uint8_t* p) {
    return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// The same with 512-bit vectors: 32 lanes a step.
template <int Radius>
TW_AVX512 void ColumnSumsAvx512(const uint8_t* const* rows, int32_t lanes, const ColumnWeights<Radius>& weights,
                                int32_t* sums, int32_t stride) {
    constexpr int kCols = Radius + 1, kPairs = (kCols + 1) / 2;
    __m512i w[kCols][kPairs];
    for (int j = 0; j < kCols; ++j)
        for (int k = 0; k < kPairs; ++k) {
            const int32_t low = weights.w[j][2 * k], high = 2 * k + 1 < kCols ? weights.w[j][2 * k + 1] : 0;
            w[j][k] = _mm512_set1_epi32(int32_t(uint32_t(high) << 16 | uint32_t(low)));
        }
    // Each 128-bit lane k gets lanes 4k .. 4k + 3 and 16 + 4k .. 16 + 4k + 3,
    // so that the interleaving below yields lanes 0-15 and 16-31 in order.
    const __m512i order = _mm512_set_epi64(7, 3, 6, 2, 5, 1, 4, 0);
    // The last step ends at `lanes`, overlapping the one before: the lanes
    // it repeats get the same sums again.
    for (int32_t i = 0; i < lanes; i += 32) {
        if (i + 32 > lanes) {
            if (lanes < 32) {
                ColumnSumsPlain<Radius>(rows, i, lanes, weights, sums, stride);
                return;
            }
            i = lanes - 32;
        }
        __m512i p[2 * kPairs];
        p[0] = WideBytes512(rows[Radius] + i);
        for (int d = 1; d <= Radius; ++d)
            p[d] = _mm512_add_epi16(WideBytes512(rows[Radius - d] + i), WideBytes512(rows[Radius + d] + i));
        if (kCols < 2 * kPairs) p[kCols] = _mm512_setzero_si512();
        for (int d = 0; d < 2 * kPairs; ++d) p[d] = _mm512_maskz_permutexvar_epi64(0xFF, order, p[d]);
        __m512i low[kPairs], high[kPairs];
        for (int k = 0; k < kPairs; ++k) {
            low[k] = _mm512_unpacklo_epi16(p[2 * k], p[2 * k + 1]);
            high[k] = _mm512_unpackhi_epi16(p[2 * k], p[2 * k + 1]);
        }
        for (int j = 0; j < kCols; ++j) {
            __m512i a = _mm512_madd_epi16(low[0], w[j][0]), b = _mm512_madd_epi16(high[0], w[j][0]);
            for (int k = 1; k < kPairs; ++k) {
                a = _mm512_dpwssd_epi32(a, low[k], w[j][k]);
                b = _mm512_dpwssd_epi32(b, high[k], w[j][k]);
            }
            _mm512_storeu_si512(sums + j * stride + i, a);
            _mm512_storeu_si512(sums + j * stride + i + 16, b);
        }
    }
}

// The instruction sets of the fast path's copies.
enum class Isa { Base, Avx2, Avx512 };

template <int Radius>
struct FastBlur {
    static constexpr int kCols = Radius + 1;
    static constexpr int32_t kScratch = kCols * (kBlock + 2 * Radius) * 4;
    ColumnWeights<Radius> weights;
    float half, reciprocal;

    explicit FastBlur(const Kernel<Radius>& k) : half(0.5f), reciprocal(1.0f / float(k.divisor)) {
        for (int j = 0; j < kCols; ++j)
            for (int d = 0; d < kCols; ++d) weights.w[j][d] = k.weights[Radius + d][Radius + j];
    }

    // Output row y, pixels x0 .. x1 - 1 (inside the frame), into `out` (4
    // bytes a pixel): the destination's own bytes when `Direct` (alpha kept),
    // else a buffer (alpha meaningless).
    template <Isa Set, bool Direct>
    TW_INLINE void block(const uint8_t* source, size_t stride, int32_t y, int32_t x0, int32_t x1,
                         int32_t* __restrict sums, uint8_t* __restrict out) const {
        const int32_t lanes = (x1 - x0 + 2 * Radius) * 4;
        const uint8_t* rows[2 * Radius + 1];
        for (int d = -Radius; d <= Radius; ++d)
            rows[d + Radius] = source + size_t(y + d) * stride + size_t(x0 - Radius) * 4;
        if constexpr (Set == Isa::Avx512) ColumnSumsAvx512<Radius>(rows, lanes, weights, sums, lanes);
        else if constexpr (Set == Isa::Avx2) ColumnSumsAvx2<Radius>(rows, lanes, weights, sums, lanes);
        else ColumnSumsPlain<Radius>(rows, 0, lanes, weights, sums, lanes);
        const float h = half, r = reciprocal;
        const int32_t outLanes = (x1 - x0) * 4;
        const int32_t* __restrict centre = sums + Radius * 4;
        for (int32_t i = 0; i < outLanes; ++i) {
            int32_t s = centre[i];
            for (int j = 1; j <= Radius; ++j) s += centre[j * lanes + i - 4 * j] + centre[j * lanes + i + 4 * j];
            const uint8_t v = uint8_t(int32_t((float(s) + h) * r));
            // Into the picture directly (alpha kept), or into a buffer.
            const uint8_t keep = Direct && (i & 3) == 3 ? 0xFF : 0;
            out[i] = uint8_t((out[i] & keep) | (v & ~keep));
        }
    }

    // Rows first .. last - 1 of the output, with `scratch` of kScratch
    // integers and `bytes` of kBlock * 4.
    template <Isa Set>
    TW_INLINE void rows(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        bool selectedOnly, int32_t first, int32_t last, int32_t* scratch, uint8_t* bytes) const {
        const size_t stride = size_t(width) * 4;
        for (int32_t y = first; y < last; ++y) {
            for (int32_t x0 = Radius; x0 < width - Radius; x0 += kBlock) {
                const int32_t x1 = std::min(width - Radius, x0 + kBlock);
                const size_t at = size_t(y) * stride + size_t(x0) * 4;
                if (!selectedOnly) {
                    block<Set, true>(source, stride, y, x0, x1, scratch, destination + at);
                    continue;
                }
                block<Set, false>(source, stride, y, x0, x1, scratch, bytes);
                tw::PixelWord* d = reinterpret_cast<tw::PixelWord*>(destination + at);
                const tw::PixelWord* b = reinterpret_cast<const tw::PixelWord*>(bytes);
                const tw::PixelWord* m = reinterpret_cast<const tw::PixelWord*>(selection + at);
                for (int32_t x = 0; x < x1 - x0; ++x) {
                    const uint32_t keep = (m[x] >> 24) != 0 ? 0xFF000000u : 0xFFFFFFFFu;
                    d[x] = (d[x] & keep) | (b[x] & ~keep);
                }
            }
        }
    }
};

template <int Radius>
TW_AVX2 void FastRowsAvx2(const FastBlur<Radius>& f, uint8_t* destination, const uint8_t* source,
                          const uint8_t* selection, int32_t width, bool selectedOnly, int32_t first, int32_t last,
                          int32_t* scratch, uint8_t* bytes) {
    f.template rows<Isa::Avx2>(destination, source, selection, width, selectedOnly, first, last, scratch, bytes);
}

template <int Radius>
TW_AVX512 void FastRowsAvx512(const FastBlur<Radius>& f, uint8_t* destination, const uint8_t* source,
                              const uint8_t* selection, int32_t width, bool selectedOnly, int32_t first, int32_t last,
                              int32_t* scratch, uint8_t* bytes) {
    f.template rows<Isa::Avx512>(destination, source, selection, width, selectedOnly, first, last, scratch, bytes);
}

template <int Radius>
void FastRowsBase(const FastBlur<Radius>& f, uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                  int32_t width, bool selectedOnly, int32_t first, int32_t last, int32_t* scratch, uint8_t* bytes) {
    f.template rows<Isa::Base>(destination, source, selection, width, selectedOnly, first, last, scratch, bytes);
}

template <int Radius>
int32_t Convolve(const Kernel<Radius>& k, uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                 int32_t width, int32_t height, bool selectedOnly, int32_t* progress) {
    tw::Progress report(progress, height);
    const size_t stride = size_t(width > 0 ? width : 0) * 4;
    if (width <= 2 * Radius) {
        // No pixel to write, but the progress still runs through the rows.
        for (int32_t y = Radius; y < height - Radius; ++y) report.done(y);
        return height;
    }
    tw::Bands bands(Radius, height - Radius, int64_t(width) * (Radius + 1));
    bands.progress(&report);
    const int32_t workers = bands.workers();
    using Fast = FastBlur<Radius>;
    tw::Scratch<int32_t> sums(size_t(workers) * Fast::kScratch);
    tw::Scratch<uint8_t> bytes(size_t(workers) * kBlock * 4);
    if (sums.ok() && bytes.ok()) {
        const Fast fast(k);
        const bool avx2 = tw::HasAvx2(), avx512 = tw::HasAvx512();
        bands.run([&](int32_t first, int32_t last, int32_t worker) {
            int32_t* s = sums.get() + size_t(worker) * Fast::kScratch;
            uint8_t* b = bytes.get() + size_t(worker) * kBlock * 4;
            if (avx512) FastRowsAvx512(fast, destination, source, selection, width, selectedOnly, first, last, s, b);
            else if (avx2) FastRowsAvx2(fast, destination, source, selection, width, selectedOnly, first, last, s, b);
            else FastRowsBase(fast, destination, source, selection, width, selectedOnly, first, last, s, b);
        });
        return height;
    }
    // Without room for the column sums: pixel by pixel.
    for (int32_t y = Radius; y < height - Radius; ++y) {
        const size_t rowStart = size_t(y) * stride;
        for (int32_t x = Radius; x < width - Radius; ++x) {
            const size_t at = rowStart + size_t(x) * 4;
            if (selectedOnly && selection[at + 3] == 0) continue;
            BlurPixel(k, destination + at, source + at, stride);
        }
        report.done(y);
    }
    return height;
}

template <int Radius>
int32_t ConvolveSelected(const Kernel<Radius>& k, uint8_t* destination, const uint8_t* source,
                         const uint8_t* selection, int32_t width, int32_t height, int32_t selectionOnly,
                         int32_t* progress) {
    return Convolve(k, destination, source, selection, width, height, (selectionOnly & 0xFF) != 0, progress);
}

} // namespace

extern "C" {

TW_API int32_t FA_FlouGaussien(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                               int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kGauss5, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussien77(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kGauss7, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussien99(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kGauss9, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussien77Plus(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                     int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kFlatTop7, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussienPlus(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                   int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kBox5, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FourchetteFlou(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height) {
    // No selection and no progress value: the blend layer blurs everything.
    Convolve(kBox5, destination, source, nullptr, width, height, false, nullptr);
    return height;
}

} // extern "C"
