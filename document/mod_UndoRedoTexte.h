// The text undo store: while a text object is edited (tool mode 11), undo
// and redo work on its characters. Each state is a copy of one text object's
// runs with the caret and selection (document/state_undo.h); states 1 to
// DernierEtatTexte are kept in memory, oldest first, at most
// NombreMaxEtatsTexte. A state finds its object again by the object's
// identity, so reordering the objects never sends it to another object.
#ifndef DOCUMENT_MOD_UNDOREDOTEXTE_H
#define DOCUMENT_MOD_UNDOREDOTEXTE_H

namespace mod_UndoRedoTexte {

// Empties the store; the next state taken is number 1.
void InitialiserEtats();
// Records the runs of the current object (a text object) and the caret as
// the state after the current one, dropping the later ones.
void SauverEtat();
// Moves one state back (false) or forward (true) and puts its runs and caret
// into its text object.
void AnnulerRetablir(bool retablir);
// The object mod_Declaration::ObjetCourantSauve was deleted: drops the states
// of every object no longer on the page; the others keep their order.
void RetirerEtatsObjet();
// Nothing to release: the store lives in memory.
void EffacerEtats();

} // namespace mod_UndoRedoTexte

#endif
