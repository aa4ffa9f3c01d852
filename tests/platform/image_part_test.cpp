#include "platform/image_part.h"

#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

constexpr int Largeur = 400, Hauteur = 300;

// A closed figure of cubic curves over the picture, its points on whole
// pixels of the path's own coordinates or anywhere.
QPainterPath Courbes(std::mt19937& hasard, bool entiers, double zoom) {
    std::uniform_real_distribution<double> x(-20, Largeur / zoom + 20), y(-20, Hauteur / zoom + 20);
    const auto point = [&] {
        const QPointF p(x(hasard), y(hasard));
        return entiers ? QPointF(std::round(p.x()), std::round(p.y())) : p;
    };
    QPainterPath chemin;
    chemin.moveTo(point());
    for (int i = 0, n = 3 + int(hasard() % 6); i < n; ++i) chemin.cubicTo(point(), point(), point());
    chemin.closeSubpath();
    return chemin;
}

QImage Fond() {
    QImage fond(Largeur, Hauteur, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) fond.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 255));
    return fond;
}

using Dessin = std::function<void(QPainter&)>;

QImage Entier(const Dessin& dessin, const QTransform& vue) {
    QImage image = Fond();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(vue);
    dessin(p);
    return image;
}

QImage EnParties(const Dessin& dessin, const QTransform& vue, const QSize& piece) {
    QImage image = Fond();
    for (int y = 0; y < Hauteur; y += piece.height())
        for (int x = 0; x < Largeur; x += piece.width()) {
            qb::PartieImage partie = qb::Partie(image, QRect(QPoint(x, y), piece));
            QPainter p(&partie.image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(vue * partie.versPartie);
            dessin(p);
        }
    return image;
}

// Filled and stroked curves, translucent, at several zooms, painted in row
// bands and in tiles, leave every pixel the whole picture's painter leaves.
// Curves on whole pixels are split into points halfway between two of the
// 1/64 pixel steps Qt rounds to: those catch a part whose points round
// otherwise once they are negative.
TEST(PartieImage, PiecesLeaveThePixelsOfOnePainter) {
    std::mt19937 hasard(11);
    const QSize pieces[] = {{Largeur, 37}, {96, 80}};
    for (const double zoom : {1.0, 2.0, 1.37}) {
        const QTransform vue = QTransform::fromScale(zoom, zoom) * QTransform::fromTranslate(3.25, -1.5);
        for (const bool entiers : {true, false})
            for (int k = 0; k < 12; ++k) {
                const QPainterPath chemin = Courbes(hasard, entiers, zoom);
                const Dessin dessin = [&](QPainter& p) {
                    p.fillPath(chemin, QColor(10, 200, 90, 180));
                    p.strokePath(chemin, QPen(QColor(200, 20, 120, 140), 5));
                };
                const QImage entier = Entier(dessin, vue);
                for (const QSize& piece : pieces) {
                    SCOPED_TRACE(testing::Message() << "zoom " << zoom << (entiers ? " whole" : " any") << " path "
                                                    << k << " piece " << piece.width() << "x" << piece.height());
                    EXPECT_TRUE(EnParties(dessin, vue, piece) == entier);
                }
            }
    }
}

// A part shows the whole picture's memory inside the rectangle, trimmed to
// the picture; a rectangle that misses it, or a picture under 8 bits a pixel,
// gives no part.
TEST(PartieImage, ThePartIsTheRectangleOfTheSameMemory) {
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    qb::PartieImage partie = qb::Partie(image, QRect(30, 25, 40, 40));
    ASSERT_EQ(partie.image.size(), QSize(20, 15));
    EXPECT_EQ(partie.image.constBits(), image.constScanLine(25) + 30 * 4);
    EXPECT_EQ(partie.versPartie.map(QPointF(30, 25)).toPoint(), QPoint(0, 0));
    partie.image.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(30, 25), qRgb(1, 2, 3));

    EXPECT_TRUE(qb::Partie(image, QRect(60, 0, 10, 10)).image.isNull());
    QImage mono(50, 40, QImage::Format_Mono);
    EXPECT_TRUE(qb::Partie(mono, QRect(0, 0, 10, 10)).image.isNull());
}

} // namespace
