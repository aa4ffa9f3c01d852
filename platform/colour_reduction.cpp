/*
 * Holds one picture and has a replaceable engine reduce its colours in place: Prendre, then
 * Reduire, then Rendre. The engine is shared by all holders, and an empty one means the
 * ImageMagick module.
 */
#include "platform/colour_reduction.h"

#include "platform/library_modules.h"
#include "platform/modules/magick_module.h"

#include <algorithm>

namespace qb {

namespace {

// ImageMagick's quantisation, through its module; false when the module is missing.
bool ReduireMagick(QImage& image, int32_t couleurs, bool deuxTons) {
    const MagickModule* magick = Module<MagickModule>("magick");
    return magick && magick->reduce(image, couleurs, deuxTons);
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
    // The engine works on the held picture itself, so the size is compared with the one noted
    // before the call; a result of another size counts as a failure.
    if (!fait || image_.size() != taille) image_ = QImage();
    return !image_.isNull();
}

} // namespace qb
