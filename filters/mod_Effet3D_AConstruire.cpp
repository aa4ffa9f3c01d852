// Services of this module that later work builds: each does nothing.
#include "filters/mod_Effet3D.h"

#include "platform/not_built.h"

namespace mod_Effet3D {

void CalculerTorsion3D() { QB_NOT_BUILT_NAMED("mod_Effet3D::CalculerTorsion3D"); }
void TerminerTorsion3D() { QB_NOT_BUILT_NAMED("mod_Effet3D::TerminerTorsion3D"); }

void ValiderEffet3D() { QB_NOT_BUILT_NAMED("mod_Effet3D::ValiderEffet3D"); }

} // namespace mod_Effet3D
