// The warp brush: every pixel takes its colour from where its displacement
// points, and brush kernels move the displacements.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cstddef>

namespace {

// Truncates v toward zero into index when the result lies from 0 to
// limit - 1 (so -0.3 gives 0); false otherwise, NaN included.
inline bool TruncatedInside(double v, int32_t limit, int32_t& index) {
    if (!(v > -1.0 && v < double(limit))) return false;
    index = int32_t(v);
    return true;
}

} // namespace

int32_t WA_WarpTransfert(uint8_t* block, const uint8_t* source, const float* dxs, const float* dys,
                         int32_t width, int32_t height, int32_t x0, int32_t y0, int32_t w, int32_t h) {
    for (int32_t by = 0; by < h; ++by) {
        const int32_t y = y0 + by;
        uint8_t* out = block + ptrdiff_t(by) * w * 4;
        const ptrdiff_t field = ptrdiff_t(y) * width + x0;
        for (int32_t bx = 0; bx < w; ++bx, out += 4) {
            const int32_t x = x0 + bx;
            int32_t sx = 0, sy = 0;
            if (!TruncatedInside(double(float(x)) + double(dxs[field + bx]), width, sx) ||
                !TruncatedInside(double(float(y)) + double(dys[field + bx]), height, sy))
                continue;
            tw::CopyColour(out, source + (ptrdiff_t(sy) * width + sx) * 4);
        }
    }
    return h;
}

int32_t WA_DoMove(float* dxs, float* dys, const float* weights, const float* kx, const float* ky,
                  const uint8_t* kernelMask, float strength, float bx, float by, int32_t stride, int32_t /*unused*/,
                  int32_t column, int32_t row, int32_t kernelWidth, int32_t kernelHeight) {
    for (int32_t i = 0; i < kernelHeight; ++i) {
        for (int32_t j = 0; j < kernelWidth; ++j) {
            const ptrdiff_t cell = ptrdiff_t(i) * kernelWidth + j;
            if (kernelMask[cell] == 0) continue;
            const ptrdiff_t k = ptrdiff_t(row + i) * stride + column + j;
            const float t = float(double(strength) * double(weights[cell]));
            dxs[k] = float(double(dxs[k]) + (double(kx[cell]) - double(bx) * t - j));
            dys[k] = float(double(dys[k]) + (double(ky[cell]) + double(by) * t - i));
        }
    }
    return kernelHeight;
}
