// Stroke-picture retouch brushes (tint, red eyes, two-sided brush, blend
// brushes, masked filter) and the PA_ painting routines of the brush rendering
// and the clone brush.
#include "tarnwick/re_internal.h"
#include "tarnwick/tw_parallel.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using tw::re::ClipInclusive;
using tw::re::ClipRect;
using tw::re::CopyColour;
using tw::re::DarknessWeight;
using tw::re::Flag;
using tw::re::IsWhite;
using tw::re::LowByte;
using tw::re::MixColour;
#if defined(__SSE2__)
using tw::re::MixPixels;
#endif
using tw::re::PixelOffset;
using tw::re::Rect;

// Calls visit(x, y, byteOffset) for every pixel of the rectangle.
template <typename Visit>
void ForPixels(const Rect& r, int32_t width, Visit visit) {
    // The right and bottom limits are excluded, so an empty rectangle makes no visit.
    for (int32_t y = r.y0; y < r.y1; ++y)
        for (int32_t x = r.x0; x < r.x1; ++x) visit(x, y, PixelOffset(x, y, width));
}

// A half-open rectangle of a stroke brush, cut to the picture; empty for an
// empty picture.
Rect StrokeRect(int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return ClipRect(x0, x1, y0, y1, width, height);
}

// The brush rectangle includes x1 and y1: x0 = x1 = 5 covers one column here and none in
// StrokeRect.
Rect BrushRect(int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return ClipInclusive(x0, x1, y0, y1, width, height);
}

// The brush and selection tests of the PA_ routines.
struct BrushTest {
    // Four bytes per pixel like the pictures, but only the first byte of each pixel is tested.
    const uint8_t* brushMask;
    // Read only when selectionOnly is set.
    const uint8_t* selection;
    bool selectionOnly;
    uint8_t selectedAlpha;  // 255, or 0 when the selection is inverted

    BrushTest(const uint8_t* mask, const uint8_t* sel, int32_t selOnly, int32_t inverted)
        : brushMask(mask), selection(sel), selectionOnly(Flag(selOnly)), selectedAlpha(Flag(inverted) ? 0 : 255) {}
    bool passes(size_t i) const {
        // Both tests want an exact value: a mask byte of 254 or a half-selected alpha of 128
        // fails, inverted or not. The selectionOnly check comes first so that the selection is not
        // touched when it plays no part.
        return brushMask[i] == 255 && (!selectionOnly || selection[i + 3] == selectedAlpha);
    }
};

} // namespace

// Tints the source under the stroke. In uniform mode every stroke pixel that is not pure white
// gets the same strength; otherwise the weight follows the darkness of the stroke, from 0 for
// white to 1 for black.
int32_t RE_Teinte(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, int32_t width, int32_t height,
                  int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t hue, int32_t uniform, int32_t strength) {
    const bool uniformWeight = Flag(uniform);
    // Only the low byte counts: 128 gives about 0.5, 255 gives 1, and 256 wraps to 0.
    const float uniformStrength = float(LowByte(strength)) / 255.0f;
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        const uint8_t* p = stroke + i;
        const float w = uniformWeight ? (IsWhite(p) ? 0.0f : uniformStrength) : DarknessWeight(p);
        // A weight of 0 gives back the source exactly; spare the conversions.
        if (w == 0.0f) {
            CopyColour(destination + i, source + i);
            return;
        }
        uint8_t tinted[3];
        // Both the tint and the blend start from the source, not from the destination, so running
        // the same stroke again over an unchanged source does not deepen the tint.
        tw::re::TintTo(source + i, double(hue), tinted);
        MixColour(destination + i, source + i, tinted, w);
    });
    return height;
}

// The stroke acts as a yes or no here: any pixel that is not pure white is painted in full, and
// its darkness does not matter.
int32_t RE_YeuxRouges(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, int32_t width,
                      int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t /*unused1*/,
                      int32_t /*unused2*/, int32_t /*unused3*/) {
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        // Called for unpainted pixels too, so the whole rectangle is rewritten from the source and
        // its alpha becomes 255.
        tw::re::CorrectRedEye(destination + i, source + i, !IsWhite(stroke + i));
    });
    return height;
}

// A two-sided brush around the stroke grey 128: lighter strokes pull the source towards
// lightEffect, darker ones towards darkEffect.
int32_t RE_Pinceau(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, const uint8_t* lightEffect,
                   const uint8_t* darkEffect, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                   int32_t y1) {
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        const uint8_t* p = stroke + i;
        // Kept as a float, unlike Grey, so that thirds still count in the weight.
        const float g = float(int32_t(p[0]) + p[1] + p[2]) / 3.0f;
        // A grey of 192 gives lightEffect a weight of 0.5, and 64 gives darkEffect 0.5. At 128 the
        // second branch has weight 0 and returns the source. Black reaches 1, but white stops at
        // 127 / 128, just short of the full light effect.
        if (g > 128.0f) MixColour(destination + i, source + i, lightEffect + i, (g - 128.0f) / 128.0f);
        else MixColour(destination + i, source + i, darkEffect + i, 1.0f - g / 128.0f);
    });
    return height;
}

int32_t RE_PinceauFusionNB(uint8_t* destination, const uint8_t* stroke, const uint8_t* source,
                           const uint8_t* protection, const uint8_t* selection, int32_t width, int32_t height,
                           int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red, int32_t green, int32_t blue,
                           int32_t threshold, int32_t protectLight, int32_t selectionOnly) {
    const uint8_t colour[3] = {uint8_t(blue), uint8_t(green), uint8_t(red)};
    const bool onlySelected = Flag(selectionOnly), light = Flag(protectLight);
    const int32_t limit = LowByte(threshold);
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        // Only a selection alpha of 0 shuts a pixel out; partial values count as selected, unlike
        // in BrushTest. Pixels shut out still receive the source colour, so the destination is
        // complete over the rectangle.
        if (onlySelected && selection[i + 3] == 0) {
            CopyColour(destination + i, source + i);
            return;
        }
        float w = DarknessWeight(stroke + i);
        const uint8_t* q = protection + i;
        // Only neutral protection pixels, with three equal channels, can block the paint. With a
        // threshold of 100, protectLight blocks greys from 101 up, and without it greys up to 99
        // are blocked; 100 itself is painted in both cases. A weight of 0 gives the source back.
        if (q[0] == q[1] && q[1] == q[2] && (light ? limit < q[0] : q[0] < limit)) w = 0.0f;
        MixColour(destination + i, source + i, colour, w);
    });
    return height;
}

// Paints one colour with a weight that is the product of the stroke's darkness and the grey of the
// weights picture.
int32_t RE_PinceauFusionCouleur(uint8_t* destination, const uint8_t* stroke, const uint8_t* source,
                                const uint8_t* weights, const uint8_t* selection, int32_t width, int32_t height,
                                int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t red, int32_t green,
                                int32_t blue, int32_t /*unused*/, int32_t invert, int32_t selectionOnly) {
    const uint8_t colour[3] = {uint8_t(blue), uint8_t(green), uint8_t(red)};
    const bool onlySelected = Flag(selectionOnly), inverted = Flag(invert);
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        if (onlySelected && selection[i + 3] == 0) {
            CopyColour(destination + i, source + i);
            return;
        }
        const int32_t g = tw::re::Grey(weights + i);
        // With a black stroke, a grey of 51 gives a weight of 0.2, or 0.8 when inverted, since q
        // is then 204.
        const int32_t q = inverted ? 255 - g : g;
        const float w = IsWhite(stroke + i) ? 0.0f : DarknessWeight(stroke + i) * float(q) / 255.0f;
        MixColour(destination + i, source + i, colour, w);
    });
    return height;
}

namespace {

// The masked mix of one pixel: weight (offset + grey of the mask) / 255.
inline void MaskMixPixel(uint8_t* d, const uint8_t* filtered, const uint8_t* unfiltered, const uint8_t* mask,
                         int32_t offset) {
    // Summed in 64 bits so that an extreme offset cannot overflow. The weight may leave 0..1:
    // offset 100 with grey 255 gives about 1.39, which pushes the result past the filtered colour
    // before Mix clamps it.
    const float m = float(int64_t(offset) + tw::re::Grey(mask)) / 255.0f;
    MixColour(d, unfiltered, filtered, m);
}

#if defined(__SSE2__)
// Offsets for which offset + grey is a whole number a float holds exactly,
// so that converting it from 32 bits gives the 64-bit conversion's value.
constexpr int32_t kExactOffset = 1 << 23;

// Four pixels a step with the float operations of MaskMixPixel in the same
// order (the build never contracts them), so the bytes are the same; the
// destination keeps its alpha. Returns the pixels done.
int32_t MaskMixRow(uint8_t* d, const uint8_t* filtered, const uint8_t* unfiltered, const uint8_t* mask, int32_t n,
                   int32_t offset) {
    // Selects blue, green and red of each pixel. It keeps the mask's alpha out of the sum below
    // and the destination's alpha out of the store.
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF), zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1), third = _mm_set1_epi16(int16_t(0xAAAB)), off = _mm_set1_epi32(offset);
    const __m128 k255 = _mm_set1_ps(255.0f);
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const size_t i = size_t(x) * 4;
        // Blue + green + red of each mask pixel, then its integer third
        // ((s * 0xAAAB) >> 17 is s / 3 for every s below 65536).
        const __m128i k = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i)), colour);
        // Multiplying by ones and adding neighbours leaves two 32-bit sums per pixel: blue +
        // green, and red + 0. The casts to float only relabel the bits for the shuffle; no value
        // is converted.
        const __m128 lo = _mm_castsi128_ps(_mm_madd_epi16(_mm_unpacklo_epi8(k, zero), ones));
        const __m128 hi = _mm_castsi128_ps(_mm_madd_epi16(_mm_unpackhi_epi8(k, zero), ones));
        // The first shuffle gathers the four blue + green sums, the second the four reds, both in
        // pixel order.
        const __m128i sum = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0))),
                                          _mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))));
        // The largest sum is 765, so the signed pack to 16 bits loses nothing.
        const __m128i s16 = _mm_packs_epi32(sum, sum);
        // The high half of the product is already a shift by 16, and one more bit makes 17. For
        // 765 the high half is 510, which halves to 255.
        const __m128i grey = _mm_unpacklo_epi16(_mm_srli_epi16(_mm_mulhi_epu16(s16, third), 1), zero);
        // Divides by 255 as the scalar code does; multiplying by a rounded 1 / 255 could change
        // the last bit and then a truncated byte.
        const __m128 m = _mm_div_ps(_mm_cvtepi32_ps(_mm_add_epi32(grey, off)), k255);

        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(unfiltered + i));
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(filtered + i));
        // Saturating packs clamp to 0..255 as Borner255 does.
        const __m128i mixed = MixPixels(u, f, m);
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        // The old alpha has to be picked up before the store, because the store writes all four
        // bytes of each pixel.
        const __m128i kept = _mm_andnot_si128(colour, _mm_loadu_si128(out));
        _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(mixed, colour), kept));
    }
    // A multiple of 4; the caller finishes the up to three pixels that remain.
    return x;
}
#else
// With a limit of 0 the range test in RE_MaskFiltrePinceau is never true, so every pixel takes the
// scalar path.
constexpr int32_t kExactOffset = 0;
int32_t MaskMixRow(uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, int32_t, int32_t) { return 0; }
#endif

} // namespace

// Mixes the filtered picture into the unfiltered one by the grey of the mask plus an offset.
// Offset 0 with a white mask pixel gives the filtered colour, and with a black one the unfiltered
// colour.
int32_t RE_MaskFiltrePinceau(uint8_t* destination, const uint8_t* filtered, const uint8_t* unfiltered,
                             const uint8_t* mask, int32_t width, int32_t height, int32_t offset, int32_t x0,
                             int32_t x1, int32_t y0, int32_t y1) {
    const Rect r = StrokeRect(width, height, x0, x1, y0, y1);
    if (r.empty()) return height;
    // Outside this range the 32-bit sum or its conversion to float could differ from MaskMixPixel,
    // so such offsets are left to the scalar loop.
    const bool vector = offset > -kExactOffset && offset < kExactOffset;
    // Each call writes only the rows from first up to, but not including, last, and everything it
    // captures is just read. Calls on separate row ranges therefore share no destination pixel.
    tw::Bands(r.y0, r.y1, int64_t(r.x1 - r.x0)).run([&](int32_t first, int32_t last, int32_t) {
        for (int32_t y = first; y < last; ++y) {
            // The row starts at the rectangle's left edge, so x below counts from r.x0 and not
            // from the picture's edge.
            const size_t row = PixelOffset(r.x0, y, width);
            const int32_t n = r.x1 - r.x0;
            int32_t x = vector ? MaskMixRow(destination + row, filtered + row, unfiltered + row, mask + row, n,
                                            offset)
                               : 0;
            // Carries on where the vector loop stopped, or from 0 if it did not run.
            for (; x < n; ++x) {
                const size_t i = row + size_t(x) * 4;
                MaskMixPixel(destination + i, filtered + i, unfiltered + i, mask + i, offset);
            }
        }
    });
    return height;
}

// Changes only the alpha of the pixels under the brush; their colour stays, so a later PA_Opaque
// can bring them back.
int32_t PA_Transparent(const uint8_t* brushMask, uint8_t* destination, const uint8_t* selection, int32_t alpha,
                       int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                       int32_t selectionOnly, int32_t selectionInverted) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
    // Keeps the low byte, so 256 becomes 0.
    const uint8_t value = uint8_t(alpha);
    ForPixels(BrushRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        if (brush.passes(i)) destination[i + 3] = value;
    });
    return height;
}

int32_t PA_Opaque(const uint8_t* brushMask, uint8_t* destination, const uint8_t* selection, int32_t width,
                  int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t selectionOnly,
                  int32_t selectionInverted) {
    return PA_Transparent(brushMask, destination, selection, 255, width, height, x0, x1, y0, y1, selectionOnly,
                          selectionInverted);
}

namespace {

// The pixels [x, n) of one row of PA_Copie from x on; d, mask, alpha and
// selection are at the row's first pixel, source at its displaced one.
void ClonePixels(uint8_t* d, const uint8_t* source, const uint8_t* mask, const uint8_t* alpha,
                 const uint8_t* selection, const BrushTest& brush, float m, int32_t x, int32_t n) {
    for (; x < n; ++x) {
        const size_t i = size_t(x) * 4;
        // The same test as BrushTest::passes, written out because i counts from the row's start
        // while the pointers in brush start at the picture. The alpha test looks at the painted
        // position, not at the displaced one the colour comes from.
        if (mask[i] != 255 || (brush.selectionOnly && selection[i + 3] != brush.selectedAlpha) || alpha[i + 3] != 255)
            continue;
        // Blends into what the destination already holds, so repeated strokes build up: two passes
        // at half weight leave a quarter of the first colour.
        MixColour(d + i, d + i, source + i, m);
        d[i + 3] = 255;
    }
}

#if defined(__SSE2__)
// Four pixels a step with MixColour's float operations in the same order (the
// build never contracts them), so the bytes are the scalar ones. Returns the
// pixels done.
int32_t CloneRow(uint8_t* d, const uint8_t* source, const uint8_t* mask, const uint8_t* alpha,
                 const uint8_t* selection, const BrushTest& brush, float m, int32_t n) {
    // Comparing with chosen tests for an alpha of 255, or of 0 when the selection is inverted.
    const __m128i full = _mm_set1_epi8(char(0xFF)), chosen = _mm_set1_epi8(char(brush.selectedAlpha));
    const __m128i opaque = _mm_set1_epi32(int32_t(0xFF000000u));
    const __m128 weight = _mm_set1_ps(m);
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const size_t i = size_t(x) * 4;
        const auto load = [i](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)); };
        // A lane is all ones where its pixel passes: the mask's blue byte
        // (moved to the top) and the alpha bytes, sign-extended.
        __m128i passes = _mm_srai_epi32(_mm_slli_epi32(_mm_cmpeq_epi8(load(mask), full), 24), 24);
        // Alpha is the top byte of a lane, so an arithmetic shift by 24 spreads its result over
        // the whole lane without the left shift the mask needed.
        passes = _mm_and_si128(passes, _mm_srai_epi32(_mm_cmpeq_epi8(load(alpha), full), 24));
        // The selection pointer is null when the selection plays no part, so it may be loaded only
        // inside this test.
        if (brush.selectionOnly)
            passes = _mm_and_si128(passes, _mm_srai_epi32(_mm_cmpeq_epi8(load(selection), chosen), 24));
        // With no pixel passing, the blend and the store are skipped; x still moves on by four.
        if (_mm_movemask_epi8(passes) == 0) continue;
        const __m128i u = load(d);
        const __m128i mixed = _mm_or_si128(MixPixels(u, load(source), weight), opaque);
        // The store covers all four pixels, so lanes that fail get back the bytes just loaded,
        // alpha included.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(_mm_and_si128(passes, mixed), _mm_andnot_si128(passes, u)));
    }
    return x;
}
#else
int32_t CloneRow(uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, const BrushTest&, float,
                 int32_t) {
    // Reports no pixels done, which makes ClonePixels handle the whole row.
    return 0;
}
#endif

} // namespace

// Paints the clone source, displaced by the offset, under the brush: pixel (x, y) takes its colour
// from (x - offsetX, y - offsetY).
int32_t PA_Copie(const uint8_t* brushMask, const uint8_t* cloneSource, uint8_t* destination,
                 const uint8_t* selection, int32_t opacity, int32_t width, int32_t height, int32_t x0, int32_t x1,
                 int32_t y0, int32_t y1, int32_t selectionOnly, int32_t selectionInverted, int32_t offsetX,
                 int32_t offsetY) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
    const float m = float(LowByte(opacity)) / 255.0f;
    const Rect r = BrushRect(width, height, x0, x1, y0, y1);
    // Only the columns and rows whose displaced source lies in the picture.
    const int64_t left = std::max<int64_t>(r.x0, int64_t(offsetX));
    // For a width of 100, offsetX = 30 paints columns 30 to 99 from source columns 0 to 69, and
    // offsetX = -30 paints 0 to 69 from 30 to 99. The 64-bit sum cannot overflow for extreme
    // offsets.
    const int64_t right = std::min<int64_t>(r.x1, int64_t(width) + offsetX);
    // An offset at least as large as the picture leaves no column; returning here also keeps n
    // positive.
    if (r.empty() || left >= right) return height;
    const int32_t n = int32_t(right - left);
    for (int32_t y = r.y0; y < r.y1; ++y) {
        const int64_t sy = int64_t(y) - offsetY;
        // Rows are dropped one at a time, where the columns were cut once before the loop.
        if (sy < 0 || sy >= height) continue;
        const size_t i = PixelOffset(int32_t(left), y, width);
        // Both narrowing casts fit: left - offsetX and sy have been confined to the picture by
        // now.
        const uint8_t* source = cloneSource + PixelOffset(int32_t(left - offsetX), int32_t(sy), width);
        const uint8_t* allowed = brush.selectionOnly ? selection + i : nullptr;
        // The two calls share their pointers and weight; the second starts at done, so together
        // they cover the n pixels once each.
        const int32_t done = CloneRow(destination + i, source, brushMask + i, cloneSource + i, allowed, brush, m, n);
        ClonePixels(destination + i, source, brushMask + i, cloneSource + i, allowed, brush, m, done, n);
    }
    return height;
}

int32_t PA_Teinte(const uint8_t* brushMask, const uint8_t* source, uint8_t* destination, const uint8_t* selection,
                  int32_t strength, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                  int32_t selectionOnly, int32_t selectionInverted, int32_t hue) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
    const float m = float(LowByte(strength)) / 255.0f;
    ForPixels(BrushRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        // Pixels that fail keep their destination bytes as they are, while RE_Teinte rewrites its
        // whole rectangle. Source pixels that are not fully opaque are left out.
        if (!brush.passes(i) || source[i + 3] != 255) return;
        uint8_t tinted[3];
        tw::re::TintTo(source + i, double(hue), tinted);
        // Blends from the source and not from the destination, so overlapping strokes do not add
        // up as they do in PA_Copie.
        MixColour(destination + i, source + i, tinted, m);
        destination[i + 3] = 255;
    });
    return height;
}

int32_t PA_YeuxRouges(const uint8_t* brushMask, const uint8_t* source, uint8_t* destination,
                      const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                      int32_t y1, int32_t selectionOnly, int32_t selectionInverted) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
    ForPixels(BrushRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        // The brush test has already decided, so painted is passed as true. A passing pixel that
        // is not red is still copied from the source with alpha 255, and a failing one is not
        // written at all, unlike in RE_YeuxRouges.
        if (brush.passes(i) && source[i + 3] == 255) tw::re::CorrectRedEye(destination + i, source + i, true);
    });
    return height;
}
