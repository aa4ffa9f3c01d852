// The entry points of libquillobant_magick.so, the module that alone calls
// ImageMagick (and libtiff's handlers around its reads); platform/image_io
// and platform/colour_reduction open it on first use.
#ifndef PLATFORM_MODULES_MAGICK_MODULE_H
#define PLATFORM_MODULES_MAGICK_MODULE_H

#include "platform/image_io.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

namespace qb {

struct MagickModule {
    // ImageMagick started once with the limits every use keeps.
    void (*initialise)();
    // The picture in the bytes read by the named reader (coder), as
    // Format_ARGB32; null when it cannot be read. A PSD gives its composite.
    QImage (*read)(const QByteArray& bytes, const QByteArray& coder);
    // The picture's size from its header alone; invalid when unreadable.
    QSize (*size)(const QByteArray& bytes, const QByteArray& coder);
    // The layers by the named reader (PSD or TIFF), as ReadPictureLayers
    // describes them.
    bool (*layers)(const QByteArray& bytes, const QByteArray& coder, std::vector<PictureLayer>& layers);
    // The PNG bytes written to the path as a GIF.
    bool (*writeGif)(const QByteArray& png, const QByteArray& path);
    // The picture (Format_ARGB32) quantised in place to n colours, grey
    // levels without dithering for the two-tone option.
    bool (*reduce)(QImage& image, int32_t colours, bool twoTone);
};

} // namespace qb

#endif
