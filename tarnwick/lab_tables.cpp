// The CIELAB float tables (L*, a*, b* of every colour), the RGB byte tables
// (colour of every grid point of L*, a*, b*), the CIELAB picture of a pixel
// array, and the filters that blur or erode in CIELAB.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// The linear value of every channel byte, as RGB2Lab computes it.
struct LinearBytes {
    float of[256];
    LinearBytes() {
        for (int32_t i = 0; i < 256; ++i) of[i] = tw::Linearise(i);
    }
};

// ---- CIELAB of many colours without pow ------------------------------------
//
// tw::LabF(t) is float(pow(t, c)) with c the float nearest 1/3. Here t^c is
// t^(1/3) (two Halley steps in float from a bit-level guess, then one in
// double) times t^(c - 1/3) = exp((c - 1/3) ln t), whose exponent is below
// 5e-8 so that two terms of the series and a float logarithm are exact to
// 1e-14. That double is within kTolerance of the true power and of pow's own
// result; when the float rounding of the whole interval around it is one
// value, that value is what tw::LabF gives. Otherwise (about one value in ten
// million) the value is recomputed through tw::LabF itself.

constexpr double kTolerance = 1e-12;
constexpr int32_t kChunk = 256;  // pixels converted together

// ln t to about 1e-6, which is all the small exponent above needs.
TW_INLINE float Log(float t) {
    const uint32_t bits = std::bit_cast<uint32_t>(t);
    const int32_t exponent = int32_t(bits >> 23) - 127;
    const float m = std::bit_cast<float>((bits & 0x007FFFFFu) | 0x3F800000u);
    const float s = (m - 1.0f) / (m + 1.0f), s2 = s * s;
    const float series =
        s * (2.0f + s2 * (2.0f / 3 + s2 * (2.0f / 5 + s2 * (2.0f / 7 + s2 * (2.0f / 9 + s2 * (2.0f / 11))))));
    return float(exponent) * 0.6931472f + series;
}

// LabF of `count` values in place; `unsure` gets 1 where the value must be
// recomputed through tw::LabF.
TW_INLINE void LabFs(float* __restrict values, uint8_t* __restrict unsure, int32_t count) {
    const double delta = double(1.0f / 3.0f) - 1.0 / 3.0;
    for (int32_t i = 0; i < count; ++i) {
        const float t = values[i];
        const double td = double(t);
        float rf = std::bit_cast<float>(std::bit_cast<uint32_t>(t) / 3u + 709921077u);
#pragma GCC unroll 2
        for (int k = 0; k < 2; ++k) {
            const float r3 = rf * rf * rf;
            rf = rf * (r3 + 2.0f * t) / (2.0f * r3 + t);
        }
        double r = double(rf);
        const double r3 = r * r * r;
        r = r * (r3 + 2.0 * td) / (2.0 * r3 + td);
        const double x = delta * double(Log(t));
        const double y = r * (1.0 + x + 0.5 * x * x);
        // Compared as bits (both are positive) so that the loop has no branch.
        const uint32_t low = std::bit_cast<uint32_t>(float(y * (1.0 - kTolerance)));
        const uint32_t high = std::bit_cast<uint32_t>(float(y * (1.0 + kTolerance)));
        const uint32_t power = td > 0.008856 ? 1u : 0u;
        unsure[i] = uint8_t(power & (low != high ? 1u : 0u));
        // Both values, then a mask: a select between float conversions
        // would keep the loop from being vectorised.
        const uint32_t powered = std::bit_cast<uint32_t>(float(y));
        const uint32_t linear = std::bit_cast<uint32_t>(float(7.787 * t + 0.13793103));
        const uint32_t mask = 0u - power;
        values[i] = std::bit_cast<float>((powered & mask) | (linear & ~mask));
    }
}

// CIELAB of `n` colours (at most kChunk): `linear(i, R, G, B)` gives the
// linear values of colour i, `store(i, L, a, b)` takes its result. `work`
// holds 3 * kChunk floats, `unsure` 3 * kChunk bytes.
template <typename Linear, typename Store>
TW_INLINE void LabChunk(int32_t n, const Linear& linear, const Store& store, float* __restrict work,
                        uint8_t* __restrict unsure) {
    auto coordinate = [](int c, float R, float G, float B) {
        return c == 0 ? tw::LabX(R, G, B) : c == 1 ? tw::LabY(R, G, B) : tw::LabZ(R, G, B);
    };
    for (int32_t i = 0; i < n; ++i) {
        float R, G, B;
        linear(i, R, G, B);
        work[i] = tw::LabX(R, G, B);
        work[kChunk + i] = tw::LabY(R, G, B);
        work[2 * kChunk + i] = tw::LabZ(R, G, B);
    }
    for (int c = 0; c < 3; ++c) LabFs(work + c * kChunk, unsure + c * kChunk, n);
    for (int c = 0; c < 3; ++c)
        for (int32_t i = 0; i < n; i += 8) {
            // Eight flags at a time: nearly all are 0.
            uint64_t flags = 0;
            std::memcpy(&flags, unsure + c * kChunk + i, size_t(std::min(8, n - i)));
            for (int32_t k = i; flags != 0; ++k, flags >>= 8)
                if (flags & 0xFF) {
                    float R, G, B;
                    linear(k, R, G, B);
                    work[c * kChunk + k] = tw::LabF(coordinate(c, R, G, B));
                }
        }
    for (int32_t i = 0; i < n; ++i) {
        const float fx = work[i], fy = work[kChunk + i], fz = work[2 * kChunk + i];
        store(i, tw::LabL(fy), tw::LabA(fx, fy), tw::LabB(fy, fz));
    }
}

// CIELAB of `count` pixels (blue, green, red, alpha bytes) into `lab` (4
// floats a pixel, the fourth untouched).
TW_INLINE void LabOfPixels(const LinearBytes& linear, const uint8_t* __restrict pixels, float* __restrict lab,
                           int32_t count, float* work, uint8_t* unsure) {
    for (int32_t start = 0; start < count; start += kChunk) {
        const uint8_t* p = pixels + size_t(start) * 4;
        float* out = lab + size_t(start) * 4;
        LabChunk(
            std::min(kChunk, count - start),
            [&](int32_t i, float& R, float& G, float& B) {
                R = linear.of[p[4 * i + 2]];
                G = linear.of[p[4 * i + 1]];
                B = linear.of[p[4 * i]];
            },
            [&](int32_t i, float L, float a, float b) {
                // The fourth float is written back as it was, so that the
                // four stores form whole vectors.
                const float fourth = out[4 * i + 3];
                out[4 * i] = L;
                out[4 * i + 1] = a;
                out[4 * i + 2] = b;
                out[4 * i + 3] = fourth;
            },
            work, unsure);
    }
}

// The table entries of blue levels first .. last - 1: all greens and reds.
TW_INLINE void LabTableRows(const LinearBytes& linear, float* __restrict lTable, float* __restrict aTable,
                            float* __restrict bTable, int32_t first, int32_t last, float* work, uint8_t* unsure) {
    for (int32_t b = first; b < last; ++b)
        for (int32_t g = 0; g < 256; ++g) {
            const size_t base = size_t(b) * 65536 + size_t(g) * 256;
            const float G = linear.of[g], B = linear.of[b];
            LabChunk(
                256,
                [&](int32_t i, float& r, float& gg, float& bb) {
                    r = linear.of[i];
                    gg = G;
                    bb = B;
                },
                [&](int32_t i, float L, float a, float bValue) {
                    lTable[base + i] = L;
                    aTable[base + i] = a;
                    bTable[base + i] = bValue;
                },
                work, unsure);
        }
}

TW_AVX2 void LabOfPixelsAvx2(const LinearBytes& linear, const uint8_t* pixels, float* lab, int32_t count) {
    float work[3 * kChunk];
    uint8_t unsure[3 * kChunk];
    LabOfPixels(linear, pixels, lab, count, work, unsure);
}
void LabOfPixelsBase(const LinearBytes& linear, const uint8_t* pixels, float* lab, int32_t count) {
    float work[3 * kChunk];
    uint8_t unsure[3 * kChunk];
    LabOfPixels(linear, pixels, lab, count, work, unsure);
}

TW_AVX2 void LabTableRowsAvx2(const LinearBytes& linear, float* l, float* a, float* b, int32_t first, int32_t last) {
    float work[3 * kChunk];
    uint8_t unsure[3 * kChunk];
    LabTableRows(linear, l, a, b, first, last, work, unsure);
}
void LabTableRowsBase(const LinearBytes& linear, float* l, float* a, float* b, int32_t first, int32_t last) {
    float work[3 * kChunk];
    uint8_t unsure[3 * kChunk];
    LabTableRows(linear, l, a, b, first, last, work, unsure);
}

} // namespace

extern "C" {

TW_API int32_t FA_SetDataLab(float* lTable, float* aTable, float* bTable, int32_t* progress) {
    tw::Progress report(progress, 256); // b * 100 / 256
    const LinearBytes linear;
    const bool avx2 = tw::HasAvx2();
    tw::Bands(0, 256, 65536 * 4).progress(&report).run([&](int32_t first, int32_t last, int32_t) {
        if (avx2) LabTableRowsAvx2(linear, lTable, aTable, bTable, first, last);
        else LabTableRowsBase(linear, lTable, aTable, bTable, first, last);
    });
    return 256;
}

TW_API int32_t FA_SetDataRGB(uint8_t* redTable, uint8_t* greenTable, uint8_t* blueTable, int32_t* progress) {
    // Progress here counts lightness levels, not percent (a factor of 1).
    // Some 32 million conversions: the lightness levels are shared out among
    // the cores, each writing its own levels' entries.
    tw::Progress report(progress, 100);
    constexpr int32_t kLevel = 241 * 241;
    tw::Bands(0, 546, kLevel).progress(&report).run([&](int32_t first, int32_t last, int32_t) {
        for (int32_t l = first; l < last; ++l) {
            const float L = GridLightness(l);
            size_t k = size_t(l) * kLevel;
            for (int32_t i = 0; i < 241; ++i)
                for (int32_t j = 0; j < 241; ++j, ++k) {
                    const uint32_t c = tw::Lab2RGB(L, float(i - 120), float(j - 120));
                    redTable[k] = uint8_t(tw::RedOf(c));
                    greenTable[k] = uint8_t(tw::GreenOf(c));
                    blueTable[k] = uint8_t(tw::BlueOf(c));
                }
        }
    });
    return 546;
}

TW_API int32_t FA_GetLab(const uint8_t* pixels, float* labPicture, int32_t width, int32_t height,
                         int32_t* progress) {
    tw::Progress report(progress, height);
    const LinearBytes linear;
    const size_t w = size_t(width > 0 ? width : 0);
    const bool avx2 = tw::HasAvx2();
    tw::Bands(0, height, int64_t(w) * 4).progress(&report).run([&](int32_t first, int32_t last, int32_t) {
        for (int32_t y = first; y < last; ++y) {
            const uint8_t* p = pixels + size_t(y) * w * 4;
            float* lab = labPicture + size_t(y) * w * 4;
            if (avx2) LabOfPixelsAvx2(linear, p, lab, int32_t(w));
            else LabOfPixelsBase(linear, p, lab, int32_t(w));
        }
    });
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
