// The pixel cores of the morphology workbench: plain loops over a W x H
// picture of 4 bytes a pixel (blue, green, red, alpha; rows from the top, no
// padding), without Qt. A core reads the copy buffer and writes the working
// buffer unless it says otherwise; both hold W x 4 x H bytes. The radius-1
// cores compute 1 <= x <= W - 2, 1 <= y <= H - 2 and the radius-2 cores
// 2 <= x <= W - 3, 2 <= y <= H - 3; the border keeps its bytes.
#ifndef FILTERS_MORPHOLOGY_NOYAUX_MORPHOLOGIE_H
#define FILTERS_MORPHOLOGY_NOYAUX_MORPHOLOGIE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace noyaux_morphologie {

// Called after each row with row x 100 / H (a pass may be empty).
using Progres = std::function<void(double)>;

// One pixel kept for the second stage of the hysteresis: Traite is -1 once
// it has been made white.
struct CandidatHysteresis {
    int32_t X = 0;
    int32_t Y = 0;
    int16_t Traite = 0;
};

// ---- Grey levels (the blue byte is the grey level) ----

// (707 G + 222 R + 71 B) / 1000 into blue, green and red of every pixel.
void Gris(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Progres& progres);
// g + e, g - e (at least 0) and 255 - e, with e the excess of the brightest
// cross neighbour over the centre (0 when none is brighter).
void DilatationNDG(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
void ErosionNDG(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
void GM(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);

// ---- Alpha dilation and erosion ----

// Cross, square and diamond elements around each centre whose alpha in the
// copy is not 0 (dilations: 255) or not 255 (erosions: 0). Erosion instead
// writes the centre's alpha as the working buffer holds it when the centre
// is reached, so a value moves on rightwards and downwards within a run.
void Dilatation(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
void Erosion(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
// copie may be data itself: each row's centres are read before the row is
// written, which gives the bytes of a separate copy.
void Dilatation8(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
void Erosion8(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
void Dilatation2(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
void Erosion2(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);

// ---- Convolutions ----

// Two passes on blue, green and red: the horizontal kernel over the copy,
// clamped; then the whole working buffer copied into the copy and 255 minus
// the clamped vertical kernel over that. The bar runs once a pass.
void Prewitt(int32_t w, int32_t h, uint8_t* copie, uint8_t* data, const Progres& progres);
void Sobel(int32_t w, int32_t h, uint8_t* copie, uint8_t* data, const Progres& progres);
// The clamped Laplacian (8 at the centre, -1 around) on blue, green and red.
void Epure(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Progres& progres);
// The clamped Sobel magnitude of the blue byte, into blue, green and red.
void SobelDirection(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data, const Progres& progres);

// ---- Regional minima ----

// White where a plateau (8-connected pixels of one blue level in the copy)
// has no lower neighbour, black elsewhere; alpha kept. The last column never
// serves as a neighbour, so each of its pixels is a plateau of its own.
void MinLocaux(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);

// ---- Hysteresis (reads and writes the working buffer only) ----

// The blue byte at (X, Y) interpolated between its four pixels; 0 unless
// 1 <= X <= W - 2 and 1 <= Y <= H - 2.
uint8_t InterpolerBilineaire(int32_t w, int32_t h, const uint8_t* data, double X, double Y);
// The pixel is brighter than the samples at distance 1 left and right.
bool TesterMaximumLocal(int32_t w, int32_t h, const uint8_t* data, int32_t y, int32_t x);
// An inner pixel with a neighbour (of 8) whose blue byte is 255.
bool TesterVoisinBlanc(int32_t w, int32_t h, const uint8_t* data, int32_t y, int32_t x);
// Black at or below bas, white at or above haut, in between a local maximum
// is a candidate (white at once with sansHysteresis) and the rest black;
// then the candidates touching white, directly or through other candidates,
// are made white and the others black. Every pixel is computed.
void Hysteresis(int32_t w, int32_t h, uint8_t* data, uint8_t bas, uint8_t haut, bool sansHysteresis,
                std::vector<CandidatHysteresis>& candidats);

// ---- Outline, binary dilation, level marking, contrast, negative ----

uint8_t BornerOctet(int32_t v);
// White outline inside the fully opaque regions where they meet fully
// transparent pixels, black elsewhere; alpha below 255 becomes 255 inside,
// the border is black with its alpha kept.
void R2C(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
// White cross neighbours around each inner pixel whose blue is not 0.
void DilatationNB(int32_t w, int32_t h, const uint8_t* copie, uint8_t* data);
// (0, 0, L) in blue, green, red wherever the level map (first byte of each
// 4-byte entry) holds L.
void UnNiveau(int32_t w, int32_t h, const uint8_t* niveaux, uint8_t L, uint8_t* data);
// The contrast table: BornerOctet(round(1.5 (i - 128) + 128)).
std::array<uint8_t, 256> TableContraste();
// The table applied in place to blue, green and red of the inner pixels.
void Contraste(int32_t w, int32_t h, uint8_t* data);
// 255 minus blue, green and red of every pixel, in place.
void Inverser(int32_t w, int32_t h, uint8_t* data);

// ---- Snapping ----

struct Place {
    int32_t i = 0;
    int32_t j = 0;
};
// The search of the freehand snap in the Lf x Hf window at (x0, y0): rows
// and columns 1 to Hf - 2 and Lf - 2 within the ellipse of the half sizes,
// a place taken when it is nearer the centre and brighter than the one kept
// and its blue is above 10. Pixels outside the picture are not taken; with
// no place taken the result is (0, 0).
Place ChercherPixelClair(int32_t w, int32_t h, const uint8_t* data, int32_t x0, int32_t y0, int32_t Lf,
                         int32_t Hf);

} // namespace noyaux_morphologie

#endif
