// Fills, gradients and the attributes pane. Not built yet: only what the
// project reader calls.
#ifndef UI_MOD_FILL_H
#define UI_MOD_FILL_H

#include <cstdint>

namespace mod_Fill {

// Builds the fill brush of the current object (mod_Declaration::ObjetCourant)
// from its fill kind and colours. Not built: gives a solid brush of its first
// fill colour, or none for fill kind 7 (no fill) and for a text of fill kind
// 0 without a transparency gradient (its runs' colours show).
void CreerBrushRemplissage(bool apercu);

// Makes the RGB colour the current fill colour and gives it, with the current
// opacity, to the selected unlocked objects. Not built: changes nothing.
void AffecterCouleurRemplissage(uint32_t couleur, bool apercu);


// Gives the selected objects the fill kind mod_Declaration::TypeRemplissageChoisi;
// gives the current object the transparency gradient mod_Declaration::ModeTransparence.
void AppliquerRemplissage();
void AppliquerModeTransparence();

// Services later work builds; each does nothing yet.
// Adds (at most 5 intermediate) or removes a stop of the current gradient.
void AjouterPointGradient();
void SupprimerPointGradient();

} // namespace mod_Fill

#endif
