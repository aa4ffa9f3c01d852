#include "vector/mod_TransformationNonLineaire.h"

#include "platform/not_built.h"

namespace mod_TransformationNonLineaire {

void DebuterTNL() { QB_NOT_BUILT(); }
void QuitterTNL() { QB_NOT_BUILT(); }

void AppliquerTNL() { QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::AppliquerTNL"); }
void TerminerTNL() { QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::TerminerTNL"); }
void ReinitialiserTNL() { QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::ReinitialiserTNL"); }
void IsInBezierRegionsMoveTNL(float, float) {
    QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::IsInBezierRegionsMoveTNL");
}

} // namespace mod_TransformationNonLineaire
