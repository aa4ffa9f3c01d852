// Exclusion of the selected shapes (not built yet).
#ifndef VECTOR_MOD_COMBINEEXCLUSION_H
#define VECTOR_MOD_COMBINEEXCLUSION_H

#include <cstdint>

namespace mod_CombineExclusion {

void Combiner();

} // namespace mod_CombineExclusion

#endif
