// Intersection of the selected shapes (not built yet).
#include "vector/mod_CombineIntersection.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_CombineIntersection {

void Combiner() {
    QB_NOT_BUILT_NAMED("mod_CombineIntersection::Combiner");
}

} // namespace mod_CombineIntersection
