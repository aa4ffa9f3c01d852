// Routines and helpers shared by several Tarnwick families; not exported.
#ifndef TARNWICK_INTERNAL_H
#define TARNWICK_INTERNAL_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace tw {

// Packed colours of these routines hold red in the low byte, green in the
// second and blue in the third; the fourth byte is ignored on input and
// carries nothing on output.
inline uint32_t PackRGB(int32_t r, int32_t g, int32_t b) {
    return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}
inline int32_t RedOf(uint32_t c) { return int32_t(c & 0xFF); }
inline int32_t GreenOf(uint32_t c) { return int32_t((c >> 8) & 0xFF); }
inline int32_t BlueOf(uint32_t c) { return int32_t((c >> 16) & 0xFF); }

// Clamp to a channel byte's range. Inline: every per-pixel loop calls it.
inline int32_t Borner255(int32_t v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
// The same clamp for sums that may leave the 32-bit range.
inline uint8_t ClampToByte(int64_t v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)); }
int32_t LongueurBornee(int32_t n, int32_t p, int32_t m);

void RGB2HSB(uint32_t colour, double& hue, double& saturation, double& brightness);
uint32_t HSB2RGB(double hue, double saturation, double brightness);
void RGB2HSL(uint32_t colour, double& hue, double& saturation, double& lightness);
uint32_t HSL2RGB(double hue, double saturation, double lightness);
void RGB2Lab(uint32_t colour, float& L, float& a, float& b);
// The two steps of RGB2Lab, for callers that convert many colours: the linear
// value of a channel byte (a table of 256 of them gives the same floats), and
// CIELAB from the three linear values.
float Linearise(int32_t byte);
float LabF(float t);
// X, Y and Z (relative to the white point) of three linear values.
inline float LabX(float R, float G, float B) { return float((0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047); }
inline float LabY(float R, float G, float B) { return float(0.2126 * R + 0.7152 * G + 0.0722 * B); }
inline float LabZ(float R, float G, float B) { return float((0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883); }
// L*, a*, b* from LabF of X, Y and Z.
inline float LabL(float fy) { return float(116.0 * fy - 16.0); }
inline float LabA(float fx, float fy) { return float(500.0 * (fx - fy)); }
inline float LabB(float fy, float fz) { return float(200.0 * (fy - fz)); }
inline void LinearRGB2Lab(float R, float G, float B, float& L, float& a, float& b) {
    const float fx = LabF(LabX(R, G, B)), fy = LabF(LabY(R, G, B)), fz = LabF(LabZ(R, G, B));
    L = LabL(fy);
    a = LabA(fx, fy);
    b = LabB(fy, fz);
}
uint32_t Lab2RGB(float L, float a, float b);

bool BordSansNoir(const uint8_t* pixels, int32_t width, int32_t height);
bool BordOpaque(const uint8_t* pixels, int32_t width, int32_t height);

// Float-to-int32 as the library converts: truncation toward zero, and the
// most negative 32-bit integer for NaN or a value out of range. Inline: every
// per-pixel loop calls it.
inline int32_t TruncToInt32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
    return int32_t(v);
}

// The progress rule: 0 before the work, then int(f * i) after outer iteration
// i of n, where f = 100 / n rounded to a 32-bit float.
class Progress {
public:
    Progress(int32_t* target, int32_t iterations)
        : target_(target), factor_(iterations > 0 ? float(100.0 / iterations) : 0.0f) {
        if (target_) *target_ = 0;
    }
    void done(int32_t i) const {
        if (target_) *target_ = int32_t(factor_ * float(i));
    }

private:
    int32_t* target_;
    float factor_;
};

// A scratch block for one call. A failed allocation leaves `ok()` false; the
// routine then returns TW_OUT_OF_MEMORY without touching the caller's arrays.
template <typename T>
class Scratch {
public:
    explicit Scratch(size_t count, bool zeroed = false)
        : data_(count ? (zeroed ? new (std::nothrow) T[count]() : new (std::nothrow) T[count]) : nullptr),
          count_(count) {}
    // False when a block was asked for and could not be had.
    bool ok() const { return count_ == 0 || data_ != nullptr; }
    T* get() { return data_.get(); }
    T& operator[](size_t i) { return data_[i]; }
    size_t size() const { return data_ ? count_ : 0; }

private:
    std::unique_ptr<T[]> data_;
    size_t count_;
};


// Row of a 101-row gamma table (rows of 256 entries) for a gamma position:
// below 0 (or NaN) is row 0, above 100 row 100, else the truncated position.
inline int32_t GammaRow(float position) {
    if (position > 100.0f) return 100;
    if (!(position >= 0.0f)) return 0;
    return int32_t(position);
}

// Copies blue, green and red of one pixel; alpha is left alone.
inline void CopyColour(uint8_t* destination, const uint8_t* source) {
    destination[0] = source[0];
    destination[1] = source[1];
    destination[2] = source[2];
}

// Marks clipped results for the clipping display: pure white shows as pure
// red, pure black as pure blue. `d` points at blue, green, red.
inline void MarkClipping(uint8_t* d) {
    if (d[0] == 255 && d[1] == 255 && d[2] == 255) {
        d[0] = 0;
        d[1] = 0;
    } else if (d[0] == 0 && d[1] == 0 && d[2] == 0) {
        d[0] = 255;
    }
}

// The masked tone rule of the tone and colour filters. A tone is a callable
// `void(const uint8_t* sourcePixel, float tone[3])` giving the new blue,
// green and red values before truncation; it may also offer
// `void plain(const uint8_t* sourcePixel, uint8_t* destinationPixel)` that
// writes the truncated, clamped values directly (a faster plain path with the
// same results).
struct MaskedToneArgs {
    uint8_t* destination;
    const uint8_t* source;
    const uint8_t* selection;  // alpha not 0 = selected
    const uint8_t* weights;    // blue = weight where alpha is not 0
    int32_t tolerance;         // low byte: half-width of the colour range
    int32_t referenceX, referenceY;
    int32_t width, height;
    int32_t selectionOnly, colourRange, clippingDisplay;  // low bytes tested
};

// Weight curve of the colour range: entry i = (i / 255) ^ 1.4.
void BuildWeightCurve(float curve[256]);

template <typename Tone>
void PlainTone(const Tone& tone, const uint8_t* s, uint8_t* d) {
    if constexpr (requires { tone.plain(s, d); }) {
        tone.plain(s, d);
    } else {
        float f[3];
        tone(s, f);
        for (int c = 0; c < 3; ++c) d[c] = uint8_t(Borner255(TruncToInt32(f[c])));
    }
}

template <typename Tone>
void ApplyMaskedTone(const MaskedToneArgs& a, const Tone& tone) {
    if (a.width <= 0 || a.height <= 0) return;
    const bool selectionOnly = (a.selectionOnly & 0xFF) != 0;
    const bool weighted = selectionOnly && (a.colourRange & 0xFF) != 0;
    const bool clipping = (a.clippingDisplay & 0xFF) != 0;
    const int32_t tolerance = a.tolerance & 0xFF;
    float curve[256] = {};
    int32_t reference[3] = {};
    if (weighted) {
        BuildWeightCurve(curve);
        const uint8_t* r = a.source + 4 * (size_t(a.referenceY) * size_t(a.width) + size_t(a.referenceX));
        for (int c = 0; c < 3; ++c) reference[c] = r[c];
    }
    const size_t count = size_t(a.width) * size_t(a.height);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = a.source + 4 * i;
        uint8_t* d = a.destination + 4 * i;
        if (!selectionOnly) {
            PlainTone(tone, s, d);
        } else if (a.selection[4 * i + 3] == 0) {
            CopyColour(d, s);
        } else if (!weighted) {
            PlainTone(tone, s, d);
        } else {
            const uint8_t* wp = a.weights + 4 * i;
            float w = wp[3] != 0 ? curve[wp[0]] : 1.0f;
            bool inside = true;
            for (int c = 0; c < 3; ++c)
                inside = inside && reference[c] - tolerance < s[c] && s[c] < reference[c] + tolerance;
            if (!inside) w /= 2.0f;
            float f[3];
            tone(s, f);
            int32_t v[3];
            for (int c = 0; c < 3; ++c) v[c] = Borner255(TruncToInt32(double(w) * f[c] + (1.0 - double(w)) * s[c]));
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(v[c]);
        }
        if (clipping) MarkClipping(d);
    }
}

} // namespace tw

#endif
