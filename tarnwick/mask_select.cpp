// Cut-out selection masks: selecting by colour, painting with the selection
// brush, and the whole-picture byte operations on masks and alpha.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cstddef>

namespace {

// A zero or negative side gives 0, so the loops built on this count do nothing. Both sides are
// widened before multiplying: 50000 x 50000 is 2,500,000,000, which would overflow int32_t.
size_t PixelCount(int32_t width, int32_t height) {
    return width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
}

// Both bounds are exclusive: reference 100 with tolerance 10 accepts 91 to 109, tolerance 1
// accepts the exact value alone, and tolerance 0 accepts nothing.
bool WithinTolerance(int32_t value, int32_t reference, int32_t tolerance) {
    return reference - tolerance < value && value < reference + tolerance;
}

// Applies `op(pixel)` to every pixel of a picture.
template <typename Op>
void EachPixel(uint8_t* picture, int32_t width, int32_t height, Op op) {
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) op(picture + 4 * i);
}

// Running bounds, inclusive on both ends. The tests in take are independent, since one pixel can
// set both the minimum and the maximum of an axis.
struct Extremes {
    int32_t minX, maxX, minY, maxY;
    void take(int32_t x, int32_t y) {
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }
};

} // namespace

// Turns the picture into a mask in place, so the original colours and alpha are lost. Returns the
// number of matching pixels; with none, the minimums are at least 1 and the maximums 0, so check
// the count before using the rectangle.
extern "C" TW_API int32_t DS_EcartCouleur(uint8_t* picture, int32_t width, int32_t height, int32_t red,
                                          int32_t green, int32_t blue, int32_t tolerance, int32_t* minimumX,
                                          int32_t* maximumX, int32_t* minimumY, int32_t* maximumY) {
    // Just the low byte counts: 256 becomes 0 and selects nothing.
    const int32_t t = tolerance & 0xFF;
    // Blue, green, red, to match the byte order of a pixel.
    const int32_t reference[3] = {blue & 0xFF, green & 0xFF, red & 0xFF};
    // The minimums start at size - 2, so matches confined to the last column of a 10-pixel-wide
    // picture report minimum 8 and maximum 9.
    Extremes e{width - 2, 0, height - 2, 0};
    int32_t selected = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = picture + (size_t(y) * size_t(width) + size_t(x)) * 4;
            // Must be worked out before the writes below, which overwrite the bytes it reads.
            const bool match = WithinTolerance(p[0], reference[0], t) && WithinTolerance(p[1], reference[1], t) &&
                               WithinTolerance(p[2], reference[2], t);
            p[0] = match ? 255 : 0;
            p[1] = p[2] = 0;
            p[3] = 255;
            if (!match) continue;
            e.take(x, y);
            ++selected;
        }
    }
    // A rectangle built from the extremes must keep one pixel inside the picture.
    *minimumX = e.minX <= 0 ? 1 : e.minX;
    *minimumY = e.minY <= 0 ? 1 : e.minY;
    *maximumX = e.maxX;
    *maximumY = e.maxY;
    return selected;
}

// The brush marks a pixel by a red byte of exactly 255; the mask holds its value in the blue byte.
// Unmarked pixels keep their mask value, so strokes accumulate.
extern "C" TW_API int32_t DS_Image2Mask(const uint8_t* brush, uint8_t* mask, int32_t width, int32_t height,
                                        int32_t add) {
    const uint8_t value = (add & 0xFF) != 0 ? 255 : 0;
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i)
        if (brush[4 * i + 2] == 255) mask[4 * i] = value;
    return height;
}

extern "C" TW_API int32_t DS_InverserMask(uint8_t* mask, int32_t width, int32_t height) {
    EachPixel(mask, width, height, [](uint8_t* p) { p[0] = uint8_t(255 - p[0]); });
    return height;
}

extern "C" TW_API int32_t DS_EffacerTransparent(uint8_t* picture, int32_t width, int32_t height) {
    EachPixel(picture, width, height, [](uint8_t* p) { p[3] = 255; });
    return height;
}

extern "C" TW_API int32_t DS_InverserTransparent(uint8_t* picture, int32_t width, int32_t height) {
    EachPixel(picture, width, height, [](uint8_t* p) { p[3] = uint8_t(255 - p[3]); });
    return height;
}

extern "C" TW_API int32_t DS_SetColorData(uint8_t* picture, int32_t width, int32_t height, int32_t red,
                                          int32_t green, int32_t blue) {
    // The conversion keeps the low byte: 256 becomes 0 and -1 becomes 255.
    const uint8_t b = uint8_t(blue), g = uint8_t(green), r = uint8_t(red);
    EachPixel(picture, width, height, [=](uint8_t* p) {
        p[0] = b;
        p[1] = g;
        p[2] = r;
    });
    return height;
}

// Copies blue, green and red and leaves the destination's alpha alone; DS_TransfertAlpha does the
// reverse.
extern "C" TW_API int32_t DS_SetAlphaData(const uint8_t* source, uint8_t* destination, int32_t width,
                                          int32_t height) {
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i)
        for (size_t c = 0; c < 3; ++c) destination[4 * i + c] = source[4 * i + c];
    return height;
}

extern "C" TW_API int32_t DS_TransfertAlpha(const uint8_t* source, uint8_t* destination, int32_t width,
                                            int32_t height) {
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) destination[4 * i + 3] = source[4 * i + 3];
    return height;
}

extern "C" TW_API int32_t DS_TransfertDataSelected(const uint8_t* selection, const uint8_t* source,
                                                   uint8_t* destination, int32_t width, int32_t height) {
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) {
        // Copying happens where the selection alpha is 0; any other alpha leaves the destination
        // pixel untouched.
        if (selection[4 * i + 3] != 0) continue;
        for (size_t c = 0; c < 3; ++c) destination[4 * i + c] = source[4 * i + c];
    }
    return height;
}
