// Cut, copy and paste of drawing objects, and the two operations that manage
// what a record owns: the release of its graphics objects and the deep copy
// that gives a record copied by value graphics objects of its own. Also the
// deletion of drawing objects from the current page: the user's Delete
// command on the current and selected objects, and the removal of one record
// by index.
#ifndef DOCUMENT_MOD_COUPERCOPIERCOLLER_H
#define DOCUMENT_MOD_COUPERCOPIERCOLLER_H

#include "platform/vb_numbers.h"

#include <cstdint>

struct ObjetDessin;

namespace mod_CouperCopierColler {

// Drops every graphics object the record and its sub-records hold (node
// regions and paths, the object's paths, regions, brushes and matrices; the
// cells' regions and run resources of a table) and clears those handles.
// A text frame keeps its runs' fonts, brushes and string formats and its
// per-character regions unless avecTexte is non-zero. Strings, arrays, flags
// and Utilise are left as they are; releasing twice does nothing more.
void DetruireObjet(ObjetDessin& objet, vb::Bool16 avecTexte);

// For a record that has just received a copy by value of another: replaces
// each handle by a copy of the object it names, so that the two records
// share nothing.
void ClonerObjet(ObjetDessin& objet);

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
