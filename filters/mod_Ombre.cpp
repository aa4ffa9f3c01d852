#include "filters/mod_Ombre.h"

#include "platform/not_built.h"

namespace mod_Ombre {

void TracerOmbreForme(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void EffacerModeOmbre() { QB_NOT_BUILT(); }
void LireModeOmbre() { QB_NOT_BUILT(); }

} // namespace mod_Ombre
