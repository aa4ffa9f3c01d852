// The mask brush's own compositing. Qt composites a straight-alpha ground
// through its 16-bit pipeline, converting every pixel there and back; one
// brush move stamps some twenty-five tips, so the stamps go through this
// 8-bit form instead.
#include "filters/mask/mask_stamp.h"

#include "tarnwick/tw_simd.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace mask_stamp {

namespace {

constexpr uint32_t kAlpha = 0xFF000000u;

// x / 255 rounded to the nearest integer, for 0 <= x <= 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
    const uint32_t t = x + 128;
    return (t + (t >> 8)) >> 8;
}

uint32_t Canal(uint32_t p, int decalage) { return (p >> decalage) & 0xFF; }

#ifdef __SSE2__
// Two pixels widened to 16-bit channels: each colour over the opaque ground.
__m128i SurOpaque16(__m128i s, __m128i g) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(s, a),
                                    _mm_mullo_epi16(g, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels over four opaque ground pixels; the alpha stays 255.
__m128i SurOpaque4(__m128i s, __m128i g) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i bas = SurOpaque16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(g, zero));
    const __m128i haut = SurOpaque16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(g, zero));
    return _mm_or_si128(_mm_packus_epi16(bas, haut), _mm_set1_epi32(int32_t(kAlpha)));
}

// The same for eight pixels at a time, on processors with AVX2.
TW_AVX2 __m256i SurOpaque16Avx2(__m256i s, __m256i g) {
    const __m256i a =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                       _mm256_mullo_epi16(g, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    const __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Returns how many pixels it did, a multiple of eight; the rest is left to the caller.
TW_AVX2 int32_t SurLigneAvx2(uint32_t* fond, const uint32_t* source, int32_t n) {
    const __m256i alpha = _mm256_set1_epi32(int32_t(kAlpha)), zero = _mm256_setzero_si256();
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i sa = _mm256_and_si256(s, alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;
        __m256i* g = reinterpret_cast<__m256i*>(fond + i);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, alpha)) == -1) {
            _mm256_storeu_si256(g, s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(g);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(d, alpha), alpha)) == -1) {
            // The unpacks and the pack work within each 128-bit half, so the pixels keep their places.
            const __m256i bas = SurOpaque16Avx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
            const __m256i haut = SurOpaque16Avx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
            _mm256_storeu_si256(g, _mm256_or_si256(_mm256_packus_epi16(bas, haut), alpha));
            continue;
        }
        for (int32_t k = i; k < i + 8; ++k) fond[k] = SurPixel(source[k], fond[k]);
    }
    return i;
}

// The same for sixteen pixels at a time, on processors with AVX-512.
TW_AVX512 __m512i SurOpaque16Avx512(__m512i s, __m512i g) {
    const __m512i a =
        _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m512i x = _mm512_add_epi16(_mm512_mullo_epi16(s, a),
                                       _mm512_mullo_epi16(g, _mm512_sub_epi16(_mm512_set1_epi16(255), a)));
    const __m512i t = _mm512_add_epi16(x, _mm512_set1_epi16(128));
    return _mm512_srli_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), 8);
}

TW_AVX512 int32_t SurLigneAvx512(uint32_t* fond, const uint32_t* source, int32_t n) {
    const __m512i alpha = _mm512_set1_epi32(int32_t(kAlpha)), zero = _mm512_setzero_si512();
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i s = _mm512_loadu_si512(source + i);
        const __m512i sa = _mm512_and_si512(s, alpha);
        if (_mm512_cmpeq_epi32_mask(sa, zero) == 0xFFFF) continue;
        if (_mm512_cmpeq_epi32_mask(sa, alpha) == 0xFFFF) {
            _mm512_storeu_si512(fond + i, s);
            continue;
        }
        const __m512i d = _mm512_loadu_si512(fond + i);
        if (_mm512_cmpeq_epi32_mask(_mm512_and_si512(d, alpha), alpha) == 0xFFFF) {
            const __m512i bas = SurOpaque16Avx512(_mm512_unpacklo_epi8(s, zero), _mm512_unpacklo_epi8(d, zero));
            const __m512i haut = SurOpaque16Avx512(_mm512_unpackhi_epi8(s, zero), _mm512_unpackhi_epi8(d, zero));
            _mm512_storeu_si512(fond + i, _mm512_or_si512(_mm512_packus_epi16(bas, haut), alpha));
            continue;
        }
        for (int32_t k = i; k < i + 16; ++k) fond[k] = SurPixel(source[k], fond[k]);
    }
    return i;
}

#endif

// The rounded edge of a stamp, as a fill without antialiasing places it;
// kept within reach of an int for a pointer far off the picture.
int32_t Bord(double v) { return qRound(std::clamp(v, -1e9, 1e9)); }

// The tip column or row under each covered pixel's centre, edges clamped.
std::vector<int32_t> Indices(int32_t debut, int32_t fin, double origine, double echelle, int32_t taille) {
    std::vector<int32_t> indices(size_t(std::max(0, fin - debut)));
    if (echelle == 1) {
        // One tip pixel a mask pixel: adding whole numbers keeps the floor exact.
        const int32_t premier = int32_t(std::floor(debut + 0.5 - origine));
        for (int32_t i = debut; i < fin; ++i)
            indices[size_t(i - debut)] = std::clamp(premier + i - debut, 0, taille - 1);
        return indices;
    }
    for (int32_t i = debut; i < fin; ++i)
        indices[size_t(i - debut)] =
            std::clamp(int32_t(std::floor((i + 0.5 - origine) / echelle)), 0, taille - 1);
    return indices;
}

// The columns are the tip's own, one to one, from the first.
bool Contigus(const std::vector<int32_t>& colonnes) {
    for (size_t i = 1; i < colonnes.size(); ++i)
        if (colonnes[i] != colonnes[0] + int32_t(i)) return false;
    return true;
}

} // namespace

uint32_t SurPixel(uint32_t source, uint32_t fond) {
    const uint32_t a = source >> 24, b = fond >> 24;
    if (a == 0) return fond;
    if (a == 255 || b == 0) return source;
    if (b == 255) {
        uint32_t r = kAlpha;
        for (int decalage = 0; decalage < 24; decalage += 8)
            r |= Div255(Canal(source, decalage) * a + Canal(fond, decalage) * (255 - a)) << decalage;
        return r;
    }
    // 255 times the result's alpha; never 0 here since a > 0.
    const uint32_t A = a * 255 + b * (255 - a);
    uint32_t r = Div255(A) << 24;
    for (int decalage = 0; decalage < 24; decalage += 8) {
        const uint32_t n = Canal(source, decalage) * a * 255 + Canal(fond, decalage) * b * (255 - a);
        r |= ((n + A / 2) / A) << decalage;
    }
    return r;
}

void SurLigne(uint32_t* fond, const uint32_t* source, int32_t n) {
    int32_t i = 0;
#ifdef __SSE2__
    if (tw::HasAvx512()) i = SurLigneAvx512(fond, source, n);
    if (tw::HasAvx2()) i += SurLigneAvx2(fond + i, source + i, n - i);
    const __m128i alpha = _mm_set1_epi32(int32_t(kAlpha));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i sa = _mm_and_si128(s, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, _mm_setzero_si128())) == 0xFFFF) continue;
        __m128i* g = reinterpret_cast<__m128i*>(fond + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha)) == 0xFFFF) {
            _mm_storeu_si128(g, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(g);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alpha), alpha)) == 0xFFFF) {
            _mm_storeu_si128(g, SurOpaque4(s, d));
            continue;
        }
        for (int32_t k = i; k < i + 4; ++k) fond[k] = SurPixel(source[k], fond[k]);
    }
#endif
    for (; i < n; ++i) fond[i] = SurPixel(source[i], fond[i]);
}

void Tamponner(QImage& masque, const QImage& pointe, const QRectF& cible, double echelleX, double echelleY) {
    if (masque.format() != QImage::Format_ARGB32 || pointe.isNull() || echelleX <= 0 || echelleY <= 0) return;
    const QImage droite =
        pointe.format() == QImage::Format_ARGB32 ? pointe : pointe.convertToFormat(QImage::Format_ARGB32);
    const int32_t x1 = std::max(0, Bord(cible.left())), x2 = std::min(masque.width(), Bord(cible.right()));
    const int32_t y1 = std::max(0, Bord(cible.top())), y2 = std::min(masque.height(), Bord(cible.bottom()));
    if (x1 >= x2 || y1 >= y2) return;
    const std::vector<int32_t> colonnes = Indices(x1, x2, cible.left(), echelleX, droite.width());
    const std::vector<int32_t> lignes = Indices(y1, y2, cible.top(), echelleY, droite.height());
    const bool contigus = Contigus(colonnes);
    std::vector<uint32_t> rangee(contigus ? 0 : colonnes.size());
    uchar* bits = masque.bits();
    const qsizetype pas = masque.bytesPerLine();
    for (int32_t y = y1; y < y2; ++y) {
        auto* fond = reinterpret_cast<uint32_t*>(bits + y * pas) + x1;
        const auto* ligne = reinterpret_cast<const uint32_t*>(droite.constScanLine(lignes[size_t(y - y1)]));
        if (contigus) {
            SurLigne(fond, ligne + colonnes[0], x2 - x1);
            continue;
        }
        for (size_t i = 0; i < colonnes.size(); ++i) rangee[i] = ligne[colonnes[i]];
        SurLigne(fond, rangee.data(), x2 - x1);
    }
}

} // namespace mask_stamp
