// Reduction of a picture to a few colours, done by ImageMagick's
// quantisation: a scratch holder takes a picture, reduces it and gives back a
// picture of the same size.
#ifndef PLATFORM_COLOUR_REDUCTION_H
#define PLATFORM_COLOUR_REDUCTION_H

#include <QImage>

#include <cstdint>
#include <functional>

namespace qb {

class ReductionCouleurs {
public:
    // The reduction itself: the picture reduced in place to n colours, with
    // the two-tone option asked for n of 2 or less; false when it cannot be
    // done (the picture is then left as it is). Tests put a recorder here;
    // an empty function puts back ImageMagick's.
    using Moteur = std::function<bool(QImage& image, int32_t couleurs, bool deuxTons)>;
    static void DefinirMoteur(Moteur moteur);

    // A copy of the picture, in 32-bit ARGB.
    void Prendre(const QImage& image);
    // Reduces the picture held to n colours (n below 1 is taken as 1); the
    // two-tone option (grey levels, no dithering) is asked when n is 2 or
    // less. False, and nothing held, when the reduction fails.
    bool Reduire(int32_t couleurs);
    // The picture held: the reduced one, of the size taken; null after a
    // failed reduction.
    QImage Rendre() const { return image_; }
    void Vider() { image_ = QImage(); }

private:
    QImage image_;
};

} // namespace qb

#endif
