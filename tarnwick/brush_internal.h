// Helpers shared by the brush dab routines; not exported.
#ifndef TARNWICK_BRUSH_INTERNAL_H
#define TARNWICK_BRUSH_INTERNAL_H

#include "tarnwick/tarnwick.h"

/* What the brush families share inside the library; not part of the interface. */
#include <cstddef>
#include <type_traits>

#include "tarnwick/tw_internal.h"

namespace tw::brush {

// Truncates toward zero and limits to 0..255; NaN gives 0.
inline uint8_t ToByte(double v) {
    if (v >= 255.0) return 255;
    if (v > 0.0) return uint8_t(v);
    return 0;
}

inline ptrdiff_t PixelOffset(int32_t W, int32_t x, int32_t y) {
    return (ptrdiff_t(y) * W + x) * 4;
}

// The keep factor 1 - x + x * T, rounded to a float.
inline float KeepFactor(float x, float T) {
    return float(1.0 - double(x) + double(x) * double(T));
}

// old * k + colour * (1 - k), truncated and clamped.
inline uint8_t Blend(double old, double colour, float k) {
    return ToByte(old * k + colour * (1.0 - double(k)));
}

// Alpha build-up: alpha + T * s, truncated and clamped (s = 100x as a float).
inline uint8_t BuildUp(uint8_t alpha, float T, float s) {
    return ToByte(double(alpha) + double(T) * double(s));
}

inline float BuildUpStep(float x) { return float(100.0 * double(x)); }

// A brush colour in pixel byte order (blue, green, red), from the low bytes of
// the red, green and blue arguments.
struct BrushColour {
    uint8_t bgr[3];
    BrushColour(int32_t red, int32_t green, int32_t blue) : bgr{uint8_t(blue), uint8_t(green), uint8_t(red)} {}
    double channel(int c) const { return bgr[c]; }
};

// Blends the colour bytes of out from old toward the colour:
// old * f + colour * (1 - f) per channel. out and old may be the same pixel.
inline void BlendPixel(uint8_t* out, const uint8_t* old, const BrushColour& colour, float f) {
    for (int c = 0; c < 3; ++c) out[c] = Blend(old[c], colour.channel(c), f);
}

// A pixel's colour packed for the HSB conversions (red in the low byte), and
// a packed colour written back into a pixel's blue, green and red.
inline uint32_t PackPixel(const uint8_t* px) { return PackRGB(px[2], px[1], px[0]); }
inline void UnpackInto(uint8_t* px, uint32_t packed) {
    px[0] = uint8_t(BlueOf(packed));
    px[1] = uint8_t(GreenOf(packed));
    px[2] = uint8_t(RedOf(packed));
}

inline double AtMost100(double v) { return v > 100.0 ? 100.0 : v; }

inline TW_DabFrame MakeFrame(const uint8_t* tip, const uint8_t* mask, const float* table, float x, int32_t W,
                             int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R,
                             int32_t useMask) {
    return TW_DabFrame{W, cx, cy, R, dx0, dy0, dx1, dy1, tip, table, mask, useMask, x};
}

// Calls paint(offset, t) -- or paint(offset, t, dx, dy) where the routine
// needs the offset from the centre -- for every eligible pixel of the dab,
// rows top to bottom, each left to right; offset is the pixel's byte offset in
// the picture-size arrays and t its tip value (0 when the frame has no tip).
template <typename Paint>
inline void ForEachDabPixel(const TW_DabFrame& f, Paint&& paint) {
    const int64_t r2 = int64_t(f.R) * f.R;
    const bool masked = (f.useMask & 0xFF) != 0;
    const ptrdiff_t tipSide = ptrdiff_t(2) * f.R;
    for (int32_t dy = f.dy0; dy <= f.dy1; ++dy) {
        for (int32_t dx = f.dx0; dx <= f.dx1; ++dx) {
            if (int64_t(dx) * dx + int64_t(dy) * dy >= r2) continue;
            const ptrdiff_t p = PixelOffset(f.W, f.cx + dx, f.cy + dy);
            if (masked && f.mask[p + 3] != 255) continue;
            const uint8_t t = f.tip ? f.tip[((dy + f.R) * tipSide + dx + f.R) * 4] : 0;
            if constexpr (std::is_invocable_v<Paint, ptrdiff_t, uint8_t, int32_t, int32_t>)
                paint(p, t, dx, dy);
            else
                paint(p, t);
        }
    }
}

} // namespace tw::brush

#endif
