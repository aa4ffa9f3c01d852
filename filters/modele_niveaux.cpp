/*
 * Turns handle positions and picked colours into a channel's five levels, keeping no state: the
 * pipettes write straight into the caller's arrays. RapportMilieu has to be read before the black
 * or white level moves and MilieuSuivi applied after, so that the middle keeps its relative place.
 * Each pipette puts all four channels back to neutral, then rewrites levels of red, green and blue
 * alone.
 */
#include "filters/modele_niveaux.h"

#include "platform/vb_numbers.h"

namespace modele_niveaux {

// Levels 251 to 255 cannot come out: a product of 250 gives 250, one of 250.4 gives 256.
int32_t NiveauDePosition(float gauche, float echelleValeur) {
    float v = gauche * echelleValeur;
    if (v < 0) v = 0;
    if (v > 250) v = 256;
    return vb::CLng(v);
}

float RapportMilieu(const Niveaux& n) {
    if (n[EntreeBlanc] == n[EntreeNoir]) return 0.5f;
    return float(double(n[EntreeMilieu] - n[EntreeNoir]) / double(n[EntreeBlanc] - n[EntreeNoir]));
}

// Neutral levels have the ratio 128 / 255; with black moved to 55 that gives 0.50196 x 200 + 55 =
// 155.39, so 155.
int32_t MilieuSuivi(float rapport, const Niveaux& n) {
    return vb::CLng(double(rapport) * (n[EntreeBlanc] - n[EntreeNoir]) + n[EntreeNoir]);
}

// If the limits cross, bas wins because it is tested last.
float Limiter(float gauche, float haut, float bas) {
    if (gauche > haut) gauche = haut;
    if (gauche < bas) gauche = bas;
    return gauche;
}

void ResetNiveau(const Canaux& c) {
    for (Niveaux* n : c) *n = Neutres;
}

void BalanceBlanc(const Canaux& c, uint8_t r, uint8_t g, uint8_t b) {
    const std::array<int32_t, 3> v{r, g, b};
    // Copied by value before the reset overwrites the arrays they come from.
    std::array<Niveaux, 3> gardes{*c[1], *c[2], *c[3]};
    ResetNiveau(c);
    for (size_t k = 0; k < 3; ++k) {
        Niveaux& n = *c[k + 1];
        n[EntreeNoir] = gardes[k][EntreeNoir];
        n[SortieNoir] = gardes[k][SortieNoir];
        n[EntreeBlanc] = v[k];
        n[SortieBlanc] = 255;
        n[EntreeMilieu] = (n[EntreeBlanc] - n[EntreeNoir]) / 2;
    }
}

void BalanceNoir(const Canaux& c, uint8_t r, uint8_t g, uint8_t b) {
    const std::array<int32_t, 3> v{r, g, b};
    std::array<Niveaux, 3> gardes{*c[1], *c[2], *c[3]};
    ResetNiveau(c);
    for (size_t k = 0; k < 3; ++k) {
        Niveaux& n = *c[k + 1];
        n[EntreeNoir] = v[k];
        n[SortieNoir] = 0;
        n[EntreeBlanc] = gardes[k][EntreeBlanc];
        n[SortieBlanc] = gardes[k][SortieBlanc];
        n[EntreeMilieu] = (n[EntreeBlanc] - n[EntreeNoir]) / 2;
    }
}

void BalanceGris(const Canaux& c, uint8_t r, uint8_t g, uint8_t b) {
    ResetNiveau(c);
    // Channels 1 red, 2 green, 3 blue ranked largest, middle, smallest; the
    // order of the tests settles the ties.
    int32_t haut, milieu, bas;
    // Equal components still get three distinct ranks, so each middle is written exactly once.
    if (r >= g && g >= b) haut = 1, milieu = 2, bas = 3;
    else if (r >= g && b < r) haut = 1, milieu = 3, bas = 2;
    else if (r >= g) haut = 3, milieu = 1, bas = 2;
    else if (r >= b) haut = 2, milieu = 1, bas = 3;
    else if (b < g) haut = 2, milieu = 3, bas = 1;
    else haut = 3, milieu = 2, bas = 1;
    const std::array<float, 4> v{0, float(r), float(g), float(b)};
    const float d = v[size_t(haut)] - v[size_t(bas)];
    // For (200, 150, 100) d is 100: blue gets 75, red 175, green 75 + 150 - 100 = 125.
    const int32_t m = vb::CLng(125 - d / 2);
    (*c[size_t(bas)])[EntreeMilieu] = m;
    (*c[size_t(haut)])[EntreeMilieu] = vb::CLng(d / 2 + 125);
    (*c[size_t(milieu)])[EntreeMilieu] = vb::CLng(float(m) + v[size_t(milieu)] - v[size_t(bas)]);
}

} // namespace modele_niveaux
