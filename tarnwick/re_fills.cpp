// Tolerance fills of colour, texture and transparency, and their mask forms.
#include "tarnwick/re_internal.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

namespace {

using tw::re::ClampByte;
using tw::re::CopyColour;
using tw::re::Flag;
using tw::re::LowByte;
using tw::re::MixColour;

// Real levels run from 0 up to the step count, so a negative value cannot collide with one. It
// must be tested before a level is used as an index into a weight or alpha table.
constexpr int32_t kNoMatch = -1;

// The similarity test of the fills, reduced to tables: the distance of each
// channel value to the reference, then the level of each distance.
class Similarity {
public:
    // Settings are reduced to their low byte, which keeps the step count within 0..255 and so
    // within the 256-entry tables the fills index by level. A mode above 3 compares no channel and
    // matches no pixel.
    Similarity(int32_t compareMode, int32_t steps, int32_t range, bool compareAsIs, int32_t red, int32_t green,
               int32_t blue)
        : steps_(LowByte(steps)) {
        const int32_t mode = LowByte(compareMode);
        // Stored blue, green, red, the byte order of a pixel, so that index c means the same
        // channel here and in the picture.
        const int32_t reference[3] = {LowByte(blue), LowByte(green), LowByte(red)};
        // Modes 1 to 3 compare red, green or blue only (bytes 2, 1, 0).
        const bool compared[3] = {mode == 0 || mode == 3, mode == 0 || mode == 2, mode == 0 || mode == 1};
        for (int c = 0; c < 3; ++c)
            for (int32_t v = 0; v < 256; ++v) {
                const int32_t read = compareAsIs ? v : 255 - v;
                // A channel left out of the comparison gets distance 0 for all its values, so it
                // can never be the largest of the three in level().
                distance_[c][v] = compared[c] ? uint8_t(std::abs(read - reference[c])) : 0;
            }
        // The doubled range wraps at 256: a range of 20 gives 40, while 128 gives 0, and with r at
        // 0 no distance matches.
        const int32_t r = (2 * range) & 0xFF;
        for (int32_t d = 0; d < 256; ++d) {
            // The level is capped at the step count near the reference and falls by one per unit
            // of distance at the edge. With 10 steps and r = 40, distances 0 to 29 give level 10,
            // 30 gives 9, 39 gives 0 and 40 gives -1, no match. When the steps exceed r - 1, even
            // an exact match stays below the top level.
            const int32_t n = std::min(steps_, r - 1 - d);
            level_[d] = (mode <= 3 && n >= 0) ? n : kNoMatch;
        }
    }
    int32_t steps() const { return steps_; }
    // The pixel's level n, or kNoMatch.
    int32_t level(const uint8_t* p) const {
        // The channel that differs most decides alone; the distances are not added up.
        const uint8_t d = std::max({distance_[0][p[0]], distance_[1][p[1]], distance_[2][p[2]]});
        return level_[d];
    }
    // For a caller that already has the distance, as the four-pixel pass does; d must lie in
    // 0..255.
    int32_t levelOfDistance(int32_t d) const { return level_[d]; }

private:
    int32_t steps_;
    uint8_t distance_[3][256];
    int32_t level_[256];
};

// The same test on four pixels at once (SSE2, part of every x86-64
// processor): a channel read as 255 - v lies |v - (255 - reference)| from
// the reference, and a pixel matches when its distance is below r.
class SimilarityOfFour {
public:
    // Must be given the same mode, range, reference and reading direction as the Similarity it is
    // paired with, as the fill takes the match from here and the level from there.
    SimilarityOfFour(int32_t compareMode, int32_t range, bool compareAsIs, int32_t red, int32_t green,
                     int32_t blue) {
        const int32_t mode = LowByte(compareMode);
        auto reference = [compareAsIs](int32_t v) { return uint32_t(compareAsIs ? LowByte(v) : 255 - LowByte(v)); };
        const uint32_t compared = (mode == 0 || mode == 3 ? 0x0000FFu : 0u) | (mode == 0 || mode == 2 ? 0x00FF00u : 0u) |
                                  (mode == 0 || mode == 1 ? 0xFF0000u : 0u);
        reference_ = _mm_set1_epi32(int32_t(reference(blue) | reference(green) << 8 | reference(red) << 16));
        compared_ = _mm_set1_epi32(int32_t(compared));
        // A distance is never below 0, so a limit of 0 makes the modes above 3 match nothing, in
        // agreement with the level table.
        limit_ = _mm_set1_epi32(mode <= 3 ? (2 * range) & 0xFF : 0);
    }
    // The distances of four pixels, one a 32-bit lane.
    __m128i distances(__m128i pixels) const {
        // SSE2 has no absolute difference of bytes. Of the two saturating subtractions one is
        // always 0, so their OR is the distance. The mask then clears alpha and the channels not
        // compared.
        const __m128i apart = _mm_and_si128(
            _mm_or_si128(_mm_subs_epu8(pixels, reference_), _mm_subs_epu8(reference_, pixels)), compared_);
        // The shifts bring green and red down onto the blue byte, so the low byte of each lane
        // ends as the largest of the three: distances of 10, 50 and 30 give 50. The higher bytes
        // hold partial results, which the next line clears.
        const __m128i most = _mm_max_epu8(_mm_max_epu8(apart, _mm_srli_epi32(apart, 8)), _mm_srli_epi32(apart, 16));
        return _mm_and_si128(most, _mm_set1_epi32(0xFF));
    }
    // Bit k set when pixel k matches.
    int matching(__m128i distances) const {
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(distances, limit_)));
    }

private:
    __m128i reference_, compared_, limit_;
};

// Bit k set when pixel k of the four at p has a selection alpha of 0.
inline int UnselectedOfFour(const uint8_t* p) {
    // Reads 16 bytes, so four whole pixels must remain at p. The shift leaves only the alpha in
    // each lane, ready to compare with zero.
    const __m128i alpha = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), 24);
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())));
}

// Blend weight of each level 0..t of a colour or texture fill of strength w.
void BuildLevelWeights(int32_t strength, int32_t steps, float weights[256]) {
    // With no steps the only level is 0, and a step of 0 gives it the full strength without
    // dividing by zero.
    const float step = steps == 0 ? 0.0f : float(strength) / float(steps);
    for (int32_t n = 0; n <= steps; ++n) {
        // Strength 200 over 10 steps falls by 20 a level: level 10 weighs 200 / 255, level 5
        // weighs 100 / 255 and level 0 nothing. Entries above the step count are left unset, so
        // only levels from a Similarity with the same steps may index the table.
        const int32_t e = tw::Borner255(tw::TruncToInt32(float(float(strength) - step * float(steps - n))));
        weights[n] = float(e) / 255.0f;
    }
}

// What the fills share; the pictures are borrowed, four bytes a pixel with no padding between
// rows. A whole-picture fill skips the similarity test but still keeps to the selection.
struct FillArgs {
    uint8_t* destination;
    const uint8_t* source;
    const uint8_t* selection;
    int32_t width, height;
    bool selectionOnly, wholePicture;
};

// The flag is tested first, so the selection picture is not read at all when the fill is not
// limited to it.
inline bool Unselected(const FillArgs& a, size_t i) { return a.selectionOnly && a.selection[i + 3] == 0; }

// Runs `blend(destination, source, i)` on every pixel the fill may change, i
// being the byte offset; the others keep the source colour. Every pixel keeps
// the source alpha.
template <typename Blend>
void ForColourFill(const FillArgs& a, Blend blend) {
    // Widened before multiplying so that a large picture does not overflow 32 bits. A negative
    // size would turn into a huge count here, which is why the entry points return early on one.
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
        // The similarity tables are not consulted here, so the reference colour, range and steps
        // have no effect on a whole-picture fill.
        if (a.wholePicture) {
            MixColour(d, s, fill(i), c0);
            return;
        }
        const int32_t n = similar.level(s);
        if (n == kNoMatch) CopyColour(d, s);
        else MixColour(d, s, fill(i), weights[n]);
    });
}

// The colour fill with its one fill colour. The blend of the top level (the
// whole picture's, or the full effect of a match) is a table per channel,
// the graded band keeps the float blend, and four pixels that the fill
// leaves alone (most of a picture) are copied after one vector test.
class OneColourFill {
public:
    // Keeps references to the arguments and the similarity and a pointer to the colour, so all
    // three must outlive this object.
    OneColourFill(const FillArgs& a, const Similarity& similar, int32_t strength, const uint8_t colour[3])
        : a_(a), similar_(similar), colour_(colour), top_(similar.steps()) {
        BuildLevelWeights(strength, top_, weights_);
        // In a whole-picture fill the top level serves only as the marker that selects this table,
        // so its weight comes straight from the strength.
        const float w = a.wholePicture ? float(strength) / 255.0f : weights_[top_];
        for (int c = 0; c < 3; ++c)
            for (int32_t v = 0; v < 256; ++v) full_[c][v] = tw::re::Mix(w, float(v), float(colour[c]));
    }
    // One pixel at byte offset i, of level n (kNoMatch leaves it).
    void blend(size_t i, int32_t n) const {
        // Writes the three colour bytes only; the caller has to have copied the alpha.
        const uint8_t* s = a_.source + i;
        uint8_t* d = a_.destination + i;
        if (n == kNoMatch) CopyColour(d, s);
        else if (n == top_)
            for (int c = 0; c < 3; ++c) d[c] = full_[c][s[c]];
        else MixColour(d, s, colour_, weights_[n]);
    }
    // Does not look at the selection: the caller passes kNoMatch itself for an unselected pixel.
    int32_t level(size_t i) const { return a_.wholePicture ? top_ : similar_.level(a_.source + i); }
    int32_t levelOfDistance(int32_t d) const { return a_.wholePicture ? top_ : similar_.levelOfDistance(d); }

private:
    const FillArgs& a_;
    const Similarity& similar_;
    const uint8_t* colour_;
    int32_t top_;
    float weights_[256];
    uint8_t full_[3][256];
};

void FillWithOneColour(const FillArgs& a, const Similarity& similar, const SimilarityOfFour& four, int32_t strength,
                       const uint8_t colour[3]) {
    const OneColourFill fill(a, similar, strength, colour);
    const size_t end = size_t(a.width) * size_t(a.height) * 4;
    size_t i = 0;
    for (; i + 16 <= end; i += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.source + i));
        // All four pixels are copied first, alpha included, so those left alone are finished and
        // the blend below only overwrites the colour of the others.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(a.destination + i), pixels);
        const __m128i distances = four.distances(pixels);
        int changed = a.wholePicture ? 0xF : four.matching(distances);
        // With pixels 1 and 2 matching (0110) and pixel 2 unselected (0100), only pixel 1 remains
        // (0010).
        if (a.selectionOnly) changed &= ~UnselectedOfFour(a.selection + i);
        if (changed == 0) continue;
        // The aligned store below faults on an address that is not a multiple of 16.
        alignas(16) int32_t d[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(d), distances);
        for (int k = 0; k < 4; ++k)
            if (changed & (1 << k)) fill.blend(i + size_t(k) * 4, fill.levelOfDistance(d[k]));
    }
    // The one to three pixels left when the count is not a multiple of four: 15 pixels are 60
    // bytes, so the vector loop stops at byte 48 and three are done here.
    for (; i < end; i += 4) {
        a.destination[i + 3] = a.source[i + 3];
        fill.blend(i, Unselected(a, i) ? kNoMatch : fill.level(i));
    }
}

// Darkening table of the transparency fill: 255 * (i / 255) ^ (1 / g).
void BuildDarkening(int32_t shade, float table[256]) {
    // For a shade of 0..255, g runs from 0.5 to 0.75 and the exponent from 2 down to about 1.33,
    // so a higher shade darkens less: 128 becomes about 64 at shade 0 and about 102 at shade 255.
    // Black and white stay as they are.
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
        // The inversion comes before the subtraction. A grey of 200 less 50 gives a weight of 150
        // / 255; a grey below the subtraction makes the difference negative, hence the bounding
        // before the division.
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
    // The alpha goes from the target at the top level to 255 at level 0, so the edge of the match
    // fades to opaque. Target 55 over 10 steps has a slope of 20: level 10 gives 55, level 5 gives
    // 155 and level 0 gives 255.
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
            // The target alpha is set as it is, without grading or darkening.
            d[3] = uint8_t(alpha);
        } else {
            const int32_t n = similar.level(src);
            d[3] = n == kNoMatch ? src[3] : alphaOfLevel[n];
            // The shade is both the threshold and the setting of the darkening curve, so a shade
            // of 0 darkens nothing. The test reads the alpha just written, which for an unmatched
            // pixel is its source alpha.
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
    // In pixel byte order; the casts keep the low byte of each value.
    const uint8_t colour[3] = {uint8_t(fillBlue), uint8_t(fillGreen), uint8_t(fillRed)};
    const SimilarityOfFour four(compareMode, range, Flag(compareAsIs), referenceRed, referenceGreen, referenceBlue);
    FillWithOneColour(a, similar, four, LowByte(strength), colour);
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
    // The texture is read at the pixel's own byte offset, so it must have the picture's width,
    // height and layout; it is not tiled or scaled.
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
        // Within a selection the mask grey becomes the alpha as it stands and the addition is not
        // used. Without one the sum is capped, as 200 + 100 would otherwise wrap to 44 in a byte.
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
    // The mask alone sets the weight, with no similarity test. The lambda hands out a pointer to
    // the local colour, which lives until the fill returns.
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
