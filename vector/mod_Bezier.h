// The Bezier pen (not built yet).
#ifndef VECTOR_MOD_BEZIER_H
#define VECTOR_MOD_BEZIER_H

#include <cstdint>

namespace mod_Bezier {

// Runs the pen-construction command of a digit key code (48 to 51).
void ExecuterCommandeBezier(int32_t KeyCode);

} // namespace mod_Bezier

#endif
