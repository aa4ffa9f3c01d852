#include "platform/image_io.h"

#include "platform/held_pictures.h"
#include "platform/library_modules.h"
#include "platform/modules/magick_module.h"
#include "platform/modules/raw_module.h"
#include "platform/read_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace qb {

const QStringList& CameraRawExtensions() {
    static const QStringList list = {"orf", "cr2", "nef", "crw", "mrw", "raf", "erf", "3fr", "dcr",
                                     "raw", "dng", "pef", "x3f", "arw", "sr2", "mef", "prf"};
    return list;
}

namespace {

// ImageMagick and LibRaw are reached through their modules, opened on first
// use; null when a module is missing.
const MagickModule* Magick() { return Module<MagickModule>("magick"); }
const RawModule* Raw() { return Module<RawModule>("raw"); }

// The ImageMagick reader of each extension that Qt cannot read. Only these
// readers are ever used, named explicitly: the file's content never chooses
// a reader (some of them run outside programs).
QByteArray MagickCoder(const QString& extension) {
    static const QHash<QString, QByteArray> coders = {
        {"pcx", "PCX"}, {"psd", "PSD"}, {"jng", "JNG"}, {"j2k", "J2K"}, {"j2c", "J2C"},
        {"jp2", "JP2"}, {"pgx", "PGX"}, {"ras", "SUN"}, {"wmf", "WMF"}, {"tga", "TGA"},
        {"mng", "MNG"}, {"wbmp", "WBMP"}, {"pnm", "PNM"},
    };
    return coders.value(extension);
}

QString LowerExtension(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// Qt's readers, by content (a picture file may carry another format's
// ending). For an ending that ImageMagick reads, Qt's reader must be that
// format's own: formats without a signature (TGA) are otherwise taken for
// others whose signature they happen to match (a TGA header looks like a
// Windows cursor's).
bool OpenQtReader(QImageReader& reader, const QString& path) {
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(int((kPixelsMaxDecodage * 4) >> 20) + 1);
    reader.setFileName(path);
    if (!reader.canRead()) return false;
    const QString extension = LowerExtension(path);
    if (MagickCoder(extension).isEmpty()) return true;
    const QByteArray format = reader.format().toLower();
    return format == extension.toLatin1() || (extension == "pnm" && format.startsWith('p'));
}

// The file's bytes for ImageMagick; empty when it cannot be read.
QByteArray OctetsMagick(const QString& path) {
    QByteArray bytes;
    if (!LireFichierOrdinaire(path, kTailleMaxImage, bytes)) return {};
    return bytes;
}

QImage ReadMagick(const QString& path, const QByteArray& coder) {
    const MagickModule* magick = Magick();
    if (!magick) return {};
    const QByteArray bytes = OctetsMagick(path);
    return bytes.isEmpty() ? QImage() : magick->read(bytes, coder);
}

} // namespace

void InitialiserMagick() {
    if (const MagickModule* magick = Magick()) magick->initialise();
}

bool IsCameraRawExtension(const QString& extension) {
    return CameraRawExtensions().contains(extension.toLower());
}

QImage ReadPicture(const QString& path) {
    // Every reader below opens by name: a device or FIFO is refused first.
    if (!EstFichierOrdinaire(path, kTailleMaxImage)) return {};
    // A file of our own whose pixels are still held, unchanged, is not decoded again.
    if (QImage held = HeldPicture(path); !held.isNull()) return held;
    // The size the header claims is checked before any pixel is decoded; a
    // reader that cannot tell it is still bound by its own limits above.
    const QSize claimed = ReadPictureSize(path);
    if (claimed.isValid() && !DansLaLimite(claimed)) return {};
    const QString extension = LowerExtension(path);
    if (IsCameraRawExtension(extension)) {
        if (const RawModule* raw = Raw())
            if (QImage developed = raw->read(path); !developed.isNull()) return developed;
    }
    QImageReader reader;
    if (OpenQtReader(reader, path)) {
        QImage picture = reader.read();
        if (!picture.isNull()) return picture.convertToFormat(QImage::Format_ARGB32);
    }
    const QByteArray coder = MagickCoder(extension);
    return coder.isEmpty() ? QImage() : ReadMagick(path, coder);
}

QSize ReadPictureSize(const QString& path) {
    if (!EstFichierOrdinaire(path, kTailleMaxImage)) return {};
    const QString extension = LowerExtension(path);
    if (IsCameraRawExtension(extension)) {
        if (const RawModule* raw = Raw())
            if (const QSize size = raw->size(path); size.isValid()) return size;
    }
    QImageReader reader;
    if (OpenQtReader(reader, path)) {
        const QSize size = reader.size();
        if (size.isValid() && !size.isEmpty()) return size;
    }
    const QByteArray coder = MagickCoder(extension);
    const MagickModule* magick = coder.isEmpty() ? nullptr : Magick();
    if (!magick) return {};
    const QByteArray bytes = OctetsMagick(path);
    return bytes.isEmpty() ? QSize() : magick->size(bytes, coder);
}

bool ReadPictureLayers(const QString& path, std::vector<PictureLayer>& layers) {
    layers.clear();
    const QString extension = LowerExtension(path);
    const QByteArray coder = extension == "psd" ? QByteArray("PSD")
                             : (extension == "tif" || extension == "tiff") ? QByteArray("TIFF")
                                                                             : QByteArray();
    if (coder.isEmpty()) return false;
    const MagickModule* magick = Magick();
    if (!magick) return false;
    const QByteArray bytes = OctetsMagick(path);
    return !bytes.isEmpty() && magick->layers(bytes, coder, layers);
}

bool WriteGif(const QImage& picture, const QString& path) {
    const MagickModule* magick = picture.isNull() ? nullptr : Magick();
    if (!magick) return false;
    QByteArray png;
    QBuffer tampon(&png);
    if (!tampon.open(QIODevice::WriteOnly) || !picture.save(&tampon, "PNG")) return false;
    return magick->writeGif(png, QFile::encodeName(path));
}

bool WritePng(const QImage& picture, QFile& file) {
    if (picture.isNull()) return false;
    QImageWriter writer(&file, "png");
    return writer.write(picture) && file.flush();
}

std::unique_ptr<QFile> CreateNumberedFile(const QString& stem, const QString& suffix, QString& name) {
    name.clear();
    const QString folder = QFileInfo(stem + "1" + suffix).absolutePath();
    for (qint64 n = 1; n < (qint64(1) << 31); ++n) {
        const QString candidate = stem + QString::number(n) + suffix;
        if (QFileInfo::exists(candidate)) continue;
        auto file = std::make_unique<QFile>(candidate);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            name = candidate;
            return file;
        }
        // Taken meanwhile: try the next number; anything else is a folder
        // that cannot be written.
        if (!QFileInfo::exists(candidate) || !QFileInfo(folder).isWritable()) return nullptr;
    }
    return nullptr;
}

} // namespace qb
