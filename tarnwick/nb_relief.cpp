// Artistic effects: colour relief, grey emboss, mosaic and oil paint.
#include "tarnwick/tarnwick.h"
#include "tarnwick/nb_internal.h"
#include "tarnwick/tw_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using tw::TruncToInt32;
using tw::nb::PixelIndex;

// ---- Emboss ----------------------------------------------------------------

// One channel's embossed value; the grey is the mean of their magnitudes.
int32_t EmbossChannel(float strength, int32_t c, int32_t partner) {
    // Equal values give the middle grey 128. With strength 2, a channel of 100 against 90 gives
    // 148, while 0 against 100 gives -72, which the caller folds back to 72.
    return TruncToInt32(double(strength) * (c - partner) + 128);
}

// After row y: trunc(y * f), f = 100 / height as a float, product in double.
void EmbossProgress(int32_t* progress, float factor, int32_t y) {
    // For a height of 4 the factor is 25 and the rows report 0, 25, 50 and 75.
    if (progress) *progress = TruncToInt32(double(factor) * y);
}

// ---- Mosaic ----------------------------------------------------------------

void FillBlock(uint8_t* destination, const uint8_t* colour, int32_t x, int32_t y, int32_t size, int32_t width,
               int32_t height) {
    // Blocks at the right and bottom edges are cut short: x = 8 with size 5 in a width of 10 fills
    // columns 8 and 9. Copying three bytes leaves the alpha of the destination alone.
    const int32_t x1 = std::min(x + size, width), y1 = std::min(y + size, height);
    for (int32_t yy = y; yy < y1; ++yy)
        for (int32_t xx = x; xx < x1; ++xx) std::memcpy(destination + 4 * PixelIndex(xx, yy, width), colour, 3);
}

// ---- Oil paint -------------------------------------------------------------

// Luminance classes from 0 to `levels` (at most 255), with the colour of the
// first pixel that fell into each class.
class ClassHistogram {
public:
    // The weights add up to 1, so luminance spans 0 to about 255. The table of products spares
    // three multiplications for each cell of every window.
    explicit ClassHistogram(int32_t levels) : levels_(levels) {
        static constexpr float kWeights[3] = {0.071f, 0.707f, 0.222f};
        for (int c = 0; c < 3; ++c)
            for (int32_t v = 0; v < 256; ++v) share_[c][v] = kWeights[c] * float(v);
        std::memset(counts_, 0, sizeof counts_);
    }

    void add(const uint8_t* p) {
        const float luminance = share_[0][p[0]] + share_[1][p[1]] + share_[2][p[2]];
        // With 20 levels a pixel (100, 100, 100) gives 100 * 20 / 255 = 7.84, so class 7. With 0
        // levels everything falls into class 0.
        const int32_t k = int32_t(double(luminance) * levels_ / 255.0);
        // The colour is stored when a counter leaves 0, so old colours need no clearing between
        // pixels: a class in use has always been given a fresh one.
        if (++counts_[k] == 1) std::memcpy(colours_[k], p, 3);
    }

    // The colour of the most frequent class (the lowest on a tie); clears the
    // counters for the next pixel.
    const uint8_t* takeWinner() {
        // At least one pixel must have been added since the last call, otherwise class 0 wins with
        // no colour stored for this window.
        int32_t best = 0;
        for (int32_t k = 1; k <= levels_; ++k)
            if (counts_[k] > counts_[best]) best = k;
        // `add` reaches no class above `levels_`, so clearing that many counters plus one is
        // enough.
        std::memset(counts_, 0, sizeof(int32_t) * size_t(levels_ + 1));
        return colours_[best];
    }

private:
    int32_t levels_;
    float share_[3][256];
    int32_t counts_[256];
    uint8_t colours_[256][3];
};

void PaintAt(uint8_t* d, const uint8_t* source, int32_t x, int32_t y, int32_t width, int32_t height, int32_t radius,
             ClassHistogram& classes) {
    const uint8_t* centre = source + 4 * PixelIndex(x, y, width);
    for (int32_t cy = y - radius; cy <= y + radius; ++cy) {
        const bool rowInside = cy >= 0 && cy < height;
        for (int32_t cx = x - radius; cx <= x + radius; ++cx) {
            const bool inside = rowInside && cx >= 0 && cx < width;
            // Cells outside the picture vote for the centre's class, so each window casts the same
            // number of votes.
            classes.add(inside ? source + 4 * PixelIndex(cx, cy, width) : centre);
        }
    }
    // The winner's colour is that of its first pixel in scan order, from the top left, and not a
    // mean of the class.
    std::memcpy(d, classes.takeWinner(), 3);
}

} // namespace

extern "C" {

TW_API int32_t FA_Rock(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                       int32_t height, int32_t strength, int32_t selectionOnly, int32_t* progress) {
    const tw::Progress rows(progress, height);
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    // The byte distance back to the pixel one row up and one column left, 44 for a width of 10.
    const ptrdiff_t upLeft = (ptrdiff_t(width) + 1) * 4;
    // Row 0 and column 0 have no upper-left neighbour, so the scan starts at 1 and the destination
    // keeps what it held there.
    for (int32_t y = 1; y < height; ++y) {
        for (int32_t x = 1; x < width; ++x) {
            const size_t i = PixelIndex(x, y, width);
            if (!wanted.wanted(i)) continue;
            const uint8_t* s = source + 4 * i;
            // Adds the difference from the upper-left pixel: strength 2 with 120 against 110 gives
            // 140, and even areas stay as they are. The product is taken in 64 bits because a
            // large strength times 255 would overflow 32.
            for (int c = 0; c < 3; ++c)
                destination[4 * i + c] = tw::ClampToByte(s[c] + int64_t(strength) * (s[c] - s[c - upLeft]));
        }
        rows.done(y);
    }
    return height;
}

TW_API int32_t FA_Emboss(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                         int32_t height, float strength, int32_t selectionOnly, int32_t* progress) {
    if (progress) *progress = 0;
    // Leaves before the division by the height below.
    if (width <= 0 || height <= 0) return height;
    const float factor = float(100.0 / height);
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    for (int32_t y = 0; y < height; ++y) {
        // The last row compares with itself instead of the row below, as the last column does
        // sideways. The bottom right pixel is thus its own partner and becomes 128.
        const int32_t dy = y < height - 1 ? 1 : 0;
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = PixelIndex(x, y, width);
            if (!wanted.wanted(i)) continue;
            const int32_t dx = x < width - 1 ? 1 : 0;
            const uint8_t* s = source + 4 * i;
            const uint8_t* p = source + 4 * PixelIndex(x + dx, y + dy, width);
            int32_t sum = 0;
            for (int c = 0; c < 3; ++c) sum += std::abs(EmbossChannel(strength, s[c], p[c]));
            const uint8_t grey = uint8_t(tw::Borner255(sum / 3));
            uint8_t* d = destination + 4 * i;
            d[0] = d[1] = d[2] = grey;
        }
        EmbossProgress(progress, factor, y);
    }
    return height;
}

TW_API int32_t FA_Mosaic(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                         int32_t height, int32_t blockSize, int32_t selectionOnly, int32_t* progress) {
    const tw::Progress rows(progress, height);
    // A size of 0 would never move the scan on.
    const int32_t size = std::max(blockSize, 1);
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    // Until the first block is found the scan moves down one row at a time, so the grid starts at
    // the top of the selection. After that it moves by whole blocks: with size 8 and a first hit
    // in row 5, the block rows start at 5, 13 and 21.
    bool anyBlock = false;
    for (int32_t y = 0; y < height;) {
        for (int32_t x = 0; x < width;) {
            // Only the block's top left pixel is tested. Once it is selected the whole block is
            // filled, including any unselected pixels in it.
            if (!wanted.wanted(PixelIndex(x, y, width))) {
                ++x;
                continue;
            }
            const int32_t cols = tw::LongueurBornee(size, x, width), lines = tw::LongueurBornee(size, y, height);
            // The block takes one sampled pixel near its middle, not a mean; with 8 columns the
            // sample lies 4 to the right of the start.
            FillBlock(destination, source + 4 * PixelIndex(x + cols / 2, y + lines / 2, width), x, y, size, width,
                      height);
            anyBlock = true;
            x += size;
        }
        rows.done(std::min(y + size, height) - 1);
        y += anyBlock ? size : 1;
    }
    return height;
}

TW_API int32_t FA_Peinture(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                           int32_t height, int32_t radius, int32_t levels, int32_t selectionOnly,
                           int32_t* progress, const uint8_t* abort) {
    // The window has from 25 to 441 cells, so takeWinner always finds a counted class.
    const int32_t r = std::clamp(radius, 2, 10);
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return height;
    // The class histogram has 256 counters: more levels would count past it.
    ClassHistogram classes(std::clamp(levels, 0, 255));
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = PixelIndex(x, y, width);
            // One histogram serves all pixels, which works because PaintAt ends by clearing its
            // counters.
            if (wanted.wanted(i)) PaintAt(destination + 4 * i, source, x, y, width, height, r, classes);
        }
        rows.done(y);
        if (tw::nb::Aborted(abort)) break;
    }
    return height;
}

} // extern "C"
