// The journal of a page operation (add, duplicate, delete, move). It is
// written whole in the page store before the operation changes any page file
// and deleted once the undo folder holds the new state; it holds the document
// as it was before the operation, as an undo snapshot does, the renames the
// operation makes and the page files it creates. A run killed in between
// leaves it behind: the next start puts the page files back where they were
// (Defaire) and brings back the document it holds.
//
// The renames form a chain: rename i (from 1) moves the file of Chaine[i] to
// the name of Chaine[i - 1], where Chaine[0] is the parking name PageTemp.dat
// and every other element a page number. Each rename goes to a name that is
// free, so at every step exactly one name of the chain has no file: which one
// says how far the chain went. A move ends with one more rename that brings
// the parked file back to the last number of the chain; its files are then
// all present again, as before the first rename, and the journal tells the two
// apart by recording that the renames began (written again after the first).
#ifndef DOCUMENT_PAGE_JOURNAL_H
#define DOCUMENT_PAGE_JOURNAL_H

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace page_journal {

struct Journal {
    std::vector<int32_t> Chaine; // empty when the operation renames nothing
    bool Boucle = false;         // a last rename brings the parked file back
    bool Commencee = false;      // the first rename is done
    std::vector<int32_t> Creees; // page files the operation creates
    QByteArray Etat;             // the document before the operation (a snapshot's bytes)
};

// The journal's file in the page store; empty while the store has no folder.
QString Chemin();
// The file that page number n of a chain names: PageTemp.dat for 0.
QString CheminFichier(int32_t n);

// Writes the journal whole (file and folder synced); false on failure.
bool Ecrire(const Journal& journal);
// Reads the journal; false when there is none or it is damaged.
bool Lire(Journal& journal);
bool Present();
// Deletes the journal (folder synced): the operation is over.
void Effacer();

// Number of renames of the chain, the closing one of a move included.
int32_t NombreRenommages(const Journal& journal);
// Rename i (1 to NombreRenommages): the chain numbers it moves from and to.
std::pair<int32_t, int32_t> Renommage(const Journal& journal, int32_t i);
// After the first rename: records that the renames began. False on failure.
bool MarquerCommencee(Journal& journal);

// How many renames of the chain are done, from which files are there; -1 when
// the files are where no step of the chain leaves them.
int32_t RenommagesFaits(const Journal& journal);
// Puts the page store back as it was before the operation: undoes the renames
// done, last first, and deletes the page files the operation created. The
// journal stays (Effacer is the caller's). False, with nothing touched, when
// the files fit no step of the chain, or when a rename back fails.
bool Defaire(Journal& journal);

// Deletes what no operation in progress owns any more: the parked file when
// there is no journal, and the temporary files that a write cut short left in
// the page store.
void NettoyerRestes();

} // namespace page_journal

#endif
