#include "batch/mod_Automatiser.h"

#include "platform/not_built.h"

namespace mod_Automatiser {

void FermerAutomatisation() { QB_NOT_BUILT(); }

} // namespace mod_Automatiser
