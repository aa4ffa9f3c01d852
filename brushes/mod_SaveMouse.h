// Recording of brush strokes (command 3156): the canvas stores each stroke's
// points with their pen pressure (canvas/input/stroke_recording.h); the end of
// the recording turns the strokes into a new selection shape of open
// figures, with an undo state.
#ifndef BRUSHES_MOD_SAVEMOUSE_H
#define BRUSHES_MOD_SAVEMOUSE_H

namespace mod_SaveMouse {

// Starts recording when EnregistrementSouris is set (fresh buffers, no
// selection limit), else finishes it; then saves an undo state.
void ActiverEnregistrementSouris();
// Closes the stroke under way: FinsTraits gets the index of its last point.
void TerminerTraitEnregistre();
// The recorded strokes become a selection shape, and the views follow.
void TerminerEnregistrementSouris();
// Appends the selection shape of open polylines, one per recorded stroke, in
// the picture's space, and makes it the one active shape. Nothing without a
// recorded stroke.
void CreerFormeDepuisTraces();

} // namespace mod_SaveMouse

#endif
