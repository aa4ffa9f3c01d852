// The mask brush's compositing: source-over of straight-alpha pixels rounded
// to the nearest integer, by the pixel, by the row and for a whole stamp.
#include "filters/mask/mask_stamp.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using mask_stamp::SurLigne;
using mask_stamp::SurPixel;

// The formula in exact rationals: the result alpha a + b (255 - a) / 255 and
// each colour (c a 255 + g b (255 - a)) / (a 255 + b (255 - a)), rounded half up.
uint32_t Reference(uint32_t s, uint32_t g) {
    const uint64_t a = s >> 24, b = g >> 24;
    const uint64_t A = a * 255 + b * (255 - a);
    if (A == 0) return g;
    uint32_t r = uint32_t((2 * A + 255) / 510) << 24;
    for (int k = 0; k < 24; k += 8) {
        const uint64_t n = ((s >> k) & 0xFF) * a * 255 + ((g >> k) & 0xFF) * b * (255 - a);
        r |= uint32_t((2 * n + A) / (2 * A)) << k;
    }
    return r;
}

TEST(MaskStampTest, APixelOverTheGroundIsTheRoundedSourceOver) {
    struct Cas {
        QRgb source, fond, attendu;
    };
    const Cas cas[] = {
        {qRgba(10, 20, 30, 255), qRgba(200, 100, 50, 255), qRgba(10, 20, 30, 255)},   // opaque tip
        {qRgba(10, 20, 30, 0), qRgba(200, 100, 50, 255), qRgba(200, 100, 50, 255)},   // transparent tip
        {qRgba(255, 255, 255, 128), qRgba(0, 0, 0, 255), qRgba(128, 128, 128, 255)}, // half: 128.0
        {qRgba(0, 0, 0, 128), qRgba(255, 255, 255, 255), qRgba(127, 127, 127, 255)},
        // 1 x 128 / 255 = 0.502 rounds up, 1 x 127 / 255 = 0.498 down.
        {qRgba(1, 1, 1, 128), qRgba(0, 0, 0, 255), qRgba(1, 1, 1, 255)},
        {qRgba(1, 1, 1, 127), qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 255)},
        {qRgba(255, 0, 0, 1), qRgba(0, 255, 0, 255), qRgba(1, 254, 0, 255)},
        // A half-transparent ground: alpha 191.75 and colour 170.2.
        {qRgba(255, 255, 255, 128), qRgba(0, 0, 0, 128), qRgba(170, 170, 170, 192)},
        {qRgba(9, 8, 7, 100), qRgba(50, 60, 70, 0), qRgba(9, 8, 7, 100)}, // transparent ground
        {qRgba(9, 8, 7, 0), qRgba(50, 60, 70, 0), qRgba(50, 60, 70, 0)},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(SurPixel(c.source, c.fond), c.attendu) << std::hex << c.source << " " << c.fond;
        EXPECT_EQ(Reference(c.source, c.fond), c.attendu) << std::hex << c.source << " " << c.fond;
    }
}

TEST(MaskStampTest, EveryTipGreyAndAlphaOverEveryOpaqueGreyRoundsToTheNearest) {
    // A row of 256 ground greys in one call takes the widest vectors; the
    // same row eight and four pixels a call the narrower ones.
    std::vector<uint32_t> source(256), fond(256), parHuit(256), parQuatre(256);
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c) {
            const uint32_t s = a << 24 | c << 16 | (255 - c) << 8 | c;
            for (uint32_t g = 0; g < 256; ++g) source[g] = s, fond[g] = 0xFF000000u | g << 16 | g << 8 | (255 - g);
            parHuit = parQuatre = fond;
            SurLigne(fond.data(), source.data(), 256);
            for (size_t i = 0; i < 256; i += 8) SurLigne(parHuit.data() + i, source.data() + i, 8);
            for (size_t i = 0; i < 256; i += 4) SurLigne(parQuatre.data() + i, source.data() + i, 4);
            for (uint32_t g = 0; g < 256; ++g) {
                const uint32_t attendu = Reference(s, 0xFF000000u | g << 16 | g << 8 | (255 - g));
                if (fond[g] != attendu || parHuit[g] != attendu || parQuatre[g] != attendu)
                    FAIL() << "a " << a << " c " << c << " g " << g;
            }
        }
}

TEST(MaskStampTest, LongRowsOfMixedGroundsMatchThePixelFormula) {
    std::mt19937 hasard(71);
    // Alphas 0 and 255 are frequent on both sides, as on a tip's rim and a mask.
    auto alpha = [&hasard] {
        const uint32_t r = hasard() % 6;
        return r == 0 ? 0u : r == 1 ? 255u : hasard() % 256;
    };
    for (const int32_t n : {1, 3, 4, 5, 13, 1001}) {
        std::vector<uint32_t> source(static_cast<size_t>(n)), fond(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            source[size_t(i)] = alpha() << 24 | (hasard() & 0xFFFFFF);
            // Runs of opaque ground with a few translucent pixels among them.
            fond[size_t(i)] = (i % 7 == 3 ? alpha() : 255u) << 24 | (hasard() & 0xFFFFFF);
        }
        std::vector<uint32_t> attendu(fond);
        for (size_t i = 0; i < attendu.size(); ++i) attendu[i] = Reference(source[i], attendu[i]);
        SurLigne(fond.data(), source.data(), n);
        EXPECT_EQ(fond, attendu) << n;
    }
}

// A 4 x 4 tip whose pixel (u, v) is grey 10 (u + 4 v) + 10, opaque.
QImage Pointe() {
    QImage pointe(4, 4, QImage::Format_ARGB32);
    for (int v = 0; v < 4; ++v)
        for (int u = 0; u < 4; ++u) pointe.setPixel(u, v, qRgb(10 * (u + 4 * v) + 10, 0, 0));
    return pointe;
}

// The tip pixel (u, v) each mask pixel shows, -1 where the mask is untouched.
std::vector<int> TipPixels(const QImage& masque) {
    std::vector<int> r;
    for (int y = 0; y < masque.height(); ++y)
        for (int x = 0; x < masque.width(); ++x) {
            const int gris = qRed(masque.pixel(x, y));
            r.push_back(gris == 0 ? -1 : gris / 10 - 1);
        }
    return r;
}

TEST(MaskStampTest, AStampCoversItsRoundedRectangleClippedToTheMask) {
    struct Cas {
        const char* nom;
        QRectF cible;
        double echelle;
        std::vector<int> attendu; // a 3 x 3 mask, tip pixel u + 4 v
    };
    const Cas cas[] = {
        {"past the top left", QRectF(-2, -2, 4, 4), 1, {10, 11, -1, 14, 15, -1, -1, -1, -1}},
        {"past the bottom right", QRectF(1, 1, 4, 4), 1, {-1, -1, -1, -1, 0, 1, -1, 4, 5}},
        {"twice the size", QRectF(-4, -4, 8, 8), 2, {10, 10, 11, 10, 10, 11, 14, 14, 15}},
        // Edges 0.5 and 3.5 round to pixels 1 and 4; pixel 1's centre lies on tip column 1.
        {"half-pixel edges", QRectF(0.5, 0.5, 3, 3), 1, {-1, -1, -1, -1, 5, 6, -1, 9, 10}},
        // Tip pixels of half a mask pixel: centres at tip columns 1, 3 and 5,
        // beyond the tip's edge, which takes its last column.
        {"a rectangle wider than the tip", QRectF(0, 0, 3, 3), 0.5, {5, 7, 7, 13, 15, 15, 13, 15, 15}},
        {"outside", QRectF(3, 0, 4, 4), 1, std::vector<int>(9, -1)},
    };
    for (const Cas& c : cas) {
        QImage masque(3, 3, QImage::Format_ARGB32);
        masque.fill(qRgb(0, 0, 0));
        mask_stamp::Tamponner(masque, Pointe(), c.cible, c.echelle, c.echelle);
        EXPECT_EQ(TipPixels(masque), c.attendu) << c.nom;
    }
}

TEST(MaskStampTest, APremultipliedTipIsCompositedByItsStraightColours) {
    QImage pointe(2, 1, QImage::Format_ARGB32_Premultiplied);
    pointe.fill(QColor(200, 100, 0, 128));
    QImage masque(2, 1, QImage::Format_ARGB32);
    masque.fill(qRgb(0, 0, 0));
    mask_stamp::Tamponner(masque, pointe, QRectF(0, 0, 2, 1), 1, 1);
    const QRgb droite = pointe.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    EXPECT_EQ(masque.pixel(1, 0), Reference(droite, qRgb(0, 0, 0)));
}

} // namespace
