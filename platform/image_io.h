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
#include <vector>

class QFile;

namespace qb {

// The endings (lower case, no dot) of the camera raw files that LibRaw
// develops; the program's table of file endings takes them from here.
const QStringList& CameraRawExtensions();

// True for the extensions (any case, no dot) of camera raw files.
bool IsCameraRawExtension(const QString& extension);

// The largest picture read, in pixels: twice the largest pixel budget a
// picture object keeps. A file whose header claims more is refused before
// any pixel is decoded (a few bytes may claim a picture of gigabytes).
constexpr qint64 kPixelsMaxDecodage = 200'000'000;

// True for a size of at least one pixel and at most kPixelsMaxDecodage.
inline bool DansLaLimite(const QSize& size) {
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= kPixelsMaxDecodage;
}

// The picture in the file, as Format_ARGB32; a null image when no reader
// takes it or when its header claims more than kPixelsMaxDecodage pixels. A camera raw file is developed by LibRaw (camera white balance,
// sRGB, 8 bits).
QImage ReadPicture(const QString& path);

// Pixel width and height of the picture without decoding its pixels; an
// invalid size when no reader recognises the file.
QSize ReadPictureSize(const QString& path);

// One layer of a layered picture: its name, its place in the picture and its
// pixels (Format_ARGB32); hidden layers are listed with visible false.
struct PictureLayer {
    QString name;
    int left = 0;
    int top = 0;
    bool visible = true;
    QImage picture;
};

// The layers of a layered picture, bottom layer first: the layers of a
// Photoshop document (a document without layers gives its one picture), the
// pages of a TIFF. Read from memory through ImageMagick's PSD or TIFF reader,
// by the ending alone. False (layers empty) when the file cannot be read, when
// it holds no layer, or when any layer or the whole exceeds kPixelsMaxDecodage.
bool ReadPictureLayers(const QString& path, std::vector<PictureLayer>& layers);

// Writes the picture as PNG into an open file; false on failure.
bool WritePng(const QImage& picture, QFile& file);
// Writes the picture as GIF (through ImageMagick, which Qt lacks); false on failure.
bool WriteGif(const QImage& picture, const QString& path);

// Creates, exclusively, the file stem + n + suffix with the smallest n from 1
// whose file does not exist, and returns it open for writing with its name in
// `name`. A name taken meanwhile by someone else is skipped, never reused.
// Null (and `name` empty) when the folder cannot be written.
std::unique_ptr<QFile> CreateNumberedFile(const QString& stem, const QString& suffix, QString& name);

// Starts ImageMagick once, with the limits every use of it keeps (pixel
// cap, memory only, a bounded number of layers); nothing when its module is
// missing.
void InitialiserMagick();

} // namespace qb

#endif
