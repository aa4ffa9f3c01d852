/*
 * Runs the shared combine command with the intersection operation selected.
 */
#include "vector/mod_CombineIntersection.h"

#include "vector/combine_command.h"

namespace mod_CombineIntersection {

void Combiner() { combine_command::Combiner(combine_command::Operation::Intersection); }

} // namespace mod_CombineIntersection
