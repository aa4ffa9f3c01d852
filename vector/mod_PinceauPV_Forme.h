// Vector brush strokes. Not built yet.
#ifndef VECTOR_MOD_PINCEAUPV_FORME_H
#define VECTOR_MOD_PINCEAUPV_FORME_H

namespace mod_PinceauPV_Forme {

// Drops the vector-brush stroke under construction (the last object).
void AnnulerObjetPV();
// Reads the guide's points again after a drag edited them and recomputes the
// vector brush along it. Not built.
void ActualiserGuidePV();

} // namespace mod_PinceauPV_Forme

#endif
