// Replay of the recorded mouse strokes with the current brush. Not built
// yet: the service does nothing.
#ifndef BRUSHES_MOD_PLAYMOUSE_H
#define BRUSHES_MOD_PLAYMOUSE_H

namespace mod_PlayMouse {

// Paints every recorded stroke again, translated so that the first point
// lands on the last press; saves the picture and an undo state.
void RejouerTraceSouris();

} // namespace mod_PlayMouse

#endif
