// Preparation and commit of pixel edits. Only the release that the close
// needs is here so far.
#ifndef DOCUMENT_MOD_PREPARATIONFINIR_H
#define DOCUMENT_MOD_PREPARATIONFINIR_H

namespace mod_PreparationFinir {

// Frees the stroke-layer bitmap, its painter and its pixel array.
void LibererBitmapTravail();
// Refills the ribbon's list of transparency-gradient modes for the current object.
void RemplirListeMode();

// Writes the working picture as PNG into the picture file of the current
// object, replacing it. Not built: writes nothing.
void EnregistrerImageObjet();

} // namespace mod_PreparationFinir

#endif
