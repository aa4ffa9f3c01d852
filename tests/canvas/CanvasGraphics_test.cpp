// The drawing state kept on the back buffer between routines.
#include "canvas/CanvasGraphics.h"

#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

class CanvasGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.Redimensionner(QSize(100, 100));
        g.Clear(Qt::white);
    }
    QColor Pixel(int x, int y) { return QColor(g.Tampon().pixel(x, y)); }
    // A brush step's drawing: under a scale and a shift, the clip `clip`
    // sets, then a view and a picture over it in `place`.
    void DessinerPas(float echelle, QPointF decalage, const QRectF& place, const QImage& vue, const QImage& dessus,
                     const std::function<void()>& clip) {
        g.ScaleTransform(echelle, echelle, qb::MatrixOrder::Append);
        g.TranslateTransform(float(decalage.x()), float(decalage.y()), qb::MatrixOrder::Append);
        clip();
        g.DrawImage(vue, place);
        g.DrawImage(dessus, place);
        g.ResetClip();
        g.ResetTransform();
    }
    CanvasGraphics g;
};

} // namespace

TEST_F(CanvasGraphicsTest, AppendAndPrependCombineAsGdiPlusDoes) {
    g.ScaleTransform(2, 2, qb::MatrixOrder::Append);
    g.TranslateTransform(10, 0, qb::MatrixOrder::Append);  // after the scale: 10 pixels
    g.TranslateTransform(5, 0, qb::MatrixOrder::Prepend);  // before it: 10 more pixels
    EXPECT_EQ(g.Transformation().map(QPointF(0, 0)), QPointF(20, 0));
}

TEST_F(CanvasGraphicsTest, RestoreBringsBackTransformAndClipAndDropsLaterStates) {
    const int32_t premier = g.Save();
    g.ScaleTransform(3, 3, qb::MatrixOrder::Append);
    g.SetClipRect(QRectF(0, 0, 10, 10), ModeClip::Remplacer);
    g.Save();
    g.TranslateTransform(7, 7, qb::MatrixOrder::Append);
    g.Restore(premier);
    EXPECT_TRUE(g.Transformation().isIdentity());
    EXPECT_TRUE(g.ClipInfini());
}

TEST_F(CanvasGraphicsTest, ClipIsKeptInPixelsAcrossTransformChangesAndUnites) {
    g.ScaleTransform(2, 2, qb::MatrixOrder::Append);
    g.SetClipRect(QRectF(0, 0, 10, 10), ModeClip::Remplacer); // 20 x 20 pixels
    g.ResetTransform();
    EXPECT_EQ(g.GetClipBounds(), QRectF(0, 0, 20, 20));
    g.SetClipRect(QRectF(80, 80, 20, 20), ModeClip::Union);
    g.FillRectangle(QBrush(Qt::red), QRectF(0, 0, 100, 100));
    EXPECT_EQ(Pixel(10, 10), QColor(Qt::red));
    EXPECT_EQ(Pixel(90, 90), QColor(Qt::red));
    EXPECT_EQ(Pixel(50, 50), QColor(Qt::white));
}

TEST_F(CanvasGraphicsTest, ARegionWithAHoleClipsAfterARectangleClipAndAnUnclippedDrawing) {
    const QRegion anneau = QRegion(10, 10, 80, 80) - QRegion(40, 40, 20, 20);
    const QColor rouge(255, 0, 0, 128);
    for (bool dessinSansClip : {false, true}) {
        g.Clear(Qt::white);
        g.SetClipRect(QRectF(0, 0, 100, 50), ModeClip::Remplacer);
        g.FillRectangle(QBrush(rouge), QRectF(0, 0, 100, 100));
        g.ResetClip();
        if (dessinSansClip) g.FillRectangle(QBrush(Qt::blue), QRectF(0, 95, 5, 5));
        g.SetClipRegion(anneau);
        g.FillRectangle(QBrush(rouge), QRectF(0, 0, 100, 100));
        g.ResetClip();
        EXPECT_EQ(Pixel(50, 45), Pixel(50, 5)) << "the hole keeps the first fill alone: " << dessinSansClip;
        EXPECT_EQ(Pixel(50, 95), QColor(Qt::white)) << dessinSansClip;
        EXPECT_NE(Pixel(20, 20), Pixel(50, 5)) << "the ring takes both fills: " << dessinSansClip;
        EXPECT_NE(Pixel(20, 80), QColor(Qt::white)) << dessinSansClip;
    }
}

TEST_F(CanvasGraphicsTest, PixelPensKeepTheirWidthAndWorldPensScale) {
    g.ScaleTransform(4, 4, qb::MatrixOrder::Append);
    const QPen stylo(QBrush(Qt::black), 1, Qt::SolidLine, Qt::FlatCap);
    g.DrawLine(stylo, UniteStylo::Pixel, {0, 5}, {25, 5});   // 1 pixel at y = 20
    g.DrawLine(stylo, UniteStylo::Monde, {0, 15}, {25, 15}); // 4 pixels around y = 60
    EXPECT_EQ(Pixel(50, 18), QColor(Qt::white));
    EXPECT_EQ(Pixel(50, 58), QColor(Qt::black));
    EXPECT_EQ(Pixel(50, 61), QColor(Qt::black));
}

// A rectangle clip combined with a path covers whole pixels: drawing the same
// two pictures twice through it, an opaque one and then a translucent one,
// leaves what drawing them once leaves, along the rectangle's edges too. A
// brush step draws the cached view and then its stroke layer so, in the
// rectangle it touched within the picture's outline.
TEST_F(CanvasGraphicsTest, ARectangleClipCombinedWithAPathCoversWholePixels) {
    QImage vue(100, 100, QImage::Format_ARGB32_Premultiplied), calque(vue.size(), vue.format());
    vue.fill(QColor(20, 40, 200));
    calque.fill(QColor(255, 0, 0, 128));
    QPainterPath contour;
    contour.addEllipse(QRectF(-40, -40, 180, 180));
    const auto dessiner = [&] {
        DessinerPas(1.5f, {0.3f, 0.2f}, QRectF(0, 0, 60, 60), vue, calque, [&] {
            g.SetClipPath(contour, ModeClip::Remplacer);
            g.SetClipRect(QRectF(10.3, 10.7, 20.45, 15.2), ModeClip::Intersection);
        });
    };
    g.Clear(Qt::white);
    dessiner();
    const QImage une = g.Tampon().copy();
    dessiner();
    EXPECT_TRUE(g.Tampon() == une);
}

// A step drawn through the whole pixels of a path (a view, then a picture
// over it) sets those pixels entirely: drawn again, the buffer is the same,
// and every pixel is the ground's or the picture's, none a blend of the view.
TEST_F(CanvasGraphicsTest, APathClipOfWholePixelsLeavesNoBlendOfTheViewAtItsEdge) {
    QImage vue(100, 100, QImage::Format_ARGB32_Premultiplied), image(vue.size(), vue.format());
    vue.fill(QColor(20, 40, 200));
    image.fill(QColor(250, 200, 30));
    QPainterPath disques;
    disques.setFillRule(Qt::WindingFill);
    disques.addEllipse(QRectF(5.3, 7.1, 31.4, 27.9));
    disques.addEllipse(QRectF(22.7, 15.2, 30.6, 33.3));
    const auto pas = [&] {
        DessinerPas(1.3f, {0.4f, 0.3f}, QRectF(0, 0, 70, 70), vue, image, [&] { g.SetClipPathEntier(disques); });
    };
    g.Clear(Qt::white);
    pas();
    const QImage une = g.Tampon().copy();
    int dans = 0;
    for (int y = 0; y < une.height(); ++y)
        for (int x = 0; x < une.width(); ++x) {
            const QRgb c = une.pixel(x, y) | 0xFF000000u;
            ASSERT_TRUE(c == qRgb(255, 255, 255) || c == qRgb(250, 200, 30)) << x << "," << y;
            dans += c == qRgb(250, 200, 30) ? 1 : 0;
        }
    EXPECT_GT(dans, 1000);
    pas();
    EXPECT_TRUE(g.Tampon() == une);
}

// A white fill of a rectangle of pixels gives, byte for byte, what drawing a
// white picture of that size there gives: over a ground of every colour and
// opacity, through each kind of clip (whole pixels, a fractional rectangle,
// a region, an antialiased path), with any transform in force.
TEST_F(CanvasGraphicsTest, AWhiteFillOfPixelsIsTheWhitePictureDrawnThere) {
    QImage blanc(70, 60, QImage::Format_RGB32);
    blanc.fill(0xFFFFFFFF);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(12.3, 8.7, 61.4, 47.9));
    const struct {
        const char* cas;
        std::function<void(CanvasGraphics&)> clip;
    } cas[] = {
        {"none", [](CanvasGraphics&) {}},
        {"whole rectangle", [](CanvasGraphics& c) { c.SetClipRect(QRectF(5, 5, 50, 40), ModeClip::Remplacer); }},
        {"fractional rectangle",
         [](CanvasGraphics& c) { c.SetClipRect(QRectF(5.4, 6.6, 50.3, 40.5), ModeClip::Remplacer); }},
        {"region", [](CanvasGraphics& c) { c.SetClipRegion(QRegion(0, 0, 30, 30) + QRegion(40, 20, 50, 50)); }},
        {"path", [&](CanvasGraphics& c) { c.SetClipPath(ellipse, ModeClip::Remplacer); }},
        {"scaled path",
         [&](CanvasGraphics& c) {
             c.ScaleTransform(1.3f, 0.7f, qb::MatrixOrder::Append);
             c.SetClipPath(ellipse, ModeClip::Remplacer);
         }},
    };
    QImage sol(100, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            sol.setPixel(x, y, qPremultiply(qRgba(x * 255 / 99, y * 255 / 99, (x * y) % 256, (x * 7 + y * 3) % 256)));
    for (const auto& c : cas) {
        QImage attendu;
        for (bool remplir : {false, true}) {
            g.ResetClip();
            g.ResetTransform();
            g.Clear(Qt::transparent);
            g.DrawImagePixels(sol, QPointF(0, 0));
            c.clip(g);
            if (remplir) g.FillPixels(blanc.rect().translated(8, 9), Qt::white);
            else g.DrawImagePixels(blanc, QPointF(8, 9));
            g.ResetClip();
            g.ResetTransform();
            if (!remplir) attendu = g.Tampon().copy();
        }
        EXPECT_EQ(g.Tampon(), attendu) << c.cas;
    }
}

// A fill in bands leaves the pixels of one fill on the whole buffer, under
// no clip, a region with a hole and a clip path (which it leaves to one
// fill), at zooms where curves on whole pixels split into points halfway
// between two of the steps Qt rounds to, in bands of one row to more than
// the buffer. Points above a band are negative on the band's picture and
// would round those halves the other way.
TEST_F(CanvasGraphicsTest, AFillInBandsLeavesThePixelsOfOneFill) {
    QImage sol(100, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) sol.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(12.3, 8.7, 61.4, 47.9));
    const struct {
        const char* cas;
        std::function<void(CanvasGraphics&)> clip;
    } clips[] = {
        {"none", [](CanvasGraphics&) {}},
        {"region", [](CanvasGraphics& c) { c.SetClipRegion(QRegion(5, 5, 90, 90) - QRegion(30, 40, 30, 20)); }},
        {"path", [&](CanvasGraphics& c) { c.SetClipPath(ellipse, ModeClip::Remplacer); }},
    };
    std::mt19937 hasard(7);
    for (const double zoom : {1.0, 2.0, 1.37})
        for (const bool entiers : {true, false}) {
            std::uniform_real_distribution<double> u(-10, 110 / zoom);
            const auto point = [&] {
                const QPointF p(u(hasard), u(hasard));
                return entiers ? QPointF(std::round(p.x()), std::round(p.y())) : p;
            };
            QPainterPath chemin;
            chemin.moveTo(point());
            for (int i = 0; i < 6; ++i) chemin.cubicTo(point(), point(), point());
            const auto remplir = [&](const auto& clip, const auto& fill) {
                g.ResetClip();
                g.ResetTransform();
                g.DrawImagePixels(sol, QPointF(0, 0));
                clip(g);
                g.ScaleTransform(zoom, zoom, qb::MatrixOrder::Append);
                g.TranslateTransform(3.25, -1.5, qb::MatrixOrder::Append);
                fill(QBrush(QColor(10, 200, 90, 180)));
                g.ResetTransform();
                g.ResetClip();
                return g.Tampon().copy();
            };
            for (const auto& c : clips) {
                const QImage attendu = remplir(c.clip, [&](const QBrush& b) { g.FillPath(b, chemin); });
                for (const int bande : {1, 7, 64, 1000}) {
                    const QImage bandes =
                        remplir(c.clip, [&](const QBrush& b) { g.FillPathEnBandes(b, chemin, bande); });
                    EXPECT_TRUE(bandes == attendu) << "zoom " << zoom << (entiers ? " whole" : " any") << " clip "
                                                   << c.cas << " band " << bande;
                }
            }
        }
}
