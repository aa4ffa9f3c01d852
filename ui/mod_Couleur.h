// Colour selection: the gradient editor and the hue strip's cursor, redrawn
// after the fill colour changed. Not built yet.
#ifndef UI_MOD_COULEUR_H
#define UI_MOD_COULEUR_H

namespace mod_Couleur {

void TracerGradientEditeur();
void TracerCurseurTeinte();

} // namespace mod_Couleur

#endif
