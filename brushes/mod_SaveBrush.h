// The saved brush presets. Only the list of presets that the top bar shows is
// declared yet; the presets come with the brush panel.
#ifndef BRUSHES_MOD_SAVEBRUSH_H
#define BRUSHES_MOD_SAVEBRUSH_H

namespace mod_SaveBrush {

// Fills the preset list of the top bar (control 10200 of bar 3) with the
// names of the saved presets.
void RemplirListePinceaux();

} // namespace mod_SaveBrush

#endif
