// Histograms as counts, as plot ordinates and as a relative, despiked
// overlay; the lightness equalisation curve and its application.
#include "tarnwick/tarnwick.h"
#include "tarnwick/lab_internal.h"

#include <initializer_list>

using namespace tw::lab;

namespace {

inline int32_t MeanLevel(const uint8_t* p) { return (p[0] + p[1] + p[2]) / 3; }

void CountFloat(const uint8_t* pixels, size_t count, float* mean, float* red, float* green, float* blue) {
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = pixels + i * 4;
        mean[MeanLevel(p)] += 1.0f;
        red[p[2]] += 1.0f;
        green[p[1]] += 1.0f;
        blue[p[0]] += 1.0f;
    }
}

// Bins become plot ordinates: the tallest just under 80 % of the height P.
void ToOrdinates(float* h, float plotHeight) {
    float m = 0.0f;
    for (int32_t i = 0; i < 256; ++i)
        if (h[i] > m) m = h[i];
    for (int32_t i = 0; i < 256; ++i)
        h[i] = float(plotHeight - plotHeight * 0.8 * h[i] / (m + 1.0f));
}

// Pair (u, v) close enough to stand for the neighbourhood of a bin.
bool Agrees(float u, float v) {
    const float mean = (u + v) / 2.0f;
    const float gap = u > v ? u - v : v - u;
    return gap < 50.0f * mean;
}

// Fills a one-bin gap and flattens a one-bin spike at bin i.
void Despike(float* h, int32_t i) {
    const float a = h[i - 1], p = h[i + 1], q = h[i + 2], s = h[i + 3];
    float x = h[i];
    if (x < 2.0f && a > 2.0f) {
        if (p > 2.0f) x = (a + p) / 2.0f;
        else if (q > 2.0f) x = (a + q) / 2.0f;
        else x = (a + s) / 2.0f;
    }
    if (a != 0.0f && x != 0.0f && p != 0.0f && q != 0.0f) {
        const float pairs[3] = {p, q, s};
        for (float other : pairs) {
            if (!Agrees(a, other)) continue;
            const float m = (a + other) / 2.0f;
            const float off = x > m ? x - m : m - x;
            if (off > 0.4f * m + 1.0f) x = m;
            break;
        }
    }
    h[i] = x;
}

// Runs `computePixel(pixel)` on every selected pixel; unselected pixels are
// not written. Progress follows the rows that had a selected pixel.
template <typename ComputePixel>
void ForSelectedPixels(const uint8_t* selection, int32_t width, int32_t height, int32_t selectionOnly,
                       int32_t* progress, ComputePixel computePixel) {
    tw::Progress report(progress, height);
    for (int32_t y = 0; y < height; ++y) {
        bool wrote = false;
        for (int32_t x = 0; x < width; ++x) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            if (Skipped(selection, pixel, selectionOnly)) continue;
            computePixel(pixel);
            wrote = true;
        }
        if (wrote) report.done(y);
    }
}

// The CIELAB tables are read at scattered places: the routines that read
// them ask for a pixel's entries this many pixels ahead of its turn, and the
// equaliser goes through its rows in lots of this many pixels.
constexpr int32_t kLot = 64;

void AskLab(const LabTables& lab, const uint8_t* pixel) {
    const int32_t i = ColourIndex(pixel);
    __builtin_prefetch(lab.L + i);
    __builtin_prefetch(lab.a + i);
    __builtin_prefetch(lab.b + i);
}

} // namespace

extern "C" {

TW_API int32_t FA_GetDataHisto(const uint8_t* pixels, int32_t* red, int32_t* green, int32_t* blue, int32_t width,
                               int32_t height) {
    if (width <= 0 || height <= 0) return height;
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = pixels + i * 4;
        ++red[p[2]];
        ++green[p[1]];
        ++blue[p[0]];
    }
    return height;
}

TW_API int32_t FA_GetDataHistoChance(const uint8_t* pixels, int32_t* mean, int32_t* red, int32_t* green,
                                     int32_t* blue, int32_t width, int32_t height, int32_t* peak) {
    *peak = 0;
    if (width <= 0 || height <= 0) return height;
    const size_t count = PixelCount(width, height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = pixels + i * 4;
        const int32_t n = ++mean[MeanLevel(p)];
        if (n > *peak) *peak = n;
        ++red[p[2]];
        ++green[p[1]];
        ++blue[p[0]];
    }
    return height;
}

TW_API int32_t FA_Histogramme(const uint8_t* pixels, int32_t width, int32_t height, float* mean, float* red,
                              float* green, float* blue, float plotHeight) {
    if (width <= 0 || height <= 0) return height;
    CountFloat(pixels, PixelCount(width, height), mean, red, green, blue);
    for (float* h : {mean, red, green, blue}) ToOrdinates(h, plotHeight);
    return height;
}

TW_API int32_t FA_HistoRelatif(const uint8_t* pixels, int32_t width, int32_t height, float* mean, float* red,
                               float* green, float* blue, float plotHeight, float scale) {
    // An empty picture would make the scale infinite: leave the plot as it was.
    if (width <= 0 || height <= 0) return height;
    float* const histograms[4] = {mean, red, green, blue};
    for (float* h : histograms)
        for (int32_t i = 0; i < 256; ++i) h[i] = 0.0f;
    const size_t count = PixelCount(width, height);
    CountFloat(pixels, count, mean, red, green, blue);
    const float f = float(double(plotHeight) * double(scale) / double(count));
    for (float* h : histograms)
        for (int32_t i = 0; i < 256; ++i) h[i] *= f;
    for (int32_t i = 1; i <= 252; ++i)
        for (float* h : histograms) Despike(h, i);
    for (float* h : histograms)
        for (int32_t i = 0; i < 256; ++i) h[i] = plotHeight - h[i];
    return height;
}

TW_API int32_t FA_GetTabBrillance(const uint8_t* pixels, const float* lTable, uint8_t* lightnessCurve,
                                  int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return height;
    const size_t count = PixelCount(width, height);
    // Counted in integers: a float bin stops growing at 2^24, so a level held
    // by more pixels (a flat 24-megapixel photo) would end its curve short of
    // 255. Below that the float of the count is what float counting gave.
    uint64_t histogram[256] = {};
    for (size_t i = 0; i < count; ++i) {
        if (i + kLot < count) __builtin_prefetch(lTable + ColourIndex(pixels + (i + kLot) * 4));
        ++histogram[LevelOf(lTable[ColourIndex(pixels + i * 4)])];
    }
    const float c = float(255.0 / double(count));
    float sum = 0.0f;
    for (int32_t i = 0; i < 256; ++i) {
        const float h = float(histogram[i]);
        sum = i == 0 ? h * c : h * c + sum;
        lightnessCurve[i] = uint8_t(LimitInt(tw::TruncToInt32(sum), 0, 255));
    }
    return height;
}

// The pixels go in lots: the grid places of a lot's equalised colours are
// found and asked for first, then the lot is written. The three colour tables
// are read at scattered places, and waiting on each read in turn, pixel after
// pixel, was most of the time.
TW_API int32_t FA_GetEqualiser(uint8_t* destination, const uint8_t* source, uint8_t* equalised,
                               const float* lTable, const float* aTable, const float* bTable,
                               const uint8_t* redTable, const uint8_t* greenTable, const uint8_t* blueTable,
                               const uint8_t* selection, int32_t width, int32_t height,
                               const uint8_t* lightnessCurve, int32_t amount, int32_t selectionOnly,
                               int32_t* progress) {
    const RgbTables rgb{redTable, greenTable, blueTable};
    const float d = float(amount / 100.0);
    const LabTables lab{lTable, aTable, bTable};
    const size_t count = PixelCount(width, height);
    // The equalised lightness takes one of 256 values, so its share of the
    // grid place is found once per level.
    int32_t lightnessPlace[256];
    for (int32_t level = 0; level < 256; ++level) {
        const float newL = float(100.0f * float(lightnessCurve[level]) / 255.0f);
        lightnessPlace[level] = RgbTableIndex(Limit(newL, 0.0f, 100.0f), 0.0f, 0.0f);
    }
    // Each written channel mixes an equalised and a source byte: the mixes are
    // made once, not pixel by pixel.
    uint8_t mix[65536];
    for (int32_t e = 0; e < 256; ++e)
        for (int32_t s = 0; s < 256; ++s)
            mix[e * 256 + s] = ClampByte(float(d * float(e) + (1.0f - d) * float(s)));
    int32_t places[kLot];
    tw::Progress report(progress, height);
    for (int32_t y = 0; y < height; ++y) {
        bool wrote = false;
        const size_t row = size_t(y) * size_t(width);
        for (int32_t x0 = 0; x0 < width; x0 += kLot) {
            const int32_t n = width - x0 < kLot ? width - x0 : kLot;
            for (int32_t j = 0; j < n; ++j) {
                const size_t pixel = row + size_t(x0 + j);
                if (pixel + kLot < count) AskLab(lab, source + (pixel + kLot) * 4);
                if (Skipped(selection, pixel, selectionOnly)) {
                    places[j] = -1;
                    continue;
                }
                const int32_t i = ColourIndex(source + pixel * 4);
                places[j] = lightnessPlace[LevelOf(lTable[i])] + RgbTablePlaceAB(aTable[i], bTable[i]);
                rgb.prefetch(places[j]);
            }
            for (int32_t j = 0; j < n; ++j) {
                if (places[j] < 0) continue;
                const size_t pixel = row + size_t(x0 + j);
                const uint8_t* in = source + pixel * 4;
                uint8_t* eq = equalised + pixel * 4;
                rgb.writeAt(eq, places[j]);
                uint8_t* out = destination + pixel * 4;
                for (int c = 0; c < 3; ++c) out[c] = mix[eq[c] * 256 + in[c]];
                wrote = true;
            }
        }
        if (wrote) report.done(y);
    }
    return height;
}

TW_API int32_t FA_Equaliser(uint8_t* destination, const uint8_t* source, const uint8_t* equalised,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t amount,
                            int32_t selectionOnly, int32_t* progress) {
    const float d = float(amount / 100.0);
    ForSelectedPixels(selection, width, height, selectionOnly, progress, [&](size_t pixel) {
        const uint8_t* in = source + pixel * 4;
        const uint8_t* eq = equalised + pixel * 4;
        uint8_t* out = destination + pixel * 4;
        for (int c = 0; c < 3; ++c) out[c] = ClampByte(float((1.0f - d) * float(in[c]) + d * float(eq[c])));
    });
    return height;
}

} // extern "C"
