/*
 * Keeps decoded images in a list searched by path, each with its file's identity from stat, and
 * hands one out only while a fresh stat still matches. One mutex guards the list, the byte total
 * and the budget; the helpers that touch them expect the caller to hold it. When the total passes
 * the budget, entries leave from the front.
 */
#include "platform/held_pictures.h"

#include <QFile>
#include <list>
#include <mutex>
#include <sys/stat.h>

namespace qb {
namespace {

struct Identite {
    dev_t appareil = 0;
    ino_t inode = 0;
    off_t taille = 0;
    timespec modifie{};

    bool operator==(const Identite& o) const {
        return appareil == o.appareil && inode == o.inode && taille == o.taille &&
               modifie.tv_sec == o.modifie.tv_sec && modifie.tv_nsec == o.modifie.tv_nsec;
    }
};

bool IdentiteDe(const QString& path, Identite& id) {
    struct stat s {};
    const QByteArray nom = QFile::encodeName(path);
    if (nom.isEmpty() || ::stat(nom.constData(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
    id.appareil = s.st_dev;
    id.inode = s.st_ino;
    id.taille = s.st_size;
    id.modifie = s.st_mtim;
    return true;
}

struct Entree {
    QString chemin;
    Identite identite;
    QImage pixels;
};

int64_t Octets(const QImage& image) { return int64_t(image.sizeInBytes()); }

// Shared by every thread that reads pictures.
std::mutex verrou;
std::list<Entree> entrees; // oldest first
int64_t total = 0;
int64_t budget = int64_t(1) << 30;

std::list<Entree>::iterator Trouver(const QString& path) {
    for (auto it = entrees.begin(); it != entrees.end(); ++it)
        if (it->chemin == path) return it;
    return entrees.end();
}

void Retirer(std::list<Entree>::iterator it) {
    // Subtracted before the erase, which destroys the image whose size is read.
    total -= Octets(it->pixels);
    entrees.erase(it);
}

void TenirBudget() {
    while (total > budget && !entrees.empty()) Retirer(entrees.begin());
}

} // namespace

bool HoldPicture(const QString& path, const QImage& pixels) {
    if (pixels.isNull() || pixels.format() != QImage::Format_ARGB32) return false;
    Identite id;
    if (!IdentiteDe(path, id)) return false;
    std::lock_guard garde(verrou);
    // The old entry goes before the size check, so a refused replacement leaves no earlier pixels
    // under this path.
    if (auto it = Trouver(path); it != entrees.end()) Retirer(it);
    if (Octets(pixels) > budget) return false;
    entrees.push_back({path, id, pixels});
    total += Octets(pixels);
    // The new entry is last and fits the budget alone, so it stays: with a budget of 100, entries
    // of 60 and 30 plus a new 50 make 140, and dropping the 60 leaves 80.
    TenirBudget();
    return true;
}

QImage HeldPicture(const QString& path) {
    std::lock_guard garde(verrou);
    const auto it = Trouver(path);
    if (it == entrees.end()) return {};
    Identite id;
    if (!IdentiteDe(path, id) || !(id == it->identite)) {
        Retirer(it);
        return {};
    }
    return it->pixels;
}

void ReleasePicture(const QString& path) {
    std::lock_guard garde(verrou);
    if (auto it = Trouver(path); it != entrees.end()) Retirer(it);
}

void ReleaseAllPictures() {
    std::lock_guard garde(verrou);
    entrees.clear();
    total = 0;
}

void SetHeldPicturesBudget(int64_t bytes) {
    std::lock_guard garde(verrou);
    // A budget of 0 empties the list and refuses later pictures.
    budget = bytes < 0 ? 0 : bytes;
    TenirBudget();
}

} // namespace qb
