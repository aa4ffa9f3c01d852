#include "vector/mod_TransformationNonLineaire.h"

#include "platform/not_built.h"

namespace mod_TransformationNonLineaire {

void DebuterTNL() { QB_NOT_BUILT(); }
void QuitterTNL() { QB_NOT_BUILT(); }

} // namespace mod_TransformationNonLineaire
