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

// Writes it into an open file; false on failure.
bool WriteStoredPng(const QImage& picture, QFile& file);

} // namespace qb

#endif
