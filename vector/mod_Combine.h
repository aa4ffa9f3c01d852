// Combination of the shape just drawn with the current object by the
// combination mode that is on. The boolean engine is not built yet.
#ifndef VECTOR_MOD_COMBINE_H
#define VECTOR_MOD_COMBINE_H

namespace mod_Combine {

// Clears the selection; then combines mod_Declaration::DernierObjetCree with
// the current object when a mode is on and both exist, or else makes the
// last object created the current one.
void CombinerFormes();


// Extracts the cut shape of the selection.
void ExtraireFormeDecoupe();

} // namespace mod_Combine

#endif
