// The text undo store. Not built yet.
#ifndef DOCUMENT_MOD_UNDOREDOTEXTE_H
#define DOCUMENT_MOD_UNDOREDOTEXTE_H

namespace mod_UndoRedoTexte {

// Records the runs of the current object and the caret as the newest entry.
void SauverEtat();
// Drops the entries of the object mod_Declaration::ObjetCourantSauve and
// lowers the object index of the entries above it.
void OublierEtatsObjet();

} // namespace mod_UndoRedoTexte

#endif
