// The colour a position of the main window's colour strips stands for, and
// the sizes the motif and texture routines derive from their inputs. No
// widget is touched: the strips' handlers (ui/frm_SVG_couleurs.cpp) and the
// texture routines call these.
#ifndef UI_COLOUR_PICKS_H
#define UI_COLOUR_PICKS_H

#include <QSize>
#include <cstdint>

namespace colour_picks {

// The strips' colour (RGB, byte 0 red) of a hue (blue 0, green 120, red 240)
// and a saturation and brightness in percent. Hue 360 is hue 0.
uint32_t CouleurBande(float teinte, float saturation, float brillance);
// The grey of the hue strip's grey swatch and of the grey colour strip for
// the current saturation and brightness (250 at white, 125 for the pure
// hue, 0 at black).
uint32_t GrisCourant();
// The colour at x on the hue strip, from the current hue, saturation and
// brightness: black left of 10 (so also left of the strip), the grey, white
// from 20 to 30, then the current colour.
uint32_t CouleurTeinteA(float x);
// The current colour of the colour strip: the grey rule in grey mode, else
// the current hue, saturation and brightness.
uint32_t CouleurPalette();
// Saturation and brightness from x on a colour strip largeur wide: white at
// 0, the pure hue in the middle, black at the right end; a position off the
// strip changes neither.
void SaturationBrillanceA(float x, float largeur);

// The hatch style of the cell at (x, y) on the 13 x 4 grid of 25-pixel cells.
int32_t IndexHachure(float x, float y);
constexpr int32_t DerniereHachure = 52;

// The size of the texture copy of a w x h picture: its diagonal kept within
// diagonale x (0.7 + 0.3 x display level), never enlarged; the display copy
// of a picture keeps its own size.
QSize TailleTexture(int32_t w, int32_t h, int32_t diagonale, int32_t niveauAffichage);
// The slight enlargement of a picture object's texture, from its size.
float EchelleTexture(int32_t largeur, int32_t hauteur);

} // namespace colour_picks

#endif
