// Quick commands of the main window: the numbered quick accesses into the
// picture tools, the shortcuts from a key-up into pattern, brush and bevel
// painting, and the layout guides removed. Plain functions over the shared
// state; the window's members of the same names call them.
#ifndef UI_QUICK_COMMANDS_H
#define UI_QUICK_COMMANDS_H

#include <cstdint>

namespace quick_commands {

// Quick access 1 to 15; any other number does nothing.
void AccesRapide(int32_t numero);
// Shortcuts into the picture mode on the current object; each first checks a
// multiple selection and stops when that check refuses.
void AjouterMotif();
void AjouterPinceau();
void AjouterBevel();
// No layout guides (nothing is redrawn).
void SuppimerReperes();
// The canvas's text rendering follows LissageTexte: smooth (not fitted to the
// pixel grid, contrast 0) or grid-fitted with contrast 4; then a redraw.
void ModifierLissage();

} // namespace quick_commands

#endif
