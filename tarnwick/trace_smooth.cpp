// Smoothing of traced outlines: the pixel staircase is evened out by local
// means while the corners stay sharp.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"

#include <cmath>
#include <cstddef>

namespace {

struct Rule {
    int32_t window;         // corners within i - window .. i + window keep point i
    int32_t terms;          // number of neighbourhood points
    int32_t offsets[7];
    long double weights[7];
    long double divisor;
};

constexpr Rule kAdoucir{3, 5, {-3, -2, 0, 2, 3}, {1, 2, 4, 2, 1}, 10};
constexpr Rule kAdoucir2{3, 5, {-3, -2, 0, 2, 3}, {1, 1, 1, 1, 1}, 5};
constexpr Rule kAdoucir3{4, 7, {-4, -3, -2, 0, 2, 3, 4}, {1, 1, 1, 1, 1, 1, 1}, 7};

// The outline is a cycle of `count` points.
class Cycle {
public:
    explicit Cycle(int64_t count) : count_(count) {}
    int64_t operator()(int64_t i) const {
        if (i >= 0 && i < count_) return i;
        const int64_t r = i % count_;
        return r < 0 ? r + count_ : r;
    }
    int64_t count() const { return count_; }

private:
    int64_t count_;
};

// A point is a corner when it lies more than 0.7 from the midpoint of its
// second neighbours on either side.
void FlagCorners(const float* points, const Cycle& at, uint8_t* corner) {
    for (int64_t i = 0; i < at.count(); ++i) {
        const float* a = points + 2 * at(i - 2);
        const float* b = points + 2 * at(i + 2);
        const float mx = (a[0] + b[0]) / 2.0f, my = (a[1] + b[1]) / 2.0f;
        const float dx = mx - points[2 * i], dy = my - points[2 * i + 1];
        corner[i] = std::sqrt(dx * dx + dy * dy) > 0.7f ? 1 : 0;
    }
}

bool CornerNear(const uint8_t* corner, const Cycle& at, int64_t i, int32_t window) {
    for (int64_t k = -window; k <= window; ++k)
        if (corner[at(i + k)]) return true;
    return false;
}

// One pass in index order. With `from` == `to` it works in place, so a mean
// takes the points already moved in this pass.
void SmoothingPass(const float* from, float* to, const Cycle& at, const uint8_t* corner, const Rule& rule) {
    for (int64_t i = 0; i < at.count(); ++i) {
        if (CornerNear(corner, at, i, rule.window)) {
            to[2 * i] = from[2 * i];
            to[2 * i + 1] = from[2 * i + 1];
            continue;
        }
        // Extended precision: the terms of a sum are exact, and the mean is
        // rounded once, however large the coordinates.
        long double sx = 0, sy = 0;
        for (int32_t k = 0; k < rule.terms; ++k) {
            const float* p = from + 2 * at(i + rule.offsets[k]);
            sx += rule.weights[k] * p[0];
            sy += rule.weights[k] * p[1];
        }
        to[2 * i] = float(sx / rule.divisor);
        to[2 * i + 1] = float(sy / rule.divisor);
    }
}

// Two passes through a copy: each pass computes every mean from the values
// before that pass.
int32_t SmoothThroughCopy(float* points, int32_t n, const Rule& rule) {
    if (n < 0) return n;
    const Cycle at(int64_t(n) + 1);
    tw::Scratch<uint8_t> corner(size_t(at.count()));
    tw::Scratch<float> copy(size_t(at.count()) * 2);
    if (!corner.get() || !copy.get()) return TW_OUT_OF_MEMORY;
    FlagCorners(points, at, corner.get());
    SmoothingPass(points, copy.get(), at, corner.get(), rule);
    SmoothingPass(copy.get(), points, at, corner.get(), rule);
    return n;
}

int32_t SmoothInPlace(float* points, int32_t n, const Rule& rule) {
    if (n < 0) return n;
    const Cycle at(int64_t(n) + 1);
    tw::Scratch<uint8_t> corner(size_t(at.count()));
    if (!corner.get()) return TW_OUT_OF_MEMORY;
    FlagCorners(points, at, corner.get());
    SmoothingPass(points, points, at, corner.get(), rule);
    SmoothingPass(points, points, at, corner.get(), rule);
    return n;
}

} // namespace

extern "C" TW_API int32_t TRACE_Adoucir(float* points, int32_t n) { return SmoothThroughCopy(points, n, kAdoucir); }

extern "C" TW_API int32_t TRACE_Adoucir2(float* points, int32_t n) { return SmoothThroughCopy(points, n, kAdoucir2); }

extern "C" TW_API int32_t TRACE_Adoucir3(float* points, int32_t n) { return SmoothThroughCopy(points, n, kAdoucir3); }

extern "C" TW_API int32_t TRACE_Adoucir4(float* points, int32_t n) { return SmoothInPlace(points, n, kAdoucir3); }
