// Colour, grain and knife dabs, colour pick-up and texture colouring.
#include "tarnwick/tarnwick.h"
#include "tarnwick/brush_internal.h"

#include <cstddef>

using namespace tw::brush;

namespace {

// The pixel whose colour a "Fond" dab blends: the destination where it has
// some alpha, the background below it where it is transparent.
inline const uint8_t* OldColour(const uint8_t* destination, const uint8_t* background, ptrdiff_t p) {
    return destination[p + 3] != 0 ? destination + p : background + p;
}

// The knife's rounded blend: old * kd + 0.5 + colour * (1 - kd).
inline void KnifePixel(uint8_t* out, const uint8_t* old, const BrushColour& colour, float kd) {
    // Adding 0.5 before ToByte truncates makes this round to nearest, unlike BlendPixel. With old
    // 101, colour 200 and kd 0.75 the sum is 75.75 + 0.5 + 50 = 126.25, stored as 126; without the
    // half it would be 125.
    for (int c = 0; c < 3; ++c) out[c] = ToByte(old[c] * double(kd) + 0.5 + colour.channel(c) * (1.0 - double(kd)));
}

// Alpha is left alone, so callers can still build it up from its old value afterwards.
inline void SetColour(uint8_t* out, const BrushColour& colour) {
    for (int c = 0; c < 3; ++c) out[c] = colour.bgr[c];
}

// Share of the old colour that stays. It falls as T rises: x 0.5 with T 0.5 keeps 0.75, with T 1
// keeps 0.5. KeepFactor runs the other way, keeping everything at T 1, so the two cannot be
// swapped for the same table.
inline float GrainFactor(float x, float T) { return float(1.0 - double(x) * double(T)); }

// GrainFactor with its effect divided: x 0.5, T 1 and divisor 2 keep 0.75 instead of 0.5.
inline float KnifeFactor(float x, float T, float divisor) {
    return float(1.0 - double(x) * double(T) / double(divisor));
}

// Colour sums of the picked-up pixels, kept in floats.
struct Pickup {
    float red = 0, green = 0, blue = 0, count = 0;
    void add(const uint8_t* pixel) {
        blue += pixel[0];
        green += pixel[1];
        red += pixel[2];
        count += 1;
    }
    // The average plus 4 into the outputs; nothing when no pixel was added.
    void report(uint8_t* redOut, uint8_t* greenOut, uint8_t* blueOut) const {
        // Without this test 0/0 would give NaN, which ToByte turns into 0, and the caller's colour
        // would be overwritten with black. Otherwise an average of 100 is reported as 104, and
        // averages from 251 up give 255.
        if (!(count > 0)) return;
        *redOut = ToByte(double(red) / count + 4);
        *greenOut = ToByte(double(green) / count + 4);
        *blueOut = ToByte(double(blue) / count + 4);
    }
};

} // namespace

// The dab lies strictly inside radius R and within the dx0..dx1, dy0..dy1 rectangle. No picture
// height is passed and no bounds are checked, so the caller must clip that rectangle to the
// picture beforehand.
int32_t BR_Couleur(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, const float* table, float x,
                   int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R,
                   int32_t red, int32_t green, int32_t blue, int32_t useMask) {
    const BrushColour colour{red, green, blue};
    const float s = BuildUpStep(x);
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t* px = destination + p;
        // The tip byte t selects the table entry, so the table must cover every value the tip
        // holds, up to 255. With x 0.5, an entry of 0 keeps half the old colour and an entry of 1
        // keeps all of it.
        BlendPixel(px, px, colour, KeepFactor(x, table[t]));
        // With x 0.5 the step s is 50, so an entry of 0.5 adds 25 to alpha; the sum stops at 255.
        px[3] = BuildUp(px[3], table[t], s);
    });
    return 1;
}

// Repeated dabs do not pile up: the colour is computed from source, not from destination, using
// the lowest tip value seen so far at that pixel. The map must therefore persist between the dabs
// of a stroke, and an entry of 255 lets the first tip value through.
int32_t BR_CouleurRoot(uint8_t* destination, const uint8_t* source, uint8_t* minimumMap, const uint8_t* tip,
                       const uint8_t* mask, const float* table, float x, int32_t W, int32_t cx, int32_t cy,
                       int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green,
                       int32_t blue, int32_t useMask) {
    const BrushColour colour{red, green, blue};
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        // If the map holds 200 and t is 120, m is 120; a later dab with t 180 still uses 120 and,
        // with the same x and colour, writes the same result. The map is indexed by the pixel's
        // byte offset, so it needs four bytes per pixel.
        const uint8_t m = t < minimumMap[p] ? t : minimumMap[p];
        BlendPixel(destination + p, source + p, colour, KeepFactor(x, table[m]));
        destination[p + 3] = 255;
        minimumMap[p] = m;
    });
    return 1;
}

int32_t BR_CouleurFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip, const uint8_t* mask,
                       const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0,
                       int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue,
                       int32_t useMask) {
    const BrushColour colour{red, green, blue};
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        BlendPixel(destination + p, OldColour(destination, background, p), colour, KeepFactor(x, table[t]));
        // Once alpha is 255, OldColour picks the destination for this pixel, so the next dab
        // blends over this result instead of starting from the background again.
        destination[p + 3] = 255;
    });
    return 1;
}

// Alpha is left unchanged here; only colour and the wet map are written.
int32_t BR_Grain(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, uint8_t* wetMap, const float* table,
                 float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1,
                 int32_t R, int32_t red, int32_t green, int32_t blue, int32_t useMask) {
    const BrushColour colour{red, green, blue};
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        BlendPixel(destination + p, destination + p, colour, GrainFactor(x, table[t]));
        // The mark is set for every pixel visited, even where the table entry is 0 and the colour
        // does not change. It sits at the byte offset of the pixel, so the map is spaced like the
        // picture.
        wetMap[p] = 1;
    });
    return 1;
}

int32_t BR_GrainFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip, const uint8_t* mask,
                     uint8_t* wetMap, const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0,
                     int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue,
                     int32_t useMask) {
    const BrushColour colour{red, green, blue};
    const float s = BuildUpStep(x);
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        BlendPixel(destination + p, OldColour(destination, background, p), colour, GrainFactor(x, table[t]));
        // Alpha must be raised after the blend, because OldColour tests it to choose between
        // destination and background. An increase below 1 truncates away: alpha 0 stays 0, and the
        // next dab reads the background again.
        destination[p + 3] = BuildUp(destination[p + 3], table[t], s);
        wetMap[p] = 1;
    });
    return 1;
}

int32_t BR_GrainGetColor(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, uint8_t* wetMap,
                         const float* table, float x, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0,
                         int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue,
                         uint8_t* redOut, uint8_t* greenOut, uint8_t* blueOut, int32_t useMask) {
    const BrushColour colour{red, green, blue};
    const float s = BuildUpStep(x);
    Pickup pickup;
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t* px = destination + p;
        // The pixel is sampled before it is painted, so the average describes the colour under the
        // dab, not the brush colour just laid down. Fully transparent pixels count too, with
        // whatever colour bytes they hold.
        pickup.add(px);
        // At alpha 0 there is no visible old colour to mix in, so the brush colour is written
        // whole; this test has to precede the build-up below.
        if (px[3] != 0)
            BlendPixel(px, px, colour, GrainFactor(x, table[t]));
        else
            SetColour(px, colour);
        px[3] = BuildUp(px[3], table[t], s);
        wetMap[p] = 1;
    });
    pickup.report(redOut, greenOut, blueOut);
    return 1;
}

int32_t BR_GrainGetColorFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip,
                             const uint8_t* mask, uint8_t* wetMap, const float* table, float x, int32_t W, int32_t cx,
                             int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red,
                             int32_t green, int32_t blue, uint8_t* redOut, uint8_t* greenOut, uint8_t* blueOut,
                             int32_t useMask) {
    const BrushColour colour{red, green, blue};
    const float s = BuildUpStep(x);
    Pickup pickup;
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        // The sample comes from the background even where the destination already has paint, while
        // the blend on the next line uses OldColour.
        pickup.add(background + p);
        BlendPixel(destination + p, OldColour(destination, background, p), colour, GrainFactor(x, table[t]));
        destination[p + 3] = BuildUp(destination[p + 3], table[t], s);
        wetMap[p] = 1;
    });
    pickup.report(redOut, greenOut, blueOut);
    return 1;
}

int32_t BR_Couteau(uint8_t* destination, const uint8_t* tip, const uint8_t* mask, uint8_t* wetMap, const float* table,
                   float x, float divisor, int32_t W, int32_t cx, int32_t cy, int32_t dx0, int32_t dy0, int32_t dx1,
                   int32_t dy1, int32_t R, int32_t red, int32_t green, int32_t blue, int32_t useMask) {
    const BrushColour colour{red, green, blue};
    // The divisor weakens the alpha step just as it weakens the blend in KnifeFactor: x 0.5 with
    // divisor 2 gives 25 instead of 50.
    const float s = float(100.0 * double(x) / double(divisor));
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        uint8_t* px = destination + p;
        if (px[3] != 0)
            KnifePixel(px, px, colour, KnifeFactor(x, table[t], divisor));
        else
            SetColour(px, colour);
        px[3] = BuildUp(px[3], table[t], s);
        wetMap[p] = 1;
    });
    return 1;
}

int32_t BR_CouteauFond(uint8_t* destination, const uint8_t* background, const uint8_t* tip, const uint8_t* mask,
                       uint8_t* wetMap, const float* table, float x, float divisor, int32_t W, int32_t cx, int32_t cy,
                       int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t R, int32_t red, int32_t green,
                       int32_t blue, int32_t useMask) {
    const BrushColour colour{red, green, blue};
    ForEachDabPixel(MakeFrame(tip, mask, table, x, W, cx, cy, dx0, dy0, dx1, dy1, R, useMask), [&](ptrdiff_t p, uint8_t t) {
        KnifePixel(destination + p, OldColour(destination, background, p), colour, KnifeFactor(x, table[t], divisor));
        // Alpha goes straight to opaque, so no build-up step is needed, and later dabs blend over
        // the destination.
        destination[p + 3] = 255;
        wetMap[p] = 1;
    });
    return 1;
}

int32_t BR_GetColor(const uint8_t* picture, int32_t W, int32_t unused1, int32_t /*unused2*/, int32_t cx, int32_t cy,
                    int32_t dx0, int32_t dy0, int32_t dx1, int32_t dy1, int32_t r1, int32_t r2, uint8_t* redOut,
                    uint8_t* greenOut, uint8_t* blueOut) {
    // The product acts as the squared radius and is widened to 64 bits so it cannot overflow. With
    // both values 5 the limit is 25, and offset (3, 4) is left out because 25 is not below it.
    const int64_t limit = int64_t(r1) * r2;
    float red = 0, green = 0, blue = 0, count = 0;
    for (int32_t dy = dy0; dy <= dy1; ++dy)
        for (int32_t dx = dx0; dx <= dx1; ++dx) {
            if (int64_t(dx) * dx + int64_t(dy) * dy >= limit) continue;
            const uint8_t* px = picture + PixelOffset(W, cx + dx, cy + dy);
            blue += px[0];
            green += px[1];
            red += px[2];
            count += 1;
        }
    // With no pixel inside the limit the three outputs keep their earlier values. Unlike
    // Pickup::report, the average is given without the added 4.
    if (count > 0) {
        *redOut = ToByte(double(red) / count);
        *greenOut = ToByte(double(green) / count);
        *blueOut = ToByte(double(blue) / count);
    }
    return unused1;
}

int32_t BR_PeintureOld(uint8_t* destination, const uint8_t* texture, const float* table, const int32_t* columnIndex,
                       const int32_t* rowIndex, int32_t W, int32_t H, int32_t red, int32_t green, int32_t blue) {
    const BrushColour colour{red, green, blue};
    for (int32_t y = 0; y < H; ++y) {
        // The texture is addressed with the picture's width W, so its rows must be W pixels long
        // and columnIndex must stay within 0 to W - 1. With W 100, row index 2 and column index 5,
        // the byte read is (200 + 5) * 4 = 820.
        const ptrdiff_t textureRow = ptrdiff_t(rowIndex[y]) * W;
        for (int32_t x = 0; x < W; ++x) {
            const uint8_t v = texture[(textureRow + columnIndex[x]) * 4];
            uint8_t* px = destination + PixelOffset(W, x, y);
            // Only the texture's first byte, blue, drives the blend: a table entry of 1 keeps the
            // picture and 0 gives the full colour. Alpha is not touched.
            BlendPixel(px, px, colour, table[v]);
        }
    }
    return H;
}
