// The system colour dialog, with 16 custom colours that the user's own
// definitions replace and that stay from one call to the next until the
// program ends.
#ifndef UI_MDIALOGCOLOR_H
#define UI_MDIALOGCOLOR_H

#include <array>
#include <cstdint>

class QWidget;

namespace mDialogColor {

// The colour chosen (RGB, byte 0 red), or -1 when the user cancels.
// pleinEcran: the custom-colour part shown at once.
int32_t ChoisirCouleur(QWidget* proprietaire, uint32_t initiale, bool pleinEcran);

// The custom colours (RGB) the next dialog offers; the 16 classic console
// colours until the first dialog has run.
std::array<uint32_t, 16> CouleursPerso();
// Back to before the first call (for tests).
void OublierCouleursPerso();

} // namespace mDialogColor

#endif
