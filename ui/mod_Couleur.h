// Colour selection: the gradient editor and the colour strips of the main
// window, and the routing of a colour picked on them.
#ifndef UI_MOD_COULEUR_H
#define UI_MOD_COULEUR_H

#include <cstdint>

class QWidget;

namespace mod_Couleur {

// Paints the gradient editor strip from the current object's stops, on the
// surface mod_Declaration::SurfaceDegrade sized to the strip at each call.
void TracerGradientEditeur();
// Marks the stop under the point of the editor strip and repaints it.
void DetecterPointGradient(float x, float y);
// The hue strip with its marker.
void TracerCurseurTeinte();
// The hue (or the grey ramp) taken from a position on the hue strip, and the
// colour strip painted from it; RetracerPaletteCouleur paints it again from
// the current hue; TracerCouleur paints it plain grey.
void TracerPaletteCouleur(float x);
void RetracerPaletteCouleur();
void TracerCouleur();
void TracerCouleursRecentes();
// A swatch shows colour (RGB, byte 0 red) as its window colour, whatever
// holds it (in a tool bar a widget would take the bar's button role).
void TeinterPastille(QWidget* pastille, uint32_t couleur);
// The fill swatch lblFillColor shows colour (RGB, byte 0 red).
void AfficherCouleurRemplissage(uint32_t couleur);
// The background swatch lblFondColor shows colour.
void AfficherCouleurFond(uint32_t couleur);
// The hue and colour strips show colour: its hue, saturation and brightness
// become the strips' own, the colour strip shows its ramps when the
// saturation or the brightness is full, else the plain grey band.
void MontrerCouleurSurBandes(uint32_t couleur);

// A colour (RGB, byte 0 red) picked on a strip with a mouse button (0 or 1
// left, 2 right): to the border in border mode, else left to the selected
// stop, right to the end stop. glisser: the pointer is still moving over the
// strip, so pictures are not asked about.
void AffecterCouleurChoisie(uint32_t couleur, int32_t bouton, bool glisser);
// The current background colour to the end stop, the current border colour
// to the outline, of the current and selected unlocked objects (with the
// current opacity as alpha).
void AffecterCouleurFond();
void AffecterCouleurBordure();
// The current fill colour back to black.
void ReinitialiserCouleurRemplissage();

} // namespace mod_Couleur

#endif
