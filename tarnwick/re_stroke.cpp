// Stroke-picture retouch brushes (tint, red eyes, two-sided brush, blend
// brushes, masked filter) and the PA_ painting routines of the brush rendering
// and the clone brush.
#include "tarnwick/re_internal.h"

namespace {

using tw::re::ClipInclusive;
using tw::re::ClipRect;
using tw::re::CopyColour;
using tw::re::DarknessWeight;
using tw::re::Flag;
using tw::re::IsWhite;
using tw::re::LowByte;
using tw::re::MixColour;
using tw::re::PixelOffset;
using tw::re::Rect;

// Calls visit(x, y, byteOffset) for every pixel of the rectangle.
template <typename Visit>
void ForPixels(const Rect& r, int32_t width, Visit visit) {
    for (int32_t y = r.y0; y < r.y1; ++y)
        for (int32_t x = r.x0; x < r.x1; ++x) visit(x, y, PixelOffset(x, y, width));
}

// A half-open rectangle of a stroke brush, cut to the picture; empty for an
// empty picture.
Rect StrokeRect(int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return ClipRect(x0, x1, y0, y1, width, height);
}

Rect BrushRect(int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return ClipInclusive(x0, x1, y0, y1, width, height);
}

// The brush and selection tests of the PA_ routines.
struct BrushTest {
    const uint8_t* brushMask;
    const uint8_t* selection;
    bool selectionOnly;
    uint8_t selectedAlpha;  // 255, or 0 when the selection is inverted

    BrushTest(const uint8_t* mask, const uint8_t* sel, int32_t selOnly, int32_t inverted)
        : brushMask(mask), selection(sel), selectionOnly(Flag(selOnly)), selectedAlpha(Flag(inverted) ? 0 : 255) {}
    bool passes(size_t i) const {
        return brushMask[i] == 255 && (!selectionOnly || selection[i + 3] == selectedAlpha);
    }
};

} // namespace

int32_t RE_Teinte(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, int32_t width, int32_t height,
                  int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t hue, int32_t uniform, int32_t strength) {
    const bool uniformWeight = Flag(uniform);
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
        tw::re::TintTo(source + i, double(hue), tinted);
        MixColour(destination + i, source + i, tinted, w);
    });
    return height;
}

int32_t RE_YeuxRouges(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, int32_t width,
                      int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t /*unused1*/,
                      int32_t /*unused2*/, int32_t /*unused3*/) {
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        tw::re::CorrectRedEye(destination + i, source + i, !IsWhite(stroke + i));
    });
    return height;
}

int32_t RE_Pinceau(uint8_t* destination, const uint8_t* stroke, const uint8_t* source, const uint8_t* lightEffect,
                   const uint8_t* darkEffect, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                   int32_t y1) {
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        const uint8_t* p = stroke + i;
        const float g = float(int32_t(p[0]) + p[1] + p[2]) / 3.0f;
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
        if (onlySelected && selection[i + 3] == 0) {
            CopyColour(destination + i, source + i);
            return;
        }
        float w = DarknessWeight(stroke + i);
        const uint8_t* q = protection + i;
        if (q[0] == q[1] && q[1] == q[2] && (light ? limit < q[0] : q[0] < limit)) w = 0.0f;
        MixColour(destination + i, source + i, colour, w);
    });
    return height;
}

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
        const int32_t q = inverted ? 255 - g : g;
        const float w = IsWhite(stroke + i) ? 0.0f : DarknessWeight(stroke + i) * float(q) / 255.0f;
        MixColour(destination + i, source + i, colour, w);
    });
    return height;
}

int32_t RE_MaskFiltrePinceau(uint8_t* destination, const uint8_t* filtered, const uint8_t* unfiltered,
                             const uint8_t* mask, int32_t width, int32_t height, int32_t offset, int32_t x0,
                             int32_t x1, int32_t y0, int32_t y1) {
    ForPixels(StrokeRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        const float m = float(int64_t(offset) + tw::re::Grey(mask + i)) / 255.0f;
        MixColour(destination + i, unfiltered + i, filtered + i, m);
    });
    return height;
}

int32_t PA_Transparent(const uint8_t* brushMask, uint8_t* destination, const uint8_t* selection, int32_t alpha,
                       int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                       int32_t selectionOnly, int32_t selectionInverted) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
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

int32_t PA_Copie(const uint8_t* brushMask, const uint8_t* cloneSource, uint8_t* destination,
                 const uint8_t* selection, int32_t opacity, int32_t width, int32_t height, int32_t x0, int32_t x1,
                 int32_t y0, int32_t y1, int32_t selectionOnly, int32_t selectionInverted, int32_t offsetX,
                 int32_t offsetY) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
    const float m = float(LowByte(opacity)) / 255.0f;
    ForPixels(BrushRect(width, height, x0, x1, y0, y1), width, [&](int32_t x, int32_t y, size_t i) {
        const int64_t sx = int64_t(x) - offsetX, sy = int64_t(y) - offsetY;
        if (!brush.passes(i) || cloneSource[i + 3] != 255) return;
        if (sx < 0 || sx >= width || sy < 0 || sy >= height) return;
        uint8_t* d = destination + i;
        MixColour(d, d, cloneSource + PixelOffset(int32_t(sx), int32_t(sy), width), m);
        d[3] = 255;
    });
    return height;
}

int32_t PA_Teinte(const uint8_t* brushMask, const uint8_t* source, uint8_t* destination, const uint8_t* selection,
                  int32_t strength, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                  int32_t selectionOnly, int32_t selectionInverted, int32_t hue) {
    const BrushTest brush(brushMask, selection, selectionOnly, selectionInverted);
    const float m = float(LowByte(strength)) / 255.0f;
    ForPixels(BrushRect(width, height, x0, x1, y0, y1), width, [&](int32_t, int32_t, size_t i) {
        if (!brush.passes(i) || source[i + 3] != 255) return;
        uint8_t tinted[3];
        tw::re::TintTo(source + i, double(hue), tinted);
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
        if (brush.passes(i) && source[i + 3] == 255) tw::re::CorrectRedEye(destination + i, source + i, true);
    });
    return height;
}
