// Combining, splitting and joining paths (not built yet).
#ifndef VECTOR_MOD_COMBINEUNIONDISJOINT_H
#define VECTOR_MOD_COMBINEUNIONDISJOINT_H

#include <cstdint>

namespace mod_CombineUnionDisjoint {

// Combines the selected objects into one object.
void CombinerSelection();
void SeparerChemins(bool ParFigure);
void JoindreChemins();

} // namespace mod_CombineUnionDisjoint

#endif
