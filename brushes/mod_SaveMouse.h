// Recording of mouse strokes for replay. Not built yet: each service does nothing.
#ifndef BRUSHES_MOD_SAVEMOUSE_H
#define BRUSHES_MOD_SAVEMOUSE_H

#include <cstdint>

namespace mod_SaveMouse {

// Starts recording when EnregistrementSouris is set, else finishes it; takes an undo snapshot.
void ActiverEnregistrementSouris();
// Turns the recorded strokes into a new selection shape.
void TerminerEnregistrementSouris();

} // namespace mod_SaveMouse

#endif
