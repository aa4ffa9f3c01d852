#include "vector/mod_CombineUnion.h"

#include "platform/not_built.h"
#include "vector/combine_command.h"

namespace mod_CombineUnion {

void Combiner() { combine_command::Combiner(combine_command::Operation::Union); }

void UnirSansCroisement(int32_t, int32_t) { QB_NOT_BUILT_NAMED("mod_CombineUnion::UnirSansCroisement"); }

} // namespace mod_CombineUnion
