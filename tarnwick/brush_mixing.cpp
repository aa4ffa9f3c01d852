// Mixing, correction, eraser, alpha, structure, saturation, brightness and
// relief dabs.
#include "tarnwick/tarnwick.h"
#include "tarnwick/brush_internal.h"
#include "tarnwick/tw_internal.h"

#include <cmath>
#include <cstddef>

using namespace tw::brush;

namespace {

// The paint load of the mixing brush is laid out like the tip: 2R x 2R pixels,
// offset (dx, dy) at pixel (dx + R, dy + R).
inline ptrdiff_t LoadOffset(int32_t R, int32_t dx, int32_t dy) {
    // For R = 10 the corner (-10, -10) lands at byte 0, the centre (0, 0) at (10 * 20 + 10) * 4 =
    // 840 and (9, 9) at 1596, the last pixel of the 1600 bytes. An offset of R itself would run
    // into the next row or past the end, so callers must stay strictly inside the radius.
    return ((ptrdiff_t(dy) + R) * 2 * R + dx + R) * 4;
}

// Fills the empty load from the dab's disc (no mask test) and marks it loaded.
void LoadBrush(const uint8_t* picture, uint8_t* load, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0,
               int32_t dx1, int32_t dy1, const BrushColour& colour, int32_t R, bool withColour) {
    // The fourth byte of the load's first pixel is the flag BR_Mix tests. That pixel is the corner
    // (-R, -R), which the disc never reaches, so no paint colour is stored there.
    load[3] = 255;
    const int64_t r2 = int64_t(R) * R;
    for (int32_t dy = dy0; dy <= dy1; ++dy)
        for (int32_t dx = dx0; dx <= dx1; ++dx) {
            // The strict test also keeps dx and dy below R, as LoadOffset needs. With R = 10, (6,
            // 8) gives 100 and is skipped, while (6, 7) gives 85 and is copied.
            if (int64_t(dx) * dx + int64_t(dy) * dy >= r2) continue;
            uint8_t* out = load + LoadOffset(R, dx, dy);
            // No edge test is made here, so the rectangle must already be clipped to the picture.
            const uint8_t* in = withColour ? colour.bgr : picture + PixelOffset(W, cx + dx, cy + dy);
            tw::CopyColour(out, in);
        }
}

// Scales the saturation (or the brightness) of a pixel by x, limited to 100.
template <bool Saturation>
void ScaleHsbDab(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table, float x, int32_t W,
                 int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R,
                 int32_t useMask) {
    const float s = BuildUpStep(x);
    // The tip value t enters only the alpha build-up below. The colour change has the full factor
    // x on each pixel visited, however soft the tip is there.
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t* px = destination + p;
        double hue = 0, saturation = 0, brightness = 0;
        tw::RGB2HSB(PackPixel(px), hue, saturation, brightness);
        // The branch depends on the template argument, so each instantiation changes one
        // component. With x = 1.2 a value of 50 becomes 60, and 90 would become 108 and is limited
        // to 100.
        if (Saturation)
            saturation = AtMost100(double(x) * saturation);
        else
            brightness = AtMost100(double(x) * brightness);
        UnpackInto(px, tw::HSB2RGB(hue, saturation, brightness));
        px[3] = BuildUp(px[3], table[t], s);
    });
}

} // namespace

// The load carries the brush's state from one dab to the next. The caller starts a stroke by
// clearing load[3] and must then pass the same load and the same R for each dab, since R fixes the
// load's layout.
int32_t BR_Mix(uint8_t* picture, uint8_t* load, const uint8_t* tip, const uint8_t* mask, const float* table, float x,
               int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t red,
               int32_t green, int32_t blue, int32_t R, int32_t useMask, int32_t fillMode) {
    const BrushColour colour{red, green, blue};
    // The first dab of a stroke only loads the brush.
    if (load[3] == 0) {
        // Only the low byte of fillMode decides: non-zero loads the given colour, zero loads the
        // picture under the dab. The picture itself is not changed by this call.
        LoadBrush(picture, load, W, cx, cy, dx0, dy0, dx1, dy1, colour, R, (fillMode & 0xFF) != 0);
        return 1;
    }
    const TW_DabFrame frame = MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask);
    ForEachDabPixel(frame, [&](ptrdiff_t p, uint8_t t, int32_t dx, int32_t dy) {
        uint8_t* px = picture + p;
        uint8_t* paint = load + LoadOffset(R, dx, dy);
        // u is the share of paint laid down: x where the table gives 0, and nothing where it gives
        // 1.
        const float u = float(double(x) * (1.0 - double(table[t])));
        for (int c = 0; c < 3; ++c) {
            // With u = 0.25, paint 200 and picture 100, the sum is 50 + 75 + 0.4 = 125.4 before
            // the conversion to a byte.
            px[c] = ToByte(double(u) * paint[c] + (1.0 - double(u)) * px[c] + 0.4);
            // The brush picks up the mixed colour, so the next dab drags it along. This must
            // follow the write to px, because the mix needs the old paint.
            paint[c] = px[c];
        }
    });
    return 1;
}

namespace {

// True when each of the pixel's red, green and blue lies strictly within
// threshold of the reference pixel's.
inline bool LooksLike(const uint8_t* px, const uint8_t* reference, int32_t threshold) {
    // With a reference of 100 and a threshold of 10, values from 91 to 109 pass. A threshold of 0
    // lets nothing pass, not even the reference itself.
    for (int c = 0; c < 3; ++c)
        if (!(px[c] > reference[c] - threshold && px[c] < reference[c] + threshold)) return false;
    return true;
}

inline int32_t ClampIndex(int32_t v, int32_t limit) { return v < 0 ? 0 : v > limit - 1 ? limit - 1 : v; }

// Offset 2R along the angle, y up: each trigonometric value rounded to a
// float, the product truncated.
inline int32_t CloneOffset(int32_t R, float trig) { return tw::TruncToInt32(2.0 * double(R) * double(trig)); }

} // namespace

// Pixels of the source that differ from a reference 2R away are repaired in the destination with
// the pixel at that same offset. Pixels that already look like the reference stay untouched.
int32_t BR_Correcteur(const uint8_t* source, uint8_t* destination, const uint8_t* tip, const uint8_t* mask,
                      int32_t threshold, const float* table, float x, int32_t W, int32_t H, int32_t cx, int32_t cy,
                      int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, float angle, int32_t useMask) {
    const int32_t ox = CloneOffset(R, float(std::cos(double(angle))));
    // Rows grow downward, so oy is subtracted wherever a row is formed. With R = 10, an angle of 0
    // points 20 columns to the right, and a quarter turn points 20 rows up.
    const int32_t oy = CloneOffset(R, float(std::sin(double(angle))));
    const int32_t limit = threshold & 0xFF;
    // The reference is pulled to the nearest edge pixel when the offset leaves the picture, so
    // there is always one to compare with. Clone pixels outside are skipped instead.
    const uint8_t* reference = source + PixelOffset(W, ClampIndex(cx + ox, W), ClampIndex(cy - oy, H));
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask),
                    [&](ptrdiff_t p, uint8_t t, int32_t dx, int32_t dy) {
                        if (LooksLike(source + p, reference, limit)) return;
                        const int32_t col = cx + ox + dx, row = cy + dy - oy;
                        // The column needs its own test: past the right edge the offset would
                        // still be a valid address, but on the next row.
                        if (col < 0 || col >= W || row < 0 || row >= H) return;
                        // The clone is read as this call has left it so far.
                        const uint8_t* clone = destination + PixelOffset(W, col, row);
                        uint8_t* px = destination + p;
                        const float k = KeepFactor(x, table[t]);
                        // k is the share of the old colour that stays. With k = 0.25, a clone of
                        // 200 and a pixel of 100 give 150 + 25 = 175.
                        for (int c = 0; c < 3; ++c) px[c] = ToByte(clone[c] * (1.0 - double(k)) + px[c] * double(k));
                        px[3] = 255;
                    });
    return 1;
}

int32_t BR_Gomme(uint8_t* destination, const uint8_t* source, const uint8_t* tip, const uint8_t* mask,
                 const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                 int32_t dy1, int32_t /*unused1*/, int32_t /*unused2*/, int32_t /*unused3*/, int32_t R,
                 int32_t useMask, int32_t off) {
    // A non-zero low byte turns the dab off. The result is 1 either way, so the caller can't tell
    // from it whether anything was erased.
    if (off & 0xFF) return 1;
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t* px = destination + p;
        const uint8_t* in = source + p;
        const float k = KeepFactor(x, table[t]);
        for (int c = 0; c < 3; ++c) px[c] = ToByte(in[c] * (1.0 - double(k)) + px[c] * double(k));
        // Alpha is taken over whole, whatever k is, while the colour only moves toward the source
        // by degrees.
        px[3] = in[3];
    });
    return 1;
}

int32_t BR_Transparent(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, int32_t /*unused*/, float x,
                       int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                       int32_t R, int32_t useMask, int32_t direction) {
    const bool raise = (direction & 0xFF) != 0;
    ForEachDabPixel(MakeFrame(tip, mask, nullptr, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t& alpha = destination[p + 3];
        const double share = double(t) / 255.0;
        if (raise) {
            // A product can't lift an alpha of 0 and hardly moves a small one, so values up to 20
            // jump to 30, whatever t and x are.
            if (alpha <= 20) {
                alpha = 30;
                return;
            }
            // With x = 1 and t = 255 the factor is 1.15, so an alpha of 100 rises to about 115.
            alpha = ToByte(alpha * double(float(share * (double(x) * 0.15) + 1.0)));
        } else {
            // The factor amounts to 1 - 0.1 * x * (1 - share). With x = 1 it is 0.9 at t = 0,
            // taking 200 to about 180, and 1 at t = 255, where alpha stays.
            alpha = ToByte(alpha * double(float(share * (double(x) * 0.1) + 0.9 + (1.0 - double(x)) * 0.1)));
        }
    });
    return 1;
}

int32_t BR_Structure(uint8_t* destination, const uint8_t* structure, int32_t /*unused1*/, int32_t /*unused2*/,
                     int32_t /*unused3*/, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                     int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue) {
    const BrushColour colour{red, green, blue};
    ForEachDabPixel(MakeFrame(nullptr, nullptr, nullptr, 0, W, cx, cy, dx0, dy0, dx1, dy1, R, 0), [&](ptrdiff_t p, uint8_t) {
        const uint8_t* grain = structure + p;
        // 1 only where the structure is pure white.
        const int32_t white = ((grain[0] + grain[1] + grain[2]) / 3) / 255;
        // The last argument takes only two values, 1.0 on white grain and 0.99 elsewhere.
        BlendPixel(destination + p, destination + p, colour, float(0.01 * white + 0.99));
    });
    return 1;
}

int32_t BR_Saturation(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table, float x,
                      int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                      int32_t R, int32_t useMask, int32_t /*mode*/) {
    ScaleHsbDab<true>(destination, tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask);
    return 1;
}

int32_t BR_Brillance(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table, float x,
                     int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R,
                     int32_t useMask, int32_t /*mode*/) {
    ScaleHsbDab<false>(destination, tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask);
    return 1;
}

int32_t BR_Relief(uint8_t* destination, int32_t /*unused1*/, const uint8_t* mask, int32_t /*unused2*/,
                  int32_t /*unused3*/, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                  int32_t dy1, int32_t R, int32_t useMask, int32_t /*unused4*/) {
    const bool masked = (useMask & 0xFF) != 0;
    const float radius = float(R);
    const float r2 = float(int64_t(R) * R);
    const double desaturation = 1.05 - 1.0, lightening = 1.02 - 1.0;
    for (int32_t dy = dy0; dy <= dy1; ++dy)
        for (int32_t dx = dx0; dx <= dx1; ++dx) {
            const ptrdiff_t p = PixelOffset(W, cx + dx, cy + dy);
            // Only a mask alpha of exactly 255 lets the pixel through; 254 already blocks it.
            if (masked && mask[p + 3] != 255) continue;
            // The disc test and the depth are taken in floats.
            const float d2 = float(int64_t(dx) * dx + int64_t(dy) * dy);
            if (!(d2 < r2)) continue;
            // The depth is R at the centre and falls toward 0 at the rim. R = 0 never gets this
            // far, since d2 < 0 fails, so the divisions by radius below have a non-zero divisor.
            const float depth = radius - float(std::sqrt(double(d2)));
            uint8_t* px = destination + p;
            double hue = 0, saturation = 0, brightness = 0;
            tw::RGB2HSB(PackPixel(px), hue, saturation, brightness);
            // At the centre the factor is 0.95, so a saturation of 80 drops to 76. Halfway to the
            // rim it is 0.975, which gives 78.
            saturation = AtMost100(saturation * double(float(1.0 - depth * desaturation / radius)));
            // Only rows above R / 8 below the centre are lightened, by up to 2 percent: with R =
            // 16 these are the rows with dy < 2. The others are just kept within 0 to 100.
            if (double(R) * 0.125 > dy)
                brightness = AtMost100(brightness * double(float(1.0 + depth * lightening / radius)));
            else
                brightness = brightness < 0.0 ? 0.0 : AtMost100(brightness);
            UnpackInto(px, tw::HSB2RGB(hue, saturation, brightness));
        }
    return 1;
}
