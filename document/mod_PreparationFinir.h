// Preparation and commit of pixel edits. Only the release that the close
// needs is here so far.
#ifndef DOCUMENT_MOD_PREPARATIONFINIR_H
#define DOCUMENT_MOD_PREPARATIONFINIR_H

namespace mod_PreparationFinir {

// Frees the stroke-layer bitmap, its painter and its pixel array.
void LibererBitmapTravail();

} // namespace mod_PreparationFinir

#endif
