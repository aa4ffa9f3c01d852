// The warp brush: every pixel takes its colour from where its displacement
// points, and brush kernels move the displacements.
#include "tarnwick/tarnwick.h"
#include "tarnwick/tw_internal.h"
#include "tarnwick/tw_simd.h"

#include <cstddef>
#include <immintrin.h>

namespace {

// Truncates v toward zero into index when the result lies from 0 to
// limit - 1 (so -0.3 gives 0); false otherwise, NaN included.
inline bool TruncatedInside(double v, int32_t limit, int32_t& index) {
    if (!(v > -1.0 && v < double(limit))) return false;
    index = int32_t(v);
    return true;
}

// One row of the transfer, pixels x0 + from to x0 + w - 1.
void TransfertLigne(uint8_t* out, const uint8_t* source, const float* dxs, const float* dys, int32_t width,
                    int32_t height, int32_t x0, int32_t y, int32_t from, int32_t w) {
    for (int32_t bx = from; bx < w; ++bx) {
        int32_t sx = 0, sy = 0;
        if (!TruncatedInside(double(float(x0 + bx)) + double(dxs[bx]), width, sx) ||
            !TruncatedInside(double(float(y)) + double(dys[bx]), height, sy))
            continue;
        tw::CopyColour(out + ptrdiff_t(bx) * 4, source + (ptrdiff_t(sy) * width + sx) * 4);
    }
}

// Four pixels at a time: the same sums and tests in double precision, the
// colours gathered where both coordinates fall inside, each pixel's alpha
// kept. Coordinates are below 2^24, so float(x) is x.
TW_AVX2_GATHER int32_t TransfertLigneAvx2(uint8_t* out, const uint8_t* source, const float* dxs, const float* dys,
                                          int32_t width, int32_t height, int32_t x0, int32_t y, int32_t w) {
    const __m256d bas = _mm256_set1_pd(-1.0), largeur = _mm256_set1_pd(double(width));
    const __m256d hauteur = _mm256_set1_pd(double(height)), ligne = _mm256_set1_pd(double(float(y)));
    const __m256i impairs = _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0);
    const __m128i pas = _mm_set1_epi32(width), couleur = _mm_set1_epi32(0x00FFFFFF);
    const auto* pixels = reinterpret_cast<const int*>(source);
    int32_t bx = 0;
    for (; bx + 4 <= w; bx += 4) {
        const __m256d colonnes = _mm256_setr_pd(x0 + bx, x0 + bx + 1, x0 + bx + 2, x0 + bx + 3);
        const __m256d vx = _mm256_add_pd(colonnes, _mm256_cvtps_pd(_mm_loadu_ps(dxs + bx)));
        const __m256d vy = _mm256_add_pd(ligne, _mm256_cvtps_pd(_mm_loadu_ps(dys + bx)));
        const __m256d dedans = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(vx, bas, _CMP_GT_OQ), _mm256_cmp_pd(vx, largeur, _CMP_LT_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(vy, bas, _CMP_GT_OQ), _mm256_cmp_pd(vy, hauteur, _CMP_LT_OQ)));
        const __m128i masque =
            _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(_mm256_castpd_si256(dedans), impairs));
        if (_mm_testz_si128(masque, masque)) continue;
        const __m128i index = _mm_add_epi32(_mm_mullo_epi32(_mm256_cvttpd_epi32(vy), pas), _mm256_cvttpd_epi32(vx));
        auto* cible = reinterpret_cast<__m128i*>(out + ptrdiff_t(bx) * 4);
        const __m128i avant = _mm_loadu_si128(cible);
        const __m128i lus = _mm_mask_i32gather_epi32(avant, pixels, index, masque, 4);
        _mm_storeu_si128(cible, _mm_or_si128(_mm_and_si128(lus, couleur), _mm_andnot_si128(couleur, avant)));
    }
    return bx;
}

} // namespace

int32_t WA_WarpTransfert(uint8_t* block, const uint8_t* source, const float* dxs, const float* dys,
                         int32_t width, int32_t height, int32_t x0, int32_t y0, int32_t w, int32_t h) {
    // The vector path's pixel indices are 32-bit and its columns exact in float.
    const bool avx2 = tw::HasAvx2() && int64_t(width) * height < (int64_t(1) << 31) && int64_t(x0) + w < (1 << 24) &&
                      height < (1 << 24);
    for (int32_t by = 0; by < h; ++by) {
        const int32_t y = y0 + by;
        uint8_t* out = block + ptrdiff_t(by) * w * 4;
        const ptrdiff_t field = ptrdiff_t(y) * width + x0;
        const int32_t fait = avx2 ? TransfertLigneAvx2(out, source, dxs + field, dys + field, width, height, x0, y, w) : 0;
        TransfertLigne(out, source, dxs + field, dys + field, width, height, x0, y, fait, w);
    }
    return h;
}

int32_t WA_DoMove(float* dxs, float* dys, const float* weights, const float* kx, const float* ky,
                  const uint8_t* kernelMask, float strength, float bx, float by, int32_t stride, int32_t /*unused*/,
                  int32_t column, int32_t row, int32_t kernelWidth, int32_t kernelHeight) {
    for (int32_t i = 0; i < kernelHeight; ++i) {
        for (int32_t j = 0; j < kernelWidth; ++j) {
            const ptrdiff_t cell = ptrdiff_t(i) * kernelWidth + j;
            if (kernelMask[cell] == 0) continue;
            const ptrdiff_t k = ptrdiff_t(row + i) * stride + column + j;
            const float t = float(double(strength) * double(weights[cell]));
            dxs[k] = float(double(dxs[k]) + (double(kx[cell]) - double(bx) * t - j));
            dys[k] = float(double(dys[k]) + (double(ky[cell]) + double(by) * t - i));
        }
    }
    return kernelHeight;
}
