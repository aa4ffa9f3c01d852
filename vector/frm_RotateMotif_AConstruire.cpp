/*
 * Unloading the motif brush settings window only reports the missing build.
 */
#include "vector/frm_RotateMotif.h"

#include "platform/not_built.h"

namespace frm_RotateMotif {
void Decharger() { QB_NOT_BUILT_NAMED("frm_RotateMotif::Decharger"); }
} // namespace frm_RotateMotif
