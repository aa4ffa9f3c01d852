/*
 * Copies, renames and names files through std::filesystem and Linux calls, reporting failure as
 * false rather than by exception. Copying splits into a tree path and a single-file path, both of
 * which overwrite. Renaming first asks the kernel for a move that refuses an existing target, and
 * falls back on copy-then-delete or a checked plain rename according to errno. The copy-name
 * search creates nothing; it only probes candidates until one is free.
 */
#include "document/mod_FichierOperation.h"

#include "core/mod_Api.h"
#include "core/state_system.h"
#include "document/mod_Fichier.h"
#include "platform/folders.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <system_error>

namespace fs = std::filesystem;

namespace mod_FichierOperation {

namespace {

fs::path NativePath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

// Merges into an existing folder: files of the same name are overwritten, others already in the
// target stay.
bool CopyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to, error);
    if (error) return false;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

bool CopyOneFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (to.has_parent_path()) fs::create_directories(to.parent_path(), error);
    // Without a parent path nothing has set error, so a bare file name passes straight to the
    // copy.
    if (error) return false;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && !error;
}

// Moves across file systems, where a rename cannot: copy, then remove the source.
bool MoveByCopy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // Both copy helpers overwrite, so the no-replacement rule of a rename has to be enforced here,
    // before either runs.
    if (fs::exists(to, error)) return false;
    const bool folder = fs::is_directory(from, error);
    if (!(folder ? CopyTree(from, to) : CopyOneFile(from, to))) return false;
    // Reached only after a complete copy; a failed one leaves the source whole, though part of the
    // target may remain.
    fs::remove_all(from, error);
    return !error;
}

struct CopyNameParts {
    QString base;
    QString extension; // with its dot, or empty
};

CopyNameParts SplitForCopy(const QString& name) {
    if (!name.contains(QLatin1Char('.'))) return {name, QString()};
    // With "jpg" returned for "photo.jpg", the extension is ".jpg", and cutting its 4 characters
    // leaves "photo".
    const QString extension = QLatin1Char('.') + mod_Fichier::ExtensionFichier(name, false);
    return {name.left(name.size() - extension.size()), extension};
}

// Candidate n of the copy names: n = 1 is the first ("- Copie", "Copie de"),
// the next carry their number from 2 on.
QString CopyCandidate(const QString& name, int n, bool french, bool modernForm) {
    const QString number = QString::number(n);
    if (modernForm) {
        const CopyNameParts parts = SplitForCopy(name);
        const QString copy = french ? QStringLiteral(" - Copie") : QStringLiteral(" - Copy");
        const QString numbered = n == 1 ? QString() : QStringLiteral(" (") + number + QLatin1Char(')');
        return parts.base + copy + numbered + parts.extension;
    }
    if (french)
        return n == 1 ? QStringLiteral("Copie de ") + name
                      : QStringLiteral("Copie(") + number + QStringLiteral(") de ") + name;
    return n == 1 ? QStringLiteral("Copy of ") + name
                  : QStringLiteral("Copy(") + number + QStringLiteral(") of ") + name;
}

} // namespace

bool CopierFichier(const QString& source, const QString& target) {
    if (source.isEmpty() || target.isEmpty()) return false;
    const fs::path from = NativePath(source);
    fs::path to = NativePath(target);
    std::error_code error;
    if (!fs::exists(from, error)) return false;
    // Copying "a/photo.jpg" to an existing folder "b" writes "b/photo.jpg".
    if (fs::is_directory(to, error)) to /= from.filename();
    if (fs::is_directory(from, error)) return CopyTree(from, to);
    return CopyOneFile(from, to);
}

bool RenommerFichier(const QString& source, const QString& target) {
    if (source.isEmpty() || target.isEmpty()) return false;
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    // RENAME_NOREPLACE makes the test and the move one atomic step. The errno tests below must
    // follow directly, before another call can change it.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EXDEV) return MoveByCopy(NativePath(source), NativePath(target));
    if (errno != EINVAL) return false;
    // A file system that cannot refuse a replacement by itself.
    if (QFile::exists(target)) return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

QString GetNomCopie(const QString& folder, const QString& name) {
    const bool french = mod_Declaration::SystemeFrancais;
    const bool modernForm = mod_Declaration::WindowsVistaOuPlus;
    // Has no upper bound: it ends at the first candidate FichierExiste denies.
    for (int n = 1;; ++n) {
        const QString candidate = qb::JoinPath(folder, CopyCandidate(name, n, french, modernForm));
        if (!mod_Api::FichierExiste(candidate)) return candidate;
    }
}

} // namespace mod_FichierOperation
