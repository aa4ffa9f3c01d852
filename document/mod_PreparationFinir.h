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

} // namespace mod_PreparationFinir

#endif
