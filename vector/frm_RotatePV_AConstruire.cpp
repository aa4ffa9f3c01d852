/*
 * Both calls on the shape brush settings window only report "not built".
 */
#include "vector/frm_RotatePV.h"

#include "platform/not_built.h"

namespace frm_RotatePV {
void Decharger() { QB_NOT_BUILT_NAMED("frm_RotatePV::Decharger"); }
void Afficher() { QB_NOT_BUILT_NAMED("frm_RotatePV::Afficher"); }
} // namespace frm_RotatePV
