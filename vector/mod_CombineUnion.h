// Union of the selected shapes (not built yet).
#ifndef VECTOR_MOD_COMBINEUNION_H
#define VECTOR_MOD_COMBINEUNION_H

#include <cstdint>

namespace mod_CombineUnion {

void Combiner();

} // namespace mod_CombineUnion

#endif
