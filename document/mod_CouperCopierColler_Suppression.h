// Deleting drawing objects from the current page: the user's Delete command
// on the current and selected objects, and the removal of one record by
// index. Part of the cut, copy and paste module (mod_CouperCopierColler);
// kept in its own files.
#ifndef DOCUMENT_MOD_COUPERCOPIERCOLLER_SUPPRESSION_H
#define DOCUMENT_MOD_COUPERCOPIERCOLLER_SUPPRESSION_H

#include <cstdint>

namespace mod_CouperCopierColler {

// Deletes the current object and every selected object that is not locked,
// keeping the stacking numbers dense, then makes the topmost object current
// (none in text editing) and refreshes the canvas and the layers panel. Does
// nothing without a current object. Unless forcer, a vector-brush stroke
// under construction is dropped instead, and glyph typing removes the last
// glyph instead. Takes no undo snapshot.
void SupprimerSelection(bool forcer);
// Removes record index (1 to the last) and closes the gap in the array and in
// the stacking numbers. Nothing is refreshed; the caller corrects the indices
// it holds above index.
void SupprimerObjet(int32_t index);

} // namespace mod_CouperCopierColler

#endif
