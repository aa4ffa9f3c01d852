// Helpers shared by the neighbourhood filters; not exported.
#ifndef TARNWICK_NB_INTERNAL_H
#define TARNWICK_NB_INTERNAL_H

#include <cstddef>
#include <cstdint>

namespace tw::nb {

// Flags are 32-bit values of which only the low byte counts.
inline bool FlagSet(int32_t flag) { return (flag & 0xFF) != 0; }

// Which pixels a filter may write: all of them, or with the selection-only
// flag set those whose selection alpha is not 0.
class PixelFilter {
public:
    PixelFilter(const uint8_t* selection, int32_t selectionOnly)
        : selection_(selection), only_(FlagSet(selectionOnly)) {}
    bool wanted(size_t pixel) const { return !only_ || selection_[4 * pixel + 3] != 0; }
    bool selectionOnly() const { return only_; }

private:
    const uint8_t* selection_;
    bool only_;
};

// The abort byte is set by another thread while the filter runs: read it
// afresh every time.
inline bool Aborted(const uint8_t* abort) {
    return abort != nullptr && __atomic_load_n(abort, __ATOMIC_RELAXED) != 0;
}

// Progress after row `row` when the row number is the counter and nothing is
// written before the first row: float(100 / height) * row.
inline void RowProgress(int32_t* progress, int32_t height, int32_t row) {
    if (progress && height > 0) *progress = int32_t(float(100.0 / height) * float(row));
}

inline size_t PixelIndex(int32_t x, int32_t y, int32_t width) {
    return size_t(y) * size_t(width) + size_t(x);
}

} // namespace tw::nb

#endif
