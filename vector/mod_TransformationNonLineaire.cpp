// Envelope transformation (not built yet).
#include "vector/mod_TransformationNonLineaire.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_TransformationNonLineaire {

void AppliquerTNL() {
    QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::AppliquerTNL");
}

void TerminerTNL() {
    QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::TerminerTNL");
}

void ReinitialiserTNL() {
    QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::ReinitialiserTNL");
}

} // namespace mod_TransformationNonLineaire
