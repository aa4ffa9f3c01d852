// Union of the selected shapes (not built yet).
#include "vector/mod_CombineUnion.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_CombineUnion {

void Combiner() {
    QB_NOT_BUILT_NAMED("mod_CombineUnion::Combiner");
}

} // namespace mod_CombineUnion
