// Intersection of the selected shapes.
#ifndef VECTOR_MOD_COMBINEINTERSECTION_H
#define VECTOR_MOD_COMBINEINTERSECTION_H

#include <cstdint>

namespace mod_CombineIntersection {

// The intersection of the two selected shapes into one new object.
void Combiner();

} // namespace mod_CombineIntersection

#endif
