// Pixels the program holds for picture files of its own.
//
// Opening a project writes each of its pictures to a temporary picture file,
// and right after that the page reads those files back (textures), and a
// save reads them again to write the project. While such a file is unchanged
// its pixels are handed out from memory instead of decoding it each time.
//
// An entry is tied to the file as it was when it was held (device, inode,
// size, modification time to the nanosecond): once the file is rewritten,
// replaced or removed the entry is dropped and the file is decoded again, so
// what is handed out is always what the file holds. The pixels held together
// are bounded; the entries held longest go first.
#ifndef PLATFORM_HELD_PICTURES_H
#define PLATFORM_HELD_PICTURES_H

#include <QImage>
#include <QString>
#include <cstdint>

namespace qb {

// Holds the pixels (Format_ARGB32, what ReadPicture gives for the file) of
// the file at `path`, which must exist and hold exactly those pixels. False
// (nothing held) when the file cannot be examined or the pixels are too many.
bool HoldPicture(const QString& path, const QImage& pixels);

// The pixels held for the file, null when none are or the file changed since.
QImage HeldPicture(const QString& path);

void ReleasePicture(const QString& path);
void ReleaseAllPictures();

// The most bytes of pixels held at once (1 GiB by default); tests lower it.
void SetHeldPicturesBudget(int64_t bytes);

} // namespace qb

#endif
