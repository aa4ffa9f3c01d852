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


// Finishes the work of the previous picture sub-mode (a pending stroke is offered for
// validation unless IsRemplacer) and prepares the current mod_Declaration::SousModeOutil.
void Finir(bool IsRemplacer);
// The selection check before picture mode: true at once with one object or
// none selected. With several: when a picture is among them, says so (caption
// 60) and answers false; otherwise asks whether to combine them (captions 60
// and 65): Yes combines them into one object, rebuilds the layer list and
// answers true, No answers false. Answering false it clears the busy flag.
bool VerifierSelectionMultiple();
// Rebuilds the reduced preview copies of the working picture.
void CreerImagesReduites();
// Resets the tint strip to hue 200 at full saturation and brightness.
void ReinitialiserTeinte();
// Reloads the working picture from the dump taken when the edit began.
void RechargerImageTravail(bool SansRedessiner);
// Prepares a raster edit for the brush family and brush in the state.
void Preparer();
// Prepares the working picture, tables and sliders of the filter in the state.
void PreparerFiltre();

} // namespace mod_PreparationFinir

#endif
