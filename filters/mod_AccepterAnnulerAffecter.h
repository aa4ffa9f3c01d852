// Accepting or cancelling a previewed effect. Not built yet: each service does nothing.
#ifndef FILTERS_MOD_ACCEPTERANNULERAFFECTER_H
#define FILTERS_MOD_ACCEPTERANNULERAFFECTER_H

#include <cstdint>

namespace mod_AccepterAnnulerAffecter {

// Applies the previewed filter for good and takes the picture undo snapshot.
void Accepter();
// Cancels the preview: sliders back to neutral, the working picture restored.
void Annuler();
// Empty operation kept for its callers.
void Affecter();
// The 3D effect corners back to the picture rectangle, angles to 0, redraw.
void ReinitialiserCoins3D();

// Loads the current picture object's picture into the working picture and
// its backup copy, ready for an opacity preview.
void PreparerImageObjet();
// Frees the working picture and its backup copy, and the box blur's scratch array.
void LibererImagesTravail();
// Prepares the opacity preview of a picture object (or a text filled with a
// picture) whose transparency modes the ribbon lists.
void PreparerApercuObjet();
// Gives the working picture back its saved pixels before a gradient rebuild.
void RestaurerImageTravail();

} // namespace mod_AccepterAnnulerAffecter

#endif
