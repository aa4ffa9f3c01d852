// Edges, black and white, one-step erosion and dilation, the distance map,
// grey and negative, and the two routines that combine pictures by a mask.
#include "tarnwick/tarnwick.h"
#include "tarnwick/nb_internal.h"
#include "tarnwick/tw_internal.h"
#include "tarnwick/tw_parallel.h"
#include "tarnwick/tw_simd.h"

#include <algorithm>
#include <cmath>
#include <immintrin.h>

namespace {

using tw::nb::PixelIndex;

// Runs `pixel(index)` on the wanted pixels of the frame that leaves `margin`
// rows and columns out on each side, with the row number as the progress
// counter.
template <typename Pixel>
void FramePass(int32_t width, int32_t height, int32_t margin, const tw::nb::PixelFilter& wanted,
               int32_t* progress, Pixel pixel) {
    const tw::Progress rows(progress, height);
    for (int32_t y = margin; y <= height - 1 - margin; ++y) {
        for (int32_t x = margin; x <= width - 1 - margin; ++x) {
            const size_t i = PixelIndex(x, y, width);
            if (wanted.wanted(i)) pixel(i);
        }
        rows.done(y);
    }
}

void SetGrey(uint8_t* d, int32_t v) { d[0] = d[1] = d[2] = uint8_t(v); }

// Writes `channel(value, up, down, left, right)` for blue, green and red of
// every wanted pixel inside the one-pixel border, from the channel's value at
// the pixel and at its four direct neighbours.
template <typename Channel>
void CrossPass(uint8_t* destination, const uint8_t* source, int32_t width, int32_t height,
               const tw::nb::PixelFilter& wanted, int32_t* progress, Channel channel) {
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    FramePass(width, height, 1, wanted, progress, [&](size_t i) {
        for (int c = 0; c < 3; ++c) {
            const uint8_t* s = source + 4 * i + c;
            destination[4 * i + c] = channel(s[0], s[-row], s[row], s[-4], s[4]);
        }
    });
}

// ---- One-step erosion and dilation -----------------------------------------

// Byte arithmetic throughout (saturating differences), so that the loops
// run on 32 bytes at a time.
struct Erode {
    // min(v, 2v - most), not below 0: v less the excess of the largest neighbour.
    static TW_INLINE uint8_t apply(uint8_t v, uint8_t most) {
        const uint8_t excess = most > v ? uint8_t(most - v) : uint8_t(0);
        return v > excess ? uint8_t(v - excess) : uint8_t(0);
    }
    static TW_AVX2 TW_INLINE __m256i apply(__m256i v, __m256i most) {
        return _mm256_subs_epu8(v, _mm256_subs_epu8(most, v));
    }
};

struct Dilate {
    // v + max(0, most - v) / 2, at most `most`.
    static TW_INLINE uint8_t apply(uint8_t v, uint8_t most) {
        const uint8_t excess = most > v ? uint8_t(most - v) : uint8_t(0);
        return uint8_t(v + (excess >> 1));
    }
    static TW_AVX2 TW_INLINE __m256i apply(__m256i v, __m256i most) {
        const __m256i excess = _mm256_subs_epu8(most, v);
        return _mm256_add_epi8(v, _mm256_and_si256(_mm256_srli_epi16(excess, 1), _mm256_set1_epi8(0x7F)));
    }
};

// Rows first .. last - 1 of the cross operation: every channel byte from the
// largest of its four direct neighbours, into `bytes` (4 a pixel), then
// written to the wanted pixels inside the one-pixel frame, alpha kept.
template <typename Op>
TW_INLINE void CrossBand(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                         bool selectedOnly, int32_t first, int32_t last, uint8_t* __restrict bytes) {
    const size_t stride = size_t(width) * 4;
    const int32_t lanes = (width - 2) * 4;
    for (int32_t y = first; y < last; ++y) {
        const uint8_t* __restrict centre = source + size_t(y) * stride + 4;
        const uint8_t* __restrict up = centre - stride;
        const uint8_t* __restrict down = centre + stride;
        const size_t at = size_t(y) * stride + 4;
        if (!selectedOnly) {
            // Straight into the destination, alpha kept.
            uint8_t* __restrict d = destination + at;
            for (int32_t i = 0; i < lanes; ++i) {
                const uint8_t most = std::max(std::max(up[i], down[i]), std::max(centre[i - 4], centre[i + 4]));
                const uint8_t alpha = (i & 3) == 3 ? 0xFF : 0;
                d[i] = uint8_t((d[i] & alpha) | (Op::apply(centre[i], most) & ~alpha));
            }
            continue;
        }
        for (int32_t i = 0; i < lanes; ++i) {
            const uint8_t most = std::max(std::max(up[i], down[i]), std::max(centre[i - 4], centre[i + 4]));
            bytes[i] = Op::apply(centre[i], most);
        }
        tw::PixelWord* __restrict d = reinterpret_cast<tw::PixelWord*>(destination + at);
        const tw::PixelWord* __restrict b = reinterpret_cast<const tw::PixelWord*>(bytes);
        const int32_t n = width - 2;
        if (selectedOnly) {
            const tw::PixelWord* __restrict m = reinterpret_cast<const tw::PixelWord*>(selection + at);
            for (int32_t x = 0; x < n; ++x) {
                const uint32_t keep = (m[x] >> 24) != 0 ? 0xFF000000u : 0xFFFFFFFFu;
                d[x] = (d[x] & keep) | (b[x] & ~keep);
            }
        } else {
            for (int32_t x = 0; x < n; ++x) d[x] = (d[x] & 0xFF000000u) | (b[x] & 0x00FFFFFFu);
        }
    }
}

TW_AVX2 TW_INLINE __m256i Load32(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// One row of the cross operation with AVX2, 32 bytes (8 pixels) a step,
// straight into the destination: alpha and, with a selection, the unselected
// pixels keep their bytes. The few pixels past the last full step take the
// byte form.
template <typename Op>
TW_AVX2 TW_INLINE void CrossRowAvx2(uint8_t* destination, const uint8_t* centre, size_t stride,
                                    const uint8_t* selection, int32_t lanes) {
    const uint8_t* up = centre - stride;
    const uint8_t* down = centre + stride;
    const __m256i alpha = _mm256_set1_epi32(int32_t(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    int32_t i = 0;
    for (; i + 32 <= lanes; i += 32) {
        const __m256i most = _mm256_max_epu8(_mm256_max_epu8(Load32(up + i), Load32(down + i)),
                                             _mm256_max_epu8(Load32(centre + i - 4), Load32(centre + i + 4)));
        const __m256i v = Op::apply(Load32(centre + i), most);
        __m256i keep = alpha;
        if (selection)
            keep = _mm256_or_si256(keep, _mm256_cmpeq_epi32(_mm256_and_si256(Load32(selection + i), alpha), zero));
        const __m256i d = Load32(destination + i);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i), _mm256_blendv_epi8(v, d, keep));
    }
    for (; i < lanes; i += 4) {
        if (selection && selection[i + 3] == 0) continue;
        for (int c = 0; c < 3; ++c) {
            const int32_t k = i + c;
            const uint8_t most = std::max(std::max(up[k], down[k]), std::max(centre[k - 4], centre[k + 4]));
            destination[k] = Op::apply(centre[k], most);
        }
    }
}

// The same with byte-masked stores (AVX-512), which write blue, green and red
// without reading the destination first.
template <typename Op>
TW_AVX512 void CrossBandAvx512(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                               bool selectedOnly, int32_t first, int32_t last, uint8_t*) {
    const size_t stride = size_t(width) * 4;
    const int32_t lanes = (width - 2) * 4;
    // Each pixel's selection alpha into all four of its bytes.
    const __m256i spreadAlpha = _mm256_set_epi8(15, 15, 15, 15, 11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3, 15, 15, 15, 15,
                                                11, 11, 11, 11, 7, 7, 7, 7, 3, 3, 3, 3);
    for (int32_t y = first; y < last; ++y) {
        const size_t at = size_t(y) * stride + 4;
        uint8_t* d = destination + at;
        const uint8_t* centre = source + at;
        const uint8_t* m = selectedOnly ? selection + at : nullptr;
        int32_t i = 0;
        for (; i + 32 <= lanes; i += 32) {
            const __m256i most =
                _mm256_max_epu8(_mm256_max_epu8(Load32(centre + i - stride), Load32(centre + i + stride)),
                                _mm256_max_epu8(Load32(centre + i - 4), Load32(centre + i + 4)));
            const __m256i v = Op::apply(Load32(centre + i), most);
            __mmask32 write = 0x77777777u;
            if (m) {
                const __m256i selected = _mm256_shuffle_epi8(Load32(m + i), spreadAlpha);
                write &= _cvtmask32_u32(_mm256_test_epi8_mask(selected, selected));
            }
            _mm256_mask_storeu_epi8(d + i, write, v);
        }
        CrossRowAvx2<Op>(d + i, centre + i, stride, m ? m + i : nullptr, lanes - i);
    }
}

template <typename Op>
TW_AVX2 void CrossBandAvx2(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                           bool selectedOnly, int32_t first, int32_t last, uint8_t*) {
    const size_t stride = size_t(width) * 4;
    for (int32_t y = first; y < last; ++y) {
        const size_t at = size_t(y) * stride + 4;
        CrossRowAvx2<Op>(destination + at, source + at, stride, selectedOnly ? selection + at : nullptr,
                         (width - 2) * 4);
    }
}

template <typename Op>
void CrossBandBase(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                   bool selectedOnly, int32_t first, int32_t last, uint8_t* bytes) {
    CrossBand<Op>(destination, source, selection, width, selectedOnly, first, last, bytes);
}

// The rows inside the one-pixel frame, in bands; progress by row number.
template <typename Op>
void CrossRows(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
               int32_t height, int32_t selectionOnly, int32_t* progress) {
    const tw::Progress report(progress, height);
    if (width < 3) {
        // No pixel inside the frame, but the progress still runs through the rows.
        for (int32_t y = 1; y <= height - 2; ++y) report.done(y);
        return;
    }
    const bool selectedOnly = tw::nb::FlagSet(selectionOnly);
    tw::Bands bands(1, height - 1, width);
    const size_t perWorker = size_t(width) * 4;
    tw::Scratch<uint8_t> bytes(perWorker * size_t(bands.workers()));
    if (!bytes.ok()) {
        // Without room for a row: pixel by pixel.
        CrossPass(destination, source, width, height, tw::nb::PixelFilter(selection, selectionOnly), progress,
                  [](int32_t v, int32_t up, int32_t down, int32_t left, int32_t right) {
                      return Op::apply(uint8_t(v), uint8_t(std::max(std::max(up, down), std::max(left, right))));
                  });
        return;
    }
    const bool avx2 = tw::HasAvx2(), avx512 = tw::HasAvx512();
    bands.progress(&report).run([&](int32_t first, int32_t last, int32_t worker) {
        uint8_t* b = bytes.get() + perWorker * size_t(worker);
        if (avx512) CrossBandAvx512<Op>(destination, source, selection, width, selectedOnly, first, last, b);
        else if (avx2) CrossBandAvx2<Op>(destination, source, selection, width, selectedOnly, first, last, b);
        else CrossBandBase<Op>(destination, source, selection, width, selectedOnly, first, last, b);
    });
}

// ---- Sobel edges -----------------------------------------------------------

// The channel-averaged Sobel magnitude at `p`, one row being `row` bytes.
float SobelMagnitude(const uint8_t* p, ptrdiff_t row) {
    int32_t v = 0, h = 0;
    for (int c = 0; c < 3; ++c) {
        const uint8_t* q = p + c;
        v += q[row - 4] + 2 * q[row] + q[row + 4] - q[-row - 4] - 2 * q[-row] - q[-row + 4];
        h += q[-row + 4] + 2 * q[4] + q[row + 4] - q[-row - 4] - 2 * q[-4] - q[row - 4];
    }
    const float gv = float(v) / 3.0f, gh = float(h) / 3.0f;
    return std::sqrt(gv * gv + gh * gh);
}

struct Colour {
    uint8_t b, g, r;
};

Colour ColourOf(int32_t red, int32_t green, int32_t blue) {
    return {uint8_t(blue & 0xFF), uint8_t(green & 0xFF), uint8_t(red & 0xFF)};
}

// ---- Distance map ----------------------------------------------------------

struct Step {
    int32_t dx, dy, cost;
};

// The half of the 5-7-11 chamfer mask already visited by a forward scan; the
// backward scan uses its mirror.
constexpr Step kForwardMask[] = {{-1, 0, 5},   {0, -1, 5},  {-1, -1, 7}, {1, -1, 7},
                                 {-2, -1, 11}, {2, -1, 11}, {-1, -2, 11}, {1, -2, 11}};

int32_t ChamferCell(const int32_t* cells, int32_t x, int32_t y, int32_t width, int32_t sign) {
    int32_t best = cells[PixelIndex(x, y, width)];
    for (const Step& s : kForwardMask)
        best = std::min(best, cells[PixelIndex(x + sign * s.dx, y + sign * s.dy, width)] + s.cost);
    return best;
}

// Both passes over rows and columns 2 to size - 3; returns the largest value
// they stored.
int32_t ChamferPasses(int32_t* cells, int32_t width, int32_t height) {
    int32_t largest = 0;
    for (int32_t y = 2; y <= height - 3; ++y)
        for (int32_t x = 2; x <= width - 3; ++x) {
            const int32_t v = ChamferCell(cells, x, y, width, 1);
            cells[PixelIndex(x, y, width)] = v;
            largest = std::max(largest, v);
        }
    for (int32_t y = height - 3; y >= 2; --y)
        for (int32_t x = width - 3; x >= 2; --x) {
            const int32_t v = ChamferCell(cells, x, y, width, -1);
            cells[PixelIndex(x, y, width)] = v;
            largest = std::max(largest, v);
        }
    return largest;
}

} // namespace

extern "C" {

TW_API int32_t FA_Contour(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                          int32_t height, int32_t firstRed, int32_t firstGreen, int32_t firstBlue,
                          int32_t secondRed, int32_t secondGreen, int32_t secondBlue, int32_t threshold,
                          int32_t edgeColourFirst, int32_t selectionOnly, int32_t* progress,
                          const uint8_t* abort) {
    if (height <= 2) return 1;
    const Colour first = ColourOf(firstRed, firstGreen, firstBlue);
    const Colour second = ColourOf(secondRed, secondGreen, secondBlue);
    const bool firstForEdges = tw::nb::FlagSet(edgeColourFirst);
    const Colour edge = firstForEdges ? first : second, plain = firstForEdges ? second : first;
    const float limit = float(threshold & 0xFF);
    const tw::nb::PixelFilter wanted(selection, selectionOnly);
    const ptrdiff_t row = ptrdiff_t(width) * 4;
    for (int32_t y = 1; y <= height - 2; ++y) {
        for (int32_t x = 1; x <= width - 2; ++x) {
            const size_t i = PixelIndex(x, y, width);
            if (!wanted.wanted(i)) continue;
            const Colour c = SobelMagnitude(source + 4 * i, row) > limit ? edge : plain;
            uint8_t* d = destination + 4 * i;
            d[0] = c.b;
            d[1] = c.g;
            d[2] = c.r;
        }
        tw::nb::RowProgress(progress, height, y);
        if (tw::nb::Aborted(abort)) break;
    }
    return 1;
}

TW_API int32_t FA_Seuil(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, int32_t threshold, int32_t selectionOnly, int32_t* progress) {
    FramePass(width, height, 2, tw::nb::PixelFilter(selection, selectionOnly), progress, [&](size_t i) {
        const uint8_t* s = source + 4 * i;
        SetGrey(destination + 4 * i, (s[0] + s[1] + s[2]) / 3 >= threshold ? 255 : 0);
    });
    return height;
}

TW_API int32_t FA_ErosionRGB(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                             int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    // v + min(0, v - each neighbour), not below 0.
    CrossRows<Erode>(destination, source, selection, width, height, selectionOnly, progress);
    return height;
}

TW_API int32_t FA_DilatationRGB(uint8_t* destination, const uint8_t* source, const uint8_t* selection,
                                int32_t width, int32_t height, int32_t selectionOnly, int32_t* progress) {
    // v + max(0, each neighbour - v) / 2, which never exceeds 255.
    CrossRows<Dilate>(destination, source, selection, width, height, selectionOnly, progress);
    return height;
}

TW_API int32_t FA_Distance(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                           int32_t height, int32_t selectionOnly, int32_t* progress) {
    if (progress) *progress = 0;
    // The passes need a 5 x 5 picture; smaller ones have no distance to show
    // (and no largest distance to divide by).
    if (width < 5 || height < 5) return height;
    const size_t count = size_t(width) * size_t(height);
    tw::Scratch<int32_t> cells(count);
    if (!cells.ok()) return TW_OUT_OF_MEMORY;
    // The outer frame gets the same start value, so the passes read defined cells.
    for (size_t i = 0; i < count; ++i) cells[i] = 300 - source[4 * i];
    const int32_t largest = ChamferPasses(cells.get(), width, height);
    // The ring just inside the border keeps its start value, which may exceed
    // the largest distance: it is shown black then, instead of wrapping round.
    FramePass(width, height, 1, tw::nb::PixelFilter(selection, selectionOnly), progress, [&](size_t i) {
        const int32_t v = 255 * cells[i] / largest;
        SetGrey(destination + 4 * i, std::max(255 - v, 0));
    });
    return height;
}

TW_API int32_t FA_Gris(uint8_t* pixels, const uint8_t* selection, int32_t width, int32_t height,
                       int32_t selectionOnly, int32_t* progress) {
    FramePass(width, height, 0, tw::nb::PixelFilter(selection, selectionOnly), progress, [&](size_t i) {
        const uint8_t* p = pixels + 4 * i;
        SetGrey(pixels + 4 * i, (222 * p[2] + 707 * p[1] + 71 * p[0]) / 1000);
    });
    return height;
}

TW_API int32_t FA_Inverser(uint8_t* pixels, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return height;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c) pixels[4 * i + c] = uint8_t(255 - pixels[4 * i + c]);
    return height;
}

TW_API int32_t FA_DetourNB(uint8_t* cutOut, const uint8_t* colourSource, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return height;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = cutOut + 4 * i;
        if (p[0] >= 100) {
            p[3] = 0;
            continue;
        }
        tw::CopyColour(p, colourSource + 4 * i);
        p[3] = 255;
    }
    return height;
}

TW_API int32_t FA_ClipImage(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                            int32_t height) {
    if (width <= 0 || height <= 0) return height;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i)
        if (selection[4 * i + 3] == 0) tw::CopyColour(destination + 4 * i, source + 4 * i);
    return height;
}

} // extern "C"
