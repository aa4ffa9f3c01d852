#include "filters/mod_AccepterAnnulerAffecter.h"

#include "platform/not_built.h"

namespace mod_AccepterAnnulerAffecter {

void Accepter() { QB_NOT_BUILT(); }

} // namespace mod_AccepterAnnulerAffecter
