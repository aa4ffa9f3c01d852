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

// The freehand tool's press, move and release in vector-brush mode: the
// guide stroke starts, follows the pointer, and becomes the brush result.
// Not built.
void DebuterTraitPV();
void DessinerApercuPV(float X, float Y);
void CreerObjetPV();
// The current object moved to the front (the end of the object array), its
// flattened outline read as the brush's guide; the shown result committed
// into the page's last object; the vector brush's eight work arrays emptied.
// Not built.
void PlacerObjetAuPremierPlan();
void LirePointsGuide();
void TerminerPV();
// The envelope picker's calls: the pending brush preview dropped, and
// recomputed and redrawn with the envelope chosen. Not built.
void AnnulerPV();
void RedessinerPVEnCours();
void ViderTableauxTravail();

// Worker job 501: applies the vector brush's shape again and redraws. Not built.
void ActualiserFormePV();

} // namespace mod_PinceauPV_Forme

#endif
