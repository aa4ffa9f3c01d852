// The six automatic corrections the chooser offers (frm_Chance): a histogram
// stretch, three lightness remixes in CIELAB and two levels built on the
// picture's black and white points. The same computation serves the chooser's
// reduced preview and, once confirmed, the current picture object at full size.
#ifndef FILTERS_MOD_CHANCE_H
#define FILTERS_MOD_CHANCE_H

#include <array>
#include <cstdint>
#include <vector>

namespace mod_Chance {

inline constexpr int32_t NombreVariantes = 6;

// The red, green and blue weights of the lightness remixes (variants 2 to 4)
// and the gamma row they all use (50, the identity).
struct Poids {
    float rouge, vert, bleu;
};
Poids PoidsLunettes(int32_t variante);
inline constexpr float LigneGamma = 50;

// Counts of a picture's pixels by red, green and blue level and by mean level
// (the whole part of (r + g + b) / 3), and the largest mean count.
struct Histogrammes {
    std::array<int32_t, 256> rouge{}, vert{}, bleu{}, moyenne{};
    int32_t pic = 0;
};
Histogrammes Compter(const std::vector<uint8_t>& pixels, int32_t w, int32_t h);

// The black and white points the levels variants are built on: the first
// mean level from 246 down (white) and from 5 up (black) holding more than
// 1.9 % of the largest count, kept when it lies strictly inside 128..246 or
// 5..128, else 255 and 0.
struct Points {
    int32_t noir = 0, blanc = 255;
};
Points AnalyserHistogramme(const Histogrammes& h);
// The middle level of levels variant 5 or 6.
int32_t Milieu(Points p, int32_t variante);
// Sets the four levels records for variant 5 or 6 and returns its middle.
int32_t DefinirNiveaux(Points p, int32_t variante);

// Variant k (1 to 6) of source into cible (both w x h, 4 bytes a pixel; cible
// holds the source's pixels beforehand, so alpha stays). The levels variants
// use the levels records as they are; the remixes need the CIELAB tables.
void CalculerVariante(int32_t k, std::vector<uint8_t>& cible, const std::vector<uint8_t>& source,
                      const std::vector<uint8_t>& selection, int32_t w, int32_t h, const Histogrammes& histo);

// Loads the look-up tables the remixes and levels need, once for the run.
void PreparerTables();

// The reduced preview of the current picture object into sImageRoot
// (LargeurApercu x HauteurApercu, its diagonal at most 0.8 of the reference
// diagonal); false, with no preview, when there is no picture to show.
bool ChargerApercuChance();

// The confirmed variant applied to the full picture: the object's picture is
// reloaded, corrected, written to a new picture file the record then names
// (the old file stays for the undo snapshot that names it), and one document
// snapshot is taken. False, with the record and its file as they were, when
// the picture cannot be read or the new file written (which says so).
bool AppliquerStretchChance();
bool AppliquerLunettesChance(float ligne, float rouge, float vert, float bleu);
bool AppliquerNiveauChance();

} // namespace mod_Chance

#endif
