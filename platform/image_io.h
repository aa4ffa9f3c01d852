// Reading pictures of every format the program accepts, and writing the PNG
// files it keeps. Qt's readers (with the extra format plug-ins) come first;
// camera raw files go through LibRaw; ImageMagick reads only what neither
// knows (PCX, layered PSD flattened to one picture, and the like).
#ifndef PLATFORM_IMAGE_IO_H
#define PLATFORM_IMAGE_IO_H

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;

namespace qb {

// The endings (lower case, no dot) of the camera raw files that LibRaw
// develops; the program's table of file endings takes them from here.
const QStringList& CameraRawExtensions();

// True for the extensions (any case, no dot) of camera raw files.
bool IsCameraRawExtension(const QString& extension);

// The picture in the file, as Format_ARGB32; a null image when no reader
// takes it. A camera raw file is developed by LibRaw (camera white balance,
// sRGB, 8 bits).
QImage ReadPicture(const QString& path);

// Pixel width and height of the picture without decoding its pixels; an
// invalid size when no reader recognises the file.
QSize ReadPictureSize(const QString& path);

// Writes the picture as PNG into an open file; false on failure.
bool WritePng(const QImage& picture, QFile& file);

// Creates, exclusively, the file stem + n + suffix with the smallest n from 1
// whose file does not exist, and returns it open for writing with its name in
// `name`. A name taken meanwhile by someone else is skipped, never reused.
// Null (and `name` empty) when the folder cannot be written.
std::unique_ptr<QFile> CreateNumberedFile(const QString& stem, const QString& suffix, QString& name);

} // namespace qb

#endif
