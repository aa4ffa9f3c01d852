// The brush steps' own ellipse rasteriser: smoothed coverage (its sum, full
// inside, empty outside, symmetry, sub-pixel centres, cutting at the picture's
// edges) and the plain fill of a swept row of ellipses.
#include "brushes/ellipse_coverage.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <cmath>
#include <map>

namespace {

namespace E = ellipse_coverage;

// The coverage of each pixel, keyed by (x, y); pixels never visited are absent.
std::map<std::pair<int, int>, int> Carte(const E::Ellipse& e, const QRect& limite) {
    std::map<std::pair<int, int>, int> carte;
    E::Couverture(e, limite, [&](int32_t y, int32_t x0, const uint8_t* c, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(carte.count({x0 + i, y}), 0u) << "each pixel once";
            carte[{x0 + i, y}] = c[i];
        }
    });
    return carte;
}

int Lire(const std::map<std::pair<int, int>, int>& carte, int x, int y) {
    const auto it = carte.find({x, y});
    return it == carte.end() ? 0 : it->second;
}

const QRect Tout(-1000, -1000, 3000, 3000);

TEST(EllipseCoverage, TheCoverageSumsToTheAreaAndIsFullInsideAndEmptyOutside) {
    struct Cas {
        const char* nom;
        QRectF boite;
        QTransform m;
    };
    QTransform tourne;
    tourne.translate(40, 40);
    tourne.rotate(30);
    tourne.scale(2, 0.75);
    tourne.translate(-40, -40);
    const Cas cas[] = {
        {"disc 60 on pixel corners", QRectF(10, 10, 60, 60), {}},
        {"disc at a sub-pixel centre", QRectF(10.3, 20.7, 21.4, 21.4), {}},
        {"tiny disc inside one pixel", QRectF(5.2, 5.3, 0.5, 0.5), {}},
        {"flat ellipse", QRectF(0, 0, 50, 3.5), {}},
        {"turned and stretched", QRectF(25, 25, 30, 30), tourne},
        {"mirrored and moved", QRectF(0, 0, 20, 12), QTransform(-1, 0, 0, 1, 60.25, 7.5)},
    };
    for (const Cas& c : cas) {
        const E::Ellipse e = E::Inscrite(c.boite, c.m);
        ASSERT_FALSE(e.vide) << c.nom;
        const double aire = M_PI * c.boite.width() / 2 * c.boite.height() / 2 * std::abs(c.m.determinant());
        double somme = 0;
        const auto carte = Carte(e, Tout);
        for (const auto& [p, v] : carte) somme += v / 255.0;
        // Each row's edge pixels are rounded to 1/255 and sampled by 8 sub-rows.
        EXPECT_NEAR(somme, aire, 0.004 * aire + 0.05 * std::sqrt(aire) + 0.02) << c.nom;

        // Against the ellipse's own outline: a pixel whose four corners are
        // inside is full, one whose square misses it (no corner, no edge
        // middle, no centre inside and far from it) is empty.
        const QPainterPath contour = c.m.map([&] {
            QPainterPath p;
            p.addEllipse(c.boite);
            return p;
        }());
        const QRect autour = contour.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
        // And each pixel's share against 32 × 32 points of it taken back to
        // the unit disc: within the sub-rows' sixteenth and the points' error.
        const QTransform versDisque =
            (QTransform::fromScale(c.boite.width() / 2, c.boite.height() / 2) *
             QTransform::fromTranslate(c.boite.center().x(), c.boite.center().y()) * c.m)
                .inverted();
        const auto parPoints = [&](int x, int y) {
            int dedans = 0;
            for (int j = 0; j < 32; ++j)
                for (int i = 0; i < 32; ++i) {
                    const QPointF u = versDisque.map(QPointF(x + (i + 0.5) / 32, y + (j + 0.5) / 32));
                    dedans += u.x() * u.x() + u.y() * u.y() <= 1;
                }
            return dedans * 255.0 / 1024;
        };
        for (int y = autour.top(); y <= autour.bottom(); ++y)
            for (int x = autour.left(); x <= autour.right(); ++x) {
                if (const int v = Lire(carte, x, y); v > 0 && v < 255) {
                    ASSERT_NEAR(v, parPoints(x, y), 16 + 8 + 1) << c.nom << " at " << x << "," << y;
                }
                const QRectF carre(x, y, 1, 1);
                if (contour.contains(carre)) {
                    ASSERT_EQ(Lire(carte, x, y), 255) << c.nom << " full at " << x << "," << y;
                } else if (!contour.intersects(carre.adjusted(-0.02, -0.02, 0.02, 0.02))) {
                    ASSERT_EQ(Lire(carte, x, y), 0) << c.nom << " empty at " << x << "," << y;
                }
            }
    }
}

TEST(EllipseCoverage, ADiscOnAPixelCornerIsSymmetricAndMovesWithItsCentre) {
    const auto disque = Carte(E::Inscrite(QRectF(20 - 13.5, 20 - 13.5, 27, 27)), Tout);
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 36; ++x) {
            const int v = Lire(disque, x, y);
            ASSERT_EQ(Lire(disque, 39 - x, y), v) << x << "," << y;
            ASSERT_EQ(Lire(disque, x, 39 - y), v) << x << "," << y;
            // Sub-rows an eighth of a pixel apart sample across, the ends
            // are exact along: turned a quarter, the disc agrees within the
            // sampling's sixteenth of a pixel.
            ASSERT_NEAR(Lire(disque, y, x), v, 16) << x << "," << y;
        }
    // A whole-pixel move moves the coverage; a quarter pixel to the right
    // takes coverage from the left edge to the right one.
    const auto deplace = Carte(E::Inscrite(QRectF(20 - 13.5 + 3, 20 - 13.5 - 2, 27, 27)), Tout);
    const auto quart = Carte(E::Inscrite(QRectF(20 - 13.5 + 0.25, 20 - 13.5, 27, 27)), Tout);
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 36; ++x) ASSERT_EQ(Lire(deplace, x + 3, y - 2), Lire(disque, x, y)) << x << "," << y;
    EXPECT_LT(Lire(quart, 6, 20), Lire(disque, 6, 20));
    EXPECT_GT(Lire(quart, 33, 20), Lire(disque, 33, 20));
}

TEST(EllipseCoverage, StampsAreCutToThePictureAndToTheirRectangle) {
    struct Cas {
        const char* nom;
        QRectF boite;
        QRect limite;
    };
    const Cas cas[] = {
        {"over the top left corner", QRectF(-15.5, -10.25, 30, 30), QRect(0, 0, 40, 30)},
        {"over the bottom right corner", QRectF(28.5, 19.5, 30, 30), QRect(0, 0, 40, 30)},
        {"cut to a rectangle", QRectF(5, 5, 25, 25), QRect(12, 8, 9, 30)},
        {"wholly outside", QRectF(100, 100, 10, 10), QRect(0, 0, 40, 30)},
        {"thrown far away", QRectF(-3e12, 4e12, 60, 60), QRect(0, 0, 40, 30)},
    };
    for (const Cas& c : cas) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(qRgba(255, 255, 255, 200));
        const E::Ellipse e = E::Inscrite(c.boite);
        E::Assombrir(image, e, c.limite);
        const auto carte = Carte(e, Tout);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                const int attendu = c.limite.contains(x, y) ? 255 - Lire(carte, x, y) : 255;
                ASSERT_EQ(qBlue(p), attendu) << c.nom << " at " << x << "," << y;
                ASSERT_EQ(qRed(p), attendu) << c.nom << " at " << x << "," << y;
                ASSERT_EQ(qAlpha(p), 200) << c.nom << " keeps alpha";
            }
    }
}

TEST(EllipseCoverage, DarkeningScalesTheColourByWhatIsLeftUncovered) {
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 7, 255));
    const E::Ellipse e = E::Inscrite(QRectF(3.3, 4.6, 20, 20));
    E::Assombrir(image, e, image.rect());
    const auto carte = Carte(e, Tout);
    bool bord = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const int c = Lire(carte, x, y);
            bord |= c > 0 && c < 255;
            const QRgb p = image.pixel(x, y);
            ASSERT_EQ(qRed(p), int(std::lround(200 * (255 - c) / 255.0))) << x << "," << y;
            ASSERT_EQ(qGreen(p), int(std::lround(100 * (255 - c) / 255.0))) << x << "," << y;
            ASSERT_EQ(qBlue(p), int(std::lround(7 * (255 - c) / 255.0))) << x << "," << y;
        }
    EXPECT_TRUE(bord);
    EXPECT_EQ(image.pixel(13, 14), qRgba(0, 0, 0, 255)) << "black where wholly covered";
}

// Pixels of the plain sweep against the union of the same ellipses drawn as
// painter paths: a pixel is in when its centre is. The paths flatten the
// curves, so centres on the very edge may differ.
TEST(EllipseCoverage, ThePlainSweepHoldsThePixelsWhoseCentresSomeCopyHolds) {
    struct Cas {
        const char* nom;
        QRectF boite;
        QTransform m;
        QPointF pas;
        int32_t n;
    };
    QTransform tourne;
    tourne.translate(30, 40);
    tourne.rotate(-50);
    tourne.translate(-30, -40);
    const Cas cas[] = {
        {"slow along x", QRectF(10, 20, 30, 30), {}, QPointF(0.3, 0), 100},
        {"slow diagonal", QRectF(14.2, 9.7, 21, 21), {}, QPointF(0.47, 0.31), 100},
        {"turned ellipse upwards", QRectF(15, 33, 30, 14), tourne, QPointF(0.2, -0.25), 100},
        {"fast with gaps", QRectF(2, 30, 4, 4), {}, QPointF(10, 0.4), 12},
        {"one copy", QRectF(50.5, 10.25, 17, 9), {}, QPointF(), 0},
        {"over every edge", QRectF(-20, -15, 150, 120), {}, QPointF(0.1, 0.1), 100},
    };
    for (const Cas& c : cas) {
        QImage image(100, 80, QImage::Format_ARGB32);
        image.fill(0);
        E::RemplirBalayage(image, E::Inscrite(c.boite, c.m), c.pas, c.n, 0xFFFFFFFFu);
        QPainterPath un;
        un.addEllipse(c.boite);
        un = c.m.map(un);
        QPainterPath region;
        region.setFillRule(Qt::WindingFill);
        for (int k = 0; k <= c.n; ++k) region.addPath(un.translated(c.pas * k));
        int peints = 0, bords = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const uint32_t v = reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x];
                ASSERT_TRUE(v == 0 || v == 0xFFFFFFFFu);
                const QPointF centre(x + 0.5, y + 0.5);
                const bool dedans = region.contains(centre);
                peints += v != 0;
                if ((v != 0) == dedans) continue;
                const bool auBord = region.contains(centre + QPointF(0.02, 0)) != dedans ||
                                    region.contains(centre - QPointF(0.02, 0)) != dedans ||
                                    region.contains(centre + QPointF(0, 0.02)) != dedans ||
                                    region.contains(centre - QPointF(0, 0.02)) != dedans;
                ASSERT_TRUE(auBord) << c.nom << " at " << x << "," << y;
                ++bords;
            }
        EXPECT_GT(peints, 0) << c.nom;
        EXPECT_LE(bords, 2) << c.nom;
    }
}

// Rows whose copies overlap are laid as one run from the chain's outer ends;
// that must give exactly the pixels the copies give one by one, whatever the
// direction, and at speeds on both sides of where copies stop overlapping.
TEST(EllipseCoverage, TheSweepLaysExactlyThePixelsOfItsCopiesOneByOne) {
    QTransform tourne;
    tourne.translate(40, 40);
    tourne.rotate(35);
    tourne.translate(-40, -40);
    const QRectF boites[] = {QRectF(25, 30, 31, 31), QRectF(20, 33, 40, 14)};
    const double angles[] = {0, 0.4, M_PI / 2, 2.5, M_PI, 4.0, -M_PI / 2, -0.3};
    const double vitesses[] = {0.05, 0.3, 1.5, 13.9, 14.2, 30};
    for (const QRectF& boite : boites)
        for (const double angle : angles)
            for (const double vitesse : vitesses) {
                const E::Ellipse e = E::Inscrite(boite, boite.height() < boite.width() ? tourne : QTransform());
                const QPointF pas(vitesse * std::cos(angle), vitesse * std::sin(angle));
                const int32_t n = vitesse > 1 ? 6 : 100;
                QImage image(90, 90, QImage::Format_ARGB32);
                image.fill(0);
                E::RemplirBalayage(image, e, pas, n, 0xFFFFFFFFu);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        bool dedans = false;
                        for (int k = 0; k <= n && !dedans; ++k) {
                            double x0 = 0, x1 = 0;
                            const QPointF d = pas * k;
                            dedans = E::Corde(e, y + 0.5 - d.y(), x0, x1) && x0 + d.x() <= x + 0.5 &&
                                     x + 0.5 <= x1 + d.x();
                        }
                        ASSERT_EQ(image.pixel(x, y) != 0, dedans)
                            << "angle " << angle << ", speed " << vitesse << " at " << x << "," << y;
                    }
            }
}

TEST(EllipseCoverage, AFlatOrEmptyBoxHoldsNothing) {
    for (const QRectF& boite : {QRectF(3, 3, 0, 10), QRectF(3, 3, 10, -2), QRectF()}) {
        const E::Ellipse e = E::Inscrite(boite);
        EXPECT_TRUE(e.vide);
        EXPECT_TRUE(Carte(e, Tout).empty());
    }
    EXPECT_TRUE(E::Inscrite(QRectF(0, 0, 10, 10), QTransform(1, 2, 2, 4, 0, 0)).vide) << "a singular matrix";
}

} // namespace
