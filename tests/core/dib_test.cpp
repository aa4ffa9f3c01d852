/*
 * Checks cDIB, a pixel section with padded rows, and cTile, which fills rectangles with a repeated
 * pattern. The cDIB tests follow a section through its life: it is created, filled with a byte
 * pattern, sent through a file, the clipboard or a clone, and compared with what comes back. A
 * refused or failed operation must leave an empty section with depth 0. The tile tests paint on a
 * QImage and read single pixels to see where a pattern begins and which colour a brush gives.
 */
#include "core/cDIB.h"
#include "core/cTile.h"
#include "support/temp_home.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Bitmap header fields are little-endian and may sit at offsets such as 2 or 10, which are not
// multiples of 4, so the value is read from raw bytes. The offset is not checked: four bytes must
// follow it.
int32_t ReadInt32(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<int32_t>(bytes.constData() + offset);
}

int16_t ReadInt16(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<int16_t>(bytes.constData() + offset);
}

// Fills every pixel byte with a pattern that differs from row to row.
void FillPattern(cDIB& dib) {
    // The factor 13 is odd, so the byte values repeat only after 256 bytes. The row padding is
    // filled as well, which is why some comparisons go through PixelBytes.
    uint8_t* bits = dib.lpBits();
    for (int32_t i = 0; i < dib.Size(); ++i) bits[i] = uint8_t(i * 13 + 5);
}

// Copies the whole section, padding included, so the result stays as it was when the section
// changes later.
QByteArray Bits(cDIB& dib) { return QByteArray(reinterpret_cast<const char*>(dib.lpBits()), dib.Size()); }

// The bytes that hold pixels, row by row, without the row padding and without
// the unused top bit of 5-5-5 pixels.
QByteArray PixelBytes(cDIB& dib) {
    // Rounded up to whole bytes: 9 pixels of 1 bit need 2 bytes, and 3 pixels of 16 bits need 6 of
    // the 8 bytes in their row.
    const int rowBytes = (dib.Width() * dib.BPP() + 7) / 8;
    QByteArray pixels;
    for (int row = 0; row < dib.Height(); ++row)
        pixels.append(reinterpret_cast<const char*>(dib.lpBits()) + row * dib.BytesPerScanline(), rowBytes);
    // Pixels are stored low byte first, so the unused bit 15 is the top bit of each odd byte. A
    // 16-bit row has an even byte count, so this holds across joined rows.
    if (dib.BPP() == 16)
        for (int i = 1; i < pixels.size(); i += 2) pixels[i] = char(pixels[i] & 0x7F);
    return pixels;
}

} // namespace

TEST(DibFit, SizeAndOffsetInABox) {
    struct Case {
        int32_t w, h, boxW, boxH;
        bool stretch;
        int32_t x, y, width, height;
    };
    // First row: 200x100 is halved to 100x50, and the 50 spare rows put y at 25. Offsets are cut
    // to whole pixels: a height of 1 in a box of 100 gives y = 99 / 2 = 49. Without stretch a
    // smaller source keeps its size; with it, 50x40 doubles to 100x80.
    const Case cases[] = {
        {200, 100, 100, 100, false, 0, 25, 100, 50},
        {50, 40, 100, 100, false, 25, 30, 50, 40},
        {50, 40, 100, 100, true, 0, 10, 100, 80},
        {100, 300, 90, 90, false, 30, 0, 30, 90},
        {1000, 1, 100, 100, false, 0, 49, 100, 1},   // height below 1 becomes 1
        {3, 1, 2, 2, false, 0, 0, 2, 1},            // 0.666 rounds to 1
        {5, 2, 4, 4, false, 0, 1, 4, 2},            // 1.6 -> 2
        {0, 0, 100, 100, true, 49, 49, 1, 1},       // empty source
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.boxW << "x" << c.boxH);
        int32_t x = -1, y = -1, width = -1, height = -1;
        cDIB::GetBestFitInfo(c.w, c.h, c.boxW, c.boxH, x, y, width, height, c.stretch);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(DibCreate, SizesFollowThePaddedRows) {
    struct Case {
        int32_t w, h, bpp, size, scanline;
    };
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes, so 12, and two
    // rows make 24. 33 pixels of 1 bit need 5 bytes, so 8.
    const Case cases[] = {
        {3, 2, 24, 24, 12}, {1, 1, 1, 4, 4}, {33, 2, 1, 16, 8}, {5, 3, 16, 36, 12},
        {5, 2, 8, 16, 8},   {3, 2, 32, 24, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bpp);
        cDIB dib;
        ASSERT_TRUE(dib.Create(c.w, c.h, c.bpp));
        EXPECT_EQ(dib.Size(), c.size);
        EXPECT_EQ(dib.BytesPerScanline(), c.scanline);
        // The QImage behind the section must step through rows by the same length, or the row
        // offsets computed from BytesPerScanline would miss its pixels.
        EXPECT_EQ(dib.hDIB()->bytesPerLine(), c.scanline);
        EXPECT_EQ(Bits(dib), QByteArray(c.size, '\0'));
    }
}

TEST(DibCreate, OneBitSectionHasTwoBlackEntries) {
    cDIB dib;
    ASSERT_TRUE(dib.Create(1, 1, 1));
    // Two entries of 4 bytes. The 0xEE filling proves that GetPalette writes them.
    std::vector<uint8_t> palette(8, 0xEE);
    dib.GetPalette(palette);
    EXPECT_EQ(palette, std::vector<uint8_t>(8, 0));
}

TEST(DibCreate, RefusedSizesAndDepthsLeaveItEmpty) {
    struct Case {
        int32_t w, h, bpp;
    };
    for (const Case c : {Case{4, 4, 4}, Case{4, 4, 0}, Case{4, 4, 7}, Case{0, 4, 16}, Case{4, -1, 16},
                         Case{40000, 40000, 32}}) {
        cDIB dib;
        // A valid section comes first, so the checks below also show that a refused Create drops
        // the old one. 40000 x 40000 at 32 bits would need 6.4 billion bytes, more than a 32-bit
        // size can hold.
        ASSERT_TRUE(dib.Create(2, 2, 16));
        EXPECT_FALSE(dib.Create(c.w, c.h, c.bpp));
        EXPECT_EQ(dib.BPP(), 0);
        EXPECT_EQ(dib.Size(), 0);
        EXPECT_EQ(dib.lpBits(), nullptr);
        EXPECT_EQ(dib.hdc(), nullptr);
    }
}

TEST(DibSave, WritesAStandardBottomUpBitmap) {
    TempHome home;
    struct Case {
        int32_t w, h, bpp, table;
    };
    // The last number is the colour table in bytes, 4 for each entry: 256 entries at 8 bits, 2 at
    // 1 bit, none at higher depths.
    for (const Case c : {Case{3, 2, 16, 0}, Case{3, 3, 24, 0}, Case{2, 2, 32, 0}, Case{5, 2, 8, 1024},
                         Case{9, 2, 1, 8}}) {
        SCOPED_TRACE(c.bpp);
        cDIB dib;
        ASSERT_TRUE(dib.Create(c.w, c.h, c.bpp));
        FillPattern(dib);
        const QString path = home.root() + "/thumb.bmp";
        ASSERT_TRUE(dib.Save(path));

        const QByteArray file = ReadTestFile(path);
        // The 14-byte file header and the 40-byte info header come first, then the colour table.
        const int pixels = 54 + c.table;
        ASSERT_EQ(file.size(), pixels + dib.Size());
        EXPECT_EQ(file.left(2), "BM");
        EXPECT_EQ(ReadInt32(file, 2), file.size());
        EXPECT_EQ(ReadInt32(file, 10), pixels);
        EXPECT_EQ(ReadInt32(file, 14), 40);
        EXPECT_EQ(ReadInt32(file, 18), c.w);
        // A positive height marks the rows as stored from the bottom up, which the row comparison
        // below relies on.
        EXPECT_EQ(ReadInt32(file, 22), c.h);
        EXPECT_EQ(ReadInt16(file, 26), 1);
        EXPECT_EQ(ReadInt16(file, 28), c.bpp);
        EXPECT_EQ(ReadInt32(file, 34), dib.Size());
        // The last row of the file is the section's top row.
        const int row = dib.BytesPerScanline();
        EXPECT_EQ(file.mid(file.size() - row), Bits(dib).left(row));
        EXPECT_EQ(file.mid(pixels, row), Bits(dib).mid(dib.Size() - row));

        cDIB back;
        ASSERT_EQ(back.CreateFromBitmapFile(path), c.bpp);
        EXPECT_EQ(back.Width(), c.w);
        EXPECT_EQ(back.Height(), c.h);
        if (c.bpp != 32) {
            EXPECT_EQ(PixelBytes(back), PixelBytes(dib));
        }
    }
}

TEST(DibSave, ColourTableRoundTrip) {
    TempHome home;
    cDIB dib;
    ASSERT_TRUE(dib.Create(4, 1, 8));
    std::vector<uint8_t> palette(1024, 0);
    for (int i = 0; i < 256; ++i) {
        // Each entry holds blue, green, red and a spare byte left at 0; entry 10 is 10, 245, 5, 0.
        palette[4 * i] = uint8_t(i);
        palette[4 * i + 1] = uint8_t(255 - i);
        palette[4 * i + 2] = uint8_t(i / 2);
    }
    dib.SetPalette(palette);
    FillPattern(dib);
    ASSERT_TRUE(dib.Save(home.root() + "/p.bmp"));
    cDIB back;
    ASSERT_EQ(back.CreateFromBitmapFile(home.root() + "/p.bmp"), 8);
    std::vector<uint8_t> read(1024, 1);
    back.GetPalette(read);
    EXPECT_EQ(read, palette);
    // Four 8-bit pixels fill a row exactly, so whole sections can be compared without leaving out
    // padding.
    EXPECT_EQ(Bits(back), Bits(dib));
}

TEST(DibLoad, MissingOrForeignFilesGiveZero) {
    TempHome home;
    // The signature is right, but 10 bytes cannot hold the headers.
    ASSERT_TRUE(WriteTestFile(home.root() + "/not.bmp", "BM nothing"));
    cDIB dib;
    EXPECT_EQ(dib.CreateFromBitmapFile(home.root() + "/missing.bmp"), 0);
    EXPECT_EQ(dib.CreateFromBitmapFile(home.root() + "/not.bmp"), 0);
    EXPECT_EQ(dib.BPP(), 0);
}

TEST(DibClipboard, RoundTripKeepsThePixels) {
    for (const int32_t bpp : {16, 24, 32}) {
        SCOPED_TRACE(bpp);
        cDIB dib;
        ASSERT_TRUE(dib.Create(5, 3, bpp));
        FillPattern(dib);
        ASSERT_NE(dib.CopyToClipboard(), 0);
        cDIB back;
        ASSERT_EQ(back.CreateFromClipboard(), bpp);
        EXPECT_EQ(PixelBytes(back), PixelBytes(dib));
    }
    cDIB empty;
    EXPECT_EQ(empty.CopyToClipboard(), 0);
}

TEST(DibClone, GivesAnIndependentExactCopy) {
    cDIB dib;
    ASSERT_TRUE(dib.Create(3, 2, 16));
    FillPattern(dib);
    cDIB clone;
    // The target starts with another size and depth, which CloneTo must replace.
    ASSERT_TRUE(clone.Create(50, 50, 32));
    EXPECT_EQ(dib.CloneTo(clone), 16);
    EXPECT_EQ(clone.Width(), 3);
    EXPECT_EQ(clone.Height(), 2);
    EXPECT_EQ(Bits(clone), Bits(dib));
    clone.Reset();
    // If the clone shared its pixels with the source, both sides would still be equal.
    EXPECT_NE(Bits(clone), Bits(dib));

    cDIB empty;
    // Cloning an empty section also empties the target.
    EXPECT_EQ(empty.CloneTo(clone), 0);
    EXPECT_EQ(clone.BPP(), 0);
}

TEST(DibDraw, ClsPaintStretchAndLoadBlt) {
    cDIB dib;
    ASSERT_TRUE(dib.Create(2, 2, 16));
    dib.Cls(0x0000FF); // red as an RGB value
    // Full red in 5-5-5 is 31 shifted left by 10 bits.
    EXPECT_EQ(qFromLittleEndian<uint16_t>(dib.lpBits()), 0x7C00);

    QImage target(6, 6, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    // The painter must come back with the mode its caller set, whatever the two calls use inside.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    EXPECT_EQ(dib.Paint(painter, 1, 1), 1);
    EXPECT_EQ(dib.Stretch(painter, 3, 3, 3, 3), 1);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_Multiply);
    painter.end();
    // Paint covers pixels 1 and 2 in both directions, Stretch covers 3 to 5, so (0, 0) stays
    // white.
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 0, 0));

    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(qRgb(0, 0, 255));
    EXPECT_EQ(dib.LoadBlt(source, 1, 1), 1);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(dib.lpBits()), 0x001F);
    EXPECT_EQ(dib.Image().pixel(1, 1), qRgb(0, 0, 255));

    cDIB empty;
    QImage other(2, 2, QImage::Format_ARGB32);
    QPainter p2(&other);
    EXPECT_EQ(empty.Paint(p2), 0);
    EXPECT_EQ(empty.LoadBlt(source), 0);
    EXPECT_TRUE(empty.Image().isNull());
}

TEST(DibDraw, IndexedSectionsTakeTheNearestEntry) {
    cDIB dib;
    ASSERT_TRUE(dib.Create(3, 1, 8));
    std::vector<uint8_t> palette(1024, 0);
    palette[4 * 1 + 2] = 250; // entry 1: red 250
    palette[4 * 2 + 1] = 250; // entry 2: green 250
    dib.SetPalette(palette);
    // Red 240 is 10 away from entry 1 but 240 away from the black entries.
    dib.Cls(0x0000F0); // red 240
    EXPECT_EQ(dib.lpBits()[0], 1);
    QImage green(3, 1, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    EXPECT_EQ(dib.LoadBlt(green), 1);
    EXPECT_EQ(dib.lpBits()[2], 2);
}

// A two-pixel pattern, black then white, so that the colour at a point tells
// where the pattern started.
TEST(Tile, PatternStartsAtTheRectangleOnlyWhenTheOriginIsReset) {
    QImage pattern(2, 1, QImage::Format_RGB32);
    pattern.setPixel(0, 0, qRgb(0, 0, 0));
    pattern.setPixel(1, 0, qRgb(255, 255, 255));
    cTile tile;
    ASSERT_TRUE(tile.CreatePatternFromStdPicture(pattern));

    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(qRgb(9, 9, 9));
    QPainter painter(&target);
    // With the origin reset, x = 5 is the pattern's first pixel. Without it the pattern counts
    // from 0, so x = 5 falls on its second pixel. An even x would hide the difference.
    tile.Tile(painter, 5, 5, 4, 4, true);
    EXPECT_EQ(target.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(6, 5), qRgb(255, 255, 255));
    tile.Tile(painter, 5, 10, 4, 4, false);
    EXPECT_EQ(target.pixel(5, 10), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(6, 10), qRgb(0, 0, 0));

    tile.DestroyPattern();
    EXPECT_FALSE(tile.HasPattern());
    // With no pattern left, Tile must paint nothing, so (0, 0) keeps its grey.
    tile.Tile(painter, 0, 0, 20, 20, true);
    painter.end();
    EXPECT_EQ(target.pixel(0, 0), qRgb(9, 9, 9));
}

TEST(Tile, SolidAndHatchBrushes) {
    cTile tile;
    EXPECT_FALSE(tile.CreatePatternFromStdPicture(QImage()));
    ASSERT_TRUE(tile.CreatePatternFromSolidColor(0xFF0000)); // blue as an RGB value
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    tile.Tile(painter, 0, 0, 4, 4);
    EXPECT_EQ(target.pixel(3, 3), qRgb(0, 0, 255));

    EXPECT_TRUE(tile.CreatePatternFromHatchBrush(cTile::HS_CROSS, 0));
    // An unknown hatch style fails and also drops the cross pattern made just before.
    EXPECT_FALSE(tile.CreatePatternFromHatchBrush(17, 0));
    EXPECT_FALSE(tile.HasPattern());
}

TEST(Tile, SystemColoursPaintThePaletteColour) {
    const QColor windowBackground = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    cTile tile;
    ASSERT_TRUE(tile.CreatePatternFromSolidColor(0x80000005u));
    QImage target(4, 4, QImage::Format_RGB32);
    // The start colour always differs from the expected one, so an unpainted target cannot pass.
    target.fill(windowBackground == Qt::black ? Qt::white : Qt::black);
    QPainter painter(&target);
    tile.Tile(painter, 0, 0, 4, 4);
    EXPECT_EQ(target.pixel(3, 3), windowBackground.rgb());
}
