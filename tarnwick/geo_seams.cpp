// Seam carving: energy, cumulative forward-energy costs, seam tracing with
// removal, and seam insertion. The program drives the seam loop and keeps
// every array between calls.
#include "tarnwick/tarnwick.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Costs are 32-bit; sums that would overflow wrap as 32-bit integers do.
int32_t Wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }
// Widens before subtracting, so the distance between far-apart 32-bit values cannot overflow:
// 2147483647 and -1 give 2147483648.
int64_t AbsDiff(int32_t a, int32_t b) { return a > b ? int64_t(a) - b : int64_t(b) - a; }

// Rows are packed, four bytes a pixel with no padding, so the row step follows from width alone.
uint8_t* PixelAt(uint8_t* p, int32_t width, int32_t x, int32_t y) { return p + (size_t(y) * width + x) * 4; }

// The forward-energy rule for cell (x, y), y >= 1: the cell's energy plus the
// cheapest of the three cells above it, each raised by the cost of the new
// neighbours it creates.
void ForwardStep(int32_t* costs, const int32_t* energy, int32_t width, int32_t lastColumn, int32_t weight,
                 int32_t x, int32_t y) {
    // Rows stay width cells apart even when only columns 0 to lastColumn are still live, so the
    // stride is width and not lastColumn + 1.
    const int32_t* e = energy + size_t(y) * width;
    const int32_t* eAbove = e - width;
    const int32_t* m = costs + size_t(y - 1) * width;
    int64_t cu = 0, cl = 0, cr = 0;
    // The neighbour costs need a cell on both sides within the allocated row; in its first and
    // last column they stay zero. With weight 1, side neighbours 3 and 10 and a cell above of 5,
    // cu is 7, cl is 7 + 2 = 9 and cr is 7 + 5 = 12.
    if (x > 0 && x < width - 1) {
        cu = weight * AbsDiff(e[x + 1], e[x - 1]);
        cl = cu + weight * AbsDiff(eAbove[x], e[x - 1]);
        cr = cu + weight * AbsDiff(eAbove[x], e[x + 1]);
    }
    const int64_t up = int64_t(m[x]) + cu;
    int64_t taken = up;
    // At the edges of the live part only the parents inside it compete, and a single live column
    // can only be reached from straight above.
    if (x == 0 && x == lastColumn) {
        taken = up;
    } else if (x == 0) {
        const int64_t right = int64_t(m[x + 1]) + cr;
        taken = up < right ? up : right;
    } else if (x == lastColumn) {
        const int64_t left = int64_t(m[x - 1]) + cl;
        taken = left < up ? left : up;
    } else {
        const int64_t left = int64_t(m[x - 1]) + cl, right = int64_t(m[x + 1]) + cr;
        if (left < up)
            taken = left < right ? left : right;
        else
            taken = up < right ? up : right;
    }
    // The candidates are added and compared in 64 bits and only the stored result is wrapped, so
    // an overflowing sum cannot win the comparison by turning negative.
    costs[size_t(y) * width + x] = Wrap(e[x] + taken);
}

// Where the cheapest seam ends: the leftmost smallest cost of the last row.
// The running minimum starts at the largest 32-bit value, so that pictures
// whose costs run into the millions still get their seam.
void SeamEnd(const int32_t* costs, int32_t width, int32_t lastColumn, int32_t lastRow, int32_t* seamColumn) {
    const int32_t* row = costs + size_t(lastRow) * width;
    int32_t minimum = std::numeric_limits<int32_t>::max();
    for (int32_t x = 0; x <= lastColumn; ++x)
        if (row[x] < minimum) {
            // The strict comparison keeps the leftmost of equal costs. If no cost lies below the
            // starting value, *seamColumn keeps what the caller put there.
            minimum = row[x];
            *seamColumn = x;
        }
}

// The column a seam passes through on the row above, by the costs of that row.
int32_t StepUp(const int32_t* rowAbove, int32_t x, int32_t lastColumn) {
    // Only the accumulated costs decide here; the weighted neighbour terms of ForwardStep are not
    // added again. Straight up wins a tie with either side. When both sides are cheaper and equal,
    // the right one is taken: costs 4, 6, 4 lead to x + 1.
    const int32_t c = rowAbove[x];
    if (x == 0 && x == lastColumn) return x;
    if (x == 0) return rowAbove[x + 1] < c ? x + 1 : x;
    if (x == lastColumn) return rowAbove[x - 1] < c ? x - 1 : x;
    const int32_t l = rowAbove[x - 1], r = rowAbove[x + 1];
    if (l < c) return l < r ? x - 1 : x + 1;
    return r < c ? x + 1 : x;
}

// Closes the gap at x by moving cells x + 1 to lastColumn one place left. x must be below
// lastColumn. Cell lastColumn keeps its old content, so the live part is one column shorter
// afterwards. The step comes from elementSize and not from T, because pixels arrive as single
// bytes but move four at a time.
template <typename T>
void RemoveElement(T* row, int32_t x, int32_t lastColumn, size_t elementSize) {
    std::memmove(reinterpret_cast<uint8_t*>(row) + x * elementSize,
                 reinterpret_cast<uint8_t*>(row) + (x + 1) * elementSize, size_t(lastColumn - x) * elementSize);
}

// Follows the seam from column x of the last row up to row 0 and takes one cell per row out of all
// four arrays, so that picture, marks, energy and costs stay aligned column by column. lastColumn
// is the value from before the removal; *topColumn receives the seam's column on row 0.
void TraceAndRemove(uint8_t* picture, uint8_t* marks, int32_t* costs, int32_t* energy, int32_t x,
                    int32_t* topColumn, int32_t width, int32_t lastColumn, int32_t lastRow, bool show) {
    for (int32_t y = lastRow; y >= 0; --y) {
        // A seam cell in lastColumn has nothing to its right to move, so the arrays are left as
        // they are for this row.
        if (x < lastColumn) {
            const size_t row = size_t(y) * width;
            RemoveElement(picture + row * 4, x, lastColumn, 4);
            RemoveElement(marks + row * 4, x, lastColumn, 4);
            RemoveElement(energy + row, x, lastColumn, 4);
            RemoveElement(costs + row, x, lastColumn, 4);
            // Red goes on the pixel that now stands just right of the cut. x + 1 is at most
            // lastColumn here, so it stays inside the row.
            if (show) {
                uint8_t* p = PixelAt(picture, width, x + 1, y);
                p[0] = 0;
                p[1] = 0;
                p[2] = 255;
            }
        }
        // The row above has not been cut yet, so its costs still line up with x. Cutting it before
        // this look-up would shift the right-hand candidates.
        if (y > 0) x = StepUp(costs + size_t(y - 1) * width, x, lastColumn);
    }
    *topColumn = x;
}

// After a row of the band is recomputed, the band may narrow where the costs
// beside it already lead away from it.
void NarrowBand(const int32_t* row, int32_t width, int32_t lastColumn, int32_t& lo, int32_t& hi) {
    // With no column to the right of the band there is nothing to compare with, and the band is
    // kept.
    if (hi + 1 >= width) return;
    const int32_t o = row[hi + 1];
    auto below = [&](int32_t x) { return x < width && row[x] < o; };
    // lo and hi are the caller's own variables, so a change here sets where the widening of the
    // next row starts.
    if (lo > 1 && (row[hi] < o || row[hi - 1] < o)) ++lo;
    if (hi < lastColumn - 1 && (below(hi + 2) || below(hi + 3))) --hi;
}

// Recomputes only a band of columns that starts at lo to hi on row 0 and spreads downwards,
// because a changed cell can influence the three cells below it. Row 0 of costs must already be
// right, and cells outside the band keep their earlier costs. With lo = hi = 10 and growth 1, row
// 1 covers 9 to 11 and row 2, if nothing narrows, 8 to 12.
void UpdateBand(int32_t* costs, const int32_t* energy, int32_t* seamColumn, int32_t lo, int32_t hi, int32_t growth,
                int32_t weight, int32_t width, int32_t lastColumn, int32_t lastRow) {
    for (int32_t y = 1; y <= lastRow; ++y) {
        // growth widens the left side only; the right side gains one column a row.
        lo = std::max(lo - growth, 0);
        hi = std::min(hi + 1, lastColumn);
        for (int32_t x = lo; x <= hi; ++x) ForwardStep(costs, energy, width, lastColumn, weight, x, y);
        NarrowBand(costs + size_t(y) * width, width, lastColumn, lo, hi);
    }
    // The whole live last row is searched, since the cheapest end may lie outside the band.
    SeamEnd(costs, width, lastColumn, lastRow, seamColumn);
}

// Turns the seam table into a count of insertions per source pixel, then opens the gaps in the
// widened picture in place. Each row of widened must already hold the source row from column 0 on,
// and insertions must start at zero because the counts are added to it.
int32_t Populate(const int32_t* seams, int32_t seamCount, int32_t* insertions, uint8_t* widened, int32_t width,
                 int32_t height, int32_t widenedWidth, bool yellow) {
    if (width <= 0 || height <= 0 || seamCount <= 0) return height;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t n = 0; n < seamCount; ++n) ++insertions[size_t(y) * width + seams[size_t(y) * seamCount + n]];
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = widened + size_t(y) * widenedWidth * 4;
        // Going right to left leaves the pixels left of x unshifted, so x still indexes the source
        // column in the widened row.
        for (int32_t x = width - 1; x >= 0; --x) {
            // A column chosen by several seams gets one new pixel for each. Between 100 and 200
            // the first is 150, and the second, placed left of it, is 125.
            for (int32_t k = insertions[size_t(y) * width + x]; k > 0; --k) {
                if (x < widenedWidth - 2) std::memmove(row + (x + 1) * 4, row + x * 4, size_t(widenedWidth - 2 - x) * 4);
                // Column 0 has no left neighbour to average with, so the shifted pixel's own copy
                // stays as the inserted one.
                if (x == 0) continue;
                uint8_t* p = row + size_t(x) * 4;
                if (yellow) {
                    p[0] = 0;
                    p[1] = 255;
                    p[2] = 255;
                } else {
                    // After the shift, p + 4 holds the pixel that stood at x. The fourth byte is
                    // not averaged and stays that of the copy.
                    for (int ch = 0; ch < 3; ++ch) p[ch] = uint8_t((p[ch - 4] + p[ch + 4]) / 2);
                }
            }
        }
    }
    return height;
}

} // namespace

extern "C" TW_API int32_t SC_Gris(uint8_t* picture, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return height;
    const size_t count = size_t(width) * height;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = picture + i * 4;
        // The weights add up to 1000, so white stays 255. Blue 10, green 20 and red 30 give 21510
        // / 1000, truncated to 21.
        const uint8_t grey = uint8_t((707 * p[1] + 71 * p[0] + 222 * p[2]) / 1000);
        p[0] = p[1] = p[2] = grey;
    }
    return height;
}

// Energy is the sum of the absolute horizontal and vertical differences over a 3 x 3 square,
// adjusted by the marks. Only the first byte of each grey pixel is read, so the picture has to be
// grey beforehand, as SC_Gris leaves it.
extern "C" TW_API int32_t SC_EnergyMap(int32_t* energy, const uint8_t* grey, const uint8_t* marks, int32_t width,
                                       int32_t height) {
    if (width < 3 || height < 3) return height;
    auto g = [&](int32_t x, int32_t y) { return int32_t(grey[(size_t(y) * width + x) * 4]); };
    for (int32_t y = 1; y < height - 1; ++y) {
        for (int32_t x = 1; x < width - 1; ++x) {
            int32_t gx = 0, gy = 0;
            for (int32_t d = -1; d <= 1; ++d) {
                gx += g(x + 1, y + d) - g(x - 1, y + d);
                gy += g(x + d, y + 1) - g(x + d, y - 1);
            }
            const uint8_t* mark = marks + (size_t(y) * width + x) * 4;
            // Green in the marks repels seams and red attracts them. The differences reach at most
            // 1530, so a red of 255, worth -5100, makes the energy negative whatever the picture
            // and the green byte hold.
            energy[size_t(y) * width + x] = std::abs(gx) + std::abs(gy) + 3 * mark[1] - 20 * mark[2];
        }
        // Border cells lack a full 3 x 3 square and take the grey value of the pixel next to them
        // towards the inside.
        energy[size_t(y) * width] = g(1, y);
        energy[size_t(y) * width + width - 1] = g(width - 2, y);
    }
    for (int32_t x = 1; x < width - 1; ++x) {
        energy[x] = g(x, 1);
        energy[size_t(height - 1) * width + x] = g(x, height - 2);
    }
    return height;
}

extern "C" TW_API int32_t SC_SeamMap(int32_t* costs, const int32_t* energy, int32_t* seamColumn, int32_t*,
                                     int32_t weight, int32_t width, int32_t height, int32_t lastColumn,
                                     int32_t lastRow) {
    if (width <= 0 || height <= 0 || lastColumn < 0 || lastRow < 0) return height;
    // A seam starting on row 0 has no parent, so its cost there is the plain energy. Each later
    // row needs the finished row above it.
    std::memcpy(costs, energy, size_t(lastColumn + 1) * sizeof(int32_t));
    for (int32_t y = 1; y <= lastRow; ++y)
        for (int32_t x = 0; x <= lastColumn; ++x) ForwardStep(costs, energy, width, lastColumn, weight, x, y);
    SeamEnd(costs, width, lastColumn, lastRow, seamColumn);
    return height;
}

extern "C" TW_API int32_t SC_SeamMapUpDate(int32_t* costs, const int32_t* energy, int32_t* seamColumn,
                                           const int32_t* topColumn, int32_t weight, int32_t width, int32_t height,
                                           int32_t lastColumn, int32_t lastRow, int32_t growth) {
    if (width <= 0 || height <= 0 || lastColumn < 0 || lastRow < 0) return height;
    // When the removed seam touched the old right edge, its top column can lie one past the new
    // lastColumn. With 99 and a lastColumn of 98, lo is 99 and hi 98, and a growth of 1 brings row
    // 1 to column 98 alone.
    const int32_t lo = std::max(*topColumn, 0), hi = std::min(*topColumn, lastColumn);
    UpdateBand(costs, energy, seamColumn, lo, hi, growth, weight, width, lastColumn, lastRow);
    return height;
}

extern "C" TW_API int32_t SC_SeamMapBack(uint8_t* picture, uint8_t* marks, int32_t* costs, int32_t* energy,
                                         int32_t seamColumn, int32_t* topColumn, int32_t width, int32_t height,
                                         int32_t lastColumn, int32_t lastRow) {
    if (width <= 0 || height <= 0 || lastColumn < 0 || lastRow < 0) return height;
    TraceAndRemove(picture, marks, costs, energy, seamColumn, topColumn, width, lastColumn, lastRow, false);
    return height;
}

extern "C" TW_API int32_t SC_SeamMapBackShow(uint8_t* picture, uint8_t* marks, int32_t* costs, int32_t* energy,
                                             int32_t seamColumn, int32_t* topColumn, int32_t width, int32_t height,
                                             int32_t lastColumn, int32_t lastRow) {
    if (width <= 0 || height <= 0 || lastColumn < 0 || lastRow < 0) return height;
    TraceAndRemove(picture, marks, costs, energy, seamColumn, topColumn, width, lastColumn, lastRow, true);
    return height;
}

// Records one seam in column seamIndex of a table with seamCount entries a row, the layout
// Populate reads. Nothing is removed; the raised energy is what turns later seams away once the
// costs are updated. Populate reads every row up to height, so lastRow must reach the bottom row
// for the table to be complete.
extern "C" TW_API int32_t SC_ExpandBack(int32_t* seams, int32_t seamCount, const int32_t* costs, int32_t* energy,
                                        int32_t seamColumn, int32_t width, int32_t height, int32_t lastColumn,
                                        int32_t lastRow, int32_t seamIndex) {
    if (width <= 0 || height <= 0 || lastColumn < 0 || lastRow < 0) return height;
    int32_t x = seamColumn;
    for (int32_t y = lastRow; y >= 0; --y) {
        // Later seams avoid this one; most strongly where they start.
        energy[size_t(y) * width + x] += y == lastRow ? 1010 : 10;
        seams[size_t(y) * seamCount + seamIndex] = x;
        // The path follows costs, which stay unchanged here, so raising the energy on the way does
        // not bend the seam being traced.
        if (y > 0) x = StepUp(costs + size_t(y - 1) * width, x, lastColumn);
    }
    seams[seamIndex] = x;
    return height;
}

extern "C" TW_API int32_t SC_ExpandUpDate(int32_t* costs, const int32_t* energy, int32_t* seamColumn,
                                          int32_t previousTopColumn, int32_t weight, int32_t width, int32_t height,
                                          int32_t lastColumn, int32_t lastRow) {
    if (width <= 0 || height <= 0 || lastColumn < 0 || lastRow < 0) return height;
    const int32_t lo = std::clamp(previousTopColumn, 0, lastColumn), hi = lo;
    // SC_ExpandBack raised the energy of the seam's top cell, and UpdateBand starts at row 1, so
    // this one cell of row 0 is refreshed first.
    std::memcpy(costs + lo, energy + lo, size_t(hi - lo + 1) * sizeof(int32_t));
    UpdateBand(costs, energy, seamColumn, lo, hi, 1, weight, width, lastColumn, lastRow);
    return height;
}

extern "C" TW_API int32_t SC_PopulateData(const int32_t* seams, int32_t seamCount, int32_t* insertions,
                                          uint8_t* widened, int32_t width, int32_t height, int32_t widenedWidth) {
    return Populate(seams, seamCount, insertions, widened, width, height, widenedWidth, false);
}

// Works like SC_PopulateData but paints the inserted pixels yellow, which makes the places of the
// seams visible.
extern "C" TW_API int32_t SC_PopulateSeam(const int32_t* seams, int32_t seamCount, int32_t* insertions,
                                          uint8_t* widened, int32_t width, int32_t height, int32_t widenedWidth) {
    return Populate(seams, seamCount, insertions, widened, width, height, widenedWidth, true);
}
