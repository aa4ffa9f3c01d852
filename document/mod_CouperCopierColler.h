// Cut, copy and paste of drawing objects, and the two operations that manage
// what a record owns: the release of its graphics objects and the deep copy
// that gives a record copied by value graphics objects of its own.
#ifndef DOCUMENT_MOD_COUPERCOPIERCOLLER_H
#define DOCUMENT_MOD_COUPERCOPIERCOLLER_H

#include "platform/vb_numbers.h"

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

} // namespace mod_CouperCopierColler

#endif
