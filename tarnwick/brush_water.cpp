// Water and aqua passes: each touched pixel's small block takes the average
// of the ring of pixels around it, in place and in visiting order, so that
// the colour runs.
#include "tarnwick/tarnwick.h"
#include "tarnwick/brush_internal.h"

#include <cstddef>

using namespace tw::brush;

namespace {

// The 16 pixels on the border of the 5 x 5 square around a pixel.
constexpr int kRing[16][2] = {{-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {-2, 2}, {-1, 2}, {0, 2},
                              {1, 2},   {2, 2},   {-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1}};

// Pixels are bounded by their index in the array alone: at the left and
// right edges a neighbour continues on the next or previous row.
struct Bounds {
    int32_t W;
    ptrdiff_t count; // W * H
    bool inside(ptrdiff_t index) const { return index >= 0 && index < count; }
    ptrdiff_t index(int32_t x, int32_t y) const { return ptrdiff_t(y) * W + x; }
};

// The 2 x 2 block written for a pixel: forward passes write it down and to
// the right, the backward aqua pass up and to the left.
constexpr int kBlockForward[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr int kBlockBackward[4][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}};

// Sums the ring of (x, y) into sums (blue, green, red) and returns the number
// of ring pixels inside; colourAt(index) gives the pixel read for an index.
template <typename Sum, typename ColourAt>
int32_t SumRing(const Bounds& bounds, int32_t x, int32_t y, Sum sums[3], ColourAt colourAt) {
    const ptrdiff_t centre = bounds.index(x, y);
    const ptrdiff_t reach = 2 * ptrdiff_t(bounds.W) + 2; // farthest ring pixel, by index
    const bool allInside = centre - reach >= 0 && centre + reach < bounds.count;
    int32_t n = 0;
    for (const auto& o : kRing) {
        const ptrdiff_t i = centre + ptrdiff_t(o[1]) * bounds.W + o[0];
        if (!allInside && !bounds.inside(i)) continue;
        const uint8_t* px = colourAt(i);
        for (int c = 0; c < 3; ++c) sums[c] += px[c];
        ++n;
    }
    return n;
}

// Writes the values into the block's pixels that are inside and, unless
// anyAlpha, not transparent. Alpha is never written.
void WriteBlock(uint8_t* destination, const Bounds& bounds, int32_t x, int32_t y, const int (&block)[4][2],
                const uint8_t values[3], bool anyAlpha) {
    for (const auto& o : block) {
        const ptrdiff_t i = bounds.index(x + o[0], y + o[1]);
        if (!bounds.inside(i)) continue;
        uint8_t* px = destination + i * 4;
        if (!anyAlpha && px[3] == 0) continue;
        for (int c = 0; c < 3; ++c) px[c] = values[c];
    }
}

// One water pass: colourAt(index) gives the ring pixel read for an index.
template <typename ColourAt>
void WaterPass(uint8_t* destination, const uint8_t* wetMap, int32_t W, int32_t H, bool anyAlpha, ColourAt colourAt) {
    const Bounds bounds{W, ptrdiff_t(W) * H};
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            if (wetMap[bounds.index(x, y) * 4] == 0) continue;
            int32_t sums[3] = {0, 0, 0};
            const int32_t n = SumRing(bounds, x, y, sums, colourAt);
            uint8_t values[3] = {0, 0, 0};
            if (n > 0)
                for (int c = 0; c < 3; ++c) values[c] = uint8_t(sums[c] / n);
            WriteBlock(destination, bounds, x, y, kBlockForward, values, anyAlpha);
        }
}

inline bool ColourChanged(const uint8_t* before, const uint8_t* after, ptrdiff_t i) {
    const uint8_t* b = before + i * 4;
    const uint8_t* a = after + i * 4;
    return b[0] != a[0] || b[1] != a[1] || b[2] != a[2];
}

// The aqua average of a changed pixel. A pixel with no ring pixel inside the
// picture reuses the previous changed pixel's values; `have` tells whether
// there are any yet.
struct AquaState {
    uint8_t values[3] = {0, 0, 0};
    bool have = false;
};

void AquaPixel(uint8_t* destination, const Bounds& bounds, int32_t x, int32_t y, const int (&block)[4][2],
               AquaState& state) {
    // Sums of at most 16 bytes are exact in integers as in floats.
    int32_t sums[3] = {0, 0, 0};
    const float n = float(SumRing(bounds, x, y, sums, [&](ptrdiff_t i) { return destination + i * 4; }));
    if (n > 0) {
        for (int c = 0; c < 3; ++c) state.values[c] = ToByte(double(float(sums[c])) / n + 0.4);
        state.have = true;
    }
    if (state.have) WriteBlock(destination, bounds, x, y, block, state.values, false);
}

} // namespace

int32_t BR_Water(uint8_t* destination, const uint8_t* wetMap, int32_t W, int32_t H) {
    WaterPass(destination, wetMap, W, H, false, [&](ptrdiff_t i) { return destination + i * 4; });
    return H;
}

int32_t BR_WaterFond(uint8_t* destination, const uint8_t* background, const uint8_t* wetMap, int32_t W, int32_t H) {
    WaterPass(destination, wetMap, W, H, true, [&](ptrdiff_t i) {
        const uint8_t* px = destination + i * 4;
        return px[3] != 0 ? px : background + i * 4;
    });
    return H;
}

int32_t BR_Aqua(uint8_t* destination, const uint8_t* before, const uint8_t* after, int32_t W, int32_t H) {
    const Bounds bounds{W, ptrdiff_t(W) * H};
    AquaState state;
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            if (ColourChanged(before, after, bounds.index(x, y)))
                AquaPixel(destination, bounds, x, y, kBlockForward, state);
    for (int32_t y = H - 1; y >= 0; --y)
        for (int32_t x = W - 1; x >= 0; --x)
            if (ColourChanged(before, after, bounds.index(x, y)))
                AquaPixel(destination, bounds, x, y, kBlockBackward, state);
    return H;
}
