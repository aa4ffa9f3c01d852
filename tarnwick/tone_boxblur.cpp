// Box blur (two rounds of a separable running mean) and the pixel offset table.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <algorithm>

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
