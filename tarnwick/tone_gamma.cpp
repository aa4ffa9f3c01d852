// Gamma look-up tables and the gamma filters that read them.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cmath>

namespace {

using tw::Borner255;
using tw::TruncToInt32;

// Fills tables passed in by the caller with gamma curves, a bell curve or a finer power curve, and
// maps picture colours through one 256-entry row of a gamma table. The filters only read that
// table, so it must be filled before they run. Both turn a gamma position into a row offset and
// wrap the row in a RowTone, which supplies the tone for each pixel.
constexpr int32_t kGammaRows = 101;
constexpr int32_t kGammaEntries = kGammaRows * 256;
constexpr int32_t kFixedGammaEntries = 10001;

// 255 * (j / 255) ^ exponent, computed in double and kept as a float.
float GammaEntry(int32_t j, double exponent) {
    // An exponent of 0.5 takes j = 64 to about 127.75, which RowTone later truncates to the byte
    // 127.
    return float(255.0 * std::pow(j / 255.0, exponent));
}

// One row of a gamma table applied by truncation and clamping.
struct RowTone {
    // Borrowed, not copied: the gamma table must outlive this object.
    const float* row;
    uint8_t bytes[256];

    explicit RowTone(const float* r) : row(r) {
        for (int32_t c = 0; c < 256; ++c) bytes[c] = uint8_t(Borner255(TruncToInt32(row[c])));
    }
    void operator()(const uint8_t* s, float f[3]) const {
        f[0] = row[s[0]];
        f[1] = row[s[1]];
        f[2] = row[s[2]];
    }
    void plain(const uint8_t* s, uint8_t* d) const {
        d[0] = bytes[s[0]];
        d[1] = bytes[s[1]];
        d[2] = bytes[s[2]];
    }
};

} // namespace

extern "C" {

TW_API int32_t FA_SetDataGamma(float* table, int32_t* /*progress*/) {
    for (int32_t r = 0; r < kGammaRows; ++r) {
        // Rows are spaced evenly in the logarithm: row 0 gives gamma 0.1, row 50 gives 1 (no
        // change) and row 100 gives 10.
        const float gamma = float(std::pow(10.0, r / 50.0) / 10.0);
        for (int32_t j = 0; j < 256; ++j) table[r * 256 + j] = GammaEntry(j, 1.0 / gamma);
    }
    // The index of the last entry, 25855, not the count.
    return kGammaEntries - 1;
}

TW_API int32_t FA_SetDataGammaSimple(float* table, int32_t* /*progress*/) {
    // Row 0 would mean gamma 0 and a division by zero below, so it is filled with black instead.
    for (int32_t j = 0; j < 256; ++j) table[j] = 0.0f;
    for (int32_t r = 1; r < kGammaRows; ++r) {
        const float gamma = float(r / 100.0);
        for (int32_t j = 0; j < 256; ++j) table[r * 256 + j] = GammaEntry(j, 1.0 / gamma);
    }
    return kGammaEntries - 1;
}

TW_API int32_t FA_SetDataCloche(float* table, int32_t* /*progress*/) {
    for (int32_t i = 0; i < 256; ++i) {
        const float d = float(i - 127);
        // Peaks at 1 for i = 127 and falls to about 0.018 at i = 0.
        table[i] = float(std::exp(-(double(d) * d) / 4000.0));
    }
    return 256;
}

TW_API int32_t FA_SetDataGammaFixe(float* table, float gamma, int32_t* /*progress*/) {
    // Gamma 0 has no reciprocal; exponent 1 makes the table a straight line.
    const float exponent = gamma == 0.0f ? 1.0f : float(1.0 / gamma);
    for (int32_t i = 0; i < kFixedGammaEntries; ++i) {
        const float x = float(i / 10000.0);
        table[i] = float(std::pow(double(x), double(exponent)));
    }
    // Unlike the gamma row builders, this returns the full count, 10001.
    return kFixedGammaEntries;
}

TW_API int32_t FA_Gamma(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                        const uint8_t* selection, const uint8_t* weights, int32_t tolerance, int32_t referenceX,
                        int32_t referenceY, int32_t width, int32_t height, float gammaPosition,
                        int32_t selectionOnly, int32_t colourRange, int32_t clippingDisplay) {
    // Leaves before RowTone reads 256 floats from the table.
    if (width <= 0 || height <= 0) return height;
    const tw::MaskedToneArgs args{destination, source,  selection,     weights,     tolerance,
                                  referenceX,  referenceY, width,     height,      selectionOnly,
                                  colourRange, clippingDisplay};
    tw::ApplyMaskedTone(args, RowTone(gammaTable + tw::GammaRow(gammaPosition) * 256));
    return height;
}

TW_API int32_t FA_ClairFonceGamma(uint8_t* destination, const uint8_t* source, const float* gammaTable,
                                  const uint8_t* selection, int32_t width, int32_t height, int32_t /*unused1*/,
                                  float gammaPosition, int32_t /*unused2*/, int32_t /*unused3*/,
                                  int32_t selectionOnly, int32_t clippingDisplay, int32_t* progress) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return height;
    const RowTone tone(gammaTable + tw::GammaRow(gammaPosition) * 256);
    // Only the low byte of a flag counts, so 256 means off.
    const bool onlySelected = (selectionOnly & 0xFF) != 0;
    const bool clipping = (clippingDisplay & 0xFF) != 0;
    const size_t rowBytes = size_t(width) * 4;
    for (int32_t y = 0; y < height; ++y) {
        const size_t start = size_t(y) * rowBytes;
        for (size_t i = start; i < start + rowBytes; i += 4) {
            const uint8_t* s = source + i;
            uint8_t* d = destination + i;
            // The selection is read only when onlySelected is set.
            if (onlySelected && selection[i + 3] == 0) {
                tw::CopyColour(d, s);
            } else {
                tone.plain(s, d);
            }
            // Runs after the pixel is written, on copied pixels as well as toned ones.
            if (clipping) tw::MarkClipping(d);
        }
        rows.done(y);
    }
    return height;
}

} // extern "C"
