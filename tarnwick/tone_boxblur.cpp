// Box blur (two rounds of a separable running mean) and the pixel offset table.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <algorithm>
#include <cstring>

namespace {

// Columns summed together in the vertical pass, so that each row of the
// picture is read a few cache lines at a time rather than one pixel at a time.
constexpr int32_t kStrip = 64;

// Whole-number division of a window sum by its pixel count through a
// multiply and shift, exact for sums up to 255 * count while the count stays
// below 2^20; longer windows divide.
class CountDivider {
public:
    void set(int32_t count) {
        if (count == count_) return;
        count_ = count;
        multiplier_ = count < (1 << 20) ? (uint64_t(1) << 48) / uint64_t(count) + 1 : 0;
    }
    uint8_t operator()(int32_t sum) const {
        return uint8_t(multiplier_ ? (uint64_t(sum) * multiplier_) >> 48 : uint64_t(sum / count_));
    }

private:
    int32_t count_ = 0;
    uint64_t multiplier_ = 0;
};

// The window of position p: from p - (n - 1) to p + (n - 1), cut to the line.
// `lo` and `hi` track the first and last positions in the running sum.
struct Window {
    int32_t lo = 0, hi = -1;
    template <typename Add, typename Drop>
    int32_t advance(int32_t p, int32_t n, int32_t length, Add add, Drop drop) {
        const int32_t top = std::min(length - 1, p + n - 1);
        while (hi < top) add(++hi);
        while (lo < p - n + 1) drop(lo++);
        return hi - lo + 1;
    }
};

// Means down every column: `in` to `out`, blue, green and red only.
void VerticalPass(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, int32_t n) {
    const size_t stride = size_t(width) * 4;
    for (int32_t x0 = 0; x0 < width; x0 += kStrip) {
        const int32_t bytes = std::min(kStrip, width - x0) * 4;
        int32_t sums[kStrip * 4] = {};
        const uint8_t* column = in + size_t(x0) * 4;
        uint8_t* target = out + size_t(x0) * 4;
        auto add = [&](int32_t y) {
            const uint8_t* p = column + size_t(y) * stride;
            for (int32_t i = 0; i < bytes; ++i) sums[i] += p[i];
        };
        auto drop = [&](int32_t y) {
            const uint8_t* p = column + size_t(y) * stride;
            for (int32_t i = 0; i < bytes; ++i) sums[i] -= p[i];
        };
        Window window;
        CountDivider divide;
        for (int32_t y = 0; y < height; ++y) {
            divide.set(window.advance(y, n, height, add, drop));
            uint8_t* q = target + size_t(y) * stride;
            for (int32_t i = 0; i < bytes; i += 4) {
                q[i] = divide(sums[i]);
                q[i + 1] = divide(sums[i + 1]);
                q[i + 2] = divide(sums[i + 2]);
            }
        }
    }
}

// Means along every row: `in` to `out`, writing only the pixels `writes`
// allows.
template <typename Writes>
void HorizontalPass(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, int32_t n, Writes writes) {
    const size_t stride = size_t(width) * 4;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = in + size_t(y) * stride;
        uint8_t* target = out + size_t(y) * stride;
        int32_t b = 0, g = 0, r = 0;
        auto add = [&](int32_t x) {
            b += row[4 * x];
            g += row[4 * x + 1];
            r += row[4 * x + 2];
        };
        auto drop = [&](int32_t x) {
            b -= row[4 * x];
            g -= row[4 * x + 1];
            r -= row[4 * x + 2];
        };
        Window window;
        CountDivider divide;
        for (int32_t x = 0; x < width; ++x) {
            divide.set(window.advance(x, n, width, add, drop));
            const size_t i = size_t(y) * stride + size_t(x) * 4;
            if (!writes(i)) continue;
            target[4 * x] = divide(b);
            target[4 * x + 1] = divide(g);
            target[4 * x + 2] = divide(r);
        }
    }
}

// ---- The fast path: the same sums and whole-number quotients ----------------
//
// A window sum of at most 255 * count divided as trunc((sum + 0.5) * r), with
// r the reciprocal of the count rounded to float (counts below 8192) or to
// double, lands on the integer quotient: the rounding error (under 2^-15 in
// float) stays below the distance 0.5 / count to the next whole number.

// Fewest pixels of the column blocks the vertical pass hands to its threads.
// Blocks are as wide as the threads allow: the wider, the longer the runs of
// memory read row after row (one thread reads whole rows).
constexpr int32_t kColumnBlock = 256;
constexpr int32_t kFloatCounts = 8192;

// Quotients of `lanes` sums (a - b when `b` is given, else a) into bytes.
template <typename Real>
TW_INLINE void Quotients(const int32_t* __restrict a, const int32_t* __restrict b, int32_t lanes, Real reciprocal,
                         uint8_t* __restrict out) {
    const Real half = Real(0.5);
    if (b) {
        for (int32_t i = 0; i < lanes; ++i) out[i] = uint8_t(int32_t((Real(a[i] - b[i]) + half) * reciprocal));
    } else {
        for (int32_t i = 0; i < lanes; ++i) out[i] = uint8_t(int32_t((Real(a[i]) + half) * reciprocal));
    }
}

TW_INLINE void DivideLanes(const int32_t* a, const int32_t* b, int32_t lanes, int32_t count, uint8_t* out) {
    if (count < kFloatCounts) Quotients<float>(a, b, lanes, 1.0f / float(count), out);
    else Quotients<double>(a, b, lanes, 1.0 / double(count), out);
}

// Means down the columns x0 .. x1 - 1, one row after the other, with the
// running sums of the block in `sums` (4 per pixel) and its quotients in
// `bytes`.
TW_INLINE void VerticalBlock(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, int32_t n, int32_t x0,
                             int32_t x1, int32_t* __restrict sums, uint8_t* __restrict bytes) {
    const size_t stride = size_t(width) * 4;
    const int32_t lanes = (x1 - x0) * 4;
    for (int32_t i = 0; i < lanes; ++i) sums[i] = 0;
    int32_t lo = 0, hi = -1;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t top = std::min(height - 1, y + n - 1);
        while (hi < top) {
            const uint8_t* __restrict p = in + size_t(++hi) * stride + size_t(x0) * 4;
            for (int32_t i = 0; i < lanes; ++i) sums[i] += p[i];
        }
        while (lo < y - n + 1) {
            const uint8_t* __restrict p = in + size_t(lo++) * stride + size_t(x0) * 4;
            for (int32_t i = 0; i < lanes; ++i) sums[i] -= p[i];
        }
        DivideLanes(sums, nullptr, lanes, hi - lo + 1, bytes);
        tw::PixelWord* __restrict q = reinterpret_cast<tw::PixelWord*>(out + size_t(y) * stride + size_t(x0) * 4);
        const tw::PixelWord* __restrict m = reinterpret_cast<const tw::PixelWord*>(bytes);
        for (int32_t x = 0; x < x1 - x0; ++x) q[x] = (q[x] & 0xFF000000u) | (m[x] & 0x00FFFFFFu);
    }
}

typedef int32_t Lanes __attribute__((vector_size(16)));
typedef uint8_t PixelBytes __attribute__((vector_size(4)));

// Means along rows first .. last - 1, through prefix sums of each row
// (`prefix`: 4 * (width + 1) entries) into `means` (4 bytes a pixel), then
// written where `writes` allows.
template <typename Writes>
TW_INLINE void HorizontalRows(const uint8_t* in, uint8_t* out, int32_t width, int32_t n, int32_t first,
                              int32_t last, int32_t* __restrict prefix, uint8_t* __restrict means,
                              const Writes& writes) {
    const size_t stride = size_t(width) * 4;
    for (int32_t y = first; y < last; ++y) {
        const uint8_t* __restrict row = in + size_t(y) * stride;
        // The four channels' running sums side by side in one vector.
        Lanes sum = {0, 0, 0, 0};
        std::memcpy(prefix, &sum, sizeof sum);
        for (int32_t x = 0; x < width; ++x) {
            PixelBytes bytes;
            std::memcpy(&bytes, row + 4 * x, 4);
            sum += __builtin_convertvector(bytes, Lanes);
            std::memcpy(prefix + 4 * (x + 1), &sum, sizeof sum);
        }
        // Windows cut by an end of the row divide by their own count.
        auto edge = [&](int32_t x) {
            const int32_t lo = std::max(0, x - n + 1), hi = std::min(width - 1, x + n - 1);
            const int32_t count = hi - lo + 1;
            for (int c = 0; c < 4; ++c) means[4 * x + c] = uint8_t((prefix[4 * (hi + 1) + c] - prefix[4 * lo + c]) / count);
        };
        const int32_t fullFrom = n - 1, fullTo = width - n;  // windows inside the row
        if (fullFrom > fullTo) {
            for (int32_t x = 0; x < width; ++x) edge(x);
        } else {
            for (int32_t x = 0; x < fullFrom; ++x) edge(x);
            DivideLanes(prefix + 4 * (fullFrom + n), prefix + 4 * (fullFrom - n + 1), 4 * (fullTo - fullFrom + 1),
                        2 * n - 1, means + 4 * fullFrom);
            for (int32_t x = fullTo + 1; x < width; ++x) edge(x);
        }
        writes(reinterpret_cast<tw::PixelWord*>(out + size_t(y) * stride),
               reinterpret_cast<const tw::PixelWord*>(means), y);
    }
}

TW_AVX2 void VerticalBlockAvx2(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, int32_t n,
                               int32_t x0, int32_t x1, int32_t* sums, uint8_t* bytes) {
    VerticalBlock(in, out, width, height, n, x0, x1, sums, bytes);
}
void VerticalBlockBase(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, int32_t n, int32_t x0,
                       int32_t x1, int32_t* sums, uint8_t* bytes) {
    VerticalBlock(in, out, width, height, n, x0, x1, sums, bytes);
}

// Writes the means of a row: every pixel, or those whose selection test
// (alpha not 0, flipped by `inverted`) passes; alpha is kept.
struct MeanWrites {
    const uint8_t* selection;
    int32_t width;
    bool onlySelected, inverted;
    TW_INLINE void operator()(tw::PixelWord* __restrict target, const tw::PixelWord* __restrict means,
                              int32_t y) const {
        if (!onlySelected) {
            for (int32_t x = 0; x < width; ++x) target[x] = (target[x] & 0xFF000000u) | (means[x] & 0x00FFFFFFu);
            return;
        }
        const tw::PixelWord* __restrict m =
            reinterpret_cast<const tw::PixelWord*>(selection + size_t(y) * size_t(width) * 4);
        const uint32_t flip = inverted ? 1u : 0u;
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t selected = ((m[x] >> 24) != 0 ? 1u : 0u) ^ flip;
            const uint32_t keep = selected ? 0xFF000000u : 0xFFFFFFFFu;  // alpha always kept
            target[x] = (target[x] & keep) | (means[x] & ~keep);
        }
    }
};

TW_AVX2 void HorizontalRowsAvx2(const uint8_t* in, uint8_t* out, int32_t width, int32_t n, int32_t first,
                                int32_t last, int32_t* prefix, uint8_t* means, const MeanWrites& writes) {
    HorizontalRows(in, out, width, n, first, last, prefix, means, writes);
}
void HorizontalRowsBase(const uint8_t* in, uint8_t* out, int32_t width, int32_t n, int32_t first, int32_t last,
                        int32_t* prefix, uint8_t* means, const MeanWrites& writes) {
    HorizontalRows(in, out, width, n, first, last, prefix, means, writes);
}

// Both rounds through the fast path; false when its scratch could not be had
// (nothing touched then).
bool FastFlou(uint8_t* picture, uint8_t* scratch, int32_t width, int32_t height, int32_t n,
              const MeanWrites& writes) {
    const int32_t threads = tw::ThreadCount();
    const int32_t block = std::max(kColumnBlock, ((width + threads - 1) / threads + 63) / 64 * 64);
    const int32_t blocks = (width + block - 1) / block;
    tw::Bands columns(0, blocks, int64_t(block) * height), rows(0, height, width);
    const int32_t workers = std::max(columns.workers(), rows.workers());
    // Sums and quotient bytes of a column block, or prefix sums and mean bytes of a row.
    const size_t perWorker = std::max<size_t>(size_t(block) * 5, (size_t(width) + 1) * 4 + size_t(width));
    tw::Scratch<int32_t> buffers(perWorker * size_t(workers));
    if (!buffers.ok()) return false;
    const bool avx2 = tw::HasAvx2();
    for (int round = 0; round < 2; ++round) {
        columns.run([&](int32_t first, int32_t last, int32_t worker) {
            int32_t* sums = buffers.get() + perWorker * size_t(worker);
            uint8_t* bytes = reinterpret_cast<uint8_t*>(sums + size_t(block) * 4);
            for (int32_t b = first; b < last; ++b) {
                const int32_t x0 = b * block, x1 = std::min(width, x0 + block);
                if (avx2) VerticalBlockAvx2(picture, scratch, width, height, n, x0, x1, sums, bytes);
                else VerticalBlockBase(picture, scratch, width, height, n, x0, x1, sums, bytes);
            }
        });
        rows.run([&](int32_t first, int32_t last, int32_t worker) {
            int32_t* prefix = buffers.get() + perWorker * size_t(worker);
            uint8_t* means = reinterpret_cast<uint8_t*>(prefix + (size_t(width) + 1) * 4);
            if (avx2) HorizontalRowsAvx2(scratch, picture, width, n, first, last, prefix, means, writes);
            else HorizontalRowsBase(scratch, picture, width, n, first, last, prefix, means, writes);
        });
    }
    return true;
}

} // namespace

extern "C" {

TW_API int32_t FA_Flou(uint8_t* picture, uint8_t* scratch, const uint8_t* selection, int32_t width,
                       int32_t height, int32_t n, int32_t selectionOnly, int32_t invertSelection) {
    const bool onlySelected = (selectionOnly & 0xFF) != 0;
    const int32_t result = onlySelected ? 10 : 20;
    if (width <= 0 || height <= 0) return result;
    // A window wider than the picture averages the whole line, so larger n
    // changes nothing; below 1 there is no window, which acts as n = 1.
    const int32_t span = std::clamp(n, 1, std::max(width, height));
    const bool inverted = (invertSelection & 0xFF) != 0;
    // The sums reach 255 * (2 * span - 1) at most, which the fast path's
    // 32-bit sums and double quotients hold for any picture that fits in memory.
    if (span < (1 << 24) && FastFlou(picture, scratch, width, height, span, MeanWrites{selection, width, onlySelected, inverted}))
        return result;
    auto writes = [&](size_t i) { return !onlySelected || ((selection[i + 3] != 0) != inverted); };
    for (int round = 0; round < 2; ++round) {
        VerticalPass(picture, scratch, width, height, span);
        HorizontalPass(scratch, picture, width, height, span, writes);
    }
    return result;
}

TW_API int32_t FA_BuildTopo(int32_t* table, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return 1;
    const size_t rowEntries = size_t(width) + 1;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            table[size_t(y) * rowEntries + size_t(x)] = int32_t(4u * (uint32_t(y) * uint32_t(width) + uint32_t(x)));
    table[size_t(height) * rowEntries] = int32_t(4u * uint32_t(width) * uint32_t(height));
    return 1;
}

} // extern "C"
