// libquillobant_archive.so: every call the program makes to libarchive.
#include "platform/library_modules.h"
#include "platform/modules/archive_module.h"

#include <archive.h>
#include <archive_entry.h>

#include <QtGlobal>

#include <memory>

namespace office_text {

namespace {

// Walks the package from its start and returns the first entry whose path equals nom byte for
// byte. An empty entry gives an empty array; nullopt stands for absent, unreadable or too large.
std::optional<QByteArray> Entree(const QByteArray& octets, const char* nom, qint64 tailleMax) {
    std::unique_ptr<archive, decltype(&archive_read_free)> a(archive_read_new(), archive_read_free);
    if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK) return std::nullopt;
    if (archive_read_open_memory(a.get(), octets.constData(), size_t(octets.size())) != ARCHIVE_OK) return std::nullopt;
    archive_entry* entree = nullptr;
    while (archive_read_next_header(a.get(), &entree) == ARCHIVE_OK) {
        const char* chemin = archive_entry_pathname(entree);
        if (!chemin || qstrcmp(chemin, nom) != 0) continue;
        QByteArray donnees;
        char tampon[64 * 1024];
        la_ssize_t lu = 0;
        while ((lu = archive_read_data(a.get(), tampon, sizeof tampon)) > 0) {
            // Checked before the append and on the unpacked bytes, whatever size the entry
            // declares. With tailleMax 100000, a first block of 65536 is kept and a second one,
            // making 131072, ends the read.
            if (donnees.size() + lu > tailleMax) return std::nullopt;
            donnees.append(tampon, qsizetype(lu));
        }
        // A negative count is a read error: the bytes gathered so far are dropped.
        if (lu < 0) return std::nullopt;
        return donnees;
    }
    return std::nullopt;
}

} // namespace

const ArchiveModule kTable{&Entree};

} // namespace office_text

QB_MODULE_ENTRY(office_text::kTable)
