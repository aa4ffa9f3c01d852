// Linear and radial transparency gradients: each pixel of the shape takes its
// alpha from the profile table by its position in the gradient.
#include "tarnwick/re_internal.h"

#include <cmath>

namespace {

// Clamps the position to 0..1; a position that is not a number stays so.
inline float ClampPosition(float p) { return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p); }

// Writes the table entry of position p: floor(255 * (1 - p)), computed as the
// negation of trunc(p * 255 - 255). A position that is not a number (a radial
// centre of radius 0, a linear slope of 0 with no horizontal component) leaves
// the alpha as it was.
inline void WriteAlpha(uint8_t* alpha, const uint8_t* alphaTable, float p) {
    if (std::isnan(p)) return;
    const float clamped = ClampPosition(p);
    *alpha = alphaTable[-int32_t(float(clamped * 255.0f - 255.0f))];
}

// Calls position(x, y) for every pixel of the shape and writes its alpha.
template <typename Position>
void ForShape(uint8_t* picture, const uint8_t* shape, const uint8_t* alphaTable, int32_t width, int32_t height,
              Position position) {
    if (width <= 0 || height <= 0) return;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = tw::re::PixelOffset(x, y, width);
            if (shape[i + 3] != 0) WriteAlpha(picture + i + 3, alphaTable, position(float(x), float(y)));
        }
}

} // namespace

int32_t TRA_ImageLineaire(uint8_t* picture, const uint8_t* shape, const uint8_t* alphaTable, int32_t reverse,
                          int32_t width, int32_t height, float x0, float y0, float slope, float kx, float ky) {
    const float h = (y0 / slope - x0) * 0.5f;
    const float o = (slope * x0 - y0) * 0.5f;
    const bool reversed = tw::re::Flag(reverse);
    ForShape(picture, shape, alphaTable, width, height, [&](float x, float y) {
        const float boundary = y0 + slope * (x - x0);
        const float q = kx * (h + x) + ky * (o + y);
        if (!reversed) return y >= boundary ? q : 0.0f;
        return y <= boundary ? -q : 0.0f;
    });
    return height;
}

int32_t TRA_ImageRadial(uint8_t* picture, const uint8_t* shape, const uint8_t* alphaTable, int32_t width,
                        int32_t height, float cx, float cy, float radius) {
    ForShape(picture, shape, alphaTable, width, height, [&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float squared = dx * dx + dy * dy;
        return float(std::sqrt(squared) / radius);
    });
    return height;
}
