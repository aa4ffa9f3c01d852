#include "platform/image_part.h"

namespace qb {

namespace {

// Qt rounds device coordinates to 1/64 pixel, halves away from zero. Moved
// by a whole number of pixels, a point left of or above the part becomes
// negative and a point exactly halfway would round the other way; curves
// whose control points lie on whole pixels are split into just such points.
// Shifting every point by this much keeps those halves rounding as on the
// whole picture. It is far above the error of adding the shift to
// coordinates of a canvas (2^-38 at 16,384 pixels) and far below any
// difference that decides another rounding.
constexpr double Biais = 1.0 / (1ull << 34);

} // namespace

PartieImage Partie(QImage& image, const QRect& rectangle) {
    const QRect r = rectangle & image.rect();
    if (r.isEmpty() || image.depth() < 8) return {};
    uchar* debut = image.bits() + qsizetype(r.top()) * image.bytesPerLine() + r.left() * (image.depth() / 8);
    PartieImage partie{QImage(debut, r.width(), r.height(), image.bytesPerLine(), image.format()),
                       QTransform::fromTranslate(Biais - r.left(), Biais - r.top())};
    partie.image.setColorTable(image.colorTable());
    return partie;
}

} // namespace qb
