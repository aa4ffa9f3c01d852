#include "filters/morphology/noyaux_morphologie.h"

#include "platform/vb_numbers.h"
#include "tarnwick/tw_simd.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <utility>

namespace noyaux_morphologie {

namespace {

constexpr size_t Indice(int32_t w, int32_t x, int32_t y) { return (size_t(y) * size_t(w) + size_t(x)) * 4; }
constexpr size_t Octets(int32_t w, int32_t h) { return size_t(w) * size_t(h) * 4; }

constexpr uint8_t Borner(int32_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

void Gris3(uint8_t* pixel, uint8_t v) { pixel[0] = pixel[1] = pixel[2] = v; }

void Avancer(const Progres& progres, int32_t y, int32_t h) {
    if (progres) progres(double(y) * 100.0 / double(h));
}

// ---- Grey-level neighbourhood ----

template <typename Valeur>
void VoisinageNDG(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, Valeur valeur) {
    const size_t ligne = size_t(w) * 4;
    for (int32_t y = 1; y <= h - 2; ++y)
        for (int32_t x = 1; x <= w - 2; ++x) {
            const size_t i = Indice(w, x, y);
            const int32_t g = copie[i];
            const int32_t M = std::max({copie[i - ligne], copie[i + ligne], copie[i - 4], copie[i + 4]});
            Gris3(data + i, valeur(g, std::max(0, M - g)));
        }
}

// ---- Alpha elements ----

struct Decalage {
    int32_t dx, dy;
};
constexpr Decalage kCroix[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr Decalage kCarre[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr Decalage kLosange[] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                 {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};

// qualifie: the centre takes part when its alpha in the copy is not this
// value; ecrite: the alpha written, or -1 for the centre's current alpha.
template <size_t N>
void Element(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Decalage (&element)[N],
             int32_t rayon, uint8_t exclue, int32_t ecrite) {
    for (int32_t y = rayon; y <= h - 1 - rayon; ++y)
        for (int32_t x = rayon; x <= w - 1 - rayon; ++x) {
            const size_t i = Indice(w, x, y);
            if (copie[i + 3] == exclue) continue;
            const uint8_t a = ecrite < 0 ? data[i + 3] : uint8_t(ecrite);
            for (const Decalage& d : element) data[Indice(w, x + d.dx, y + d.dy) + 3] = a;
        }
}

// ---- The square alpha dilation, gathered ----
// A pixel turns opaque when one of its eight neighbours is a centre (an inner
// pixel) whose alpha in the copy is not 0: the same pixels as writing the
// element round each such centre. The alpha of each row of centres is taken
// once into a plane of bytes, with a zero at either end, and the neighbours
// are combined there, sixteen pixels a step; the working buffer is read only
// where a neighbour is opaque and written only where an alpha changes, so the
// areas that stay as they were (most of a picture) cost no store.

static_assert(std::endian::native == std::endian::little, "alpha is the top byte of a pixel word");
constexpr uint32_t kAlphaMot = 0xFF000000u;

// Row y's alpha of centres at 1..W, zeros at 0 and W + 1 and for the rows
// and columns that hold no centre.
void PlanCentres(int32_t w, int32_t h, const uint8_t* copie, int32_t y, uint8_t* plan) {
    std::memset(plan, 0, size_t(w) + 2);
    if (y < 1 || y > h - 2) return;
    const uint8_t* rangee = copie + size_t(y) * size_t(w) * 4;
    for (int32_t x = 1; x <= w - 2; ++x) plan[x + 1] = rangee[size_t(x) * 4 + 3];
}

// Up to sixteen pixels of a row from `rangee` (one 64-byte line): each whose
// byte of `opaque` is not 0 becomes opaque; the line is read only when one
// is, and written only when an alpha changes.
void RendreOpaques(const uint8_t* opaque, int32_t n, uint8_t* rangee) {
    uint8_t un = 0;
    for (int32_t j = 0; j < n; ++j) un |= opaque[j];
    if (un == 0) return;
    uint32_t mots[16];
    std::memcpy(mots, rangee, size_t(n) * 4);
    uint32_t change = 0;
    for (int32_t j = 0; j < n; ++j) {
        const uint32_t v = mots[j] | (opaque[j] != 0 ? kAlphaMot : 0u);
        change |= v ^ mots[j];
        mots[j] = v;
    }
    if (change != 0) std::memcpy(rangee, mots, size_t(n) * 4);
}

void DilaterCarre(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    const size_t largeur = size_t(w) + 2;
    std::vector<uint8_t> plans(largeur * 3), verticaux(largeur), opaque(largeur - 2);
    uint8_t* plan[3] = {plans.data(), plans.data() + largeur, plans.data() + 2 * largeur};
    PlanCentres(w, h, copie, -1, plan[0]);
    PlanCentres(w, h, copie, 0, plan[1]);
    for (int32_t y = 0; y < h; ++y) {
        PlanCentres(w, h, copie, y + 1, plan[2]);
        const uint8_t *haut = plan[0], *milieu = plan[1], *bas = plan[2];
        for (size_t k = 0; k < largeur; ++k) verticaux[k] = haut[k] | bas[k];
        // Pixel x is at x + 1 in the planes.
        for (int32_t x = 0; x < w; ++x)
            opaque[size_t(x)] = verticaux[size_t(x)] | verticaux[size_t(x) + 1] | verticaux[size_t(x) + 2] |
                                milieu[size_t(x)] | milieu[size_t(x) + 2];
        uint8_t* rangee = data + size_t(y) * size_t(w) * 4;
        for (int32_t x = 0; x < w; x += 16)
            RendreOpaques(opaque.data() + x, std::min(16, w - x), rangee + size_t(x) * 4);
        std::rotate(plan, plan + 1, plan + 3);
    }
}

// The same dilation for AVX2, 32 pixels a step. It reads the whole copy and
// the lines of the working buffer that hold a pixel with an opaque neighbour,
// so its time is the memory's: the copy's next row and the working buffer's
// lines further on are fetched ahead while a row is being written.

// The planes hold two bytes of margin past the row and room for a last step
// read whole.
constexpr size_t kPas = 32;
constexpr size_t LargeurPlan(int32_t w, size_t pas = kPas) { return (size_t(w) + 2 + pas + pas - 1) / pas * pas; }
// The working buffer is fetched this many pixels ahead.
constexpr size_t kAvanceData = 512;

// Row y's alpha of centres into `plan` as `PlanCentres` lays it out: four
// loads of eight pixels, each alpha shifted to the low byte, packed to bytes
// (the packs work within each 128-bit half, hence the final reordering of
// the eight groups of four).
TW_AVX2 void PlanCentresAvx2(int32_t w, int32_t h, const uint8_t* copie, int32_t y, uint8_t* plan) {
    if (y < 1 || y > h - 2) {
        std::memset(plan, 0, LargeurPlan(w));
        return;
    }
    const uint8_t* rangee = copie + size_t(y) * size_t(w) * 4;
    const __m256i ordre = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int32_t x = 0;
    for (; x + int32_t(kPas) <= w; x += int32_t(kPas)) {
        const auto* p = reinterpret_cast<const __m256i*>(rangee + size_t(x) * 4);
        const __m256i a = _mm256_srli_epi32(_mm256_loadu_si256(p), 24);
        const __m256i b = _mm256_srli_epi32(_mm256_loadu_si256(p + 1), 24);
        const __m256i c = _mm256_srli_epi32(_mm256_loadu_si256(p + 2), 24);
        const __m256i d = _mm256_srli_epi32(_mm256_loadu_si256(p + 3), 24);
        const __m256i octets = _mm256_packus_epi16(_mm256_packus_epi32(a, b), _mm256_packus_epi32(c, d));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(plan + 1 + x), _mm256_permutevar8x32_epi32(octets, ordre));
    }
    for (; x < w; ++x) plan[x + 1] = rangee[size_t(x) * 4 + 3];
    // The first and last pixels are no centres.
    plan[0] = plan[1] = plan[w] = plan[w + 1] = 0;
}

TW_AVX2 TW_INLINE __m256i Lire(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// For each step of a row, 0xFF in `opaque` at every pixel with a centre of
// non-zero alpha among its eight neighbours, and those pixels as the step's
// bits (none past the row's end).

// With `enPlace` (the working buffer is the copy), a pixel that is a centre
// of alpha 255 needs no write: its bit is cleared, so the lines where
// nothing changes are not even read. The pixels that are no centres (the
// border) keep their bit and are read as before.
TW_AVX2 void VoisinsOpaquesAvx2(int32_t w, const uint8_t* haut, const uint8_t* milieu, const uint8_t* bas,
                                bool enPlace, uint8_t* opaque, uint32_t* bits) {
    const __m256i zero = _mm256_setzero_si256(), plein = _mm256_set1_epi8(-1);
    for (size_t k = 0, x = 0; x < size_t(w); ++k, x += kPas) {
        const __m256i dessus = _mm256_or_si256(_mm256_or_si256(Lire(haut + x), Lire(haut + x + 1)), Lire(haut + x + 2));
        const __m256i dessous = _mm256_or_si256(_mm256_or_si256(Lire(bas + x), Lire(bas + x + 1)), Lire(bas + x + 2));
        const __m256i cotes = _mm256_or_si256(Lire(milieu + x), Lire(milieu + x + 2));
        const __m256i vide = _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_or_si256(dessus, dessous), cotes), zero);
        uint32_t b = ~uint32_t(_mm256_movemask_epi8(vide));
        if (enPlace) b &= ~uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(Lire(milieu + x + 1), plein)));
        if (size_t(w) - x < kPas) b &= (1u << (size_t(w) - x)) - 1u;
        bits[k] = b;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(opaque + x), _mm256_xor_si256(vide, plein));
    }
}

// One whole step of 32 pixels: each group of eight with an opaque byte is
// read, its alphas raised to 255 where `opaque` says, and written back only
// when one of them changes.
TW_AVX2 void RendreOpaquesAvx2(const uint8_t* opaque, uint32_t bits, uint8_t* pixels) {
    const __m256i tous = Lire(opaque);
    const __m128i bas = _mm256_castsi256_si128(tous), haut = _mm256_extracti128_si256(tous, 1);
    const __m128i groupes[4] = {bas, _mm_srli_si128(bas, 8), haut, _mm_srli_si128(haut, 8)};
    const __m256i alpha = _mm256_set1_epi32(int32_t(kAlphaMot));
    for (int g = 0; g < 4; ++g) {
        if (((bits >> (8 * g)) & 0xFFu) == 0) continue;
        const __m256i masque = _mm256_and_si256(_mm256_cvtepi8_epi32(groupes[g]), alpha);
        auto* q = reinterpret_cast<__m256i*>(pixels + 32 * g);
        const __m256i v = _mm256_loadu_si256(q);
        if (!_mm256_testc_si256(v, masque)) _mm256_storeu_si256(q, _mm256_or_si256(v, masque));
    }
}

TW_AVX2 void DilaterCarreAvx2(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    const size_t largeur = LargeurPlan(w), pas = (size_t(w) + kPas - 1) / kPas, ligne = size_t(w) * 4;
    std::vector<uint8_t> plans(largeur * 3, 0), opaque(pas * kPas);
    std::vector<uint32_t> bits(pas);
    uint8_t* plan[3] = {plans.data(), plans.data() + largeur, plans.data() + 2 * largeur};
    const bool enPlace = copie == data;
    for (int32_t y = 0; y < h; ++y) {
        PlanCentresAvx2(w, h, copie, y + 1, plan[2]);
        VoisinsOpaquesAvx2(w, plan[0], plan[1], plan[2], enPlace, opaque.data(), bits.data());
        // The row after next is gathered at the next row: fetched now, two
        // steps ahead of the one written.
        const uint8_t* suivante = y + 2 < h && w >= int32_t(kPas) ? copie + size_t(y + 2) * ligne : nullptr;
        uint8_t* rangee = data + size_t(y) * ligne;
        for (size_t k = 0, x = 0; k < pas; ++k, x += kPas) {
            if (suivante) {
                const uint8_t* p = suivante + std::min(x + 2 * kPas, size_t(w) - kPas) * 4;
                _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(p + 64), _MM_HINT_T0);
            }
            if (!enPlace && k + kAvanceData / kPas < pas) {
                const uint32_t plus_loin = bits[k + kAvanceData / kPas];
                const uint8_t* p = rangee + (x + kAvanceData) * 4;
                if (plus_loin & 0xFFFFu) _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
                if (plus_loin >> 16) _mm_prefetch(reinterpret_cast<const char*>(p + 64), _MM_HINT_T0);
            }
            if (bits[k] == 0) continue;
            if (x + kPas <= size_t(w)) {
                RendreOpaquesAvx2(opaque.data() + x, bits[k], rangee + x * 4);
                continue;
            }
            for (size_t j = 0; x + j < size_t(w); ++j)
                if (opaque[x + j] != 0 && rangee[(x + j) * 4 + 3] != 255) rangee[(x + j) * 4 + 3] = 255;
        }
        std::rotate(plan, plan + 1, plan + 3);
    }
}

// The same with AVX-512, 64 pixels a step: the neighbours come out as a bit
// mask, which also masks the loads and stores of the step's four lines, so
// the row's last step needs no separate loop.
constexpr size_t kPas512 = 64;

// Sixteen bits of a line of pixels, the first n of them set.
TW_AVX512 TW_INLINE __mmask16 Premiers16(int32_t n) {
    return n >= 16 ? __mmask16(0xFFFF) : n <= 0 ? __mmask16(0) : __mmask16((1u << n) - 1u);
}

// Byte j of the result: the alpha of pixel j % 32 of two lines of sixteen
// pixels (byte 4 (j % 32) + 3 of the 128 bytes), in both halves.
TW_AVX512 TW_INLINE __m512i OrdreAlphas() {
    alignas(64) uint8_t ordre[64];
    for (int j = 0; j < 64; ++j) ordre[j] = uint8_t(4 * (j % 32) + 3);
    return _mm512_load_si512(ordre);
}

TW_AVX512 void PlanCentresAvx512(int32_t w, int32_t h, const uint8_t* copie, int32_t y, uint8_t* plan) {
    if (y < 1 || y > h - 2) {
        std::memset(plan, 0, LargeurPlan(w, kPas512));
        return;
    }
    const uint8_t* rangee = copie + size_t(y) * size_t(w) * 4;
    const __m512i ordre = OrdreAlphas();
    for (int32_t x = 0; x < w; x += int32_t(kPas512)) {
        const int32_t n = w - x;
        const uint8_t* p = rangee + size_t(x) * 4;
        const __m512i a = _mm512_maskz_loadu_epi32(Premiers16(n), p);
        const __m512i b = _mm512_maskz_loadu_epi32(Premiers16(n - 16), p + 64);
        const __m512i c = _mm512_maskz_loadu_epi32(Premiers16(n - 32), p + 128);
        const __m512i d = _mm512_maskz_loadu_epi32(Premiers16(n - 48), p + 192);
        const __m512i ab = _mm512_permutex2var_epi8(a, ordre, b), cd = _mm512_permutex2var_epi8(c, ordre, d);
        const __m512i octets = _mm512_mask_blend_epi8(~__mmask64(0) << 32, ab, cd);
        const __mmask64 m = n >= 64 ? ~__mmask64(0) : (__mmask64(1) << n) - 1u;
        _mm512_mask_storeu_epi8(plan + 1 + x, m, octets);
    }
    // The first and last pixels are no centres.
    plan[0] = plan[1] = plan[w] = plan[w + 1] = 0;
}

TW_AVX512 TW_INLINE __m512i Lire64(const uint8_t* p) { return _mm512_loadu_si512(p); }
// a | b | c (0xFE is that function's table of the three inputs' bits).
TW_AVX512 TW_INLINE __m512i Ou3(__m512i a, __m512i b, __m512i c) { return _mm512_ternarylogic_epi32(a, b, c, 0xFE); }
// Each byte of a plane with its two right-hand neighbours.
TW_AVX512 TW_INLINE __m512i Ou3(const uint8_t* p) { return Ou3(Lire64(p), Lire64(p + 1), Lire64(p + 2)); }

// The step's pixels with a centre of non-zero alpha among their eight
// neighbours (none past the row's end), without the centres of alpha 255
// when the working buffer is the copy (as `VoisinsOpaquesAvx2`).
TW_AVX512 void VoisinsOpaquesAvx512(int32_t w, const uint8_t* haut, const uint8_t* milieu, const uint8_t* bas,
                                    bool enPlace, __mmask64* bits) {
    const __m512i plein = _mm512_set1_epi8(-1);
    for (size_t k = 0, x = 0; x < size_t(w); ++k, x += kPas512) {
        const __m512i cotes = _mm512_or_si512(Lire64(milieu + x), Lire64(milieu + x + 2));
        const __m512i tous = Ou3(Ou3(haut + x), Ou3(bas + x), cotes);
        __mmask64 b = _mm512_test_epi8_mask(tous, tous);
        if (enPlace) b &= ~_mm512_cmpeq_epi8_mask(Lire64(milieu + x + 1), plein);
        if (size_t(w) - x < kPas512) b &= (__mmask64(1) << (size_t(w) - x)) - 1u;
        bits[k] = b;
    }
}

// The step's pixels whose bit is set become opaque: each line of sixteen is
// read only when one of its bits is, and written only where an alpha changes.
TW_AVX512 void RendreOpaquesAvx512(__mmask64 bits, uint8_t* pixels) {
    const __m512i alpha = _mm512_set1_epi32(int32_t(kAlphaMot));
    for (int g = 0; g < 4; ++g) {
        const __mmask16 m = __mmask16(bits >> (16 * g));
        if (m == 0) continue;
        uint8_t* q = pixels + 64 * g;
        const __m512i v = _mm512_maskz_loadu_epi32(m, q);
        const __mmask16 change = _mm512_mask_cmplt_epu32_mask(m, v, alpha);
        if (change) _mm512_mask_storeu_epi32(q, change, _mm512_or_si512(v, alpha));
    }
}

TW_AVX512 void DilaterCarreAvx512(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    const size_t largeur = LargeurPlan(w, kPas512), pas = (size_t(w) + kPas512 - 1) / kPas512, ligne = size_t(w) * 4;
    std::vector<uint8_t> plans(largeur * 3, 0);
    std::vector<__mmask64> bits(pas);
    uint8_t* plan[3] = {plans.data(), plans.data() + largeur, plans.data() + 2 * largeur};
    const bool enPlace = copie == data;
    for (int32_t y = 0; y < h; ++y) {
        PlanCentresAvx512(w, h, copie, y + 1, plan[2]);
        VoisinsOpaquesAvx512(w, plan[0], plan[1], plan[2], enPlace, bits.data());
        // The row after next, gathered at the next row, is fetched into the
        // second-level cache a step ahead of the one written; the working
        // buffer's lines, where it is no copy, as in `DilaterCarreAvx2`.
        const uint8_t* suivante = y + 2 < h && w >= int32_t(kPas512) ? copie + size_t(y + 2) * ligne : nullptr;
        uint8_t* rangee = data + size_t(y) * ligne;
        for (size_t k = 0, x = 0; k < pas; ++k, x += kPas512) {
            if (suivante) {
                const uint8_t* p = suivante + std::min(x + kPas512, size_t(w) - kPas512) * 4;
                for (int l = 0; l < 4; ++l) _mm_prefetch(reinterpret_cast<const char*>(p + 64 * l), _MM_HINT_T1);
            }
            if (!enPlace && k + kAvanceData / kPas512 < pas) {
                const __mmask64 plus_loin = bits[k + kAvanceData / kPas512];
                const uint8_t* p = rangee + (x + kAvanceData) * 4;
                for (int l = 0; l < 4; ++l)
                    if ((plus_loin >> (16 * l)) & 0xFFFFu)
                        _mm_prefetch(reinterpret_cast<const char*>(p + 64 * l), _MM_HINT_T0);
            }
            if (bits[k] != 0) RendreOpaquesAvx512(bits[k], rangee + x * 4);
        }
        std::rotate(plan, plan + 1, plan + 3);
    }
}

// ---- Convolutions ----

// A 3 x 3 derivative with weights (coin, milieu, coin): horizontal, the
// right column minus the left one down the rows, or vertical, the lower row
// minus the upper one across the columns. The bytes of a row are computed
// together in one plain loop, alpha included (which vectorises), and alpha
// is then taken back from the copy, which holds the picture's alpha in both
// passes. Sums stay within 16 bits (at most 4 x 255).
template <bool Horizontale, bool Inverse>
void Derivee(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, int16_t coin, int16_t milieu,
             const Progres& progres) {
    const ptrdiff_t ligne = ptrdiff_t(w) * 4;
    for (int32_t y = 1; y <= h - 2; ++y) {
        const uint8_t* haut = copie + ptrdiff_t(y - 1) * ligne;
        const uint8_t* c = copie + ptrdiff_t(y) * ligne;
        const uint8_t* bas = copie + ptrdiff_t(y + 1) * ligne;
        uint8_t* d = data + ptrdiff_t(y) * ligne;
        for (ptrdiff_t k = 4; k < ligne - 4; ++k) {
            int16_t s;
            if constexpr (Horizontale)
                s = int16_t(coin * (int16_t(haut[k + 4]) - haut[k - 4]) + milieu * (int16_t(c[k + 4]) - c[k - 4]) +
                            coin * (int16_t(bas[k + 4]) - bas[k - 4]));
            else
                s = int16_t(coin * (int16_t(bas[k - 4]) - haut[k - 4]) + milieu * (int16_t(bas[k]) - haut[k]) +
                            coin * (int16_t(bas[k + 4]) - haut[k + 4]));
            const int16_t v = s < 0 ? int16_t(0) : s > 255 ? int16_t(255) : s;
            d[k] = uint8_t(Inverse ? 255 - v : v);
        }
        for (ptrdiff_t k = 7; k < ligne - 4; k += 4) d[k] = c[k];
        Avancer(progres, y, h);
    }
}

void DeuxPasses(int32_t w, int32_t h, uint8_t* copie, uint8_t* data, int32_t milieu, const Progres& progres) {
    Derivee<true, false>(w, h, copie, data, 1, int16_t(milieu), progres);
    std::memcpy(copie, data, Octets(w, h));
    Derivee<false, true>(w, h, copie, data, 1, int16_t(milieu), progres);
}

} // namespace

void Gris(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Progres& progres) {
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const size_t i = Indice(w, x, y);
            const float Y = vb::CSng((707.0 * copie[i + 1] + 222.0 * copie[i + 2] + 71.0 * copie[i]) / 1000.0);
            Gris3(data + i, vb::CByteClamped(Y));
        }
        Avancer(progres, y, h);
    }
}

void DilatationNDG(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    VoisinageNDG(w, h, copie, data, [](int32_t g, int32_t e) { return Borner(g + e); });
}

void ErosionNDG(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    VoisinageNDG(w, h, copie, data, [](int32_t g, int32_t e) { return uint8_t(std::max(0, g - e)); });
}

void GM(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    VoisinageNDG(w, h, copie, data, [](int32_t, int32_t e) { return uint8_t(255 - Borner(e)); });
}

void Dilatation(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    Element(w, h, copie, data, kCroix, 1, 0, 255);
}
void Erosion(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    Element(w, h, copie, data, kCroix, 1, 255, -1);
}
void Dilatation8(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    if (w < 3 || h < 3) return;
    (tw::HasAvx512() ? DilaterCarreAvx512 : tw::HasAvx2() ? DilaterCarreAvx2 : DilaterCarre)(w, h, copie, data);
}
void Erosion8(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    Element(w, h, copie, data, kCarre, 1, 255, 0);
}
void Dilatation2(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    Element(w, h, copie, data, kLosange, 2, 0, 255);
}
void Erosion2(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    Element(w, h, copie, data, kLosange, 2, 255, 0);
}

void Prewitt(int32_t w, int32_t h, uint8_t* copie, uint8_t* data, const Progres& progres) {
    DeuxPasses(w, h, copie, data, 1, progres);
}

void Sobel(int32_t w, int32_t h, uint8_t* copie, uint8_t* data, const Progres& progres) {
    DeuxPasses(w, h, copie, data, 2, progres);
}

void Epure(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Progres& progres) {
    const size_t ligne = size_t(w) * 4;
    for (int32_t y = 1; y <= h - 2; ++y) {
        for (int32_t x = 1; x <= w - 2; ++x) {
            const size_t i = Indice(w, x, y);
            for (size_t c = i; c < i + 3; ++c) {
                const int32_t autour = copie[c - ligne - 4] + copie[c - ligne] + copie[c - ligne + 4] + copie[c - 4] +
                                       copie[c + 4] + copie[c + ligne - 4] + copie[c + ligne] + copie[c + ligne + 4];
                data[c] = Borner(8 * copie[c] - autour);
            }
        }
        Avancer(progres, y, h);
    }
}

void SobelDirection(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Progres& progres) {
    const size_t ligne = size_t(w) * 4;
    for (int32_t y = 1; y <= h - 2; ++y) {
        for (int32_t x = 1; x <= w - 2; ++x) {
            const size_t i = Indice(w, x, y);
            const auto b = [&](ptrdiff_t decalage) { return int32_t(copie[ptrdiff_t(i) + decalage]); };
            const ptrdiff_t l = ptrdiff_t(ligne);
            const int32_t gy = b(l - 4) + 2 * b(l) + b(l + 4) - b(-l - 4) - 2 * b(-l) - b(-l + 4);
            const int32_t gx = b(-l + 4) + 2 * b(4) + b(l + 4) - b(-l - 4) - 2 * b(-4) - b(l - 4);
            const float m = vb::CSng(std::sqrt(double(gy) * gy + double(gx) * gx));
            Gris3(data + i, vb::CByteClamped(std::min(m, 255.0f)));
        }
        Avancer(progres, y, h);
    }
}

void MinLocaux(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    if (w <= 0 || h <= 0) return;
    for (size_t i = 0; i < Octets(w, h); i += 4) data[i] = data[i + 1] = data[i + 2] = 0;
    std::vector<uint8_t> vu(size_t(w) * size_t(h), 0);
    // Every pair the queue takes is also on the plateau list, in the same
    // order: one list serves both, the queue being its part from `tete` on.
    std::vector<std::pair<int32_t, int32_t>> plateau;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (vu[size_t(y) * size_t(w) + size_t(x)]) continue;
            vu[size_t(y) * size_t(w) + size_t(x)] = 1;
            plateau.assign(1, {x, y});
            const uint8_t L = copie[Indice(w, x, y)];
            bool nonMinimum = false;
            for (size_t tete = 0; tete < plateau.size(); ++tete) {
                const auto [cx, cy] = plateau[tete];
                for (int32_t dx = -1; dx <= 1; ++dx)
                    for (int32_t dy = -1; dy <= 1; ++dy) {
                        if (dx == 0 && dy == 0) continue;
                        const int32_t nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= w - 1 || ny >= h) continue;
                        const uint8_t v = copie[Indice(w, nx, ny)];
                        uint8_t& marque = vu[size_t(ny) * size_t(w) + size_t(nx)];
                        if (v == L && !marque) {
                            marque = 1;
                            plateau.emplace_back(nx, ny);
                        } else if (v < L) {
                            nonMinimum = true;
                        }
                    }
            }
            if (!nonMinimum)
                for (const auto& [px, py] : plateau) Gris3(data + Indice(w, px, py), 255);
        }
}

uint8_t InterpolerBilineaire(int32_t w, int32_t h, const uint8_t* data, double X, double Y) {
    if (!(X >= 1 && X <= w - 2 && Y >= 1 && Y <= h - 2)) return 0;
    const int32_t x0 = int32_t(std::floor(X)), y0 = int32_t(std::floor(Y));
    const double fx = X - x0, fy = Y - y0;
    const auto b = [&](int32_t x, int32_t y) { return double(data[Indice(w, x, y)]); };
    const double v = (1 - fx) * (1 - fy) * b(x0, y0) + fx * (1 - fy) * b(x0 + 1, y0) + (1 - fx) * fy * b(x0, y0 + 1) +
                     fx * fy * b(x0 + 1, y0 + 1);
    return vb::CByteClamped(v);
}

bool TesterMaximumLocal(int32_t w, int32_t h, const uint8_t* data, int32_t y, int32_t x) {
    const uint8_t p = data[Indice(w, x, y)];
    return p > InterpolerBilineaire(w, h, data, x + 1.0, y) && p > InterpolerBilineaire(w, h, data, x - 1.0, y);
}

bool TesterVoisinBlanc(int32_t w, int32_t h, const uint8_t* data, int32_t y, int32_t x) {
    if (x < 1 || x > w - 2 || y < 1 || y > h - 2) return false;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && data[Indice(w, x + dx, y + dy)] == 255) return true;
    return false;
}

void Hysteresis(int32_t w, int32_t h, uint8_t* data, uint8_t bas, uint8_t haut, bool sansHysteresis,
                std::vector<CandidatHysteresis>& candidats) {
    candidats.clear();
    if (w <= 0 || h <= 0) return;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const size_t i = Indice(w, x, y);
            const uint8_t g = data[i];
            uint8_t v = 0;
            if (g <= bas) v = 0;
            else if (g >= haut) v = 255;
            else if (TesterMaximumLocal(w, h, data, y, x)) {
                if (sansHysteresis) v = 255;
                else {
                    candidats.push_back({x, y, vb::False});
                    v = g;
                }
            }
            Gris3(data + i, v);
        }
    // The promotion spreads from the candidates that touch white through
    // their candidate neighbours: the same set as repeated passes over the
    // list until none changes, without a pass per link of a chain running
    // against raster order.
    std::vector<int32_t> rang(size_t(w) * size_t(h), -1);
    for (size_t k = 0; k < candidats.size(); ++k)
        rang[size_t(candidats[k].Y) * size_t(w) + size_t(candidats[k].X)] = int32_t(k);
    std::vector<size_t> file;
    const auto promouvoir = [&](size_t k) {
        CandidatHysteresis& c = candidats[k];
        c.Traite = vb::True;
        Gris3(data + Indice(w, c.X, c.Y), 255);
        file.push_back(k);
    };
    for (size_t k = 0; k < candidats.size(); ++k)
        if (!candidats[k].Traite && TesterVoisinBlanc(w, h, data, candidats[k].Y, candidats[k].X)) promouvoir(k);
    for (size_t tete = 0; tete < file.size(); ++tete) {
        const CandidatHysteresis c = candidats[file[tete]];
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                const int32_t nx = c.X + dx, ny = c.Y + dy;
                if (nx < 1 || nx > w - 2 || ny < 1 || ny > h - 2) continue;
                const int32_t k = rang[size_t(ny) * size_t(w) + size_t(nx)];
                if (k >= 0 && !candidats[size_t(k)].Traite) promouvoir(size_t(k));
            }
    }
    for (const CandidatHysteresis& c : candidats)
        if (!c.Traite) Gris3(data + Indice(w, c.X, c.Y), 0);
}

uint8_t BornerOctet(int32_t v) { return v < 0 ? 0 : v >= 256 ? 255 : uint8_t(v); }

void R2C(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    if (w <= 0 || h <= 0) return;
    for (int32_t y = 1; y <= h - 2; ++y)
        for (int32_t x = 1; x <= w - 2; ++x) {
            const size_t i = Indice(w, x, y);
            bool contour = false;
            if (copie[i + 3] == 255) {
                for (int32_t dy = -1; dy <= 1 && !contour; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        if ((dx != 0 || dy != 0) && copie[Indice(w, x + dx, y + dy) + 3] == 0) contour = true;
            } else {
                data[i + 3] = 255;
            }
            Gris3(data + i, contour ? 255 : 0);
        }
    for (int32_t x = 0; x < w; ++x) {
        Gris3(data + Indice(w, x, 0), 0);
        Gris3(data + Indice(w, x, h - 1), 0);
    }
    for (int32_t y = 0; y < h; ++y) {
        Gris3(data + Indice(w, 0, y), 0);
        Gris3(data + Indice(w, w - 1, y), 0);
    }
}

void DilatationNB(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data) {
    for (int32_t y = 1; y <= h - 2; ++y)
        for (int32_t x = 1; x <= w - 2; ++x) {
            if (copie[Indice(w, x, y)] == 0) continue;
            for (const Decalage& d : kCroix) Gris3(data + Indice(w, x + d.dx, y + d.dy), 255);
        }
}

void UnNiveau(int32_t w, int32_t h, const uint8_t* niveaux, uint8_t L, uint8_t* data) {
    for (size_t i = 0; i < Octets(w, h); i += 4)
        if (niveaux[i] == L) {
            data[i] = 0;
            data[i + 1] = 0;
            data[i + 2] = L;
        }
}

std::array<uint8_t, 256> TableContraste() {
    std::array<uint8_t, 256> T{};
    for (int32_t i = 0; i < 256; ++i) T[size_t(i)] = BornerOctet(vb::CLng(vb::CSng(1.5f * float(i - 128) + 128.0f)));
    return T;
}

void Contraste(int32_t w, int32_t h, uint8_t* data) {
    const std::array<uint8_t, 256> T = TableContraste();
    for (int32_t y = 1; y <= h - 2; ++y)
        for (int32_t x = 1; x <= w - 2; ++x) {
            uint8_t* p = data + Indice(w, x, y);
            for (int32_t c = 0; c < 3; ++c) p[c] = T[p[c]];
        }
}

void Inverser(int32_t w, int32_t h, uint8_t* data) {
    for (size_t i = 0; i < Octets(w, h); i += 4)
        for (size_t c = i; c < i + 3; ++c) data[c] = uint8_t(255 - data[c]);
}

Place ChercherPixelClair(int32_t w, int32_t h, const uint8_t* data, int32_t x0, int32_t y0, int32_t Lf,
                         int32_t Hf) {
    const int32_t hx = vb::IntDiv(Lf, 2), hy = vb::IntDiv(Hf, 2);
    float D = 100000;
    int32_t V = 0;
    Place meilleure;
    for (int32_t i = 1; i <= Hf - 2; ++i)
        for (int32_t j = 1; j <= Lf - 2; ++j) {
            const int32_t carre = (i - hy) * (i - hy) + (j - hx) * (j - hx);
            if (carre > hx * hy) continue;
            const int32_t px = x0 + j, py = y0 + i;
            if (!data || px < 0 || py < 0 || px >= w || py >= h) continue;
            const int32_t v = data[Indice(w, px, py)];
            const float d = vb::CSng(std::sqrt(double(carre)));
            if (d < D && v > V && v > 10) {
                meilleure = {i, j};
                D = d;
                V = v;
            }
        }
    return meilleure;
}

} // namespace noyaux_morphologie
