// The Bezier pen tool. Not built yet.
#ifndef VECTOR_MOD_BEZIER_H
#define VECTOR_MOD_BEZIER_H

#include <cstdint>

namespace mod_Bezier {

// Takes back the last node of the curve being drawn with the pen.
void SupprimerDernierNoeud();

// Runs the pen-construction command of a digit key code (48 to 51).
void ExecuterCommandeBezier(int32_t KeyCode);

} // namespace mod_Bezier

#endif
