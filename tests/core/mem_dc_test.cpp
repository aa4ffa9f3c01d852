// The off-screen drawing class of the colour picker and its small picture
// holder: open rectangles, colours, pens and brushes as values, copies, the
// embossed copy's key colour, pictures, clip, raw rows, and the size checks.
#include "core/ClsImage.h"
#include "core/cMemDC.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Colours are integers with red in the low byte, then green, then blue, so 0x0000FF is red and
// 0xFF0000 is blue.
constexpr int32_t Rouge = 0x0000FF, Vert = 0x00FF00, Bleu = 0xFF0000, Blanc = 0xFFFFFF, Noir = 0;

// Each test gets a new 20 by 10 surface filled with white, so valid pixels run from (0, 0) to (19,
// 9) and white means untouched. If Init returns null, the fatal assertion in SetUp keeps the test
// body from running.
class MemDCTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(dc.Init(20, 10), nullptr);
        dc.Cls(Blanc);
    }
    cMemDC dc;
};

TEST_F(MemDCTest, FillReachesTheEdgesFromMinusOneWhileFrameTakesItLiterally) {
    // As right and bottom, -1 stands for the surface's edge: the fill covers x 15..19 and y 6..9.
    dc.FillRect(15, 6, -1, -1, Rouge);
    EXPECT_EQ(dc.GetPixel(19, 9), Rouge);
    EXPECT_EQ(dc.GetPixel(15, 6), Rouge);
    EXPECT_EQ(dc.GetPixel(14, 6), Blanc);
    dc.Cls(Blanc);
    // FrameRect has no such shorthand: with -1 taken as a coordinate, neither the far corner nor
    // the starting corner is painted.
    dc.FrameRect(2, 2, -1, -1, Bleu);
    EXPECT_EQ(dc.GetPixel(19, 9), Blanc);
    EXPECT_EQ(dc.GetPixel(2, 2), Blanc);
    // A frame of (2, 2)-(6, 5): its pixels 2..5 and 2..4, the inside left alone.
    dc.FrameRect(2, 2, 6, 5, Bleu);
    for (auto [x, y] : {std::pair{2, 2}, {5, 2}, {2, 4}, {5, 4}}) EXPECT_EQ(dc.GetPixel(x, y), Bleu) << x << "," << y;
    EXPECT_EQ(dc.GetPixel(3, 3), Blanc);
    EXPECT_EQ(dc.GetPixel(6, 2), Blanc);
}

TEST_F(MemDCTest, ColoursTranslate) {
    // -1 passes through unchanged, while an ordinary colour loses its top byte: 0x7F123456 gives
    // 0x123456.
    EXPECT_EQ(cMemDC::TranslateColor(-1), -1);
    EXPECT_EQ(cMemDC::TranslateColor(0x7F123456), 0x123456);
    // A value with the high bit set is looked up as a system colour. The expected value is built
    // from the running palette, so the test holds under any theme.
    const QColor fond = QGuiApplication::palette().color(QPalette::Button);
    const int32_t attendu = fond.red() | (fond.green() << 8) | (fond.blue() << 16);
    EXPECT_EQ(cMemDC::TranslateColor(int32_t(0x8000000F)), attendu); // the button face
}

TEST_F(MemDCTest, PensAndBrushesComeBackAndTheDotBrushIsOnePattern) {
    const QPen initial = dc.Pen();
    // Two pens are set in a row so that the reset must bring back the pen from before the first
    // one, not the red pen the second replaced.
    dc.SetPen(cMemDC::CreatePen(Rouge, 0, 3));
    dc.SetPen(cMemDC::CreatePen(Vert, 1, 1));
    EXPECT_NE(dc.Pen(), initial);
    dc.SetPen(std::nullopt);
    EXPECT_EQ(dc.Pen(), initial);
    const QBrush brosse = dc.Brush();
    dc.SetBrush(dc.DotBrush());
    dc.SetBrush(std::nullopt);
    EXPECT_EQ(dc.Brush(), brosse);
    EXPECT_EQ(dc.DotBrush(), dc.DotBrush());
    // The dots take the text colour, the gaps the back colour.
    dc.SetForeColor(Rouge);
    dc.SetBackColor(Vert);
    const QBrush points = dc.DotBrush();
    // The colour is -1 here and the brush does the painting. The two neighbouring pixels must
    // differ and each be red or green, but which comes first is left open.
    dc.FillRect(0, 0, 2, 1, -1, &points);
    EXPECT_NE(dc.GetPixel(0, 0), dc.GetPixel(1, 0));
    for (int x : {0, 1}) EXPECT_TRUE(dc.GetPixel(x, 0) == Rouge || dc.GetPixel(x, 0) == Vert);
}

TEST_F(MemDCTest, TheEmbossedCopyKeysOnRedForAWhiteHighlightAndABlackShadow) {
    // In the three cases the key differs from both the highlight and the shadow: red, then black
    // when blue is the shadow, then blue when black and red are taken.
    EXPECT_EQ(cMemDC::CouleurCle(Blanc, Noir), Rouge);
    EXPECT_EQ(cMemDC::CouleurCle(Blanc, Bleu), Noir);
    EXPECT_EQ(cMemDC::CouleurCle(Noir, Rouge), Bleu);
    // A dark pixel shows in shadow in place and in highlight one pixel right
    // and down; the mask colour and light pixels leave the destination alone.
    dc.SetPixel(3, 3, Noir);
    dc.SetPixel(8, 3, Rouge); // nearer black than white: dark too
    cMemDC destination;
    destination.Init(20, 10);
    destination.Cls(Vert);
    // The mask and the highlight are both white here, yet the highlight must still be drawn. The
    // black source pixel at (3, 3) gives black at (3, 3) and white at (4, 4), while (10, 8) keeps
    // the destination's green.
    dc.DisabledBlt(destination.hdc(), 0, 0, 0, 0, 0, 0, Blanc, Blanc, Noir);
    EXPECT_EQ(destination.GetPixel(3, 3), Noir);
    EXPECT_EQ(destination.GetPixel(4, 4), Blanc);
    EXPECT_EQ(destination.GetPixel(10, 8), Vert);
}

TEST_F(MemDCTest, TheTransparentCopyLeavesTheMaskColourOut) {
    dc.FillRect(0, 0, 10, -1, Rouge);
    cMemDC destination;
    destination.Init(20, 10);
    destination.Cls(Bleu);
    // Only columns 0..9 of the source are red; the rest is still the white mask colour, so x = 5
    // is copied and x = 15 keeps the blue. The zero sizes do not make the copy empty.
    dc.TransBlt(destination.hdc(), 0, 0, 0, 0, 0, 0, Blanc);
    EXPECT_EQ(destination.GetPixel(5, 5), Rouge);
    EXPECT_EQ(destination.GetPixel(15, 5), Bleu);
}

TEST_F(MemDCTest, PicturesAreIndependentCopiesAndSizeAnEmptyObject) {
    dc.FillRect(0, 0, -1, -1, Rouge);
    // The picture is taken before the surface turns green, so finding red in it afterwards proves
    // that it does not share the surface's pixels.
    const StdPicture image = dc.Image();
    dc.Cls(Vert);
    EXPECT_EQ(QColor(image.Image.pixel(4, 4)), QColor(Qt::red));
    // The width checked next comes out in hundredths of a millimetre: 20 pixels are 300 twips, and
    // 300 * 2540 / 1440 is 529 once the fraction is dropped.
    EXPECT_EQ(image.Type, StdPicture::Bitmap);
    // 20 pixels at 15 twips per pixel.
    EXPECT_EQ(image.Width(), 529);

    cMemDC vide;
    EXPECT_FALSE(vide.IsCreated());
    // Init was never called on this object; painting creates its surface at the picture's own 20
    // by 10 pixels.
    vide.PaintPicture(image);
    ASSERT_TRUE(vide.IsCreated());
    EXPECT_EQ(vide.Width(), 20);
    EXPECT_EQ(vide.Height(), 10);
    EXPECT_EQ(vide.GetPixel(19, 9), Rouge);
    // An icon keyed on the mask colour.
    const StdPicture icone = dc.ExtractIcon(Vert);
    EXPECT_EQ(icone.Type, StdPicture::Icone);
    EXPECT_EQ(icone.Icon.pixmap(20, 10).toImage().pixelColor(1, 1).alpha(), 0);
    // Metafiles draw nothing.
    StdPicture metafichier = image;
    // Only the type changes and the red pixels stay in the copy, so a surface that remains green
    // shows that the type alone decides.
    metafichier.Type = StdPicture::MetafileEnhanced;
    dc.PaintPicture(metafichier);
    EXPECT_EQ(dc.GetPixel(1, 1), Vert);
}

TEST_F(MemDCTest, DetachingTheBitmapEndsTheMemoryObject) {
    EXPECT_TRUE(dc.IsMemoryDC());
    const QImage rendu = dc.DetachBitmap(std::nullopt);
    EXPECT_FALSE(rendu.isNull());
    EXPECT_FALSE(dc.IsMemoryDC());
}

TEST_F(MemDCTest, TheClipLimitsDrawingUntilRemoved) {
    // The corners come in reverse order and are swapped into a region from (0, 0) towards (5, 5).
    // Cls obeys the clip too: (2, 2) turns red and (8, 8) stays white.
    dc.SetClipRect(5, 5, 0, 0); // normalised
    EXPECT_TRUE(dc.HasClip());
    dc.Cls(Rouge);
    EXPECT_EQ(dc.GetPixel(2, 2), Rouge);
    EXPECT_EQ(dc.GetPixel(8, 8), Blanc);
    // A left value of -1 removes the clip, after which the same Cls reaches (8, 8).
    dc.SetClipRect(-1, 0, 0, 0);
    EXPECT_FALSE(dc.HasClip());
    dc.Cls(Rouge);
    EXPECT_EQ(dc.GetPixel(8, 8), Rouge);
}

TEST_F(MemDCTest, RawRowsAreReadBottomUpAndShortArraysDrawNothing) {
    // Two by two: rows of 6 bytes padded to 8, bottom row first.
    const std::vector<uint8_t> rangs = {0, 0, 255, 0, 255, 0, 0, 0,   // bottom: red, green
                                        255, 0, 0, 255, 255, 255, 0, 0}; // top: blue, white
    // Each pixel is stored blue, green, red, so the leading 0, 0, 255 is red and lands on the
    // lower row, at (1, 2).
    dc.SetDIBits(1, 1, 2, 2, rangs);
    EXPECT_EQ(dc.GetPixel(1, 1), Bleu);
    EXPECT_EQ(dc.GetPixel(2, 1), Blanc);
    EXPECT_EQ(dc.GetPixel(1, 2), Rouge);
    EXPECT_EQ(dc.GetPixel(2, 2), Vert);
    dc.Cls(Blanc);
    // Fifteen bytes instead of sixteen: the bottom row is complete, but the call must refuse the
    // whole array rather than draw the part it has.
    dc.SetDIBits(1, 1, 2, 2, std::vector<uint8_t>(rangs.begin(), rangs.end() - 1));
    dc.SetDIBits(1, 1, 2, 2, {});
    EXPECT_EQ(dc.GetPixel(1, 1), Blanc);
    EXPECT_EQ(dc.GetPixel(1, 2), Blanc);
}

TEST_F(MemDCTest, GradientsSpreadTheirColoursAndAnEmptyExtentDrawsNothing) {
    // The blend runs from left to right. The bounds are loose because the end columns need not hit
    // pure black and white, and the low byte is enough since the three channels of a grey are
    // equal.
    dc.FillGradient(0, 0, 20, 10, Noir, Blanc, false);
    EXPECT_LT(dc.GetPixel(0, 5) & 0xFF, 20);
    EXPECT_GT(dc.GetPixel(19, 5) & 0xFF, 230);
    dc.Cls(Rouge);
    // First a zero width, then a zero height with the other direction. Both would touch row 4,
    // which is why that whole row is scanned.
    dc.FillGradient(5, 0, 5, 10, Noir, Blanc, false);
    dc.FillGradient(0, 4, 20, 4, Noir, Blanc, true);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(dc.GetPixel(x, 4), Rouge) << x;
}

TEST_F(MemDCTest, LinesLeaveTheirEndPixelAndContinueFromThePosition) {
    dc.DrawLine(0, 0, 5, 0, Rouge);
    EXPECT_EQ(dc.GetPixel(4, 0), Rouge);
    EXPECT_EQ(dc.GetPixel(5, 0), Blanc);
    // A starting x of -1 continues from where the last line ended, (5, 0). That pixel, left out
    // before, is now painted, and the new end (5, 4) is left out in turn.
    dc.DrawLine(-1, 0, 5, 4, Bleu);
    EXPECT_EQ(dc.GetPixel(5, 0), Bleu);
    EXPECT_EQ(dc.GetPixel(5, 4), Blanc);
    EXPECT_GT(dc.OsVersion(), 410);
    EXPECT_EQ(dc.OsVersion(), dc.OsVersion());
}

TEST(ClsImageTest, HeightReadsPositiveAndASecondSizeReplacesTheFirst) {
    ClsImage image;
    QImage source(4, 3, QImage::Format_ARGB32);
    source.fill(QColor(10, 20, 30));
    // Copying before any size is set must not create a buffer.
    image.CreateFromHDC(source, 4, 3);
    EXPECT_EQ(image.Bits(), nullptr);
    EXPECT_FALSE(image.Enabled());
    image.CreateFromSize(4, 3);
    EXPECT_EQ(image.Height(), 3);
    EXPECT_EQ(image.Width(), 4);
    // Four bytes per pixel: 4 * 4 * 3 = 48, and later 8 * 4 * 5 = 160.
    EXPECT_EQ(image.DataSize(), 48);
    ASSERT_NE(image.Bits(), nullptr);
    image.CreateFromHDC(source, 4, 3);
    // Blue, green, red, fourth byte, top row first.
    EXPECT_EQ(image.Bits()[0], 30);
    EXPECT_EQ(image.Bits()[1], 20);
    EXPECT_EQ(image.Bits()[2], 10);
    image.CreateFromSize(8, 5);
    EXPECT_EQ(image.Height(), 5);
    EXPECT_EQ(image.DataSize(), 160);
    ASSERT_NE(image.Bits(), nullptr);
    // The first byte was 30 before the resize, so zero here shows that the new buffer starts
    // cleared and keeps nothing of the old picture.
    EXPECT_EQ(image.Bits()[0], 0);
    EXPECT_EQ(image.handle().size(), QSize(8, 5));
    // An empty size drops the existing 8 by 5 buffer instead of keeping it.
    image.CreateFromSize(0, 5);
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(image.Bits(), nullptr);
}

} // namespace
