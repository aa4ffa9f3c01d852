// Windows of the filters that later work builds: each reports that it is not built.
#include "filters/fenetres_Filtres_AConstruire.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace frm_Curves {
void AfficherEnfant() { QB_NOT_BUILT_NAMED("frm_Curves::AfficherEnfant"); }
void Decharger() { QB_NOT_BUILT_NAMED("frm_Curves::Decharger"); }
} // namespace frm_Curves

namespace frm_Niveaux {
void AfficherEnfant() { QB_NOT_BUILT_NAMED("frm_Niveaux::AfficherEnfant"); }
void Decharger() { QB_NOT_BUILT_NAMED("frm_Niveaux::Decharger"); }
} // namespace frm_Niveaux

namespace frm_CorrectionSelect {
void AfficherEnfant() { QB_NOT_BUILT_NAMED("frm_CorrectionSelect::AfficherEnfant"); }
} // namespace frm_CorrectionSelect

namespace frm_TipBalance {
void AfficherModal() { QB_NOT_BUILT_NAMED("frm_TipBalance::AfficherModal"); }
} // namespace frm_TipBalance
