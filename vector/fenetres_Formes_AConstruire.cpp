// Windows of the shapes and vector brushes that later work builds: each
// reports that it is not built.
#include "vector/fenetres_Formes_AConstruire.h"

#include "platform/not_built.h"

namespace frm_RotateMotif {
void Decharger() { QB_NOT_BUILT_NAMED("frm_RotateMotif::Decharger"); }
} // namespace frm_RotateMotif

namespace frm_RotatePV {
void Decharger() { QB_NOT_BUILT_NAMED("frm_RotatePV::Decharger"); }
void Afficher() { QB_NOT_BUILT_NAMED("frm_RotatePV::Afficher"); }
} // namespace frm_RotatePV
