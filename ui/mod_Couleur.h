// Colour selection: the gradient editor and the hue strip's cursor, redrawn
// after the fill colour changed. Not built yet.
#ifndef UI_MOD_COULEUR_H
#define UI_MOD_COULEUR_H

#include <cstdint>

namespace mod_Couleur {

void TracerGradientEditeur();
void TracerCurseurTeinte();
// The fill swatch and the hue and colour strips show colour (RGB, byte 0
// red), the strips keeping its hue, saturation and brightness.
void AfficherCouleurRemplissage(uint32_t couleur);

} // namespace mod_Couleur

#endif
