#include "platform/pixel_memory.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A blank picture reads as zero bytes to its last row, whatever its depth and
// however its rows are padded, and a painter draws on it; a copy made before
// the drawing keeps the zeros.
TEST(ImageVierge, ZeroBytesToTheLastRowAndAPainterDrawsOnIt) {
    struct Cas {
        int largeur, hauteur;
        QImage::Format format;
    };
    const Cas cas[] = {{1920, 1200, QImage::Format_ARGB32},
                       {37, 5, QImage::Format_ARGB32_Premultiplied},
                       {13, 3, QImage::Format_Grayscale8},
                       {9, 2, QImage::Format_Mono}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.largeur);
        QImage image = qb::ImageVierge(c.largeur, c.hauteur, c.format);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.largeur, c.hauteur));
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.bytesPerLine(), QImage(c.largeur, c.hauteur, c.format).bytesPerLine());
        const uchar* octets = image.constBits();
        EXPECT_TRUE(std::all_of(octets, octets + image.sizeInBytes(), [](uchar o) { return o == 0; }));
    }
    QImage surface = qb::ImageVierge(64, 48, QImage::Format_ARGB32);
    const QImage avant = surface;
    {
        QPainter p(&surface);
        p.fillRect(QRect(10, 40, 5, 8), Qt::red);
    }
    EXPECT_EQ(surface.pixel(12, 47), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(9, 47), 0u);
    EXPECT_EQ(avant.pixel(12, 47), 0u);
}

TEST(ImageVierge, AnEmptySizeGivesANullPicture) {
    for (const QSize taille : {QSize(0, 10), QSize(10, 0), QSize(-3, 4)})
        EXPECT_TRUE(qb::ImageVierge(taille.width(), taille.height(), QImage::Format_ARGB32).isNull());
    EXPECT_TRUE(qb::ImageVierge(4, 4, QImage::Format_Invalid).isNull());
}

// A white picture reads as opaque white to its last row, for sizes within,
// at and across the shared white block; a painter draws on a copy of it
// (the picture's pages cannot be written), which leaves the picture white;
// an empty size gives none.
TEST(ImageBlanche, OpaqueWhiteToTheLastRowAndDrawingLeavesItWhite) {
    for (const QSize taille : {QSize(1, 1), QSize(37, 5), QSize(256, 256), QSize(301, 299), QSize(1920, 1200)}) {
        SCOPED_TRACE(taille.width());
        const QImage image = qb::ImageBlanche(taille.width(), taille.height());
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), taille);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        const uchar* octets = image.constBits();
        EXPECT_TRUE(std::all_of(octets, octets + image.sizeInBytes(), [](uchar o) { return o == 0xFF; }));
    }
    const QImage blanc = qb::ImageBlanche(300, 300);
    QImage dessin = blanc;
    {
        QPainter p(&dessin);
        p.fillRect(QRect(10, 290, 5, 8), Qt::red);
    }
    EXPECT_EQ(dessin.pixel(12, 295), qRgb(255, 0, 0));
    EXPECT_EQ(blanc.pixel(12, 295), 0xFFFFFFFFu);
    for (const QSize taille : {QSize(0, 10), QSize(10, 0), QSize(-3, 4)})
        EXPECT_TRUE(qb::ImageBlanche(taille.width(), taille.height()).isNull());
}

} // namespace
