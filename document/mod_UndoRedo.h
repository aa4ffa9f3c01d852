// Document undo: snapshot files SAVDAT<n>.dat in the undo folder
// (mod_Declaration::DossierUndo). Only what start-up and the close need so far.
#ifndef DOCUMENT_MOD_UNDOREDO_H
#define DOCUMENT_MOD_UNDOREDO_H

#include <QString>

namespace mod_UndoRedo {

// Replaces the document in memory by the snapshot file's content.
void RestaurerEtat(const QString& path);
// Deletes every file of the undo folder; errors are ignored.
void EffacerEtats();
// Restarts the snapshot ring and writes the current document as snapshot 1.
void SauverEtatInitial();
// Takes an undo snapshot as the tool mode asks (a document snapshot outside
// picture mode); with flag the page list is drawn first when it has not been.
void SauverEtat(bool flag);

} // namespace mod_UndoRedo

#endif
