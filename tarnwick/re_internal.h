// Helpers shared by the retouch, fill and blend routines; not exported.
#ifndef TARNWICK_RE_INTERNAL_H
#define TARNWICK_RE_INTERNAL_H

#include "tarnwick/lab_internal.h"
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw::re {

using tw::lab::ClampByte;

inline int32_t LowByte(int32_t v) { return v & 0xFF; }
inline bool Flag(int32_t v) { return (v & 0xFF) != 0; }

inline size_t PixelOffset(int32_t x, int32_t y, int32_t width) {
    return (size_t(y) * size_t(width) + size_t(x)) * 4;
}

// A processing rectangle, half-open: x0 <= x < x1, y0 <= y < y1.
struct Rect {
    int32_t x0, x1, y0, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

inline int32_t Limit(int32_t v, int32_t low, int32_t high) { return v < low ? low : (v > high ? high : v); }

// Cuts a half-open rectangle to the picture, less `margin` pixels on every
// side, so that a wrong rectangle can never reach outside the caller's arrays.
inline Rect ClipRect(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t width, int32_t height,
                     int32_t margin = 0) {
    const int32_t right = width - margin < margin ? margin : width - margin;
    const int32_t bottom = height - margin < margin ? margin : height - margin;
    return {Limit(x0, margin, right), Limit(x1, margin, right), Limit(y0, margin, bottom), Limit(y1, margin, bottom)};
}

// The same for an inclusive rectangle (x0 <= x <= x1), given back half-open.
inline Rect ClipInclusive(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t width, int32_t height) {
    const int32_t right = x1 < INT32_MAX ? x1 + 1 : x1;
    const int32_t bottom = y1 < INT32_MAX ? y1 + 1 : y1;
    return ClipRect(x0, right, y0, bottom, width, height);
}

// Mean of blue, green and red, integer-divided.
inline int32_t Grey(const uint8_t* p) { return (int32_t(p[0]) + p[1] + p[2]) / 3; }

inline bool IsWhite(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// 1 - (blue + green + red) / 3 / 255: 0 for a white stroke pixel, 1 for black.
inline float DarknessWeight(const uint8_t* p) {
    return 1.0f - float(int32_t(p[0]) + p[1] + p[2]) / 3.0f / 255.0f;
}

using tw::CopyColour;

// (1 - w) * from + w * to, truncated and clamped, for one channel.
inline uint8_t Mix(float w, float from, float to) { return ClampByte(float((1.0f - w) * from + w * to)); }

// Blends blue, green and red of `to` into `from` by weight w.
inline void MixColour(uint8_t* d, const uint8_t* from, const uint8_t* to, float w) {
    for (int c = 0; c < 3; ++c) d[c] = Mix(w, from[c], to[c]);
}

// Tints a colour (blue, green, red bytes) to `hue`, keeping its saturation and
// brightness; writes blue, green, red into `tinted`.
inline void TintTo(const uint8_t* bgr, double hue, uint8_t* tinted) {
    double h = 0, s = 0, v = 0;
    tw::RGB2HSB(tw::PackRGB(bgr[2], bgr[1], bgr[0]), h, s, v);
    const uint32_t packed = tw::HSB2RGB(hue, s, v);
    tinted[0] = uint8_t(tw::BlueOf(packed));
    tinted[1] = uint8_t(tw::GreenOf(packed));
    tinted[2] = uint8_t(tw::RedOf(packed));
}

// The red-eye correction of one pixel: a red, saturated colour turns towards a
// desaturated grey of brightness / 2.2; anything else is copied. Alpha 255.
inline void CorrectRedEye(uint8_t* d, const uint8_t* s, bool painted) {
    double h = 0, sat = 0, v = 0;
    tw::RGB2HSB(tw::PackRGB(s[2], s[1], s[0]), h, sat, v);
    if ((h > 275.0 || h < 13.0) && sat > 25.0 && painted) {
        const float m = float(sat * 0.5 / 100.0 + 0.5);
        const uint8_t grey = uint8_t(tw::RedOf(tw::HSB2RGB(h, 0.0, v / 2.2)));
        for (int c = 0; c < 3; ++c) d[c] = Mix(m, s[c], grey);
    } else {
        CopyColour(d, s);
    }
    d[3] = 255;
}

#if defined(__SSE2__)
// (1 - m) * u + m * f for the four channels of one pixel, truncated; a value
// outside the 32-bit range gives INT32_MIN, as TruncToInt32 does. The float
// operations are Mix's in the same order (the build never contracts them).
inline __m128i MixLanes(__m128i u, __m128i f, __m128 m) {
    const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), m), _mm_cvtepi32_ps(u)),
                                _mm_mul_ps(m, _mm_cvtepi32_ps(f)));
    return _mm_cvttps_epi32(v);
}

// MixLanes for four pixels at once, pixel k weighted by lane k of m, the
// results packed back to bytes with saturation.
inline __m128i MixPixels(__m128i u, __m128i f, __m128 m) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ulo = _mm_unpacklo_epi8(u, zero), uhi = _mm_unpackhi_epi8(u, zero);
    const __m128i flo = _mm_unpacklo_epi8(f, zero), fhi = _mm_unpackhi_epi8(f, zero);
    const __m128i r0 = MixLanes(_mm_unpacklo_epi16(ulo, zero), _mm_unpacklo_epi16(flo, zero),
                                _mm_shuffle_ps(m, m, _MM_SHUFFLE(0, 0, 0, 0)));
    const __m128i r1 = MixLanes(_mm_unpackhi_epi16(ulo, zero), _mm_unpackhi_epi16(flo, zero),
                                _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128i r2 = MixLanes(_mm_unpacklo_epi16(uhi, zero), _mm_unpacklo_epi16(fhi, zero),
                                _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 2, 2, 2)));
    const __m128i r3 = MixLanes(_mm_unpackhi_epi16(uhi, zero), _mm_unpackhi_epi16(fhi, zero),
                                _mm_shuffle_ps(m, m, _MM_SHUFFLE(3, 3, 3, 3)));
    return _mm_packus_epi16(_mm_packs_epi32(r0, r1), _mm_packs_epi32(r2, r3));
}
#endif

} // namespace tw::re

#endif
