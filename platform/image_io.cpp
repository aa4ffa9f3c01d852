#include "platform/image_io.h"

#include "platform/held_pictures.h"
#include "platform/read_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <Magick++.h>
#include <libraw/libraw.h>
#include <tiffio.h>

#include <algorithm>
#include <climits>
#include <mutex>

namespace qb {

const QStringList& CameraRawExtensions() {
    static const QStringList list = {"orf", "cr2", "nef", "crw", "mrw", "raf", "erf", "3fr", "dcr",
                                     "raw", "dng", "pef", "x3f", "arw", "sr2", "mef", "prf"};
    return list;
}

// ImageMagick's own limits, so that a file claiming a huge picture or
// thousands of layers is refused by the reader rather than allocated: the
// pixel cap of a picture, memory that stays in memory (no pixel cache on
// disk), a bounded number of layers.
void InitialiserMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(kPixelsMaxDecodage));
        Magick::ResourceLimits::width(MagickCore::MagickSizeType(1) << 17);
        Magick::ResourceLimits::height(MagickCore::MagickSizeType(1) << 17);
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(2) << 30);
        Magick::ResourceLimits::map(MagickCore::MagickSizeType(1) << 30);
        Magick::ResourceLimits::disk(0);
        Magick::ResourceLimits::listLength(4096);
    });
}

namespace {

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

// libtiff reports its errors and warnings through process-wide handlers.
// ImageMagick's TIFF reader installs its own, which report into the read
// under way; left in place after that read, they would report into a read
// that has ended as soon as another libtiff user (Qt's TIFF reader) meets a
// warning, and abort the program. Each ImageMagick read therefore runs with
// ImageMagick's handlers (as it last left them) and puts back the ones that
// were there before it; one such read at a time.
class GestionnairesTiff {
public:
    GestionnairesTiff() : verrou_(Verrou()) {
        erreur_ = TIFFSetErrorHandler(Magick().erreur);
        avertissement_ = TIFFSetWarningHandler(Magick().avertissement);
    }
    ~GestionnairesTiff() {
        Magick().erreur = TIFFSetErrorHandler(erreur_);
        Magick().avertissement = TIFFSetWarningHandler(avertissement_);
    }
    GestionnairesTiff(const GestionnairesTiff&) = delete;
    GestionnairesTiff& operator=(const GestionnairesTiff&) = delete;

private:
    struct Paire {
        TIFFErrorHandler erreur = nullptr;
        TIFFErrorHandler avertissement = nullptr;
    };
    static std::mutex& Verrou() {
        static std::mutex m;
        return m;
    }
    static Paire& Magick() {
        static Paire p;
        return p;
    }
    std::lock_guard<std::mutex> verrou_;
    TIFFErrorHandler erreur_ = nullptr;
    TIFFErrorHandler avertissement_ = nullptr;
};

bool DansLaLimite(const QSize& size) {
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * size.height() <= kPixelsMaxDecodage;
}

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

// LibRaw keeps large buffers: one instance per call, on the heap.
struct RawFile {
    std::unique_ptr<LibRaw> raw = std::make_unique<LibRaw>();
    bool open(const QString& path) {
        return raw->open_file(QFile::encodeName(path).constData()) == LIBRAW_SUCCESS;
    }
};

QSize RawSize(const QString& path) {
    RawFile file;
    if (!file.open(path)) return {};
    const auto& s = file.raw->imgdata.sizes;
    const bool swap = (s.flip & 4) != 0;
    const QSize size(swap ? s.height : s.width, swap ? s.width : s.height);
    return size.isEmpty() ? QSize() : size;
}

QImage ReadRaw(const QString& path) {
    RawFile file;
    if (!file.open(path)) return {};
    auto& params = file.raw->imgdata.params;
    params.use_camera_wb = 1;
    params.output_color = 1; // sRGB
    params.output_bps = 8;
    if (file.raw->unpack() != LIBRAW_SUCCESS || file.raw->dcraw_process() != LIBRAW_SUCCESS) return {};
    int error = 0;
    libraw_processed_image_t* developed = file.raw->dcraw_make_mem_image(&error);
    if (!developed) return {};
    QImage picture;
    if (developed->type == LIBRAW_IMAGE_BITMAP && developed->bits == 8 &&
        (developed->colors == 3 || developed->colors == 1)) {
        const int w = developed->width, h = developed->height, c = developed->colors;
        picture = QImage(w, h, QImage::Format_ARGB32);
        if (!picture.isNull()) {
            for (int y = 0; y < h; ++y) {
                const uint8_t* src = developed->data + size_t(y) * w * c;
                auto* dst = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < w; ++x, src += c)
                    dst[x] = c == 3 ? qRgb(src[0], src[1], src[2]) : qRgb(src[0], src[0], src[0]);
            }
        }
    }
    LibRaw::dcraw_clear_mem(developed);
    return picture;
}

bool ReadMagickBlob(const QString& path, const QByteArray& coder, Magick::Image& image, bool pingOnly) {
    QByteArray bytes;
    if (!LireFichierOrdinaire(path, kTailleMaxImage, bytes) || bytes.isEmpty()) return false;
    const GestionnairesTiff gestionnaires;
    InitialiserMagick();
    try {
        Magick::Blob blob(bytes.constData(), size_t(bytes.size()));
        image.magick(coder.toStdString());
        if (pingOnly) image.ping(blob);
        else image.read(blob);
        return image.columns() > 0 && image.rows() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

QImage ReadMagick(const QString& path, const QByteArray& coder) {
    Magick::Image image;
    if (coder == "PSD") image.subRange(1); // the flattened composite comes first
    if (!ReadMagickBlob(path, coder, image, false)) return {};
    const int w = int(image.columns()), h = int(image.rows());
    QImage picture(w, h, QImage::Format_ARGB32);
    if (picture.isNull()) return {};
    try {
        // Format_ARGB32 is B, G, R, A in memory on this (little-endian) platform.
        image.write(0, 0, size_t(w), size_t(h), "BGRA", Magick::CharPixel, picture.bits());
        if (!image.matte()) // without an alpha channel the A values mean nothing
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
            }
    } catch (const std::exception&) {
        return {};
    }
    return picture;
}

} // namespace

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
        QImage raw = ReadRaw(path);
        if (!raw.isNull()) return raw;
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
        const QSize size = RawSize(path);
        if (size.isValid()) return size;
    }
    QImageReader reader;
    if (OpenQtReader(reader, path)) {
        const QSize size = reader.size();
        if (size.isValid() && !size.isEmpty()) return size;
    }
    const QByteArray coder = MagickCoder(extension);
    if (coder.isEmpty()) return {};
    Magick::Image image;
    if (!ReadMagickBlob(path, coder, image, true)) return {};
    return QSize(int(image.columns()), int(image.rows()));
}

bool ReadPictureLayers(const QString& path, std::vector<PictureLayer>& layers) {
    layers.clear();
    const QString extension = LowerExtension(path);
    const QByteArray coder = extension == "psd" ? QByteArray("PSD")
                             : (extension == "tif" || extension == "tiff") ? QByteArray("TIFF")
                                                                             : QByteArray();
    if (coder.isEmpty()) return false;
    QByteArray bytes;
    if (!LireFichierOrdinaire(path, kTailleMaxImage, bytes) || bytes.isEmpty()) return false;
    std::vector<Magick::Image> frames;
    try {
        const GestionnairesTiff gestionnaires;
        InitialiserMagick();
        // The sizes first: every frame's header, without its pixels. The
        // reader is named: the content never picks one.
        Magick::Blob blob(bytes.constData(), size_t(bytes.size()));
        auto options = [&](bool ping) {
            auto o = std::make_unique<Magick::ReadOptions>();
            o->quiet(true);
            MagickCore::CopyMagickString(o->imageInfo()->magick, coder.constData(), MaxTextExtent);
            o->imageInfo()->ping = ping ? MagickCore::MagickTrue : MagickCore::MagickFalse;
            return o;
        };
        std::vector<Magick::Image> pinged;
        Magick::readImages(&pinged, blob, *options(true));
        qint64 total = 0;
        for (const Magick::Image& f : pinged) {
            const QSize size(int(std::min<size_t>(f.columns(), INT32_MAX)), int(std::min<size_t>(f.rows(), INT32_MAX)));
            if (!DansLaLimite(size)) return false;
            total += qint64(size.width()) * size.height();
            if (total > kPixelsMaxDecodage) return false;
        }
        pinged.clear();
        Magick::readImages(&frames, blob, *options(false));
    } catch (const std::exception&) {
        return false;
    }
    // A Photoshop document with layers gives its flattened composite first.
    const size_t premier = coder == "PSD" && frames.size() > 1 ? 1 : 0;
    qint64 total = 0;
    for (size_t i = premier; i < frames.size(); ++i) total += qint64(frames[i].columns()) * qint64(frames[i].rows());
    if (total > kPixelsMaxDecodage) return false;
    for (size_t i = premier; i < frames.size(); ++i) {
        Magick::Image& f = frames[i];
        const int w = int(f.columns()), h = int(f.rows());
        PictureLayer layer;
        layer.picture = QImage(w, h, QImage::Format_ARGB32);
        if (layer.picture.isNull()) {
            layers.clear();
            return false;
        }
        try {
            f.write(0, 0, size_t(w), size_t(h), "BGRA", Magick::CharPixel, layer.picture.bits());
            if (!f.matte())
                for (int y = 0; y < h; ++y) {
                    auto* row = reinterpret_cast<QRgb*>(layer.picture.scanLine(y));
                    for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
                }
            if (premier) {
                const Magick::Geometry page = f.page();
                layer.left = int(std::clamp<ssize_t>(page.xNegative() ? -page.xOff() : page.xOff(), -(1 << 20), 1 << 20));
                layer.top = int(std::clamp<ssize_t>(page.yNegative() ? -page.yOff() : page.yOff(), -(1 << 20), 1 << 20));
                layer.name = QString::fromStdString(f.label());
                // The reader marks a hidden layer by not compositing it.
                layer.visible = f.compose() != MagickCore::NoCompositeOp;
            }
        } catch (const std::exception&) {
            layers.clear();
            return false;
        }
        layers.push_back(std::move(layer));
    }
    return !layers.empty();
}

bool WriteGif(const QImage& picture, const QString& path) {
    if (picture.isNull()) return false;
    InitialiserMagick();
    QByteArray png;
    QBuffer tampon(&png);
    if (!tampon.open(QIODevice::WriteOnly) || !picture.save(&tampon, "PNG")) return false;
    try {
        Magick::Image image(Magick::Blob(png.constData(), size_t(png.size())));
        image.magick("GIF");
        image.write(QFile::encodeName(path).toStdString());
        return true;
    } catch (const Magick::Exception&) {
        return false;
    }
}

bool WritePng(const QImage& picture, QFile& file, bool rapide) {
    if (picture.isNull()) return false;
    QImageWriter writer(&file, "png");
    if (rapide) writer.setQuality(50);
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
