// Preparation and commit of pixel edits. Only the release that the close
// needs is here so far.
#ifndef DOCUMENT_MOD_PREPARATIONFINIR_H
#define DOCUMENT_MOD_PREPARATIONFINIR_H

namespace mod_PreparationFinir {

// Frees the stroke-layer bitmap, its painter and its pixel array.
void LibererBitmapTravail();
// Refills the ribbon's list of transparency-gradient modes for the current object.
void RemplirListeMode();
// Resets the current object's transparency profile (ProfilGradient) when its
// transparency mode changes: one entry for a shape, or for a picture in mode
// 0; the identity of 256 entries for a picture in mode 1 or 2; a picture in
// another mode keeps its profile.
void InitialiserTableCourbe();

// Writes the working picture as PNG into the picture file of the current
// object, replacing it. Not built: writes nothing.
void EnregistrerImageObjet();

// Working buffers of picture retouching (not built: each does nothing).
// Refreshes the backup copy curImageRoot from the working picture.
void SauverImageCourante();
// Rebuilds the reduced preview copies of the working picture.
void CreerImagesReduites();
// Copies the working picture into its pixel arrays (reduced ones with reduit).
void CopierPixels(bool reduit);
// Rebuilds the alpha view of the working picture.
void CreerImageBlanche();
// Recreates the stroke bitmap of the paint brush; resets the fill and
// background colours to black and white; hands the working picture to the
// imaging layer; releases the pixel arrays unless a filter preview needs them.
void CreerBitmapTravail();
void ReinitialiserNoirBlanc();
void ChargerImageImagerie();
void LibererSiPasFiltre();

// Reloads of the working picture (mod_PreparationFinir_Rechargement.cpp).
// A file that is missing, short or of another size is refused with one
// message and the working picture is kept.
// From the memorised picture Box.dat (true) or from the base state SAVDAT0.dat.
void RechargerImageTravail(bool depuisBox);
// From CurImage.dat (saved when mask or blend editing started), stretched to
// the working size.
void ChargerImageCourante();
// The blend layer from Box.dat or SAVDAT0.dat, or from the working picture.
void CreerFusionDepuisSauvegarde(bool depuisBox);
void CreerFusionDepuisImage();

// Tool-mode switch steps of picture, text, table, fill and transparency
// editing. Not built: they do nothing.
// Prepares the working bitmaps of the current picture for the picture mode.
void PreparerRetouche();
// Finishes the pixel edit; SansQuestion suppresses its confirmation questions.
void FinirEffet(bool Flag, bool SansQuestion);
// Leaves the text mode (windows, text undo store, cached text, empty texts).
void QuitterModeTexte();
// Frees the cached bitmap of the edited text or table.
void LibererCacheTexte();
// Free the preview pictures of the fill and transparency tools.
void LibererApercuRemplissage();
void LibererApercuTransparence();
// Shows the current object's fill kind in the ribbon's mode list.
void ActualiserListeMode();

// Sub-mode changes and preparations (not built yet, but the selection check).
// Finishes the work of the previous picture sub-mode (a pending stroke is offered for
// validation unless IsRemplacer) and prepares the current mod_Declaration::SousModeOutil.
void Finir(bool IsRemplacer);
// The selection check before picture mode: true at once with one object or
// none selected. With several: when a picture is among them, says so (caption
// 60) and answers false; otherwise asks whether to combine them (captions 60
// and 65): Yes combines them into one object, rebuilds the layer list and
// answers true, No answers false. Answering false it clears the busy flag.
bool VerifierSelectionMultiple();
// Resets the tint strip to hue 200 at full saturation and brightness.
void ReinitialiserTeinte();
// Prepares a raster edit for the brush family and brush in the state.
void Preparer();
// Prepares the working picture, tables and sliders of the filter in the state.
void PreparerFiltre();

} // namespace mod_PreparationFinir

#endif
