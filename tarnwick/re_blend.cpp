// Blend-layer modes: channel modes, CIELAB lightness modes and recovery modes
// combining a layer with a base picture.
#include "tarnwick/re_internal.h"

#include <cmath>

namespace {

using tw::re::ClampByte;
using tw::re::Flag;
using tw::re::PixelOffset;

constexpr int32_t kLastGammaEntry = 10000;

// Entry trunc(x) of the fixed-gamma table, kept inside the table.
inline float Gamma(const float* table, float x) {
    return table[tw::re::Limit(tw::TruncToInt32(x), 0, kLastGammaEntry)];
}

struct BlendArgs {
    uint8_t* destination;
    const uint8_t* layer;
    const uint8_t* base;
    const uint8_t* selection;
    int32_t width, height, x0, x1, y0, y1;
    int32_t selectionOnly;
    int32_t* progress;
};

// Runs `blend(destination, layer, base)` over the rectangle; unselected pixels
// take the base colour. Progress after each row, by the row's index.
template <typename Blend>
int32_t ForRectangle(const BlendArgs& a, Blend blend) {
    const tw::Progress rows(a.progress, a.height);
    if (a.width <= 0 || a.height <= 0) return a.height;
    const tw::re::Rect r = tw::re::ClipRect(a.x0, a.x1, a.y0, a.y1, a.width, a.height);
    const bool onlySelected = Flag(a.selectionOnly);
    for (int32_t y = r.y0; y < r.y1; ++y) {
        for (int32_t x = r.x0; x < r.x1; ++x) {
            const size_t i = PixelOffset(x, y, a.width);
            if (onlySelected && a.selection[i + 3] == 0) tw::re::CopyColour(a.destination + i, a.base + i);
            else blend(a.destination + i, a.layer + i, a.base + i);
        }
        rows.done(y);
    }
    return a.height;
}

// A channel mode depends only on the layer value v and the base value b, so it
// is tabulated once per call: table[v * 256 + b].
class ChannelTable {
public:
    template <typename Result>
    ChannelTable(bool invert, Result result) {
        for (int32_t v = 0; v < 256; ++v)
            for (int32_t b = 0; b < 256; ++b)
                table_[(invert ? 255 - v : v) * 256 + b] = ClampByte(float(result(float(v), float(b))));
    }
    void operator()(uint8_t* d, const uint8_t* layer, const uint8_t* base) const {
        for (int c = 0; c < 3; ++c) d[c] = table_[layer[c] * 256 + base[c]];
    }

private:
    uint8_t table_[256 * 256];
};

template <typename Result>
int32_t ChannelMode(const BlendArgs& a, int32_t invert, Result result) {
    const ChannelTable table(Flag(invert), result);
    return ForRectangle(a, [&table](uint8_t* d, const uint8_t* l, const uint8_t* b) { table(d, l, b); });
}

// Lightness modes: the new lightness u from the base lightness L and the layer
// lightness K; the base keeps its a* and b*.
template <typename Lightness>
int32_t LightnessMode(const BlendArgs& a, const tw::lab::LabTables& lab, const tw::lab::RgbTables& rgb,
                      int32_t invert, bool absolute, Lightness lightness) {
    const bool inverted = Flag(invert);
    return ForRectangle(a, [&](uint8_t* d, const uint8_t* layer, const uint8_t* base) {
        const int32_t ci = tw::lab::ColourIndex(base);
        const float K0 = lab.L[tw::lab::ColourIndex(layer)];
        const float K = inverted ? 100.0f - K0 : K0;
        int32_t u = tw::TruncToInt32(float(lightness(lab.L[ci], K)));
        if (absolute) u = u < 0 ? -u : u;
        rgb.write(d, float(tw::re::Limit(u, 0, 100)), lab.a[ci], lab.b[ci]);
    });
}

// Weight of a recovery mode for each channel sum 0..765 of the weighing pixel.
template <typename Weight>
void BuildRecoveryWeights(float weights[766], Weight weight) {
    for (int32_t sum = 0; sum < 766; ++sum) weights[sum] = weight(float(sum) / 3.0f);
}

inline int32_t ChannelSum(const uint8_t* p) { return int32_t(p[0]) + p[1] + p[2]; }

int32_t RecoveryMode(const BlendArgs& a, int32_t weightFromLayer, const float weights[766]) {
    const bool fromLayer = Flag(weightFromLayer);
    return ForRectangle(a, [&](uint8_t* d, const uint8_t* layer, const uint8_t* base) {
        const float w = weights[ChannelSum(fromLayer ? layer : base)];
        tw::re::MixColour(d, base, layer, w);
    });
}

} // namespace

int32_t RE_Incrustration(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                         const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                         int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [gammaTable](float v, float b) {
        if (v < 128.0f) return b * Gamma(gammaTable, v * 10000.0f / 128.0f);
        return 255.0f - Gamma(gammaTable, (255.0f - v) * 10000.0f / 128.0f) * (255.0f - b);
    });
}

int32_t RE_Obscurcir(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                     const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                     int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert,
                       [gammaTable](float v, float b) { return Gamma(gammaTable, v * 10000.0f / 256.0f) * b; });
}

int32_t RE_Eclaircir(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                     const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                     int32_t y1, int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [gammaTable](float v, float b) {
        return 256.0f - Gamma(gammaTable, (255.0f - v) * 10000.0f / 256.0f) * (256.0f - b);
    });
}

int32_t RE_DensitePlus(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const uint8_t* selection,
                       int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                       int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [](float v, float b) { return b - (256.0f - v) * 128.0f / (b + 1.0f); });
}

int32_t RE_DensiteMoins(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const uint8_t* selection,
                        int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                        int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return ChannelMode(a, invert, [](float v, float b) { return b + v; });
}

int32_t RE_IncrustrationLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                            const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                            const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection,
                            int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                            int32_t invert, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return LightnessMode(a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, false,
                         [gammaTable](float L, float K) {
                             if (K < 50.0f) return L * Gamma(gammaTable, K * 10000.0f / 50.0f);
                             return 100.0f - Gamma(gammaTable, (100.0f - K) * 10000.0f / 50.0f) * (100.0f - L);
                         });
}

int32_t RE_ObscurcirLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                        const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                        const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                        int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return LightnessMode(a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, false,
                         [gammaTable](float L, float K) { return Gamma(gammaTable, K * 10000.0f / 100.0f) * L; });
}

int32_t RE_EclaircirLAB(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                        const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                        const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                        int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    return LightnessMode(a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, false,
                         [gammaTable](float L, float K) {
                             return 100.0f - Gamma(gammaTable, (100.0f - K) * 10000.0f / 100.0f) * (100.0f - L);
                         });
}

int32_t RE_Maximal(uint8_t* destination, const uint8_t* layer, const uint8_t* base, int32_t strength,
                   const float* lTable, const float* aTable, const float* bTable, const uint8_t* redTable,
                   const uint8_t* greenTable, const uint8_t* blueTable, const uint8_t* selection, int32_t width,
                   int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t invert,
                   int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    const float t = float(strength * 0.125 + 0.5);
    return LightnessMode(a, {lTable, aTable, bTable}, {redTable, greenTable, blueTable}, invert, true,
                         [t](float L, float K) { return K < 50.0f ? L - t * (50.0f - K) : L + t * (100.0f - K); });
}

int32_t RE_RecupClair(uint8_t* destination, const uint8_t* layer, const uint8_t* base, float exponent,
                      const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                      int32_t y1, int32_t weightFromLayer, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    float weights[766];
    BuildRecoveryWeights(weights, [exponent](float y) { return float(std::pow(double(y / 255.0f), double(exponent))); });
    return RecoveryMode(a, weightFromLayer, weights);
}

int32_t RE_RecupFonce(uint8_t* destination, const uint8_t* layer, const uint8_t* base, float exponent,
                      const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1, int32_t y0,
                      int32_t y1, int32_t weightFromLayer, int32_t selectionOnly, int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    float weights[766];
    BuildRecoveryWeights(weights, [exponent](float y) {
        return float(std::pow(double((255.0f - y) / 255.0f), double(exponent)));
    });
    return RecoveryMode(a, weightFromLayer, weights);
}

int32_t RE_RecupClairTrans(uint8_t* destination, const uint8_t* layer, const uint8_t* base, const float* gammaTable,
                           const uint8_t* selection, int32_t width, int32_t height, int32_t x0, int32_t x1,
                           int32_t y0, int32_t y1, int32_t weightFromLayer, int32_t selectionOnly,
                           int32_t* progress) {
    const BlendArgs a{destination, layer, base, selection, width, height, x0, x1, y0, y1, selectionOnly, progress};
    uint8_t alphas[766];
    for (int32_t sum = 0; sum < 766; ++sum)
        alphas[sum] = ClampByte(float(255.0f * Gamma(gammaTable, float(sum) / 3.0f * 10000.0f / 256.0f)));
    const bool fromLayer = Flag(weightFromLayer);
    return ForRectangle(a, [&](uint8_t* d, const uint8_t* l, const uint8_t* b) {
        tw::re::CopyColour(d, l);
        d[3] = alphas[ChannelSum(fromLayer ? l : b)];
    });
}
