// Tolerance fills of colour, texture and transparency, and their mask forms.
#include "tarnwick/re_internal.h"

#include <algorithm>
#include <cmath>

namespace {

using tw::re::ClampByte;
using tw::re::CopyColour;
using tw::re::Flag;
using tw::re::LowByte;
using tw::re::MixColour;

constexpr int32_t kNoMatch = -1;

// The similarity test of the fills, reduced to tables: the distance of each
// channel value to the reference, then the level of each distance.
class Similarity {
public:
    Similarity(int32_t compareMode, int32_t steps, int32_t range, bool compareAsIs, int32_t red, int32_t green,
               int32_t blue)
        : steps_(LowByte(steps)) {
        const int32_t mode = LowByte(compareMode);
        const int32_t reference[3] = {LowByte(blue), LowByte(green), LowByte(red)};
        // Modes 1 to 3 compare red, green or blue only (bytes 2, 1, 0).
        const bool compared[3] = {mode == 0 || mode == 3, mode == 0 || mode == 2, mode == 0 || mode == 1};
        for (int c = 0; c < 3; ++c)
            for (int32_t v = 0; v < 256; ++v) {
                const int32_t read = compareAsIs ? v : 255 - v;
                distance_[c][v] = compared[c] ? uint8_t(std::abs(read - reference[c])) : 0;
            }
        const int32_t r = (2 * range) & 0xFF;
        for (int32_t d = 0; d < 256; ++d) {
            const int32_t n = std::min(steps_, r - 1 - d);
            level_[d] = (mode <= 3 && n >= 0) ? n : kNoMatch;
        }
    }
    int32_t steps() const { return steps_; }
    // The pixel's level n, or kNoMatch.
    int32_t level(const uint8_t* p) const {
        const uint8_t d = std::max({distance_[0][p[0]], distance_[1][p[1]], distance_[2][p[2]]});
        return level_[d];
    }

private:
    int32_t steps_;
    uint8_t distance_[3][256];
    int32_t level_[256];
};

// Blend weight of each level 0..t of a colour or texture fill of strength w.
void BuildLevelWeights(int32_t strength, int32_t steps, float weights[256]) {
    const float step = steps == 0 ? 0.0f : float(strength) / float(steps);
    for (int32_t n = 0; n <= steps; ++n) {
        const int32_t e = tw::Borner255(tw::TruncToInt32(float(float(strength) - step * float(steps - n))));
        weights[n] = float(e) / 255.0f;
    }
}

struct FillArgs {
    uint8_t* destination;
    const uint8_t* source;
    const uint8_t* selection;
    int32_t width, height;
    bool selectionOnly, wholePicture;
};

inline bool Unselected(const FillArgs& a, size_t i) { return a.selectionOnly && a.selection[i + 3] == 0; }

// Runs `blend(destination, source, i)` on every pixel the fill may change, i
// being the byte offset; the others keep the source colour. Every pixel keeps
// the source alpha.
template <typename Blend>
void ForColourFill(const FillArgs& a, Blend blend) {
    const size_t end = size_t(a.width) * size_t(a.height) * 4;
    for (size_t i = 0; i < end; i += 4) {
        const uint8_t* s = a.source + i;
        uint8_t* d = a.destination + i;
        d[3] = s[3];
        if (Unselected(a, i)) CopyColour(d, s);
        else blend(d, s, i);
    }
}

// Colour and texture fills: `fill(i)` gives the blue, green, red bytes blended
// in at byte offset i.
template <typename FillColour>
void BlendFill(const FillArgs& a, const Similarity& similar, int32_t strength, FillColour fill) {
    const float c0 = float(strength) / 255.0f;
    float weights[256];
    BuildLevelWeights(strength, similar.steps(), weights);
    ForColourFill(a, [&](uint8_t* d, const uint8_t* s, size_t i) {
        if (a.wholePicture) {
            MixColour(d, s, fill(i), c0);
            return;
        }
        const int32_t n = similar.level(s);
        if (n == kNoMatch) CopyColour(d, s);
        else MixColour(d, s, fill(i), weights[n]);
    });
}

// Darkening table of the transparency fill: 255 * (i / 255) ^ (1 / g).
void BuildDarkening(int32_t shade, float table[256]) {
    const float g = float(shade * 0.25 / 255.0 + 0.5);
    const double exponent = double(1.0f / g);
    for (int32_t i = 0; i < 256; ++i) table[i] = float(255.0 * std::pow(double(float(i / 255.0)), exponent));
}

// Mask grey of a pixel, inverted on request.
inline int32_t MaskGrey(const uint8_t* m, bool invert) {
    const int32_t g = tw::re::Grey(m);
    return invert ? 255 - g : g;
}

template <typename FillColour>
void BlendByMask(const FillArgs& a, const uint8_t* mask, int32_t subtraction, bool invert, FillColour fill) {
    ForColourFill(a, [&](uint8_t* d, const uint8_t* s, size_t i) {
        const int32_t m = tw::Borner255(MaskGrey(mask + i, invert) - subtraction);
        MixColour(d, s, fill(i), float(m) / 255.0f);
    });
}

} // namespace

int32_t RE_Transparence(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t compareMode, int32_t steps, int32_t shade, int32_t targetAlpha,
                        int32_t referenceRed, int32_t referenceGreen, int32_t referenceBlue, int32_t /*unused1*/,
                        int32_t /*unused2*/, int32_t /*unused3*/, int32_t range, int32_t compareAsIs,
                        int32_t selectionOnly, int32_t wholePicture) {
    if (width <= 0 || height <= 0) return height;
    const FillArgs a{destination, source, selection, width, height, Flag(selectionOnly), Flag(wholePicture)};
    const Similarity similar(compareMode, steps, range, Flag(compareAsIs), referenceRed, referenceGreen,
                             referenceBlue);
    const int32_t s = LowByte(shade), alpha = LowByte(targetAlpha), t = similar.steps();
    float darker[256];
    BuildDarkening(s, darker);
    const float slope = t == 0 ? 0.0f : float(255 - alpha) / float(t);
    uint8_t alphaOfLevel[256];
    for (int32_t n = 0; n <= t; ++n)
        alphaOfLevel[n] = ClampByte(float(float(alpha) + slope * float(t - n)));
    const size_t end = size_t(width) * size_t(height) * 4;
    for (size_t i = 0; i < end; i += 4) {
        const uint8_t* src = source + i;
        uint8_t* d = destination + i;
        CopyColour(d, src);
        if (Unselected(a, i)) {
            d[3] = src[3];
        } else if (a.wholePicture) {
            d[3] = uint8_t(alpha);
        } else {
            const int32_t n = similar.level(src);
            d[3] = n == kNoMatch ? src[3] : alphaOfLevel[n];
            if (d[3] < s)
                for (int c = 0; c < 3; ++c) d[c] = ClampByte(darker[src[c]]);
        }
    }
    return height;
}

int32_t RE_Couleur(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                   int32_t height, int32_t compareMode, int32_t steps, int32_t strength, int32_t fillRed,
                   int32_t fillGreen, int32_t fillBlue, int32_t referenceRed, int32_t referenceGreen,
                   int32_t referenceBlue, int32_t range, int32_t compareAsIs, int32_t selectionOnly,
                   int32_t wholePicture) {
    if (width <= 0 || height <= 0) return height;
    const FillArgs a{destination, source, selection, width, height, Flag(selectionOnly), Flag(wholePicture)};
    const Similarity similar(compareMode, steps, range, Flag(compareAsIs), referenceRed, referenceGreen,
                             referenceBlue);
    const uint8_t colour[3] = {uint8_t(fillBlue), uint8_t(fillGreen), uint8_t(fillRed)};
    BlendFill(a, similar, LowByte(strength), [&colour](size_t) { return colour; });
    return height;
}

int32_t RE_Texture(uint8_t* destination, const uint8_t* source, const uint8_t* texture, const uint8_t* selection,
                   int32_t width, int32_t height, int32_t compareMode, int32_t steps, int32_t strength,
                   int32_t referenceRed, int32_t referenceGreen, int32_t referenceBlue, int32_t range,
                   int32_t compareAsIs, int32_t selectionOnly, int32_t wholePicture) {
    if (width <= 0 || height <= 0) return height;
    const FillArgs a{destination, source, selection, width, height, Flag(selectionOnly), Flag(wholePicture)};
    const Similarity similar(compareMode, steps, range, Flag(compareAsIs), referenceRed, referenceGreen,
                             referenceBlue);
    BlendFill(a, similar, LowByte(strength), [texture](size_t i) { return texture + i; });
    return height;
}

int32_t RE_TransparenceMask(uint8_t* destination, const uint8_t* source, const uint8_t* mask,
                            const uint8_t* selection, int32_t width, int32_t height, int32_t addition, int32_t invert,
                            int32_t selectionOnly) {
    if (width <= 0 || height <= 0) return height;
    const bool inverted = Flag(invert), onlySelected = Flag(selectionOnly);
    const int32_t k = LowByte(addition);
    const size_t end = size_t(width) * size_t(height) * 4;
    for (size_t i = 0; i < end; i += 4) {
        uint8_t* d = destination + i;
        CopyColour(d, source + i);
        const int32_t g = MaskGrey(mask + i, inverted);
        if (onlySelected) d[3] = selection[i + 3] == 0 ? source[i + 3] : uint8_t(g);
        else d[3] = uint8_t(std::min(g + k, 255));
    }
    return height;
}

int32_t RE_CouleurMask(uint8_t* destination, const uint8_t* source, const uint8_t* mask, const uint8_t* selection,
                       int32_t width, int32_t height, int32_t subtraction, int32_t fillRed, int32_t fillGreen,
                       int32_t fillBlue, int32_t invert, int32_t selectionOnly) {
    if (width <= 0 || height <= 0) return height;
    const FillArgs a{destination, source, selection, width, height, Flag(selectionOnly), false};
    const uint8_t colour[3] = {uint8_t(fillBlue), uint8_t(fillGreen), uint8_t(fillRed)};
    BlendByMask(a, mask, LowByte(subtraction), Flag(invert), [&colour](size_t) { return colour; });
    return height;
}

int32_t RE_TextureMask(uint8_t* destination, const uint8_t* source, const uint8_t* texture, const uint8_t* mask,
                       const uint8_t* selection, int32_t width, int32_t height, int32_t subtraction, int32_t invert,
                       int32_t selectionOnly) {
    if (width <= 0 || height <= 0) return height;
    const FillArgs a{destination, source, selection, width, height, Flag(selectionOnly), false};
    BlendByMask(a, mask, LowByte(subtraction), Flag(invert), [texture](size_t i) { return texture + i; });
    return height;
}
