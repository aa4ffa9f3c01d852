// A PNG written at the speed of copying its pixels: no filter, deflate's
// stored blocks (no compression), the checksums worked out on several cores.
// For the program's own scratch pictures, read back soon and thrown away: the
// file is as large as the pixels, any PNG reader takes it.
#ifndef PLATFORM_FAST_PNG_H
#define PLATFORM_FAST_PNG_H

#include <QByteArray>
#include <QFile>
#include <QImage>

namespace qb {

// The PNG of the picture (8-bit RGBA, not premultiplied); empty for a null
// picture or one too large for a single file of that kind.
QByteArray EncodeStoredPng(const QImage& picture);

// Writes it into a file open for writing, from its current position; false
// on failure (a full disk included). `copie`, when given, also receives a
// copy of the pixels (Format_ARGB32), made on the same threads.
bool WriteStoredPng(const QImage& picture, QFile& file, QImage* copie = nullptr);

} // namespace qb

#endif
