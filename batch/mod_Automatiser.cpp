/*
 * Each batch entry point expands a not-built macro and has no other logic.
 */
#include "batch/mod_Automatiser.h"

#include "platform/not_built.h"

namespace mod_Automatiser {

void FermerAutomatisation() { QB_NOT_BUILT(); }

void OuvrirAutomatiser() { QB_NOT_BUILT_NAMED("mod_Automatiser::OuvrirAutomatiser"); }

} // namespace mod_Automatiser
