// Windows of the filters that later work builds: each reports that it is not built.
#include "filters/fenetres_Filtres_AConstruire.h"

#include "platform/not_built.h"

#include <QtGlobal>


namespace frm_TipBalance {
void AfficherModal() { QB_NOT_BUILT_NAMED("frm_TipBalance::AfficherModal"); }
} // namespace frm_TipBalance
