// Vector brush strokes. Not built yet.
#ifndef VECTOR_MOD_PINCEAUPV_FORME_H
#define VECTOR_MOD_PINCEAUPV_FORME_H

namespace mod_PinceauPV_Forme {

// Drops the vector-brush stroke under construction (the last object).
void AnnulerObjetPV();
// Reads the guide's points again after a drag edited them and recomputes the
// vector brush along it. Not built.
void ActualiserGuidePV();

// Rebuilds the vector-brush stroke with the current thickness (a worker job).
void RecalculerPV();
// Services later work builds; each does nothing yet.
// Loads the vector-brush shape.
void ChargerFormePV();

// Worker job 501: applies the vector brush's shape again and redraws. Not built.
void ActualiserFormePV();

} // namespace mod_PinceauPV_Forme

#endif
