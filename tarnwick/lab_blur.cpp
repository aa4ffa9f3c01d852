// Fixed-size convolution blurs: three Gaussian kernels, a flat-topped 7 x 7
// kernel and a 5 x 5 box. Each output byte is the exact integer weighted sum
// of the source square divided by the kernel's sum and truncated, so a
// uniform area keeps its value; the frame of `radius` pixels is not written.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"

namespace {

template <int Radius>
struct Kernel {
    static constexpr int kSide = 2 * Radius + 1;
    int32_t weights[kSide][kSide];
    int32_t divisor;
};

constexpr Kernel<2> kGauss5 = [] {
    Kernel<2> k{};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) k.weights[y][x] = tw::lab::kGaussian5[y][x];
    k.divisor = tw::lab::kGaussian5Divisor;
    return k;
}();

constexpr Kernel<3> kGauss7{{{1, 4, 8, 10, 8, 4, 1},
                              {4, 12, 24, 30, 24, 12, 4},
                              {8, 24, 47, 59, 47, 24, 8},
                              {10, 30, 59, 73, 59, 30, 10},
                              {8, 24, 47, 59, 47, 24, 8},
                              {4, 12, 24, 30, 24, 12, 4},
                              {1, 4, 8, 10, 8, 4, 1}},
                            997};

constexpr Kernel<4> kGauss9{{{1, 3, 6, 9, 11, 9, 6, 3, 1},
                              {3, 8, 17, 27, 31, 27, 17, 8, 3},
                              {6, 17, 36, 56, 65, 56, 36, 17, 6},
                              {9, 27, 56, 89, 103, 89, 56, 27, 9},
                              {11, 31, 65, 103, 120, 103, 65, 31, 11},
                              {9, 27, 56, 89, 103, 89, 56, 27, 9},
                              {6, 17, 36, 56, 65, 56, 36, 17, 6},
                              {3, 8, 17, 27, 31, 27, 17, 8, 3},
                              {1, 3, 6, 9, 11, 9, 6, 3, 1}},
                            2440};

constexpr Kernel<3> kFlatTop7{{{1, 1, 2, 2, 2, 1, 1},
                                {1, 2, 2, 4, 2, 2, 1},
                                {2, 2, 4, 8, 4, 2, 2},
                                {2, 4, 8, 16, 8, 4, 2},
                                {2, 2, 4, 8, 4, 2, 2},
                                {1, 2, 2, 4, 2, 2, 1},
                                {1, 1, 2, 2, 2, 1, 1}},
                              140};

constexpr Kernel<2> kBox5{{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
                          25};

// Blurs pixel (x, y): the sums are exact integers, so dividing them as
// integers truncates exactly as the floating division would.
template <int Radius>
inline void BlurPixel(const Kernel<Radius>& k, uint8_t* out, const uint8_t* centre, size_t stride) {
    int32_t sb = 0, sg = 0, sr = 0;
    const uint8_t* row = centre - Radius * stride - Radius * 4;
    for (int dy = 0; dy < Kernel<Radius>::kSide; ++dy, row += stride) {
        for (int dx = 0; dx < Kernel<Radius>::kSide; ++dx) {
            const int32_t w = k.weights[dy][dx];
            sb += w * row[dx * 4];
            sg += w * row[dx * 4 + 1];
            sr += w * row[dx * 4 + 2];
        }
    }
    out[0] = uint8_t(sb / k.divisor);
    out[1] = uint8_t(sg / k.divisor);
    out[2] = uint8_t(sr / k.divisor);
}

template <int Radius>
int32_t Convolve(const Kernel<Radius>& k, uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                 int32_t width, int32_t height, bool selectedOnly, int32_t* progress) {
    tw::Progress report(progress, height);
    const size_t stride = size_t(width > 0 ? width : 0) * 4;
    for (int32_t y = Radius; y < height - Radius; ++y) {
        const size_t rowStart = size_t(y) * stride;
        for (int32_t x = Radius; x < width - Radius; ++x) {
            const size_t at = rowStart + size_t(x) * 4;
            if (selectedOnly && selection[at + 3] == 0) continue;
            BlurPixel(k, destination + at, source + at, stride);
        }
        report.done(y);
    }
    return height;
}

template <int Radius>
int32_t ConvolveSelected(const Kernel<Radius>& k, uint8_t* destination, const uint8_t* source,
                         const uint8_t* selection, int32_t width, int32_t height, int32_t selectionOnly,
                         int32_t* progress) {
    return Convolve(k, destination, source, selection, width, height, (selectionOnly & 0xFF) != 0, progress);
}

} // namespace

extern "C" {

TW_API int32_t FA_FlouGaussien(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                               int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kGauss5, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussien77(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kGauss7, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussien99(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                 int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kGauss9, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussien77Plus(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                     int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kFlatTop7, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FlouGaussienPlus(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                   int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    return ConvolveSelected(kBox5, destination, source, selection, width, height, selectionOnly, progress);
}

TW_API int32_t FA_FourchetteFlou(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height) {
    // No selection and no progress value: the blend layer blurs everything.
    const size_t stride = size_t(width > 0 ? width : 0) * 4;
    for (int32_t y = 2; y < height - 2; ++y)
        for (int32_t x = 2; x < width - 2; ++x) {
            const size_t at = size_t(y) * stride + size_t(x) * 4;
            BlurPixel(kBox5, destination + at, source + at, stride);
        }
    return height;
}

} // extern "C"
