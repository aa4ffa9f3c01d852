// Exclusion of the selected shapes.
#ifndef VECTOR_MOD_COMBINEEXCLUSION_H
#define VECTOR_MOD_COMBINEEXCLUSION_H

#include <cstdint>

namespace mod_CombineExclusion {

// The exclusion of the two selected shapes into one new object.
void Combiner();

} // namespace mod_CombineExclusion

#endif
