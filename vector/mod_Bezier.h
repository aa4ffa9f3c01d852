// The Bezier pen tool. Not built yet.
#ifndef VECTOR_MOD_BEZIER_H
#define VECTOR_MOD_BEZIER_H

namespace mod_Bezier {

// Takes back the last node of the curve being drawn with the pen.
void SupprimerDernierNoeud();

} // namespace mod_Bezier

#endif
