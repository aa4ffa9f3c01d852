// Opening files that the user or another program can place: a project, a page
// file, the preferences, a language file, a picture. Only regular files are
// opened (links are followed to one), never a device, a FIFO or a folder, and
// never beyond a size cap suited to the format: a link to /dev/zero or a FIFO
// named like a project must be refused, not read without end or waited on.
#ifndef PLATFORM_READ_FILE_H
#define PLATFORM_READ_FILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace qb {

// Size caps of the formats read whole.
constexpr qint64 kTailleMaxProjet = qint64(8) << 30;        // pictures at full size inside
constexpr qint64 kTailleMaxFichierPage = qint64(1) << 30;   // objects and their text
constexpr qint64 kTailleMaxTexte = qint64(16) << 20;        // preferences, language files, text files
constexpr qint64 kTailleMaxImage = qint64(2) << 30;         // one picture file

// True when the path names a regular file (after links) of at most maxSize
// bytes. For readers that open the file themselves by name.
bool EstFichierOrdinaire(const QString& path, qint64 maxSize);

// The file open for reading, or null when it is not a regular file, is larger
// than maxSize or cannot be opened; `error` (when given) then says why. The
// open never waits on a device or a FIFO.
std::unique_ptr<QFile> OuvrirFichierOrdinaire(const QString& path, qint64 maxSize, QString* error = nullptr);

// The whole file's bytes; false (bytes empty) on the same refusals.
bool LireFichierOrdinaire(const QString& path, qint64 maxSize, QByteArray& bytes, QString* error = nullptr);

} // namespace qb

#endif
