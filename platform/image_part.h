// A rectangle of a picture painted through a picture of its own, over the
// same memory. Qt's raster engine works a fill out over its whole paint
// device and only then trims the spans to the clip, so a painter on the part
// does only the part's work; pieces of one picture can also be painted on
// several threads at once.
#ifndef PLATFORM_IMAGE_PART_H
#define PLATFORM_IMAGE_PART_H

#include <QImage>
#include <QRect>
#include <QTransform>

namespace qb {

struct PartieImage {
    // Over the whole picture's memory; null when the rectangle misses it.
    QImage image;
    // Maps the whole picture's pixel coordinates onto the part's, so that
    // a painter whose transform is followed by this one leaves in the part
    // the very pixels it leaves there on the whole picture.
    QTransform versPartie;
};

// The part of `image` inside `rectangle`, for pictures of 8 bits a pixel or
// more at a device pixel ratio of 1. Writing to it writes to `image`,
// which must outlive it and must not be detached while it is in use.
PartieImage Partie(QImage& image, const QRect& rectangle);

} // namespace qb

#endif
