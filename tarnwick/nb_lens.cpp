// The spherical lens, vibrance and the selective colour correction.
#include "tarnwick/tarnwick.h"
#include "tarnwick/nb_internal.h"
#include "tarnwick/tw_internal.h"

#include <cmath>
#include <cstring>

namespace {

using tw::Borner255;
using tw::TruncToInt32;
using tw::nb::PixelIndex;

// ---- Lens ------------------------------------------------------------------

// A ray of length d is shortened by m(d) = atan(d / f) / (d / f), then the
// whole picture is scaled so that the shorter side's edges still sample
// about one pixel inside the source.
class Lens {
public:
    Lens(int32_t width, int32_t height, int32_t strength)
        : cx_(width / 2.0), cy_(height / 2.0), radius_(std::sqrt(double(width) * width + double(height) * height) / 2) {
        double k = 0.2 * strength;
        if (k == 0) k = 1e-8;
        focal_ = 2 * radius_ / k;
        const double c = height < width ? cy_ : cx_;
        const double shorter = height < width ? height : width;
        const double e = 2 * (c - c * shortening(c) - 1);
        scale_ = shorter / (shorter - e);
    }

    // The source position sampled for destination pixel (x, y).
    void sample(int32_t x, int32_t y, double& sx, double& sy) const {
        const double dx = x - cx_, dy = y - cy_;
        const double d2 = dx * dx + dy * dy;
        if (d2 >= radius_ * radius_) {
            sx = x;
            sy = y;
            return;
        }
        const double f = shortening(std::sqrt(d2)) * scale_;
        sx = cx_ + dx * f;
        sy = cy_ + dy * f;
    }

private:
    double shortening(double d) const {
        if (d == 0) return 1;
        const double t = d / focal_;
        return std::atan(t) / t;
    }

    double cx_, cy_, radius_, focal_ = 1, scale_ = 1;
};

void LensNearest(uint8_t* d, const uint8_t* source, int32_t width, double sx, double sy) {
    std::memcpy(d, source + 4 * PixelIndex(int32_t(sx), int32_t(sy), width), 4);
}

// Neighbours past the last column or row fall back to column i or row j.
void LensBilinear(uint8_t* d, const uint8_t* source, int32_t width, int32_t height, double sx, double sy) {
    const int32_t i = int32_t(sx), j = int32_t(sy);
    const double fx = sx - i, fy = sy - j;
    const int32_t i1 = i + 1 < width ? i + 1 : i, j1 = j + 1 < height ? j + 1 : j;
    const uint8_t* p00 = source + 4 * PixelIndex(i, j, width);
    const uint8_t* p10 = source + 4 * PixelIndex(i1, j, width);
    const uint8_t* p01 = source + 4 * PixelIndex(i, j1, width);
    const uint8_t* p11 = source + 4 * PixelIndex(i1, j1, width);
    for (int c = 0; c < 3; ++c) {
        const double v = (1 - fx) * (1 - fy) * p00[c] + fx * (1 - fy) * p10[c] + (1 - fx) * fy * p01[c] +
                         fx * fy * p11[c];
        d[c] = uint8_t(Borner255(TruncToInt32(v)));
    }
    d[3] = p00[3];
}

// ---- Vibrance --------------------------------------------------------------

// New saturation from one row of the saturation table, and a small hue turn,
// in hue, saturation and lightness space.
struct VibranceTone {
    const float* row;
    double hueTurn;

    uint32_t colour(const uint8_t* s) const {
        double h, sat, l;
        tw::RGB2HSL(tw::PackRGB(s[2], s[1], s[0]), h, sat, l);
        const double saturation = row[TruncToInt32(255 * sat)] / 255.0;
        return tw::HSL2RGB(h + hueTurn, saturation, l / 255);
    }
    void operator()(const uint8_t* s, float f[3]) const {
        const uint32_t c = colour(s);
        f[0] = float(tw::BlueOf(c));
        f[1] = float(tw::GreenOf(c));
        f[2] = float(tw::RedOf(c));
    }
    void plain(const uint8_t* s, uint8_t* d) const {
        const uint32_t c = colour(s);
        d[0] = uint8_t(tw::BlueOf(c));
        d[1] = uint8_t(tw::GreenOf(c));
        d[2] = uint8_t(tw::RedOf(c));
    }
};

// Wraps a tone so that the masked tone rule reports progress: every tone
// call notes the row it has reached and writes the progress of the rows
// finished before it. Rows with no toned pixel are covered by the next write.
template <typename Tone>
class RowReportingTone {
public:
    RowReportingTone(const Tone& tone, const uint8_t* source, int32_t width, const tw::Progress& rows)
        : tone_(tone), source_(source), rowBytes_(size_t(width) * 4), rows_(rows), nextRow_(source) {}

    void operator()(const uint8_t* s, float f[3]) const {
        note(s);
        tone_(s, f);
    }
    void plain(const uint8_t* s, uint8_t* d) const {
        note(s);
        tone_.plain(s, d);
    }

private:
    void note(const uint8_t* s) const {
        if (s < nextRow_) return;
        const size_t row = size_t(s - source_) / rowBytes_;
        if (row > 0) rows_.done(int32_t(row - 1));
        nextRow_ = source_ + (row + 1) * rowBytes_;
    }

    const Tone& tone_;
    const uint8_t* source_;
    size_t rowBytes_;
    const tw::Progress& rows_;
    mutable const uint8_t* nextRow_;
};

// ---- Selective correction --------------------------------------------------

void GammaBytes(float gamma, uint8_t table[256]) {
    for (int32_t i = 0; i < 256; ++i)
        table[i] = uint8_t(TruncToInt32(255 * std::pow(i / 255.0, 1.0 / gamma)));
}

// How little of the correction a colour receives: 0 at the reference colour,
// growing with the distance to it, at most 1.
float CorrectionWeight(const uint8_t* s, const float reference[3], float spread) {
    float sum = 0;
    for (int c = 0; c < 3; ++c) {
        const float delta = reference[c] - float(s[c]);
        sum += delta * delta;
    }
    const float distance = std::sqrt(sum / 3.0f);
    const float w = std::pow(distance * spread / 255.0f, 0.1f);
    return w > 1.0f ? 1.0f : w;
}

} // namespace

extern "C" {

TW_API int32_t FA_Lentille(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
                           int32_t strength, int32_t bilinear, int32_t* progress) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return height;
    const Lens lens(width, height, strength);
    const bool interpolate = tw::nb::FlagSet(bilinear);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* d = destination + 4 * PixelIndex(x, y, width);
            double sx, sy;
            lens.sample(x, y, sx, sy);
            if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                std::memset(d, 0, 4);
            else if (interpolate)
                LensBilinear(d, source, width, height, sx, sy);
            else
                LensNearest(d, source, width, sx, sy);
        }
        rows.done(y);
    }
    return height;
}

TW_API int32_t FA_Vibrance(uint8_t* destination, const uint8_t* source, const float* saturationTable,
                           int32_t hueBase, int32_t saturationRow, const uint8_t* selection, const uint8_t* weights,
                           int32_t tolerance, int32_t referenceX, int32_t referenceY, int32_t width,
                           int32_t height, int32_t selectionOnly, int32_t colourRange, int32_t* progress) {
    const tw::Progress rows(progress, height);
    if (width <= 0 || height <= 0) return height;
    const VibranceTone tone{saturationTable + ptrdiff_t(saturationRow) * 256,
                            double(float(0.04 * (255 - hueBase) / 150))};
    const tw::MaskedToneArgs args{destination, source,  selection, weights,       tolerance,   referenceX,
                                  referenceY,  width,   height,    selectionOnly, colourRange, 0};
    tw::ApplyMaskedTone(args, RowReportingTone<VibranceTone>(tone, source, width, rows));
    rows.done(height - 1);
    return height;
}

TW_API int32_t FA_CorrectionSelect(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                   int32_t width, int32_t height, float redGamma, float greenGamma, float blueGamma,
                                   float referenceRed, float referenceGreen, float referenceBlue, float range,
                                   int32_t selectionOnly) {
    if (width <= 0 || height <= 0) return height;
    uint8_t curves[3][256];
    GammaBytes(blueGamma, curves[0]);
    GammaBytes(greenGamma, curves[1]);
    GammaBytes(redGamma, curves[2]);
    const float reference[3] = {referenceBlue, referenceGreen, referenceRed};
    const float spread = 3.0f - range / 100.0f;
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        if (!wanted.wanted(i)) continue;
        const uint8_t* s = source + 4 * i;
        // In double the blend of a value with itself is exact, so gamma 1
        // leaves every pixel as it was.
        const float w = CorrectionWeight(s, reference, spread);
        uint8_t v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = uint8_t(Borner255(TruncToInt32((1.0 - w) * curves[c][s[c]] + double(w) * s[c])));
        std::memcpy(destination + 4 * i, v, 3);
    }
    return height;
}

} // extern "C"
