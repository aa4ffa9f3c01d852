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

// The warp brush (brush kind 6): each step moves the displacement field
// inside the brush buffer by the warp mode's kernel (ModeWarp: 0 push,
// 1 bloat, 2 pinch, 3 and 4 twirl, 5 restore), re-samples that region from
// the captured source into the working picture and draws it.
// The reference point from the mouse-down canvas position.
void MemoriserPointDepart(float x, float y);
// One stroke step.
void AppliquerWarp();
// The captured source shown again in the working picture, the field zeroed
// (command 3113).
void InitialiserWarp();
// The canvas drawing of pictures: plain while a stroke runs, smooth after.
void DefinirInterpolationRapide();
void DefinirInterpolationQualite();

} // namespace mod_Warp

#endif
