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

// Working buffers of picture retouching (not built: each does nothing).
// Shows the current object's fill kind in the ribbon's fill-kind list.
void ActualiserListeMode();
// Refreshes the backup copy curImageRoot from the working picture.
void SauverImageCourante();
// Rebuilds the reduced preview copies of the working picture.
void CreerImagesReduites();
// Copies the working picture into its pixel arrays (reduced ones with reduit).
void CopierPixels(bool reduit);
// Rebuilds the alpha view of the working picture.
void CreerImageBlanche();

} // namespace mod_PreparationFinir

#endif
