// The entry points of libquillobant_raw.so, the module that alone calls
// LibRaw; platform/image_io opens it for camera raw files.
#ifndef PLATFORM_MODULES_RAW_MODULE_H
#define PLATFORM_MODULES_RAW_MODULE_H

#include <QImage>
#include <QSize>
#include <QString>

namespace qb {

struct RawModule {
    // The developed size (turned as the camera says); invalid when LibRaw
    // cannot open the file.
    QSize (*size)(const QString& path);
    // The file developed (camera white balance, sRGB, 8 bits) as
    // Format_ARGB32; null on failure.
    QImage (*read)(const QString& path);
};

} // namespace qb

#endif
