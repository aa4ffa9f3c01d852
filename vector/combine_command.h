// The union, intersection and exclusion of the two selected shapes: the
// checks, the engine run over both outlines, the result's look and place,
// and the removal of the sources. mod_CombineUnion, mod_CombineIntersection
// and mod_CombineExclusion run it with their operation.
#ifndef VECTOR_COMBINE_COMMAND_H
#define VECTOR_COMBINE_COMMAND_H

namespace combine_command {

enum class Operation { Union, Intersection, Exclusion };

void Combiner(Operation operation);

} // namespace combine_command

#endif
