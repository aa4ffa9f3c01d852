// Growing, shrinking, blurring and sharpening cut-out masks: binary 3 x 3
// dilation and erosion in a rectangle, and the grey operations that smooth a
// reduced copy of the mask.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <algorithm>
#include <cstddef>

namespace {

// Works on masks of four bytes a pixel, mostly through two shared loops. StampBlocks serves the
// binary operations: it tests one byte of each source pixel in a rectangle and stamps that byte
// over a 3 x 3 block. InteriorChannels serves the grey ones that look at neighbours, and leaves
// out a margin where the neighbourhood would leave the picture. Both need the source unchanged
// while they write, so source and destination must not overlap. The contrast step works in place,
// since each byte depends on itself alone.
constexpr int32_t kBlue = 0, kRed = 2;

// Every pixel of x0 <= x < x1, y0 <= y < y1 whose source byte `lane` passes
// `hit` sets that byte to `value` in the 3 x 3 block around it in the
// destination.
template <typename Hit>
void StampBlocks(uint8_t* destination, const uint8_t* source, int32_t width, int32_t x0, int32_t x1, int32_t y0,
                 int32_t y1, int32_t lane, uint8_t value, Hit hit) {
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const ptrdiff_t i = (ptrdiff_t(y) * width + x) * 4 + lane;
            // A pixel that fails the test writes nothing, so bytes outside the stamped blocks keep
            // what the destination held before the call.
            if (!hit(source[i])) continue;
            // The block reaches one pixel beyond the rectangle without a check, so callers must
            // keep 1 <= x0 and x1 <= width - 1, and likewise for y.
            for (ptrdiff_t dy = -row; dy <= row; dy += row)
                for (ptrdiff_t dx = -4; dx <= 4; dx += 4) destination[i + dy + dx] = value;
        }
    }
}

// The four neighbours' differences to the centre of one channel.
struct Differences {
    int32_t up, down, left, right;
};

Differences NeighbourDifferences(const uint8_t* c, ptrdiff_t row) {
    const int32_t v = *c;
    return {c[-row] - v, c[row] - v, c[-4] - v, c[4] - v};
}

// Runs `channel(sourceByte, row)` for blue, green and red of every pixel at
// least `margin` pixels inside the picture, storing its result.
template <typename Channel>
void InteriorChannels(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height, int32_t margin,
                      Channel channel) {
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    // Border pixels and the fourth byte are not written. With margin 2, a picture 5 pixels wide
    // has only x = 2 to process, and a narrower one has none.
    for (int32_t y = margin; y <= height - 1 - margin; ++y) {
        for (int32_t x = margin; x <= width - 1 - margin; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            for (size_t c = 0; c < 3; ++c) destination[i + c] = uint8_t(channel(source + i + c, row));
        }
    }
}

// The weights add up to 159, the divisor used in DS_FlouGaussienReduc, so an even area keeps its
// level.
constexpr int32_t kGauss[5][5] = {
    {2, 4, 5, 4, 2}, {4, 9, 12, 9, 4}, {5, 12, 15, 12, 5}, {4, 9, 12, 9, 4}, {2, 4, 5, 4, 2},
};

} // namespace

extern "C" TW_API int32_t DS_Dilatation_iData(uint8_t* destination, const uint8_t* source, int32_t width,
                                              int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    StampBlocks(destination, source, width, x0, x1, y0, y1, kBlue, 255, [](uint8_t v) { return v != 0; });
    return height;
}

extern "C" TW_API int32_t DS_Erosion_iData(uint8_t* destination, const uint8_t* source, int32_t width,
                                           int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    // Shrinks the mask by growing its zeros: one zero blue byte clears that byte in its whole
    // block.
    StampBlocks(destination, source, width, x0, x1, y0, y1, kBlue, 0, [](uint8_t v) { return v == 0; });
    return height;
}

extern "C" TW_API int32_t DS_Dilatation_Rouge(uint8_t* destination, const uint8_t* source, int32_t width,
                                              int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    StampBlocks(destination, source, width, x0, x1, y0, y1, kRed, 255, [](uint8_t v) { return v != 0; });
    return height;
}

extern "C" TW_API int32_t DS_DilatationReduc(uint8_t* destination, const uint8_t* source, int32_t width,
                                             int32_t height) {
    InteriorChannels(destination, source, width, height, 1, [](const uint8_t* c, ptrdiff_t row) {
        const Differences d = NeighbourDifferences(c, row);
        const int32_t m = std::max({0, d.up, d.down, d.left, d.right});
        // Adds half the rise to the brightest neighbour: 100 beside 201 gives 100 + 50 = 150. m is
        // at most 255 - *c, so the sum needs no limit.
        return *c + m / 2;
    });
    return height;
}

extern "C" TW_API int32_t DS_ErosionReduc(uint8_t* destination, const uint8_t* source, int32_t width,
                                          int32_t height) {
    InteriorChannels(destination, source, width, height, 1, [](const uint8_t* c, ptrdiff_t row) {
        const Differences d = NeighbourDifferences(c, row);
        const int32_t m = std::min({255, d.up, d.down, d.left, d.right});
        // The division rounds towards zero: 200 with a darkest neighbour of 99 gives 200 - 50 =
        // 150.
        return tw::Borner255(*c + m / 2);
    });
    return height;
}

extern "C" TW_API int32_t DS_FlouGaussienReduc(uint8_t* destination, const uint8_t* source, int32_t width,
                                               int32_t height) {
    InteriorChannels(destination, source, width, height, 2, [](const uint8_t* c, ptrdiff_t row) {
        int32_t sum = 0;
        for (int32_t dy = -2; dy <= 2; ++dy)
            for (int32_t dx = -2; dx <= 2; ++dx) sum += kGauss[dy + 2][dx + 2] * c[dy * row + dx * 4];
        return tw::Borner255(sum / 159);
    });
    return height;
}

extern "C" TW_API int32_t DS_ContrasterReduc(uint8_t* picture, int32_t width, int32_t height) {
    uint8_t table[256];
    // Stretches by 1.5 around 128, which stays put. Level 0 works out at -64 and 255 at 318.5,
    // hence the limit before narrowing to a byte.
    for (int32_t i = 0; i < 256; ++i) table[i] = uint8_t(tw::Borner255(tw::TruncToInt32((i - 128) * 1.5 + 128)));
    // A negative size cast to size_t would become a huge count, so such sizes give 0 here.
    const size_t count = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
    for (size_t i = 0; i < count; ++i)
        for (size_t c = 0; c < 3; ++c) picture[4 * i + c] = table[picture[4 * i + c]];
    return height;
}
