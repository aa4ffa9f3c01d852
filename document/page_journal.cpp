/*
 * Saves and reads back the record of a page operation, and uses it to undo an operation that was
 * cut short. Ecrire and Lire share one fixed layout: signature, version, two flags, two number
 * lists, then the document bytes. RenommagesFaits works out from the files on disk how far the
 * rename chain went, and Defaire walks back from there. Number 0 stands for the parking file
 * throughout.
 */
#include "document/page_journal.h"

#include "document/mod_FichierOperation.h"
#include "document/mod_Pages.h"
#include "platform/binary_io.h"
#include "platform/read_file.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace page_journal {

namespace {

constexpr int32_t kSignature = 0x4A504251; // "QBPJ"
constexpr int32_t kVersion = 1;

bool Existe(int32_t n) { return QFileInfo::exists(CheminFichier(n)); }

// A list of chain numbers: a count, then the numbers. Counts are bounded by
// the bytes left, and only the chain's first element may be the parking name.
void EcrireNombres(qb::BinaryWriter& out, const std::vector<int32_t>& nombres) {
    out.writeInt32(int32_t(nombres.size()));
    for (int32_t n : nombres) out.writeInt32(n);
}

bool LireNombres(qb::BinaryReader& in, std::vector<int32_t>& nombres, bool parkingEnTete) {
    const int32_t compte = in.readInt32();
    // Dividing the bytes left by 4 bounds the count without a multiplication, so a damaged count
    // is refused before the vector grows.
    if (!in.ok() || compte < 0 || qsizetype(compte) > in.remaining() / 4) return false;
    nombres.resize(size_t(compte));
    for (int32_t k = 0; k < compte; ++k) {
        nombres[size_t(k)] = in.readInt32();
        const bool parking = parkingEnTete && k == 0;
        if (parking ? nombres[size_t(k)] != 0 : nombres[size_t(k)] < 1) return false;
    }
    return in.ok();
}

} // namespace

QString Chemin() {
    const QString dossier = mod_Pages::DossierPages();
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("JournalPages.dat");
}

QString CheminFichier(int32_t n) { return n == 0 ? mod_Pages::CheminPageTemp() : mod_Pages::CheminPage(n); }

bool Ecrire(const Journal& journal) {
    if (Chemin().isEmpty()) return false;
    qb::BinaryWriter out;
    out.writeInt32(kSignature);
    out.writeInt32(kVersion);
    out.writeInt32(journal.Boucle ? 1 : 0);
    out.writeInt32(journal.Commencee ? 1 : 0);
    EcrireNombres(out, journal.Chaine);
    EcrireNombres(out, journal.Creees);
    out.writeInt32(int32_t(journal.Etat.size()));
    out.writeBytes(journal.Etat);
    QDir().mkpath(mod_Pages::DossierPages());
    // The folder is synced once the file has been saved, and both must succeed for the journal to
    // count as written.
    return qb::SaveFile(Chemin(), out.bytes()) && qb::SyncFolder(mod_Pages::DossierPages());
}

bool Lire(Journal& journal) {
    QByteArray octets;
    if (Chemin().isEmpty() || !qb::LireFichierOrdinaire(Chemin(), qb::kTailleMaxFichierPage, octets)) return false;
    qb::BinaryReader in(std::move(octets));
    // Everything is read into a local journal and moved out at the end, so a damaged file leaves
    // the caller's journal as it was.
    Journal lu;
    if (in.readInt32() != kSignature || in.readInt32() != kVersion) return false;
    const int32_t boucle = in.readInt32();
    const int32_t commencee = in.readInt32();
    if (!in.ok() || (boucle != 0 && boucle != 1) || (commencee != 0 && commencee != 1)) return false;
    lu.Boucle = boucle == 1;
    lu.Commencee = commencee == 1;
    if (!LireNombres(in, lu.Chaine, true) || !LireNombres(in, lu.Creees, false)) return false;
    const int32_t taille = in.readInt32();
    // The document bytes must fill the rest of the file exactly; a shorter or longer file is
    // refused.
    if (!in.ok() || taille < 0 || qsizetype(taille) != in.remaining()) return false;
    lu.Etat = in.readBytes(taille);
    if (!in.ok()) return false;
    journal = std::move(lu);
    return true;
}

bool Present() { return !Chemin().isEmpty() && QFileInfo::exists(Chemin()); }

void Effacer() {
    if (!Present()) return;
    QFile::remove(Chemin());
    qb::SyncFolder(mod_Pages::DossierPages());
    qb::NoteDiskChange();
}

int32_t NombreRenommages(const Journal& journal) {
    if (journal.Chaine.size() < 2) return 0;
    return int32_t(journal.Chaine.size()) - 1 + (journal.Boucle ? 1 : 0);
}

// With the chain 0, 5, 6, 7, rename 1 moves file 5 to the parking name, rename 2 moves 6 to 5 and
// rename 3 moves 7 to 6. In a move, rename 4 lies past the chain's end and brings the parked file
// to 7.
std::pair<int32_t, int32_t> Renommage(const Journal& journal, int32_t i) {
    const int32_t dernier = int32_t(journal.Chaine.size()) - 1;
    if (i > dernier) return {0, journal.Chaine.back()};
    return {journal.Chaine[size_t(i)], journal.Chaine[size_t(i - 1)]};
}

bool MarquerCommencee(Journal& journal) {
    journal.Commencee = true;
    return Ecrire(journal);
}

// In the chain 0, 5, 6, 7 with a file parked, a missing 6 gives 2, its index in the chain. With
// nothing parked and no gap, the answer is 0 if the renames have not begun, or 4 for a finished
// move.
int32_t RenommagesFaits(const Journal& journal) {
    const int32_t dernier = int32_t(journal.Chaine.size()) - 1;
    if (dernier < 1) return 0;
    std::vector<int32_t> absents;
    for (int32_t i = 1; i <= dernier; ++i)
        if (!Existe(journal.Chaine[size_t(i)])) absents.push_back(i);
    // While a file is parked, the one name without a file is the next one
    // of the chain to be filled.
    if (Existe(0)) return absents.size() == 1 ? absents.front() : -1;
    if (!absents.empty()) return -1;
    if (!journal.Commencee) return 0;
    return journal.Boucle ? dernier + 1 : -1;
}

// Progress is read from the files and not from a stored counter, so an undo that was itself
// interrupted can run again and go on from where it stopped.
bool Defaire(Journal& journal) {
    const int32_t faits = RenommagesFaits(journal);
    if (faits < 0) return false;
    for (int32_t i = faits; i >= 1; --i) {
        // Once the first rename is undone the files are as before it: the
        // journal must say so first, since a finished move looks the same.
        if (i == 1 && journal.Commencee) {
            journal.Commencee = false;
            if (!Ecrire(journal)) return false;
        }
        const auto [de, vers] = Renommage(journal, i);
        if (!mod_FichierOperation::RenommerFichier(CheminFichier(vers), CheminFichier(de))) return false;
        qb::NoteDiskChange();
    }
    for (int32_t n : journal.Creees) {
        // The operation may have stopped before it created this page, so a missing file is no
        // error.
        if (!Existe(n)) continue;
        QFile::remove(CheminFichier(n));
        qb::NoteDiskChange();
    }
    qb::SyncFolder(mod_Pages::DossierPages());
    return true;
}

void NettoyerRestes() {
    const QString dossier = mod_Pages::DossierPages();
    if (dossier.isEmpty()) return;
    // While a journal exists the parked file is a real page that Defaire needs, so it is deleted
    // only without one.
    if (!Present() && Existe(0)) QFile::remove(CheminFichier(0));
    // A write goes to a temporary file beside its place ("<name>.XXXXXX").
    static const QRegularExpression temporaire(QStringLiteral("^[A-Za-z]+[0-9]*\\.dat\\.[A-Za-z0-9]{6}$"));
    QDir folder(dossier);
    // JournalPages.dat.a1B2c3 matches and is deleted, while JournalPages.dat itself does not
    // match.
    for (const QString& nom : folder.entryList(QDir::Files | QDir::Hidden))
        if (temporaire.match(nom).hasMatch()) folder.remove(nom);
    qb::SyncFolder(dossier);
}

} // namespace page_journal
