// libquillobant_magick.so: every call the program makes to ImageMagick.
#include "platform/library_modules.h"
#include "platform/modules/magick_module.h"

#include <Magick++.h>
#include <tiffio.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <string>

namespace qb {

namespace {

// ImageMagick's own limits, so that a file claiming a huge picture or
// thousands of layers is refused by the reader rather than allocated: the
// pixel cap of a picture, memory that stays in memory (no pixel cache on
// disk), a bounded number of layers.
void Initialise() {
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

// The pixels of an image into a picture of its size; without an alpha
// channel the A values mean nothing and the picture is made opaque.
// Format_ARGB32 is B, G, R, A in memory on this (little-endian) platform.
void CopierPixels(Magick::Image& image, QImage& picture) {
    const int w = picture.width(), h = picture.height();
    image.write(0, 0, size_t(w), size_t(h), "BGRA", Magick::CharPixel, picture.bits());
    if (!image.matte())
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
        }
}

bool ReadBlob(const QByteArray& bytes, const QByteArray& coder, Magick::Image& image, bool pingOnly) {
    if (bytes.isEmpty()) return false;
    const GestionnairesTiff gestionnaires;
    Initialise();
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

QImage Read(const QByteArray& bytes, const QByteArray& coder) {
    Magick::Image image;
    if (coder == "PSD") image.subRange(1); // the flattened composite comes first
    if (!ReadBlob(bytes, coder, image, false)) return {};
    QImage picture(int(image.columns()), int(image.rows()), QImage::Format_ARGB32);
    if (picture.isNull()) return {};
    try {
        CopierPixels(image, picture);
    } catch (const std::exception&) {
        return {};
    }
    return picture;
}

QSize Size(const QByteArray& bytes, const QByteArray& coder) {
    Magick::Image image;
    if (!ReadBlob(bytes, coder, image, true)) return {};
    return QSize(int(image.columns()), int(image.rows()));
}

bool Layers(const QByteArray& bytes, const QByteArray& coder, std::vector<PictureLayer>& layers) {
    layers.clear();
    std::vector<Magick::Image> frames;
    try {
        const GestionnairesTiff gestionnaires;
        Initialise();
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
        PictureLayer layer;
        layer.picture = QImage(int(f.columns()), int(f.rows()), QImage::Format_ARGB32);
        if (layer.picture.isNull()) {
            layers.clear();
            return false;
        }
        try {
            CopierPixels(f, layer.picture);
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

bool EcrireGif(const QByteArray& png, const QByteArray& path) {
    Initialise();
    try {
        Magick::Image image(Magick::Blob(png.constData(), size_t(png.size())));
        image.magick("GIF");
        image.write(path.toStdString());
        return true;
    } catch (const Magick::Exception&) {
        return false;
    }
}

bool Reduce(QImage& image, int32_t couleurs, bool deuxTons) {
    const int32_t w = image.width(), h = image.height();
    if (image.isNull() || w <= 0 || h <= 0) return false;
    Initialise();
    try {
        Magick::Image m(size_t(w), size_t(h), "BGRA", Magick::CharPixel, image.constBits());
        m.quantizeColors(size_t(couleurs));
        // Two colours or fewer: the picture becomes a two-tone of grey levels,
        // without dithering, so that the result is clean black and white.
        if (deuxTons) m.quantizeColorSpace(Magick::GRAYColorspace);
        m.quantizeDither(!deuxTons);
        m.quantize();
        QImage sortie(w, h, QImage::Format_ARGB32);
        if (sortie.isNull()) return false;
        m.write(0, 0, size_t(w), size_t(h), "BGRA", Magick::CharPixel, sortie.bits());
        image = sortie;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

const MagickModule kTable{&Initialise, &Read, &Size, &Layers, &EcrireGif, &Reduce};

} // namespace qb

QB_MODULE_ENTRY(qb::kTable)
