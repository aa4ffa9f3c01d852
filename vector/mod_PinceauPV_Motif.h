// The picture-motif vector brush. Not built yet: each service does nothing.
#ifndef VECTOR_MOD_PINCEAUPV_MOTIF_H
#define VECTOR_MOD_PINCEAUPV_MOTIF_H

#include <cstdint>

namespace mod_PinceauPV_Motif {

// Stamps the picture motif along the stroke.
void TracerMotifsSurTrait();

// Worker jobs 502 and 503: stamps the motif brush again while its angle
// settings, or its count, spacing and eccentricity, keep changing.
void ActualiserSiModifie();
void ReinitialiserEtatMotif();
// Shows the motif window and stamps the motifs along the stroke; replaces
// the stroke by the stamped motifs, when there are any. Not built.
void AfficherMotifsDiffus();
void InsererMotifs();

} // namespace mod_PinceauPV_Motif

#endif
