// Showing a cut-out mask over the picture: its outline in a colour, inside or
// just outside the selection, and the dimmed or cut-out transparency.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cstddef>

namespace {

constexpr int32_t kBlue = 0, kRed = 2;

// Inclusive pixel rectangle.
struct Span {
    int32_t x0, x1, y0, y1;
};

Span WholePicture(int32_t width, int32_t height) { return {0, width - 1, 0, height - 1}; }

struct Colour {
    uint8_t b, g, r;
};

Colour FromArguments(int32_t red, int32_t green, int32_t blue) {
    return {uint8_t(blue), uint8_t(green), uint8_t(red)};
}

void Paint(uint8_t* p, Colour c) {
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
    p[3] = 255;
}

void Clear(uint8_t* p) { p[0] = p[1] = p[2] = p[3] = 0; }

// The byte `lane` of a mask pixel; rows are `width` pixels.
class Lane {
public:
    Lane(const uint8_t* mask, int32_t width, int32_t lane) : mask_(mask), width_(width), lane_(lane) {}
    uint8_t operator()(int32_t x, int32_t y) const {
        return mask_[(size_t(y) * size_t(width_) + size_t(x)) * 4 + size_t(lane_)];
    }

private:
    const uint8_t* mask_;
    int32_t width_, lane_;
};

// Selected pixels (255 in `lane`) on the picture border or next to an
// unselected one (0) take the colour; the other selected pixels are cleared;
// unselected pixels only lose their alpha.
void InsideOutline(const uint8_t* mask, uint8_t* outline, int32_t width, int32_t height, int32_t lane, Span s,
                   Colour colour) {
    const Lane m(mask, width, lane);
    for (int32_t y = s.y0; y <= s.y1; ++y) {
        for (int32_t x = s.x0; x <= s.x1; ++x) {
            uint8_t* o = outline + (size_t(y) * size_t(width) + size_t(x)) * 4;
            o[3] = 0;
            if (m(x, y) != 255) continue;
            const bool onBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (onBorder || m(x, y - 1) == 0 || m(x, y + 1) == 0 || m(x - 1, y) == 0 || m(x + 1, y) == 0)
                Paint(o, colour);
            else
                Clear(o);
        }
    }
}

// A border pixel looks at itself and at one neighbour inwards: the right one
// in the first column, else the lower one in the first row, else the left one
// in the last column, else the upper one in the last row.
bool BorderTouchesSelection(const Lane& m, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (m(x, y) == 255) return true;
    int32_t nx = x, ny = y;
    if (x == 0)
        nx = x + 1;
    else if (y == 0)
        ny = y + 1;
    else if (x == width - 1)
        nx = x - 1;
    else
        ny = y - 1;
    // A one-pixel-wide or one-pixel-high picture has no neighbour there.
    if (nx < 0 || ny < 0 || nx >= width || ny >= height) return false;
    return m(nx, ny) == 255;
}

void OutsideOutlinePixel(const Lane& m, uint8_t* o, int32_t x, int32_t y, int32_t width, int32_t height,
                         Colour colour) {
    o[3] = 0;
    const bool onBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
    if (onBorder) {
        if (BorderTouchesSelection(m, x, y, width, height)) Paint(o, colour);
        return;
    }
    if (m(x, y) != 0) return;
    if (m(x, y - 1) == 255 || m(x, y + 1) == 255 || m(x - 1, y) == 255 || m(x + 1, y) == 255)
        Paint(o, colour);
    else
        Clear(o);
}

void DimUnselected(const uint8_t* mask, uint8_t* picture, int32_t width, Span s) {
    for (int32_t y = s.y0; y <= s.y1; ++y) {
        for (int32_t x = s.x0; x <= s.x1; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            picture[i + 3] = mask[i] == 255 ? 255 : 80;
        }
    }
}

} // namespace

extern "C" TW_API int32_t DS_Mask2Border(const uint8_t* mask, uint8_t* outline, int32_t width, int32_t height,
                                         int32_t red, int32_t green, int32_t blue) {
    InsideOutline(mask, outline, width, height, kBlue, WholePicture(width, height), FromArguments(red, green, blue));
    return height;
}

extern "C" TW_API int32_t DS_Mask2BorderClip(const uint8_t* mask, uint8_t* outline, int32_t width, int32_t height,
                                             int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red,
                                             int32_t green, int32_t blue) {
    InsideOutline(mask, outline, width, height, kBlue, Span{x0, x1, y0, y1}, FromArguments(red, green, blue));
    return height;
}

extern "C" TW_API int32_t LA_Data2Border(const uint8_t* redMask, uint8_t* outline, int32_t width, int32_t height,
                                         int32_t red, int32_t green, int32_t blue) {
    InsideOutline(redMask, outline, width, height, kRed, WholePicture(width, height), FromArguments(red, green, blue));
    return height;
}

extern "C" TW_API int32_t LA_Data2BorderOut(const uint8_t* redMask, uint8_t* outline, uint8_t* byteMap,
                                            int32_t width, int32_t height, int32_t red, int32_t green,
                                            int32_t blue) {
    const Lane m(redMask, width, kRed);
    const Colour colour = FromArguments(red, green, blue);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            if (m(x, y) == 255) byteMap[i] = 255;
            OutsideOutlinePixel(m, outline + 4 * i, x, y, width, height, colour);
        }
    }
    return height;
}

extern "C" TW_API int32_t DS_Mask2Transparent(const uint8_t* mask, uint8_t* picture, int32_t width, int32_t height) {
    DimUnselected(mask, picture, width, WholePicture(width, height));
    return height;
}

extern "C" TW_API int32_t DS_Mask2TransparentClip(const uint8_t* mask, uint8_t* picture, int32_t width,
                                                  int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    DimUnselected(mask, picture, width, Span{x0, x1, y0, y1});
    return height;
}

extern "C" TW_API int32_t DS_Mask2TransparentAppliquer(const uint8_t* mask, uint8_t* picture, int32_t width,
                                                       int32_t height, int32_t maskWidth, int32_t /*maskHeight*/,
                                                       float scaleX, float scaleY) {
    for (int32_t y = 0; y < height; ++y) {
        const int64_t my = tw::TruncToInt32(double(scaleY) * y);
        for (int32_t x = 0; x < width; ++x) {
            const int64_t mx = tw::TruncToInt32(double(scaleX) * x);
            if (mask[(my * maskWidth + mx) * 4] == 255) picture[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] = 0;
        }
    }
    return height;
}
