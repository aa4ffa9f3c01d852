// Helpers shared by the CIELAB, curve and level filters; not exported.
#ifndef TARNWICK_LAB_INTERNAL_H
#define TARNWICK_LAB_INTERNAL_H

#include "tarnwick/tarnwick.h"

/* Helpers shared by the routines above inside the library only. */
#include "tarnwick/tw_internal.h"

#include <cstddef>

namespace tw::lab {

constexpr int32_t kLabTableSize = 16777216;
constexpr int32_t kRgbTableSize = 546 * 241 * 241;
constexpr float kPercentOfLevel = 0.39215687f; // 100 / 255

// The 5 x 5 Gaussian kernel shared by the RGB and CIELAB blurs.
inline constexpr int32_t kGaussian5[5][5] = {
    {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
inline constexpr int32_t kGaussian5Divisor = 273;

inline size_t PixelCount(int32_t width, int32_t height) { return size_t(width) * size_t(height); }

inline bool Skipped(const uint8_t* selection, size_t pixel, int32_t selectionOnly) {
    return (selectionOnly & 0xFF) != 0 && selection[pixel * 4 + 3] == 0;
}

// Blue in the high byte: the index of the CIELAB float tables.
inline int32_t ColourIndex(const uint8_t* bgr) { return (int32_t(bgr[0]) << 16) | (int32_t(bgr[1]) << 8) | bgr[2]; }

inline uint32_t Packed(const uint8_t* bgr) { return PackRGB(bgr[2], bgr[1], bgr[0]); }

inline float Limit(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }
inline int32_t LimitInt(int32_t v, int32_t low, int32_t high) { return v < low ? low : (v > high ? high : v); }
inline uint8_t ClampByte(double v) { return uint8_t(Borner255(TruncToInt32(v))); }

// An L* value on the 0..255 scale of the channel levels, and its whole level.
inline float LevelValue(float L) { return float(double(L) * 2.55); }
inline int32_t LevelOf(float L) { return LimitInt(TruncToInt32(LevelValue(L)), 0, 255); }

// Index into the RGB byte tables; L* must lie in 0..100 and a*, b* in -120..120.
inline int32_t RgbTableIndex(float L, float a, float b) {
    const int32_t l = L < 91.0f ? int32_t(5.0f * L) : int32_t(10.0f * L) - 455;
    return int32_t(a) * 241 + int32_t(b) + 29040 + l * 58081;
}

// The a* and b* share of an index into the RGB byte tables, after limiting
// both to the tables' range: RgbTableIndex(L, a, b) is
// RgbTableIndex(L, 0, 0) + RgbTablePlaceAB(a, b).
inline int32_t RgbTablePlaceAB(float a, float b) {
    return int32_t(Limit(a, -120.0f, 120.0f)) * 241 + int32_t(Limit(b, -120.0f, 120.0f));
}

struct RgbTables {
    const uint8_t* red;
    const uint8_t* green;
    const uint8_t* blue;
    // The grid cell nearest (L*, a*, b*) after limiting the triple to the tables' range.
    static int32_t cell(float L, float a, float b) {
        return RgbTableIndex(Limit(L, 0.0f, 100.0f), Limit(a, -120.0f, 120.0f), Limit(b, -120.0f, 120.0f));
    }
    // Writes the colour of that cell.
    void write(uint8_t* bgr, float L, float a, float b) const {
        const int32_t k = cell(L, a, b);
        bgr[0] = blue[k];
        bgr[1] = green[k];
        bgr[2] = red[k];
    }
    // The colour at grid place k, and the same asked for ahead of its use.
    void writeAt(uint8_t* bgr, int32_t k) const {
        bgr[0] = blue[k];
        bgr[1] = green[k];
        bgr[2] = red[k];
    }
    void prefetch(int32_t k) const {
        __builtin_prefetch(blue + k);
        __builtin_prefetch(green + k);
        __builtin_prefetch(red + k);
    }
};

struct LabTables {
    const float* L;
    const float* a;
    const float* b;
};

using tw::CopyColour;

// Runs `pixelAt(pixel)` for every selected pixel of the frame that keeps
// `margin` pixels from each edge (0: the whole picture), reporting progress by
// row number; unselected pixels are not written. Returns the row count.
template <typename PixelAt>
int32_t ForFrame(int32_t margin, const uint8_t* selection, int32_t width, int32_t height, int32_t selectionOnly,
                 int32_t* progress, PixelAt pixelAt) {
    tw::Progress report(progress, height);
    for (int32_t y = margin; y < height - margin; ++y) {
        for (int32_t x = margin; x < width - margin; ++x) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            if (!Skipped(selection, pixel, selectionOnly)) pixelAt(pixel);
        }
        report.done(y);
    }
    return height;
}

// Runs `computePixel(pixel)` on every selected pixel and copies the source
// colour of the others; marks clipping on every pixel when asked. Returns the
// row count.
template <typename ComputePixel>
int32_t ForEachPixel(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                     int32_t height, int32_t selectionOnly, bool showClipping, int32_t* progress,
                     ComputePixel computePixel) {
    tw::Progress report(progress, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            uint8_t* out = destination + pixel * 4;
            if (Skipped(selection, pixel, selectionOnly)) CopyColour(out, source + pixel * 4);
            else computePixel(pixel);
            if (showClipping) tw::MarkClipping(out);
        }
        report.done(y);
    }
    return height;
}

// Soft-light blend of a lightness with a detail lightness through a fixed-gamma table.
inline float SoftLight(const float* fixedGamma, float lightness, float detailLightness) {
    if (detailLightness < 50.0f) return lightness * fixedGamma[TruncToInt32(detailLightness * 200.0f)];
    return 100.0f - fixedGamma[TruncToInt32((100.0f - detailLightness) * 200.0f)] * (100.0f - lightness);
}

} // namespace tw::lab

#endif
