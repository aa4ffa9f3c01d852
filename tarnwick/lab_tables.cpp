// The CIELAB float tables (L*, a*, b* of every colour), the RGB byte tables
// (colour of every grid point of L*, a*, b*), the CIELAB picture of a pixel
// array, and the filters that blur or erode in CIELAB.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"

using namespace tw::lab;

namespace {

// L* of grid level l: steps of 0.2 up to 90.8, then steps of 0.1 up to 100.
float GridLightness(int32_t l) {
    return l < 455 ? float(l) / 5.0f : float(l + 455) / 10.0f;
}

// The weighted 5 x 5 sum of a table's values around a pixel, truncated to a
// whole number after every term as the filter has always done it.
int32_t TruncatedGaussSum(const float* table, const uint8_t* centre, size_t stride) {
    int32_t sum = 0;
    const uint8_t* row = centre - 2 * stride - 8;
    for (int dy = 0; dy < 5; ++dy, row += stride)
        for (int dx = 0; dx < 5; ++dx)
            sum = tw::TruncToInt32(float(sum) + float(kGaussian5[dy][dx]) * table[ColourIndex(row + dx * 4)]);
    return sum;
}

void WriteLab(uint8_t* bgr, float L, float a, float b) {
    const uint32_t c = tw::Lab2RGB(L, a, b);
    bgr[0] = uint8_t(tw::BlueOf(c));
    bgr[1] = uint8_t(tw::GreenOf(c));
    bgr[2] = uint8_t(tw::RedOf(c));
}

// Erosion of one CIELAB coordinate: lowered by the largest excess of a direct neighbour.
float ErodedCoordinate(const float* table, const uint8_t* centre, size_t stride) {
    const int32_t c = tw::TruncToInt32(table[ColourIndex(centre)]);
    int32_t m = 0;
    const uint8_t* neighbours[4] = {centre - stride, centre + stride, centre - 4, centre + 4};
    for (const uint8_t* n : neighbours) {
        const int32_t d = tw::TruncToInt32(float(c) - table[ColourIndex(n)]);
        if (d < m) m = d;
    }
    return Limit(float(c + m), -120.0f, 120.0f);
}

} // namespace

extern "C" {

TW_API int32_t FA_SetDataLab(float* lTable, float* aTable, float* bTable, int32_t* progress) {
    tw::Progress report(progress, 256); // b * 100 / 256
    for (int32_t b = 0; b < 256; ++b) {
        for (int32_t g = 0; g < 256; ++g) {
            const int32_t base = b * 65536 + g * 256;
            for (int32_t r = 0; r < 256; ++r)
                tw::RGB2Lab(tw::PackRGB(r, g, b), lTable[base + r], aTable[base + r], bTable[base + r]);
        }
        report.done(b);
    }
    return 256;
}

TW_API int32_t FA_SetDataRGB(uint8_t* redTable, uint8_t* greenTable, uint8_t* blueTable, int32_t* progress) {
    // Progress here counts lightness levels, not percent.
    if (progress) *progress = 0;
    int32_t k = 0;
    for (int32_t l = 0; l < 546; ++l) {
        const float L = GridLightness(l);
        for (int32_t i = 0; i < 241; ++i)
            for (int32_t j = 0; j < 241; ++j, ++k) {
                const uint32_t c = tw::Lab2RGB(L, float(i - 120), float(j - 120));
                redTable[k] = uint8_t(tw::RedOf(c));
                greenTable[k] = uint8_t(tw::GreenOf(c));
                blueTable[k] = uint8_t(tw::BlueOf(c));
            }
        if (progress) *progress = l;
    }
    return 546;
}

TW_API int32_t FA_GetLab(const uint8_t* pixels, float* labPicture, int32_t width, int32_t height,
                         int32_t* progress) {
    tw::Progress report(progress, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            float* element = labPicture + pixel * 4;
            tw::RGB2Lab(Packed(pixels + pixel * 4), element[0], element[1], element[2]);
        }
        report.done(y);
    }
    return height;
}

TW_API int32_t FA_FlouLAB_L(uint8_t* destination, const uint8_t* source, const float* lTable,
                            const float* aTable, const float* bTable, const uint8_t* selection, int32_t width,
                            int32_t height, int32_t selectionOnly, int32_t* progress) {
    const size_t stride = size_t(width > 0 ? width : 0) * 4;
    return ForFrame(2, selection, width, height, selectionOnly, progress, [&](size_t pixel) {
        const uint8_t* centre = source + pixel * 4;
        const int32_t i = ColourIndex(centre);
        const float L = Limit(float(TruncatedGaussSum(lTable, centre, stride)) / float(kGaussian5Divisor), 0.0f, 100.0f);
        WriteLab(destination + pixel * 4, L, aTable[i], bTable[i]);
    });
}

TW_API int32_t FA_FlouLAB_AB(uint8_t* destination, const uint8_t* source, const float* lTable,
                             const float* aTable, const float* bTable, const uint8_t* selection, int32_t width,
                             int32_t height, int32_t selectionOnly, int32_t* progress) {
    const size_t stride = size_t(width > 0 ? width : 0) * 4;
    return ForFrame(2, selection, width, height, selectionOnly, progress, [&](size_t pixel) {
        const uint8_t* centre = source + pixel * 4;
        const float a = Limit(float(TruncatedGaussSum(aTable, centre, stride)) / float(kGaussian5Divisor), -120.0f, 120.0f);
        const float b = Limit(float(TruncatedGaussSum(bTable, centre, stride)) / float(kGaussian5Divisor), -120.0f, 120.0f);
        WriteLab(destination + pixel * 4, lTable[ColourIndex(centre)], a, b);
    });
}

TW_API int32_t FA_ErosionLAB_AB(uint8_t* destination, const uint8_t* source, const float* labPicture,
                                const float* aTable, const float* bTable, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    const size_t stride = size_t(width > 0 ? width : 0) * 4;
    return ForFrame(1, selection, width, height, selectionOnly, progress, [&](size_t pixel) {
        const uint8_t* centre = source + pixel * 4;
        const float a = ErodedCoordinate(aTable, centre, stride);
        const float b = ErodedCoordinate(bTable, centre, stride);
        WriteLab(destination + pixel * 4, labPicture[pixel * 4], a, b);
    });
}

} // extern "C"
