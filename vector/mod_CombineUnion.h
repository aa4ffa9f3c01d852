// Union of the selected shapes.
#ifndef VECTOR_MOD_COMBINEUNION_H
#define VECTOR_MOD_COMBINEUNION_H

#include <cstdint>

namespace mod_CombineUnion {

// The union of the two selected shapes into one new object.
void Combiner();
// The union of two shapes whose outlines do not cross (not built yet: the
// page stays as it was).
void UnirSansCroisement(int32_t a, int32_t b);

} // namespace mod_CombineUnion

#endif
