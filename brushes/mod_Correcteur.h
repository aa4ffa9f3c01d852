// The correction brush: each step blends the disc under the pointer towards
// the pixels one tip diameter away along the correction angle, sparing the
// pixels that already look like that source; the Ctrl-drag and the ribbon's
// angle slider turn the angle while the tip outline shows its source line.
#ifndef BRUSHES_MOD_CORRECTEUR_H
#define BRUSHES_MOD_CORRECTEUR_H

namespace mod_Correcteur {

// Start and end of a turn of the angle (the end writes it back into the
// ribbon slider, in whole degrees).
void DebuterRotation();
void TerminerRotation();
// A move of the Ctrl-drag: the angle turns by the horizontal travel, the
// outline is drawn at the press point.
void DessinerCurseurCorrecteur();
// The outline at the view's centre, again while the angle keeps changing
// (the worker job of the angle slider).
void DessinerApercuCorrecteur();
// One step of the correction brush.
void AppliquerCorrecteur();

} // namespace mod_Correcteur

#endif
