// Replacing a whole file in one step.
#ifndef PLATFORM_SAVE_FILE_H
#define PLATFORM_SAVE_FILE_H

#include <QByteArray>
#include <QString>

namespace qb {

// Writes the bytes to a temporary file beside the path and renames it over
// the path, so that a reader sees the old file or the whole new one, never a
// part. False when anything fails; the old file then stays as it was.
bool SaveFile(const QString& path, const QByteArray& bytes);

} // namespace qb

#endif
