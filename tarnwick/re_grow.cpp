// Growing and shrinking a fill by one pixel: a 3 x 3 dilation or erosion that
// tests centres in a copy of the picture and writes the working picture.
#include "tarnwick/re_internal.h"

namespace {

using tw::re::PixelOffset;
using tw::re::Rect;

// Centres keep one pixel away from every edge: each one writes its 3 x 3 block.
Rect Centres(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t width, int32_t height) {
    // A margin of 1 keeps the centres on 1 <= x < width - 1, and likewise for y. A width of 3
    // leaves only x = 1; a width of 2 or less leaves an empty rectangle.
    return tw::re::ClipRect(x0, x1, y0, y1, width, height, 1);
}

// Calls `holds(centreOffset)` for every centre and, when it is true,
// `write(offset)` for each of the nine pixels of its block.
template <typename Holds, typename Write>
void ForBlocks(const Rect& r, int32_t width, Holds holds, Write write) {
    // Signed, because the loop below starts at -row. It must not be 0 either, or the dy loop would
    // never end; a width below 3 yields no centres, so that loop is not reached.
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    for (int32_t y = r.y0; y < r.y1; ++y)
        for (int32_t x = r.x0; x < r.x1; ++x) {
            const size_t centre = PixelOffset(x, y, width);
            // Blocks of neighbouring centres overlap, so the test has to read an array that write
            // leaves alone. Otherwise a pixel just filled would pass as the next centre and the
            // change would run on across the row.
            if (!holds(centre)) continue;
            for (ptrdiff_t dy = -row; dy <= row; dy += row)
                for (ptrdiff_t dx = -4; dx <= 4; dx += 4) write(size_t(ptrdiff_t(centre) + dy + dx));
        }
}

// Alpha is left out of the comparison.
inline bool SameColour(const uint8_t* p, const uint8_t* q) { return p[0] == q[0] && p[1] == q[1] && p[2] == q[2]; }

int32_t SetAlphaAround(uint8_t* destination, const uint8_t* copy, int32_t width, int32_t height, const Rect& r,
                       bool grow) {
    const uint8_t alpha = grow ? 255 : 0;
    // Growing starts from centres with alpha 255, shrinking from centres with any other alpha. A
    // centre of 254 therefore clears its whole block to 0 when shrinking and does nothing when
    // growing.
    ForBlocks(
        r, width, [&](size_t c) { return (copy[c + 3] == 255) == grow; },
        [&](size_t i) { destination[i + 3] = alpha; });
    return height;
}

} // namespace

int32_t RE_Dilatation_Transparent(uint8_t* destination, const uint8_t* copy, int32_t width, int32_t height,
                                  int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    return SetAlphaAround(destination, copy, width, height, Centres(x0, x1, y0, y1, width, height), true);
}

// Pixels on the picture's edge can be cleared by a neighbouring centre but are never centres, so a
// transparent edge pixel does not eat into the shape.
int32_t RE_Erosion_Transparent(uint8_t* destination, const uint8_t* copy, int32_t width, int32_t height, int32_t x0,
                               int32_t x1, int32_t y0, int32_t y1) {
    return SetAlphaAround(destination, copy, width, height, Centres(x0, x1, y0, y1, width, height), false);
}

int32_t RE_Dilatation_Couleur(uint8_t* destination, const uint8_t* copy, const uint8_t* /*root*/, int32_t width,
                              int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red,
                              int32_t green, int32_t blue) {
    // Stored in the byte order of a pixel, blue first, so that it can be compared and copied like
    // one.
    const uint8_t colour[3] = {uint8_t(blue), uint8_t(green), uint8_t(red)};
    ForBlocks(
        Centres(x0, x1, y0, y1, width, height), width, [&](size_t c) { return SameColour(copy + c, colour); },
        [&](size_t i) { tw::re::CopyColour(destination + i, colour); });
    return height;
}

int32_t RE_Erosion_Couleur(uint8_t* destination, const uint8_t* copy, const uint8_t* root, int32_t width,
                           int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red,
                           int32_t green, int32_t blue) {
    const uint8_t colour[3] = {uint8_t(blue), uint8_t(green), uint8_t(red)};
    // Every centre that is not the fill colour puts the root picture back over its block, which
    // peels one pixel off the fill.
    ForBlocks(
        Centres(x0, x1, y0, y1, width, height), width, [&](size_t c) { return !SameColour(copy + c, colour); },
        [&](size_t i) { tw::re::CopyColour(destination + i, root + i); });
    return height;
}

int32_t RE_Dilatation_Texture(uint8_t* destination, const uint8_t* copy, const uint8_t* /*root*/,
                              const uint8_t* texture, int32_t width, int32_t height, int32_t x0, int32_t x1,
                              int32_t y0, int32_t y1) {
    // The texture is read at the picture's own offsets, so it needs the same width and height, and
    // each grown pixel takes the texel of its own position.
    ForBlocks(
        Centres(x0, x1, y0, y1, width, height), width, [&](size_t c) { return SameColour(copy + c, texture + c); },
        [&](size_t i) { tw::re::CopyColour(destination + i, texture + i); });
    return height;
}

int32_t RE_Erosion_Texture(uint8_t* destination, const uint8_t* copy, const uint8_t* root, const uint8_t* texture,
                           int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    // A centre counts as filled when it equals the texel at its position, whatever put that colour
    // there.
    ForBlocks(
        Centres(x0, x1, y0, y1, width, height), width, [&](size_t c) { return !SameColour(copy + c, texture + c); },
        [&](size_t i) { tw::re::CopyColour(destination + i, root + i); });
    return height;
}
