// The saved brush presets. Only the list of presets that the top bar shows is
// declared yet; the presets come with the brush panel.
#ifndef BRUSHES_MOD_SAVEBRUSH_H
#define BRUSHES_MOD_SAVEBRUSH_H

#include <cstdint>

namespace mod_SaveBrush {

// Fills the preset list of the top bar (control 10200 of bar 3) with the
// names of the saved presets.
void RemplirListePinceaux();

// Services later work builds; each does nothing yet.
// Loads the saved brush at list position index; deletes the chosen one after asking.
void ChargerPinceauSauve(int32_t index);
void SupprimerPinceauSauve();

} // namespace mod_SaveBrush

#endif
