/*
 * Entry points of the picture-motif brush: each body holds only the not-built macro, given the
 * function's own qualified name as text, so a rename must change that string too.
 */
#include "vector/mod_PinceauPV_Motif.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_PinceauPV_Motif {

void TracerMotifsSurTrait() {
    QB_NOT_BUILT_NAMED("mod_PinceauPV_Motif::TracerMotifsSurTrait");
}

void ActualiserSiModifie() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Motif::ActualiserSiModifie"); }
void AfficherMotifsDiffus() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Motif::AfficherMotifsDiffus"); }
void InsererMotifs() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Motif::InsererMotifs"); }
void ReinitialiserEtatMotif() { QB_NOT_BUILT_NAMED("mod_PinceauPV_Motif::ReinitialiserEtatMotif"); }

} // namespace mod_PinceauPV_Motif
