// What the levels dialog computes, apart from its window: the handle
// positions of a channel's five levels (input black, middle, white, output
// black, white), the drag limits, the middle that follows the input black
// and white, and the pipettes.
#ifndef FILTERS_MODELE_NIVEAUX_H
#define FILTERS_MODELE_NIVEAUX_H

#include <array>
#include <cstdint>

namespace modele_niveaux {

using Niveaux = std::array<int32_t, 5>;
enum Indice { EntreeNoir, EntreeMilieu, EntreeBlanc, SortieNoir, SortieBlanc };
constexpr Niveaux Neutres{0, 128, 255, 0, 255};

// The level a handle at position gauche gives (echelleValeur levels a
// unit): 0 below 0, 256 above 250, else rounded halves to even.
int32_t NiveauDePosition(float gauche, float echelleValeur);
// Where the middle stands between input black and white, taken when one of
// them is pressed; one half when they coincide (a pipette can do that).
float RapportMilieu(const Niveaux& n);
// The middle at that ratio of the channel's black-to-white span.
int32_t MilieuSuivi(float rapport, const Niveaux& n);
// A handle's new position, held first under haut then above bas.
float Limiter(float gauche, float haut, float bas);

// The pipettes over the four channels (0 all three, 1 red, 2 green, 3
// blue), picked components 0 to 255; each leaves the overall channel
// neutral. White: input white at the component, input and output black
// kept; black: input black at the component, input and output white kept;
// the middle then half the span (truncated). Grey: middles spread around
// 125 as the components are. Colour: every channel neutral.
using Canaux = std::array<Niveaux*, 4>;
void ResetNiveau(const Canaux& c);
void BalanceBlanc(const Canaux& c, uint8_t r, uint8_t g, uint8_t b);
void BalanceNoir(const Canaux& c, uint8_t r, uint8_t g, uint8_t b);
void BalanceGris(const Canaux& c, uint8_t r, uint8_t g, uint8_t b);

} // namespace modele_niveaux

#endif
