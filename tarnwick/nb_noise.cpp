// Edge-keeping smoothing: iterated mean of similar neighbours, flattening into
// even areas, and rank filters that lift dust and scratches.
#include "tarnwick/tarnwick.h"
#include "tarnwick/nb_internal.h"
#include "tarnwick/tw_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using tw::nb::PixelIndex;

constexpr int32_t kMaxRadius = 10;
constexpr int32_t kMaxPasses = 10;

// A negative radius becomes 0, which leaves a window of just the centre pixel. The upper cap means
// 21 by 21 cells, 441 in all, so a channel sum stays at or below 441 * 255 = 112455 and fits the
// int32_t sums.
int32_t ClampRadius(int32_t radius) { return std::clamp(radius, 0, kMaxRadius); }

// The part of a window that lies inside the picture; the cells outside stand
// for the centre pixel, `outside` of them.
struct WindowBounds {
    int32_t x0, x1, y0, y1, outside;
};

WindowBounds BoundsOf(int32_t x, int32_t y, int32_t radius, int32_t width, int32_t height) {
    WindowBounds b{std::max(x - radius, 0), std::min(x + radius, width - 1), std::max(y - radius, 0),
                   std::min(y + radius, height - 1), 0};
    const int32_t side = 2 * radius + 1;
    // At the corner (0, 0) with radius 1 the clipped window is x 0..1 and y 0..1, so `outside` is
    // 9 - 4 = 5. Inside and outside cells together make the full square at every position, which
    // gives a border pixel's own colour more weight.
    b.outside = side * side - (b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
    return b;
}

// Runs `pixel(x, y)` on every row with progress and abort.
template <typename Pixel>
void RowsWithAbort(int32_t width, int32_t height, int32_t* progress, const uint8_t* abort, Pixel pixel) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) pixel(x, y);
        rows.done(y);
        // Tested after the row, so at least one row is processed even if the flag is already set,
        // and a stopped run ends on a whole row.
        if (tw::nb::Aborted(abort)) return;
    }
}

// ---- Noise reduction -------------------------------------------------------

struct Similar {
    int32_t sum[3] = {0, 0, 0};
    int32_t count = 0;

    // Takes a cell only if its three channel differences from the estimate add up to less than the
    // threshold. Against (100, 100, 100) a cell (105, 98, 103) is at distance 5 + 2 + 3 = 10:
    // taken at threshold 11, refused at 10. `times` lets one call count many identical cells.
    void offer(const uint8_t* p, const int32_t estimate[3], int32_t threshold, int32_t times) {
        const int32_t distance =
            std::abs(estimate[0] - p[0]) + std::abs(estimate[1] - p[1]) + std::abs(estimate[2] - p[2]);
        if (distance >= threshold) return;
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * times;
        count += times;
    }
};

Similar GatherSimilar(const uint8_t* source, const uint8_t* centre, int32_t width, const WindowBounds& b,
                      const int32_t estimate[3], int32_t threshold) {
    Similar s;
    for (int32_t y = b.y0; y <= b.y1; ++y) {
        const uint8_t* p = source + 4 * PixelIndex(b.x0, y, width);
        for (int32_t x = b.x0; x <= b.x1; ++x, p += 4) s.offer(p, estimate, threshold, 1);
    }
    // One weighted offer replaces a loop over identical cells. They are judged against the
    // estimate like the others, so they can drop out once it has drifted away from the centre.
    if (b.outside > 0) s.offer(centre, estimate, threshold, b.outside);
    return s;
}

// Moves the estimate to the mean of its similar neighbours until it settles
// or ten passes are done. With no similar cell at all the estimate is kept:
// dividing empty sums would turn the pixel black.
void ReduceNoiseAt(uint8_t* d, const uint8_t* source, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t radius, int32_t threshold) {
    const uint8_t* centre = source + 4 * PixelIndex(x, y, width);
    const WindowBounds bounds = BoundsOf(x, y, radius, width, height);
    int32_t estimate[3] = {centre[0], centre[1], centre[2]};
    for (int32_t pass = 0; pass < kMaxPasses; ++pass) {
        const Similar s = GatherSimilar(source, centre, width, bounds, estimate, threshold);
        // A threshold of 0 or less refuses even the centre, so the first pass ends here and the
        // source colour is written unchanged.
        if (s.count == 0) break;
        int32_t next[3];
        // The cast drops the fraction, so a mean of 301 / 3 gives 100. Whole numbers let the exact
        // comparison below detect that the estimate has settled.
        for (int c = 0; c < 3; ++c) next[c] = tw::Borner255(int32_t(float(s.sum[c]) / float(s.count)));
        if (next[0] == estimate[0] && next[1] == estimate[1] && next[2] == estimate[2]) break;
        std::memcpy(estimate, next, sizeof next);
    }
    for (int c = 0; c < 3; ++c) d[c] = uint8_t(estimate[c]);
}

// ---- Flattening ------------------------------------------------------------

int32_t Brightness(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3; }

// Reads brightness from `source` and colours from `destination`, live: when
// both are one array the cells above and left are already flattened.
void FlattenAt(uint8_t* destination, const uint8_t* source, int32_t x, int32_t y, int32_t width, int32_t height,
               int32_t radius, int32_t threshold) {
    const size_t centre = PixelIndex(x, y, width);
    const int64_t g = Brightness(source + 4 * centre);
    // Held in 64 bits so that an extreme threshold cannot overflow. With a negative threshold
    // `low` lies above `high`, every cell is replaced by the centre, and the pixel keeps its
    // colour.
    const int64_t low = g - threshold, high = g + threshold;
    int32_t sum[3] = {0, 0, 0};
    for (int32_t dy = -radius; dy <= radius; ++dy) {
        const int32_t cy = y + dy;
        for (int32_t dx = -radius; dx <= radius; ++dx) {
            const int32_t cx = x + dx;
            size_t cell = centre;
            if (cx >= 0 && cx < width && cy >= 0 && cy < height) cell = PixelIndex(cx, cy, width);
            const int32_t h = Brightness(source + 4 * cell);
            // A cell too different in brightness is replaced by the centre rather than dropped,
            // just like one outside the picture, so the number of cells summed stays fixed.
            if (h > high || h < low) cell = centre;
            for (int c = 0; c < 3; ++c) sum[c] += destination[4 * cell + c];
        }
    }
    const int32_t cells = (2 * radius + 1) * (2 * radius + 1);
    // With radius 1, four accepted neighbours at 100 and five cells counting as a centre of 91
    // give 855 / 9 = 95. The fourth byte of the pixel is not written.
    for (int c = 0; c < 3; ++c) destination[4 * centre + c] = uint8_t(sum[c] / cells);
}

// ---- Rank filters ----------------------------------------------------------

// Counts of one channel's values in the window, in 16 coarse and 256 fine
// bins, so that a rank is found in at most 32 steps.
class RankHistogram {
public:
    void clear() {
        std::memset(fine_, 0, sizeof fine_);
        std::memset(coarse_, 0, sizeof coarse_);
    }
    void add(uint8_t v) {
        ++fine_[v];
        ++coarse_[v >> 4];
    }
    // Must undo an earlier add of the same value, or the counts no longer describe the window.
    void remove(uint8_t v) {
        --fine_[v];
        --coarse_[v >> 4];
    }
    // The value at 0-based `rank` of the sorted window.
    uint8_t at(int32_t rank) const {
        // Skips whole coarse bins first, then single values inside the bin reached. With 10 values
        // below 16 and 15 values of 40, rank 12 leaves 2 after bin 0, stops in bin 2 and walks
        // from 32 up to 40. The rank must be below the number of values held, since nothing else
        // ends the two loops.
        int32_t bin = 0;
        while (rank >= coarse_[bin]) rank -= coarse_[bin++];
        int32_t v = bin * 16;
        while (rank >= fine_[v]) rank -= fine_[v++];
        return uint8_t(v);
    }

private:
    int32_t fine_[256];
    int32_t coarse_[16];
};

// Window pixels past the picture repeat its edge: every cell read lies inside
// the array, and a border pixel's window still holds the full count.
class RankWindow {
public:
    // The radius must not exceed 4, the largest for which `rows_` has room.
    RankWindow(const uint8_t* source, int32_t width, int32_t height, int32_t radius)
        : source_(source), width_(width), height_(height), radius_(radius) {}

    // Builds the full window for column 0 and must run before `at` or `slide` on a row, as it also
    // sets the row numbers that each column visit uses.
    void startRow(int32_t y) {
        for (auto& h : channels_) h.clear();
        for (int32_t dy = -radius_; dy <= radius_; ++dy) rows_[dy + radius_] = std::clamp(y + dy, 0, height_ - 1);
        for (int32_t dx = -radius_; dx <= radius_; ++dx) addColumn(dx);
    }
    // Moves the window from column x to x + 1.
    void slide(int32_t x) {
        // With radius 2 a row starts with columns 0, 0, 0, 1, 2, and the first slides each take
        // away one copy of column 0. Leaving values are read from the source again, so it must not
        // change while a row is scanned.
        removeColumn(x - radius_);
        addColumn(x + 1 + radius_);
    }
    uint8_t at(int c, int32_t rank) const { return channels_[c].at(rank); }

private:
    template <typename Op>
    void column(int32_t x, Op op) {
        x = std::clamp(x, 0, width_ - 1);
        for (int32_t r = 0; r <= 2 * radius_; ++r) {
            const uint8_t* p = source_ + 4 * PixelIndex(x, rows_[r], width_);
            for (int c = 0; c < 3; ++c) op(channels_[c], p[c]);
        }
    }
    void addColumn(int32_t x) {
        column(x, [](RankHistogram& h, uint8_t v) { h.add(v); });
    }
    void removeColumn(int32_t x) {
        column(x, [](RankHistogram& h, uint8_t v) { h.remove(v); });
    }

    const uint8_t* source_;
    int32_t width_, height_, radius_;
    int32_t rows_[2 * 4 + 1] = {};
    RankHistogram channels_[3];
};

int32_t RankFilter(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                   int32_t height, int32_t radius, int32_t rank, int32_t selectionOnly, int32_t* progress,
                   const uint8_t* abort) {
    const tw::Progress rows(progress, height);
    // An empty picture must leave before the window is used: clamping to width - 1 or height - 1
    // needs an upper bound of at least 0.
    if (width <= 0 || height <= 0) return height;
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    RankWindow window(source, width, height, radius);
    for (int32_t y = 0; y < height; ++y) {
        window.startRow(y);
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = PixelIndex(x, y, width);
            if (wanted.wanted(i))
                for (int c = 0; c < 3; ++c) destination[4 * i + c] = window.at(c, rank);
            // Runs for unselected pixels too, because each position's counts are built from the
            // previous one. The last column needs no slide, as startRow begins afresh.
            if (x + 1 < width) window.slide(x);
        }
        rows.done(y);
        if (tw::nb::Aborted(abort)) break;
    }
    return height;
}

// Only the low byte counts: 256 acts as 0, and -1 becomes 255, which the callers treat as their
// top setting.
int32_t StepOf(int32_t rankStep) { return rankStep & 0xFF; }

} // namespace

extern "C" {

TW_API int32_t FA_NoiseReduction(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t radius, int32_t threshold,
                                 int32_t selectionOnly, int32_t* progress, const uint8_t* abort) {
    const int32_t r = ClampRadius(radius);
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    RowsWithAbort(width, height, progress, abort, [&](int32_t x, int32_t y) {
        const size_t i = PixelIndex(x, y, width);
        if (wanted.wanted(i)) ReduceNoiseAt(destination + 4 * i, source, x, y, width, height, r, threshold);
    });
    // The height comes back after an abort as well, so the result does not tell a stopped run from
    // a full one.
    return height;
}

// The destination must already hold the picture, since FlattenAt averages colours from it and uses
// the source for brightness alone.
TW_API int32_t FA_APlat(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t radius, int32_t threshold, int32_t selectionOnly,
                        int32_t* progress, const uint8_t* abort) {
    const int32_t r = ClampRadius(radius);
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    RowsWithAbort(width, height, progress, abort, [&](int32_t x, int32_t y) {
        if (wanted.wanted(PixelIndex(x, y, width))) FlattenAt(destination, source, x, y, width, height, r, threshold);
    });
    return height;
}

TW_API int32_t FA_Depoussierage(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress,
                                const uint8_t* abort) {
    // Radius 2 gives 25 cells, and 0-based rank 12 has 12 sorted values on either side, so this is
    // the median of each channel.
    return RankFilter(destination, source, selection, width, height, 2, 12, selectionOnly, progress, abort);
}

TW_API int32_t FA_Depoussierage2(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t rankStep, int32_t selectionOnly,
                                 int32_t* progress, const uint8_t* abort) {
    const int32_t s = StepOf(rankStep);
    // The rank climbs from the median, 12 at step 0, to the maximum, 24 at step 12, and stays
    // there for higher steps. Larger steps therefore favour brighter values.
    return RankFilter(destination, source, selection, width, height, 2, s < 13 ? s + 12 : 24, selectionOnly,
                      progress, abort);
}

TW_API int32_t FA_Depoussierage3(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t rankStep, int32_t selectionOnly,
                                 int32_t* progress, const uint8_t* abort) {
    const int32_t s = StepOf(rankStep);
    // Radius 3 gives 49 cells, so each step moves two ranks: 24, the median, at step 0 and 48, the
    // maximum, from step 12 on.
    return RankFilter(destination, source, selection, width, height, 3, s < 13 ? 2 * (s + 12) : 48,
                      selectionOnly, progress, abort);
}

TW_API int32_t FA_Depoussierage4(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t rankStep, int32_t selectionOnly,
                                 int32_t* progress, const uint8_t* abort) {
    const int32_t s = StepOf(rankStep);
    // Radius 4 gives 81 cells and three ranks a step, from the median 40 at step 0 to 76 at step
    // 12 and above. That stops short of the maximum at rank 80, so the four highest values are
    // still passed over.
    return RankFilter(destination, source, selection, width, height, 4, s < 13 ? 3 * s + 40 : 76, selectionOnly,
                      progress, abort);
}

} // extern "C"
