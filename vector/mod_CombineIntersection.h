// Intersection of the selected shapes (not built yet).
#ifndef VECTOR_MOD_COMBINEINTERSECTION_H
#define VECTOR_MOD_COMBINEINTERSECTION_H

#include <cstdint>

namespace mod_CombineIntersection {

void Combiner();

} // namespace mod_CombineIntersection

#endif
