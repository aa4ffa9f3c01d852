// The warp brush, and two small entry steps of the tool switch kept here.
#ifndef BRUSHES_MOD_WARP_H
#define BRUSHES_MOD_WARP_H

namespace mod_Warp {

// Entering the selection mode: both picture-transform toggles (4022, 4023)
// back on, with their captions.
void ReinitialiserContourImage();
// Entering text or table-cell editing: black fill unless a text or table is
// current, a fresh text undo history (its first state for a text object),
// and no dead key or quotation mark left pending.
void PreparerModeTexte();

// Services later work builds; each does nothing yet.
// Prepares the warp of a picture object.
void InitialiserWarp();
// One step of the warp brush.
void AppliquerWarp();

} // namespace mod_Warp

#endif
