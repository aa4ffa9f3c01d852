// The drawing state kept on the back buffer between routines.
#include "canvas/CanvasGraphics.h"

#include <QPainterPath>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CanvasGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.Redimensionner(QSize(100, 100));
        g.Clear(Qt::white);
    }
    QColor Pixel(int x, int y) const { return QColor(g.Tampon().pixel(x, y)); }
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
