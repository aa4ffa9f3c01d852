// Brightness and contrast filters.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"
#include "tarnwick/tw_tables.h"

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Applies a byte table to the blue, green and red bytes of every pixel.
void ApplyByteTable(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                    const uint8_t (&table)[256]) {
    tw::ApplyChannelTables(destination, source, nullptr, width, height, table, table, table);
}

// Slope of the contrast: 50 keeps the picture as it is.
float ContrastSlope(float contrast) {
    return contrast / 50.0f;
}

// A tone table applied by truncation and clamping; the byte form serves the
// plain application.
struct TableTone {
    float tone[256];
    uint8_t bytes[256];

    void finish() {
        for (int32_t v = 0; v < 256; ++v) bytes[v] = uint8_t(Borner255(TruncToInt32(tone[v])));
    }
    void operator()(const uint8_t* s, float f[3]) const {
        f[0] = tone[s[0]];
        f[1] = tone[s[1]];
        f[2] = tone[s[2]];
    }
    void plain(const uint8_t* s, uint8_t* d) const {
        d[0] = bytes[s[0]];
        d[1] = bytes[s[1]];
        d[2] = bytes[s[2]];
    }
};

// Contrast first, brightness added to the result.
TableTone ContrastThenBrightness(int32_t brightness, float contrast) {
    const float k = ContrastSlope(contrast);
    TableTone t;
    for (int32_t v = 0; v < 256; ++v) t.tone[v] = float((v - 127) * double(k) + 127.0 + double(brightness));
    t.finish();
    return t;
}

// The same tone summed the other way round, as the blend-layer routines do.
TableTone BrightnessPlusContrast(int32_t brightness, float contrast) {
    const float k = ContrastSlope(contrast);
    TableTone t;
    for (int32_t v = 0; v < 256; ++v) t.tone[v] = float(brightness + ((v - 127) * double(k) + 127.0));
    t.finish();
    return t;
}

// The histogram bin of a tone value, or -1 when it is counted nowhere: below
// 0, above 255, or with a fraction of one half or more.
int32_t ToneBin(float value) {
    const int32_t bin = TruncToInt32(value);
    return bin >= 0 && bin <= 255 && TruncToInt32(double(value) + 0.5) == bin ? bin : -1;
}

// Per-call bin counts, added to the caller's float histograms at the end:
// counting in whole numbers stays exact past 2^24 pixels a bin.
struct ToneCounts {
    uint32_t mean[256] = {}, red[256] = {}, green[256] = {}, blue[256] = {};

    static void count(uint32_t* bins, int32_t bin) {
        if (bin >= 0) ++bins[bin];
    }
    static void addTo(float* histogram, const uint32_t* bins) {
        for (int32_t i = 0; i < 256; ++i)
            if (bins[i]) histogram[i] = float(double(histogram[i]) + bins[i]);
    }
};

} // namespace

extern "C" {

TW_API int32_t FA_Brillance(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                            int32_t offset) {
    uint8_t table[256];
    for (int32_t v = 0; v < 256; ++v) table[v] = tw::ClampToByte(int64_t(v) + offset);
    ApplyByteTable(destination, source, width, height, table);
    return height;
}

TW_API int32_t FA_Contraste(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                            float contrast) {
    const float k = ContrastSlope(contrast);
    uint8_t table[256];
    for (int32_t v = 0; v < 256; ++v) table[v] = tw::ClampToByte(int64_t(TruncToInt32((v - 127) * double(k))) + 127);
    ApplyByteTable(destination, source, width, height, table);
    return height;
}

TW_API int32_t FA_BrillanceContraste(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                     const uint8_t* weights, int32_t tolerance, int32_t referenceX,
                                     int32_t referenceY, int32_t width, int32_t height, int32_t brightness,
                                     float contrast, int32_t selectionOnly, int32_t colourRange,
                                     int32_t clippingDisplay) {
    const tw::MaskedToneArgs args{destination, source,  selection,     weights,     tolerance,
                                  referenceX,  referenceY, width,     height,      selectionOnly,
                                  colourRange, clippingDisplay};
    tw::ApplyMaskedTone(args, ContrastThenBrightness(brightness, contrast));
    return 1;
}

TW_API int32_t FA_BrillanceContrasteH(uint8_t* destination, const uint8_t* source, int32_t /*unused1*/,
                                      int32_t width, int32_t height, int32_t brightness, float contrast,
                                      int32_t /*unused2*/, float* histogramMean, float* histogramRed,
                                      float* histogramGreen, float* histogramBlue, float scale) {
    // An empty picture leaves the histograms as they are (scaling them by
    // 1 / 0 would spoil what the caller accumulated).
    if (width <= 0 || height <= 0) return 1;
    const TableTone t = BrightnessPlusContrast(brightness, contrast);
    int32_t bins[256];
    for (int32_t v = 0; v < 256; ++v) bins[v] = ToneBin(t.tone[v]);
    ToneCounts counts;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = source + 4 * i;
        const float mean = float((double(t.tone[s[0]]) + t.tone[s[1]] + t.tone[s[2]]) / 3.0);
        ToneCounts::count(counts.mean, ToneBin(mean));
        ToneCounts::count(counts.red, bins[s[2]]);
        ToneCounts::count(counts.green, bins[s[1]]);
        ToneCounts::count(counts.blue, bins[s[0]]);
        t.plain(s, destination + 4 * i);
    }
    ToneCounts::addTo(histogramMean, counts.mean);
    ToneCounts::addTo(histogramRed, counts.red);
    ToneCounts::addTo(histogramGreen, counts.green);
    ToneCounts::addTo(histogramBlue, counts.blue);
    const float factor = float(double(scale) * 60.0 / (double(width) * double(height)));
    for (int32_t bin = 0; bin < 256; ++bin) {
        histogramMean[bin] *= factor;
        histogramRed[bin] *= factor;
        histogramGreen[bin] *= factor;
        histogramBlue[bin] *= factor;
    }
    return 1;
}

TW_API int32_t FA_FourchetteDensite(uint8_t* destination, const uint8_t* source, int32_t /*unused1*/,
                                    int32_t /*unused2*/, int32_t /*unused3*/, int32_t width, int32_t height,
                                    int32_t brightness, float contrast) {
    const TableTone t = BrightnessPlusContrast(brightness, contrast);
    ApplyByteTable(destination, source, width, height, t.bytes);
    return 1;
}

} // extern "C"
