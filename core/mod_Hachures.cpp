#include "core/mod_Hachures.h"

#include <QImage>

namespace mod_Hachures {

namespace {

// Ordered-dither thresholds: pixel (x, y) of an n-in-64 grey is set when its
// threshold is below n, which spreads the set pixels evenly.
constexpr uint8_t kSeuils[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

using Motif = std::array<uint8_t, 8>;

Motif MotifParPixel(const auto& pixel) {
    Motif motif{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (pixel(x, y)) motif[y] |= static_cast<uint8_t>(0x80 >> x);
    return motif;
}

Motif Trame(int pourcent) {
    const int compte = (pourcent * 64 + 50) / 100;
    return MotifParPixel([compte](int x, int y) { return kSeuils[y][x] < compte; });
}

// Lines from the top left down to the bottom right ("\"), every `pas` pixels,
// `epaisseur` pixels wide; only on the rows below `lignes`.
Motif Descendante(int pas, int epaisseur, int lignes = 8) {
    return MotifParPixel([=](int x, int y) { return y < lignes && ((x - y + 8) % pas) < epaisseur; });
}

// Lines from the bottom left up to the top right ("/").
Motif Montante(int pas, int epaisseur, int lignes = 8) {
    return MotifParPixel([=](int x, int y) { return y < lignes && ((x + y + 1) % pas) < epaisseur; });
}

Motif Ou(const Motif& a, const Motif& b) {
    Motif m{};
    for (int i = 0; i < 8; ++i) m[i] = a[i] | b[i];
    return m;
}

std::array<Motif, NombreStylesHachure> ConstruireMotifs() {
    std::array<Motif, NombreStylesHachure> m{};
    m[0] = {0xFF, 0, 0, 0, 0, 0, 0, 0};                                // horizontal
    m[1] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};           // vertical
    m[2] = Descendante(8, 1);                                          // forward diagonal
    m[3] = Montante(8, 1);                                             // backward diagonal
    m[4] = {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};           // cross
    m[5] = Ou(m[2], m[3]);                                             // diagonal cross
    const int pourcents[12] = {5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};
    for (int i = 0; i < 12; ++i) m[6 + i] = Trame(pourcents[i]);       // 5 % to 90 %
    m[18] = Descendante(4, 1);                                         // light downward diagonal
    m[19] = Montante(4, 1);                                            // light upward diagonal
    m[20] = Descendante(4, 2);                                         // dark downward diagonal
    m[21] = Montante(4, 2);                                            // dark upward diagonal
    m[22] = Descendante(8, 3);                                         // wide downward diagonal
    m[23] = Montante(8, 3);                                            // wide upward diagonal
    m[24] = {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88};          // light vertical
    m[25] = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0};                            // light horizontal
    m[26] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};          // narrow vertical
    m[27] = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};                      // narrow horizontal
    m[28] = {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};          // dark vertical
    m[29] = {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};                      // dark horizontal
    m[30] = Descendante(4, 1, 4);                                      // dashed downward diagonal
    m[31] = Montante(4, 1, 4);                                         // dashed upward diagonal
    m[32] = {0xF0, 0, 0, 0, 0x0F, 0, 0, 0};                            // dashed horizontal
    m[33] = {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08};          // dashed vertical
    m[34] = {0x80, 0x04, 0x20, 0x01, 0x08, 0x40, 0x02, 0x10};          // small confetti
    m[35] = {0xC0, 0xC0, 0x0C, 0x0C, 0x30, 0x30, 0x03, 0x03};          // large confetti
    m[36] = {0x81, 0x42, 0x24, 0x18, 0, 0, 0, 0};                      // zigzag
    m[37] = {0, 0, 0x60, 0x90, 0x09, 0x06, 0, 0};                      // wave
    m[38] = {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81};          // diagonal brick
    m[39] = {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};          // horizontal brick
    m[40] = {0xFA, 0x0A, 0xFA, 0x0A, 0xAF, 0xA0, 0xAF, 0xA0};          // weave
    m[41] = {0xFF, 0xEA, 0xC0, 0x80, 0xC0, 0x80, 0xC0, 0x80};          // plaid
    m[42] = {0, 0x40, 0x20, 0x40, 0, 0x04, 0x02, 0x04};                // divot
    m[43] = {0xAA, 0, 0x80, 0, 0x80, 0, 0x80, 0};                      // dotted grid
    m[44] = {0x81, 0, 0x24, 0, 0x18, 0, 0x42, 0};                      // dotted diamond
    m[45] = {0x03, 0x0C, 0x30, 0xC0, 0x80, 0x80, 0x40, 0x20};          // shingle
    m[46] = {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99};          // trellis
    m[47] = {0x3C, 0x46, 0x8F, 0x9F, 0xFF, 0xFF, 0x7E, 0x3C};          // sphere
    m[48] = {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88};          // small grid
    m[49] = {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33};          // small checker board
    m[50] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};          // large checker board
    m[51] = {0x08, 0x14, 0x22, 0x41, 0x80, 0x41, 0x22, 0x14};          // outlined diamond
    m[52] = {0x08, 0x1C, 0x3E, 0x7F, 0xFF, 0x7F, 0x3E, 0x1C};          // solid diamond
    return m;
}

} // namespace

std::array<uint8_t, 8> MotifHachure(int32_t style) {
    static const std::array<Motif, NombreStylesHachure> motifs = ConstruireMotifs();
    if (style < 0 || style >= NombreStylesHachure) return {};
    return motifs[static_cast<size_t>(style)];
}

QBrush CreerBrosseHachure(int32_t style, uint32_t argbAvant, uint32_t argbArriere) {
    if (style < 0 || style >= NombreStylesHachure) return QBrush();
    const Motif motif = MotifHachure(style);
    QImage texture(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(texture.scanLine(y));
        for (int x = 0; x < 8; ++x) ligne[x] = (motif[y] & (0x80 >> x)) ? argbAvant : argbArriere;
    }
    return QBrush(texture);
}

} // namespace mod_Hachures
