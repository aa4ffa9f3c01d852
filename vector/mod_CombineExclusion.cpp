// Exclusion of the selected shapes (not built yet).
#include "vector/mod_CombineExclusion.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_CombineExclusion {

void Combiner() {
    QB_NOT_BUILT_NAMED("mod_CombineExclusion::Combiner");
}

} // namespace mod_CombineExclusion
