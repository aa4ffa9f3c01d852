// The correction brush: turning its tip from the ribbon. Not built yet.
#ifndef BRUSHES_MOD_CORRECTEUR_H
#define BRUSHES_MOD_CORRECTEUR_H

namespace mod_Correcteur {

// Start and end of a turn of the tip (the end writes the angle back into
// the ribbon slider); the tip preview at the canvas centre (a worker job).
void DebuterRotation();
void TerminerRotation();
void DessinerApercuCorrecteur();
// One step of the correction brush.
void AppliquerCorrecteur();

} // namespace mod_Correcteur

#endif
