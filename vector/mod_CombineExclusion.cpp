/*
 * Runs the shared combine command with the exclusion operation selected.
 */
#include "vector/mod_CombineExclusion.h"

#include "vector/combine_command.h"

namespace mod_CombineExclusion {

void Combiner() { combine_command::Combiner(combine_command::Operation::Exclusion); }

} // namespace mod_CombineExclusion
