#include "platform/colour_reduction.h"

#include "platform/image_io.h"

#include <Magick++.h>

#include <algorithm>
#include <exception>

namespace qb {

namespace {

bool ReduireMagick(QImage& image, int32_t couleurs, bool deuxTons) {
    const int32_t w = image.width(), h = image.height();
    if (image.isNull() || w <= 0 || h <= 0) return false;
    InitialiserMagick();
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

ReductionCouleurs::Moteur& MoteurCourant() {
    static ReductionCouleurs::Moteur moteur;
    return moteur;
}

} // namespace

void ReductionCouleurs::DefinirMoteur(Moteur moteur) { MoteurCourant() = std::move(moteur); }

void ReductionCouleurs::Prendre(const QImage& image) {
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}

bool ReductionCouleurs::Reduire(int32_t couleurs) {
    couleurs = std::max(couleurs, 1);
    const bool deuxTons = couleurs <= 2;
    const Moteur& moteur = MoteurCourant();
    const QSize taille = image_.size();
    const bool fait = moteur ? moteur(image_, couleurs, deuxTons) : ReduireMagick(image_, couleurs, deuxTons);
    if (!fait || image_.size() != taille) image_ = QImage();
    return !image_.isNull();
}

} // namespace qb
