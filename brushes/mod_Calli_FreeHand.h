// Freehand and calligraphy. Not built yet: only what the tool switch calls.
#ifndef BRUSHES_MOD_CALLI_FREEHAND_H
#define BRUSHES_MOD_CALLI_FREEHAND_H

namespace mod_Calli_FreeHand {

// Resets the vector-brush guide state for the freehand and pen tools. Not built.
void PreparerPinceauVectoriel();
// Ends the vector brush of its kind and frees its arrays. Not built.
void FermerPinceauVectoriel();

} // namespace mod_Calli_FreeHand

#endif
