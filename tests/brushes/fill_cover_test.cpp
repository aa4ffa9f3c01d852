// The tile cover of what filling one outline instead of another changes:
// every pixel the two antialiased fills leave differently lies inside it.
#include "brushes/fill_cover.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Antialiasing matters here: an edge that moves by a fraction of a pixel changes only grey levels,
// and those pixels must count as changed too.
QImage Rempli(const QPainterPath& chemin) {
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(chemin, Qt::black);
    return image;
}

// The odd-even rule leaves the inner ellipse empty. Widening both rayon and epaisseur by 1.5 moves
// only the outer edge: 60 - 12 and 61.5 - 13.5 both give an inner radius of 48.
QPainterPath Anneau(double rayon, double epaisseur) {
    QPainterPath chemin;
    chemin.setFillRule(Qt::OddEvenFill);
    chemin.addEllipse(QPointF(100, 75), rayon, rayon * 0.8);
    chemin.addEllipse(QPointF(100, 75), rayon - epaisseur, (rayon - epaisseur) * 0.8);
    return chemin;
}

// The outline crosses itself and winds twice round the middle, so Qt::WindingFill fills the
// central pentagon and Qt::OddEvenFill leaves it empty. The same points can therefore give two
// different fills.
QPainterPath Etoile(Qt::FillRule regle, double dx = 0) {
    QPainterPath chemin;
    chemin.setFillRule(regle);
    chemin.moveTo(100 + dx, 10);
    chemin.lineTo(140 + dx, 140);
    chemin.lineTo(30 + dx, 55);
    chemin.lineTo(170 + dx, 55);
    chemin.lineTo(60 + dx, 140);
    chemin.closeSubpath();
    return chemin;
}

// An open figure, which a fill closes with a straight line.
QPainterPath Crochet(double dy) {
    QPainterPath chemin(QPointF(20, 20 + dy));
    chemin.cubicTo(180, 0 + dy, 180, 150 + dy, 20, 130 + dy);
    // The figure ends at (40, 110 + dy), so the fill adds an edge back to (20, 20 + dy). Pixels
    // along that implied edge change as well when the figure moves.
    chemin.lineTo(40, 110 + dy);
    return chemin;
}

TEST(FillCoverTest, EveryPixelTheFillChangesLiesInTheCover) {
    struct Cas {
        const char* nom;
        QPainterPath ancien, neuf;
    };
    QPainterPath loin;
    loin.addRect(150, 100, 30, 30);
    QPainterPath pres;
    pres.addRect(10, 10, 30, 30);
    QPainterPath plein, troue;
    plein.addRect(30, 20, 140, 110);
    troue = plein;
    // Both rectangles run the same way round, so under the winding rule the inner one would stay
    // filled; odd-even turns it into a hole.
    troue.setFillRule(Qt::OddEvenFill);
    troue.addRect(60, 45, 80, 60);
    QPainterPath debordant;
    // It reaches x = 230 and y = 170 on a 200 by 150 canvas, which tests that the cover is
    // clipped.
    debordant.addEllipse(QPointF(190, 140), 40, 30);
    const Cas cas[] = {
        {"a ring widened", Anneau(60, 12), Anneau(61.5, 13.5)},
        {"a ring moved a third of a pixel", Anneau(60, 12), Anneau(60, 12).translated(0.3, 0.3)},
        {"the other fill rule of a star", Etoile(Qt::WindingFill), Etoile(Qt::OddEvenFill)},
        {"a hole made", plein, troue},
        {"a star moved", Etoile(Qt::WindingFill), Etoile(Qt::WindingFill, 7)},
        {"an open figure moved", Crochet(0), Crochet(3)},
        {"one shape for another far off", pres, loin},
        {"past the canvas", debordant, debordant.translated(-2, -1)},
        {"from nothing", QPainterPath(), Anneau(60, 12)},
    };
    const QRect canvas(0, 0, 200, 150);
    for (const Cas& c : cas) {
        const QRegion cover = fill_cover::TuilesChangees(c.ancien, c.neuf, 2, canvas);
        const QImage a = Rempli(c.ancien), b = Rempli(c.neuf);
        int changes = 0, dehors = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++changes;
                    // Adds 1 for a changed pixel the cover misses. The cover may be larger than
                    // the change, but never smaller.
                    dehors += !cover.contains(QPoint(x, y));
                }
        // Without a real change the check on dehors would pass while proving nothing.
        EXPECT_GT(changes, 0) << c.nom;
        EXPECT_EQ(dehors, 0) << c.nom;
        EXPECT_TRUE(canvas.contains(cover.boundingRect())) << c.nom;
    }
    // A ring's cover keeps to the ring, not its bounds.
    EXPECT_FALSE(fill_cover::TuilesChangees(Anneau(70, 8), Anneau(71.5, 9.5), 2, canvas).contains(QPoint(100, 75)));
}

TEST(FillCoverTest, TheSameOutlineChangesOnlyWhereItsEdgesPass) {
    // Nothing changes, but the cover may not know it: it keeps to the edges.
    const QRegion cover = fill_cover::TuilesChangees(Anneau(70, 8), Anneau(70, 8), 2, QRect(0, 0, 200, 150));
    EXPECT_FALSE(cover.contains(QPoint(100, 75)));
    // The outer ellipse has a horizontal radius of 70 about x = 100, so its edge passes at x =
    // 170.
    EXPECT_TRUE(cover.contains(QPoint(170, 75)));
    EXPECT_TRUE(fill_cover::TuilesChangees(QPainterPath(), QPainterPath(), 2, QRect(0, 0, 200, 150)).isEmpty());
}

} // namespace
