// The layers panel: the objects of the page listed as layers. Not built yet:
// only what object creation and deletion call.
#ifndef UI_MOD_VIGNETTE_H
#define UI_MOD_VIGNETTE_H

#include "document/LigneCalque.h"

#include <cstdint>

namespace mod_Vignette {

// Puts object `index` on top of the current layer: it takes the stacking
// number just above that layer's objects and every number from there up is
// raised by one.
void AjouterObjetAuCalque(int32_t index);
// Links the empty layers of the layer table.
void ActualiserTableCalques(int32_t nombreCalques, int32_t nombreLignes);
// Rebuilds the rows of the layers panel from the objects.
void ActualiserListeCalques();
// Draws the layers panel; (0, 0, false, false) is a plain redraw.
void DessinerCalques(int32_t x, int32_t y, bool glisser, bool deposer);
// Removes the current layer from the layer flags and table when no object has
// its number (with a single layer only clears its table entries); the current
// layer becomes 1.
void ConstruireListeCalques(bool redessiner);
// Renumbers the layers of the page's objects 1, 2, ... without gaps, in the
// order of their numbers; returns the layer count (at least 1).
int32_t CompacterNumerosCalques();
// Clears every object's selection, MultiSelection and ObjetCourant, and brings
// the current layer within the layer flags.
void DeselectionnerObjets();


// Layer commands (not built yet): rename, lock, unlock, move the current layer in
// the stacking order (direction 0 to 3).
void RenommerCalque();
void VerrouillerCalques();
void DeverrouillerCalques();
void ChangerOrdreCalque(int16_t direction);

} // namespace mod_Vignette

#endif
