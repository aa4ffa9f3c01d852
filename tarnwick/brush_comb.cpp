// The comb brush: where each tooth passes along one segment of the stroke and
// which colour it carries there, on the picture or on the painter's palette.
#include "tarnwick/tarnwick.h"
#include "tarnwick/brush_internal.h"
#include "tarnwick/tw_internal.h"

#include <cmath>
#include <cstddef>
#include <numbers>

using namespace tw::brush;

namespace {

constexpr double kPi = std::numbers::pi;

// One track record: x, y, red, green, blue.
enum { kX, kY, kRed, kGreen, kBlue, kRecordSize };

// Where the comb stands for one row: its centre and the offset from the centre
// to its first tooth.
struct CombRow {
    double cx, cy;
    float hs, hc;
};

// The offset to the first tooth for a direction: each trigonometric value
// rounded to a float, the product rounded again.
CombRow Oriented(double cx, double cy, float angle, float halfWidth) {
    return {cx, cy, float(double(float(std::sin(double(angle)))) * halfWidth),
            float(double(float(std::cos(double(angle)))) * halfWidth)};
}

// The geometry of one segment: N moving steps, K turning rows.
struct Segment {
    int32_t N = 20, K = 1;
    float stepX = 0, stepY = 0;
    float fx = 0, fy = 0;
    float halfWidth = 0;
    float turnStep = 0;
    bool turns = false;
};

bool GoesStraight(float da) {
    return std::fabs(da) < kPi / 10 || std::fabs(kPi - da) < kPi / 4 || std::fabs(-kPi - da) < kPi / 4;
}

Segment SetUp(const float* segment, float a8, float a9, int32_t w, float ox, float oy) {
    Segment s;
    const float dx = segment[2] - segment[0];
    const float dy = segment[3] - segment[1];
    const float m = std::fabs(dx) > std::fabs(dy) ? std::fabs(dx) : std::fabs(dy);
    // A width of 0 gives an infinite or undefined quotient, hence 20 steps.
    s.N = tw::TruncToInt32(double(m) * 10.0 / double(w));
    if (s.N < 20) s.N = 20;
    s.stepX = float(double(dx) / (s.N - 1));
    s.stepY = float(double(dy) / (s.N - 1));
    s.halfWidth = float(w / 2);
    s.fx = float(tw::TruncToInt32(double(segment[0]) - ox));
    s.fy = float(tw::TruncToInt32(double(segment[1]) - oy));
    float da = float(double(a9) - double(a8));
    if (GoesStraight(da)) return s;
    s.turns = true;
    if (da > 3 * kPi / 2) da = float(da - 2 * kPi);
    else if (da < -3 * kPi / 2) da = float(da + 2 * kPi);
    s.K = tw::TruncToInt32(std::fabs(double(da)) * 20.0 / kPi + 1.0);
    s.turnStep = float(double(da) / s.K);
    return s;
}

// Colour rules of one export for a tooth inside the picture.
struct ToothColour {
    const uint8_t* picture;
    int32_t W;
    float retention;
    double bias;     // added before truncation
    bool palette;    // bare palette (alpha below 255) has its own rule
    bool clean;      // on bare palette: keep the carried colour
};

// The colour (red, green, blue) of a tooth at (x, y) inside the picture in the
// given row, from its colour so far (`previous`) and the colour it carried
// into the segment. Returns false when the row writes no colour for it.
bool ColourAt(const ToothColour& rule, int32_t x, int32_t y, int32_t row, const int32_t previous[3],
              const uint8_t carried[3], int32_t out[3]) {
    const uint8_t* px = rule.picture + PixelOffset(rule.W, x, y);
    if (rule.palette && px[3] != 255) {
        if (rule.clean) {
            out[0] = carried[2];
            out[1] = carried[1];
            out[2] = carried[0];
        } else {
            out[0] = 199;
            out[1] = 176;
            out[2] = 153;
        }
        return true;
    }
    if (row == 0) return false;
    const double keep = rule.retention, take = 1.0 - double(rule.retention);
    for (int c = 0; c < 3; ++c) out[c] = ToByte(previous[c] * keep + px[2 - c] * take + rule.bias);
    return true;
}

// Writes one row of n tooth records, positions and colours.
void WriteRow(int32_t* tracks, int32_t row, int32_t n, const CombRow& comb, float sx, float sy, int32_t W, int32_t H,
              const ToothColour& rule, const uint8_t* carried) {
    int32_t* records = tracks + ptrdiff_t(row) * n * kRecordSize;
    const int32_t x = tw::TruncToInt32((comb.cx + comb.hs) * sx);
    const int32_t y = tw::TruncToInt32((comb.cy + comb.hc) * sy);
    const int32_t xl = tw::TruncToInt32((comb.cx - comb.hs) * sx);
    const int32_t yl = tw::TruncToInt32((comb.cy - comb.hc) * sy);
    const float stX = float(double(xl - x) / n);
    const float stY = float(double(yl - y) / n);
    for (int32_t k = 0; k < n; ++k) {
        int32_t* record = records + ptrdiff_t(k) * kRecordSize;
        const int32_t tx = tw::TruncToInt32(x + double(k) * stX);
        const int32_t ty = tw::TruncToInt32(y + double(k) * stY);
        record[kX] = tx;
        record[kY] = ty;
        const uint8_t* own = carried + ptrdiff_t(k) * 3;
        // The colour so far: the carried colour in rows 0 and 1, else the
        // previous row's.
        int32_t previous[3] = {own[2], own[1], own[0]};
        if (row >= 2) {
            const int32_t* above = record - ptrdiff_t(n) * kRecordSize;
            for (int c = 0; c < 3; ++c) previous[c] = above[kRed + c];
        }
        int32_t colour[3];
        const bool inside = tx >= 0 && tx < W && ty >= 0 && ty < H;
        if (inside ? ColourAt(rule, tx, ty, row, previous, own, colour) : row >= 1) {
            // A tooth off the picture keeps the colour it carries.
            for (int c = 0; c < 3; ++c) record[kRed + c] = inside ? colour[c] : previous[c];
        }
    }
}

int32_t Comb(int32_t* tracks, int32_t W, int32_t H, uint8_t* carried, int32_t n,
             const float* segment, float a8, float a9, int32_t w, float sx, float sy, const ToothColour& rule, float ox,
             float oy) {
    if (n < 1) return 0;
    const Segment s = SetUp(segment, a8, a9, w, ox, oy);
    // Turning on the spot, or the comb at its previous direction.
    for (int32_t j = 0; j <= (s.turns ? s.K : 0); ++j) {
        const float angle = s.turns ? float(double(a8) + j * double(s.turnStep)) : a8;
        WriteRow(tracks, j, n, Oriented(s.fx, s.fy, angle, s.halfWidth), sx, sy, W, H, rule, carried);
    }
    // Moving, one and two steps beyond the end point at the last two rows.
    for (int32_t i = 0; i <= s.N + 1; ++i) {
        const double fi = float(i);
        const CombRow comb = Oriented(s.fx + fi * s.stepX, s.fy + fi * s.stepY, a9, s.halfWidth);
        WriteRow(tracks, s.K + i, n, comb, sx, sy, W, H, rule, carried);
    }
    // The colours carried on to the next segment: those of the row before the last.
    const int32_t* last = tracks + ptrdiff_t(s.N + s.K) * n * kRecordSize;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t* record = last + ptrdiff_t(k) * kRecordSize;
        carried[k * 3 + 0] = uint8_t(record[kBlue]);
        carried[k * 3 + 1] = uint8_t(record[kGreen]);
        carried[k * 3 + 2] = uint8_t(record[kRed]);
    }
    return s.N + s.K + 1;
}

} // namespace

int32_t PEIGNE_Global(int32_t* tracks, const uint8_t* picture, int32_t W, int32_t H, uint8_t* carried, int32_t n,
                      const float* segment, float a8, float a9, int32_t w, float sx, float sy, float a13, float ox,
                      float oy) {
    const ToothColour rule{picture, W, a13, 0.6, false, false};
    return Comb(tracks, W, H, carried, n, segment, a8, a9, w, sx, sy, rule, ox, oy);
}

int32_t PEIGNE_Palette(int32_t* tracks, const uint8_t* palette, int32_t W, int32_t H, uint8_t* carried, int32_t n,
                       const float* segment, float a8, float a9, int32_t w, float sx, float sy, float a13,
                       int32_t clean, float ox, float oy) {
    const ToothColour rule{palette, W, a13, double(0.4f), true, clean != 0};
    return Comb(tracks, W, H, carried, n, segment, a8, a9, w, sx, sy, rule, ox, oy);
}
