// The files of the two undo rings on disk (the document snapshots and the
// picture dumps): numbered files "SAVDAT<n>.dat" in one folder, the pushes
// that keep them numbered 1 to the newest state, and an index that names the
// state shown, which crash recovery reads.
//
// Every file is written whole beside its place and renamed into it, so a
// crash leaves the old file or the new one. When a write or a rename fails,
// the ring is cut to the numbers that still hold their states in order: no
// number up to the newest is ever missing.
#ifndef DOCUMENT_UNDO_FILES_H
#define DOCUMENT_UNDO_FILES_H

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace undo_files {

// The path of state n: the folder (ending with '/') + "SAVDAT" + n + ".dat".
QString Chemin(const QString& dossier, int32_t n);
// The index file of a folder.
QString CheminIndex(const QString& dossier);

// Writing and renaming go through these, so that tests can make them fail.
struct Operations {
    std::function<bool(const QString& chemin, const QByteArray& octets)> Ecrire;
    std::function<bool(const QString& de, const QString& vers)> Renommer;
};
// Empty members put back the real operations.
void DefinirOperations(Operations operations);
bool Ecrire(const QString& chemin, const QByteArray& octets);
// Renames, replacing the target when it exists.
bool Renommer(const QString& de, const QString& vers);

// A ring of numbered files in a folder.
struct Anneau {
    QString Dossier;
    int32_t Max = 0;
    int32_t& Dernier;
    int32_t& Courant;
};

// Pushes one state after the current one: at the newest, a full ring first
// drops state 1 and moves the others down one number; after undo steps the
// later states are dropped. On success both numbers name the new state. On
// failure the state is not kept, the ring is cut to what still holds in
// order (Dernier = Courant, its file there) and false is returned. When
// Courant > Dernier nothing is written and true is returned.
bool Empiler(Anneau& anneau, const QByteArray& octets);

// Restarts the ring with one state, written as state 1: that file and the
// index naming it are on disk (file and folder synced) before any other file
// of the folder is deleted, so that the folder never lacks a whole state.
// False, and the folder as it was, when state 1 cannot be written. (An index
// that cannot be written names a state deleted next, and recovery then takes
// the highest number, state 1.)
bool Remplacer(const QString& dossier, const QByteArray& octets);

// Deletes every file of the folder; an empty folder name does nothing.
void Vider(const QString& dossier);

// Writes the index: the number of the state shown. False on failure.
bool EcrireIndex(const QString& dossier, int32_t courant);
// The state to recover in a folder: the one the index names when its file
// exists, else the highest-numbered state file (numbers compared as numbers);
// empty when there is none.
QString EtatARecuperer(const QString& dossier);

} // namespace undo_files

#endif
