// Document undo: snapshot files SAVDAT<n>.dat of the current page in the undo
// folder (mod_Declaration::DossierUndo), numbered 1 to DernierEtat in the
// order taken; EtatCourant names the one that matches the page as shown.
// A snapshot holds the page list, the current page number, the layer flags
// and links and every object record of the page, in the page store's
// encoding; no pixels. Counters and flags are in document/state_undo.h.
//
// Snapshots are written whole and renamed into place; a snapshot is read and
// checked whole before anything of the document is freed, so a missing or
// damaged file leaves the page as it was (with one message). A small index
// file beside the snapshots names the state shown, for crash recovery.
//
// Every snapshot, undo or redo step and restart asks the main window to
// refresh its command states (the undo and redo buttons among them).
#ifndef DOCUMENT_MOD_UNDOREDO_H
#define DOCUMENT_MOD_UNDOREDO_H

#include <QByteArray>
#include <QString>

namespace mod_UndoRedo {

// The current page as a snapshot file holds it.
QByteArray InstantaneCourant();
// Takes a snapshot of the current page after a change (pageModifiee: its
// content changed), or hands over to the picture stores in the image mode;
// nothing is written in the envelope mode.
void SauverEtat(bool pageModifiee);
// A snapshot of the current page in the document ring whatever the tool
// mode: the end of envelope editing, which the mode switch runs with the
// next mode already set, picture mode included.
void SauverEtatDocument();
// Moves one snapshot back (false) or forward (true) and rebuilds the page
// from it; the pen, text and picture modes route to their own stores first
// (see Annuler and Retablir).
void AnnulerRetablir(bool retablir);
// Undo and redo as the commands and keys ask: the store of the tool mode.
void Annuler();
void Retablir();
// Whether undo (false) or redo (true) can run now: the flags of the store
// that the tool mode uses, off where a mode has none.
bool CommandePossible(bool retablir);
// Restarts the ring with the current page as snapshot 1: written, with its
// index, before the other states of the folder are deleted. When it cannot
// be written the folder is emptied (its states no longer match) and the user
// told.
void InitialiserEtats();
// Deletes every file of the undo folder; errors are ignored.
void EffacerEtats();
// How the start-up recovery brought the document back.
enum class Recuperation {
    Etat,    // from the snapshot given
    Journal, // a page operation the run was in was undone: the document as it was before it
    Pages,   // no state could be read: the document of the page store, page 1 shown (the user is told)
    Rien,    // nothing to restore (the user is told; the page store holds no page)
};
// Recovery after a crash, given the snapshot to restore (EtatARecuperer; may
// be empty). The journal of a page operation cut short comes first: its files
// go back and its document is restored. The state is read and checked whole
// before anything of the document changes; then every page of its list has a
// file, the thumbnails file agrees with it, and the undo folder keeps only it,
// as snapshot 1, so that a second crash never brings back an older one. The
// ring counters are not touched.
Recuperation RecupererEtat(const QString& etat);
// The snapshot that recovery restores in a folder: the state shown when the
// program ended (from the index), else the highest-numbered one; empty when
// there is none.
QString EtatARecuperer(const QString& dossier);
// A page was added, deleted, moved or duplicated: the snapshots no longer
// match the page store, so the ring restarts from the page as it is now
// (InitialiserEtats: the folder is never without a whole state), and the
// status bar says so.
void BarrierePages();

} // namespace mod_UndoRedo

#endif
