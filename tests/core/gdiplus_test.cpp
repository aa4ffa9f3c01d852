/*
 * Checks the picture side of mGDIPlus and mod_GDI: finding image encoders, reading GUIDs, texts
 * and property values, exchanging pixels with a byte array, and capturing widgets. The lock tests
 * follow one path: VerrouillerBitmapTableau copies a picture into an array and fills a BitmapData,
 * the test edits the bytes, and UnlockBitmapArray writes them back while that lock is still open.
 * Their expected bytes come from NumberedPicture, whose colours depend on the position. The
 * capture tests draw a two-coloured widget and read pixels on both sides of the colour border.
 */
#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A picture whose every pixel differs in each channel, so that a swapped
// channel, row or column shows.
QImage NumberedPicture(int width, int height, QImage::Format format = QImage::Format_ARGB32) {
    // Drawn as ARGB32 first, so that the alpha values are stored before any conversion. Pixel (2,
    // 1) is red 12, green 101, blue 203, alpha 62. A format without alpha, such as RGB32, makes
    // each pixel opaque.
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgba(10 + x, 100 + y, 200 + x + y, 50 + 10 * y + x));
    return picture.convertToFormat(format);
}

// The pixel (x, y) as the byte array holds it: blue, green, red, alpha.
void ExpectPixelBytes(const std::vector<uint8_t>& bytes, int width, int x, int y, QRgb pixel) {
    // Four bytes a pixel with no row padding: in a picture 3 wide, pixel (2, 1) starts at (1 * 3 +
    // 2) * 4 = 20. The index is not checked, so the array size must be tested before this call.
    const size_t at = (size_t(y) * width + x) * 4;
    EXPECT_EQ(bytes[at + 0], qBlue(pixel)) << x << "," << y;
    EXPECT_EQ(bytes[at + 1], qGreen(pixel)) << x << "," << y;
    EXPECT_EQ(bytes[at + 2], qRed(pixel)) << x << "," << y;
    EXPECT_EQ(bytes[at + 3], qAlpha(pixel)) << x << "," << y;
}

} // namespace

// ---- Encoders ---------------------------------------------------------------

TEST(GdiPlusEncoders, FindsEncodersByMimeTypeIgnoringCase) {
    for (const char* mime : {"image/png", "IMAGE/PNG", "image/jpeg", "image/bmp", "Image/Tiff"}) {
        mGDIPlus::GUID clsid;
        const int32_t position = mGDIPlus::ChercherEncodeur(QString::fromLatin1(mime), clsid);
        // A found encoder is at 1 or above, and the same number indexes the ImageEncoders list.
        ASSERT_GE(position, 1) << mime;
        EXPECT_EQ(mGDIPlus::ImageEncoders()[position].Clsid, clsid);
        EXPECT_NE(clsid, mGDIPlus::GUID{});
        // Qt may know one type under several names, such as jpg and jpeg, so any name from its
        // list is accepted.
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(QByteArray(mime).toLower());
        EXPECT_TRUE(formats.contains(mGDIPlus::EncoderFormat(clsid))) << mime;
    }
    // Each type has its own identifier.
    mGDIPlus::GUID png, jpeg;
    mGDIPlus::ChercherEncodeur(QStringLiteral("image/png"), png);
    mGDIPlus::ChercherEncodeur(QStringLiteral("image/jpeg"), jpeg);
    EXPECT_NE(png, jpeg);
}

TEST(GdiPlusEncoders, UnknownTypeAnswersMinusOneAndKeepsTheIdentifier) {
    // Starts with a real identifier, because a zero one could not show whether a failed search had
    // cleared it.
    mGDIPlus::GUID clsid = mGDIPlus::ConvertirTexteEnGuid(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
    const mGDIPlus::GUID before = clsid;
    EXPECT_EQ(mGDIPlus::ChercherEncodeur(QStringLiteral("image/x-nothing"), clsid), -1);
    EXPECT_EQ(clsid, before);
    // An identifier that belongs to no encoder gives an empty format name.
    EXPECT_EQ(mGDIPlus::EncoderFormat(before), QByteArray());
}

TEST(GdiPlusEncoders, TheFoundEncoderWritesItsFormat) {
    mGDIPlus::GUID clsid;
    ASSERT_GE(mGDIPlus::ChercherEncodeur(QStringLiteral("image/png"), clsid), 1);
    QBuffer buffer;
    // QImageWriter needs a writable device; the bytes it writes can then be read from the buffer.
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, mGDIPlus::EncoderFormat(clsid)).write(NumberedPicture(3, 2)));
    EXPECT_TRUE(buffer.data().startsWith("\x89PNG"));
}

// ---- GUID texts -------------------------------------------------------------

TEST(GdiPlusGuid, ReadsBracedTextsOnly) {
    const mGDIPlus::GUID g = mGDIPlus::ConvertirTexteEnGuid(QStringLiteral("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}"));
    EXPECT_EQ(g.Data1, 0x1D5BE4B5u);
    EXPECT_EQ(g.Data2, 0xFA4A);
    EXPECT_EQ(g.Data3, 0x452D);
    // The last two groups of the text are kept byte by byte in their written order, unlike the
    // first three, which become numbers.
    EXPECT_EQ(g.Data4, (std::array<uint8_t, 8>{0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}));
    // Missing braces, a single wrong digit, missing dashes and empty content each give the
    // all-zero GUID; no part of a bad text is kept.
    for (const char* bad : {"1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB", "{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EX}",
                            "{1D5BE4B5FA4A452D9CDD5DB35105E7EB}", "", "{}"})
        EXPECT_EQ(mGDIPlus::ConvertirTexteEnGuid(QString::fromLatin1(bad)), mGDIPlus::GUID{}) << bad;
}

// ---- Texts at an address ----------------------------------------------------

TEST(GdiPlusTexts, ReadsZeroTerminatedTexts) {
    EXPECT_EQ(mGDIPlus::LireTexteUnicode(u"image/png"), QStringLiteral("image/png"));
    EXPECT_EQ(mGDIPlus::LireTexteUnicode(u""), QString());
    EXPECT_EQ(mGDIPlus::LireTexteUnicode(nullptr), QString());
    // The single byte 0xE9 must become the one character é, so the text is not read as UTF-8,
    // where that byte alone would be invalid.
    EXPECT_EQ(mGDIPlus::LireTexteAnsi("Caf\xE9"), QStringLiteral("Café"));
    EXPECT_EQ(mGDIPlus::LireTexteAnsi(nullptr), QString());
}

// ---- Property values --------------------------------------------------------

TEST(GdiPlusProperty, ArraysCountFromOneAndHoldTheStoredValues) {
    const int32_t delays[] = {10, -20};
    // An item is given as identifier, length in bytes, type and address. Eight bytes of type 4
    // make two 32-bit values, and the unused element 0 is filled with 0.
    const mGDIPlus::PropertyValue longs = mGDIPlus::GetPropertyValue({0x5100, 8, 4, delays});
    EXPECT_EQ(longs.ErrorNumber, 0);
    EXPECT_EQ(longs.Longs, (std::vector<int32_t>{0, 10, -20}));

    const int32_t pairs[] = {72, 1, -3, 4};
    const mGDIPlus::PropertyValue rationals = mGDIPlus::GetPropertyValue({0x011A, 16, 10, pairs});
    // Each rational takes two 32-bit numbers, so 16 bytes give two of them, plus the unused
    // element 0.
    ASSERT_EQ(rationals.Rationals.size(), 3u);
    EXPECT_EQ(rationals.Rationals[1].Numerator, 72);
    EXPECT_EQ(rationals.Rationals[1].Denominator, 1);
    EXPECT_EQ(rationals.Rationals[2].Numerator, -3);
    EXPECT_EQ(rationals.Rationals[2].Denominator, 4);

    const uint8_t raw[] = {1, 2, 3};
    EXPECT_EQ(mGDIPlus::GetPropertyValue({1, 3, 7, raw}).Bytes, (std::vector<uint8_t>{0, 1, 2, 3}));
    // 3 bytes of 16-bit values: 1.5 rounds to 2 elements, and only the 3
    // bytes the value has are copied.
    const uint8_t shorts[] = {0x01, 0x02, 0x03};
    // The first two bytes join low byte first into 0x0201. The third lands in the low half of the
    // last element, whose high half stays 0.
    EXPECT_EQ(mGDIPlus::GetPropertyValue({1, 3, 3, shorts}).Shorts, (std::vector<int16_t>{0, 0x0201, 0x0003}));
}

TEST(GdiPlusProperty, AsciiValuesStopAtTheZeroOrTheLength) {
    const char text[] = "Canon";
    // The length 6 includes the closing zero, which must not become part of the text.
    EXPECT_EQ(mGDIPlus::GetPropertyValue({0x010F, 6, 2, text}).Text, QStringLiteral("Canon"));
    // A value without its zero is read no further than its length.
    const char unterminated[4] = {'N', 'i', 'k', 'o'};
    EXPECT_EQ(mGDIPlus::GetPropertyValue({0x010F, 3, 2, unterminated}).Text, QStringLiteral("Nik"));
}

TEST(GdiPlusProperty, ErrorsForMissingValuesAndUnknownTypes) {
    const int32_t value = 1;
    const struct {
        mGDIPlus::PropertyItem item;
        int32_t error;
    } cases[] = {{{1, 4, 11, &value}, 461}, {{1, 0, 4, &value}, 5}, {{1, 4, 4, nullptr}, 5}};
    for (const auto& c : cases) {
        const mGDIPlus::PropertyValue v = mGDIPlus::GetPropertyValue(c.item);
        EXPECT_EQ(v.ErrorNumber, c.error);
        EXPECT_EQ(v.ErrorSource, QStringLiteral("GetPropertyValue"));
    }
}

// ---- Pixel byte array -------------------------------------------------------

TEST(GdiPlusLock, CopyOfATwoByTwoPicture) {
    QImage picture = NumberedPicture(2, 2);
    const QImage before = picture.copy();
    // A wrong size and a foreign filling show that the call resizes the array and overwrites the
    // old content.
    std::vector<uint8_t> bytes(5, 0xEE);
    mGDIPlus::BitmapData lock;
    // The last argument asks for a copy only, so the lock is already closed on return and
    // UnlockBitmapArray has nothing to write.
    mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, 2, 2, true);
    // Two rows of 2 * 4 bytes make 16, and one extra byte, always 0 here, follows the pixels.
    ASSERT_EQ(bytes.size(), 17u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            ExpectPixelBytes(bytes, 2, x, y, before.pixel(x, y));
    EXPECT_EQ(bytes[16], 0);
    EXPECT_FALSE(lock.Locked);
    EXPECT_EQ(lock.Stride, 8);
    EXPECT_EQ(lock.PixelFormat, mGDIPlus::PixelFormat32bppARGB);
    EXPECT_FALSE(mod_GDI::UnlockBitmapArray(picture, lock));
    EXPECT_EQ(picture, before);
}

// The array follows the size being locked (not some other picture's size),
// for wide and tall pictures alike.
TEST(GdiPlusLock, NonSquarePicturesLockRowsFromTheTop) {
    // The sizes expect 25, 41 and 29 bytes. With unequal sides, mixing up width and height would
    // move pixels to other offsets.
    const struct {
        int width, height;
    } sizes[] = {{3, 2}, {2, 5}, {7, 1}};
    for (const auto& s : sizes) {
        QImage picture = NumberedPicture(s.width, s.height);
        std::vector<uint8_t> bytes;
        mGDIPlus::BitmapData lock;
        mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, s.width, s.height, true);
        ASSERT_EQ(bytes.size(), size_t(s.width) * 4 * s.height + 1);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                ExpectPixelBytes(bytes, s.width, x, y, picture.pixel(x, y));
    }
}

TEST(GdiPlusLock, UnlockWritesTheEditedArrayBack) {
    QImage picture = NumberedPicture(3, 2);
    std::vector<uint8_t> bytes;
    mGDIPlus::BitmapData lock;
    // With false the lock stays open. UnlockBitmapArray gets no array argument, so it reaches the
    // bytes through the lock, and the vector must live until then.
    mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, 3, 2, false);
    ASSERT_TRUE(lock.Locked);
    // Pixel (2, 1): blue 1, green 2, red 3, alpha 4.
    const size_t at = (1 * 3 + 2) * 4;
    bytes[at + 0] = 1;
    bytes[at + 1] = 2;
    bytes[at + 2] = 3;
    bytes[at + 3] = 4;
    EXPECT_TRUE(mod_GDI::UnlockBitmapArray(picture, lock));
    // The bytes are stored as blue, green, red, alpha, while qRgba takes red first, hence the
    // reversed order.
    EXPECT_EQ(picture.pixel(2, 1), qRgba(3, 2, 1, 4));
    EXPECT_EQ(picture.pixel(1, 1), NumberedPicture(3, 2).pixel(1, 1));
    EXPECT_FALSE(mod_GDI::UnlockBitmapArray(picture, lock));  // once only
}

TEST(GdiPlusLock, OtherPixelFormatsLockAsArgb) {
    QImage picture = NumberedPicture(2, 2, QImage::Format_RGB32);
    std::vector<uint8_t> bytes;
    mGDIPlus::BitmapData lock;
    mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, 2, 2, false);
    // The source has no alpha, so its pixels arrive with 255.
    ExpectPixelBytes(bytes, 2, 1, 1, qRgba(11, 101, 202, 255));
    bytes[3] = 0;
    EXPECT_TRUE(mod_GDI::UnlockBitmapArray(picture, lock));
    // The picture changes format on unlock; RGB32 could not hold the alpha 0 written above.
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
}

TEST(GdiPlusLock, SizesThePictureDoesNotHaveLockNothing) {
    const struct {
        int width, height;
        size_t arraySize;
    } cases[] = {{4, 2, 33}, {3, 3, 37}, {0, 2, 1}, {-1, 2, 1}, {1 << 16, 1 << 16, 1}};
    // The array follows the requested size even when the picture is smaller: 4x2 gives 33 bytes,
    // all zero. Empty or negative sizes leave the one extra byte, and so does 65536 x 65536, whose
    // 2^34 bytes do not fit in 32 bits.
    for (const auto& c : cases) {
        QImage picture = NumberedPicture(3, 2);
        const QImage before = picture.copy();
        std::vector<uint8_t> bytes(3, 0xEE);
        mGDIPlus::BitmapData lock;
        mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, c.width, c.height, false);
        EXPECT_EQ(bytes.size(), c.arraySize) << c.width << "x" << c.height;
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
        EXPECT_FALSE(lock.Locked);
        EXPECT_FALSE(mod_GDI::UnlockBitmapArray(picture, lock));
        EXPECT_EQ(picture, before);
    }
}

TEST(GdiPlusLock, UnlockRefusesAnArrayResizedSinceTheLock) {
    QImage picture = NumberedPicture(3, 2);
    const QImage before = picture.copy();
    std::vector<uint8_t> bytes;
    mGDIPlus::BitmapData lock;
    mod_GDI::VerrouillerBitmapTableau(bytes, picture, lock, 3, 2, false);
    // The lock was made for 25 bytes. Writing back from the 2 that are left would read past the
    // end, so the unlock must refuse and leave the picture alone.
    bytes.assign(2, 0);
    bytes.shrink_to_fit();
    EXPECT_FALSE(mod_GDI::UnlockBitmapArray(picture, lock));
    EXPECT_EQ(picture, before);
}

// ---- Pictures of windows ----------------------------------------------------

namespace {

// A 40x30 widget in one colour, except for its lower right quarter, which starts at (20, 15). That
// corner tells where a capture really began.
class ColouredWidget : public QWidget {
public:
    ColouredWidget() { setFixedSize(40, 30); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(200, 10, 20));
        // Painted second, since the first rectangle covers the whole widget.
        painter.fillRect(QRect(20, 15, 20, 15), QColor(5, 6, 7));
    }
};

} // namespace

TEST(GdiPlusCapture, ClientAreaAtItsOrigin) {
    ColouredWidget window;
    // The window has never been shown, so the capture cannot depend on what is on the screen. The
    // arguments after the flag are the left and top of the area, then its width and height.
    const QImage picture = mod_GDI::CapturerFenetre(&window, true, 10, 5, 20, 20);
    ASSERT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(200, 10, 20));
    EXPECT_EQ(picture.pixel(10, 10), qRgb(5, 6, 7));   // (20, 15) of the window
    // The neighbours to the left of and above the corner keep the first colour, so a shift by one
    // pixel shows.
    EXPECT_EQ(picture.pixel(9, 10), qRgb(200, 10, 20));
    EXPECT_EQ(picture.pixel(10, 9), qRgb(200, 10, 20));
    EXPECT_EQ(picture.pixel(19, 19), qRgb(5, 6, 7));
}

TEST(GdiPlusCapture, AreaOutsideTheWindowIsBlackAndEmptySizesGiveNothing) {
    ColouredWidget window;
    // The area starts at x = 30 in a window 40 wide, so columns 0 to 9 hold the widget and 10 to
    // 19 lie outside it.
    const QImage picture = mod_GDI::CapturerFenetre(&window, true, 30, 0, 20, 5);
    ASSERT_EQ(picture.size(), QSize(20, 5));
    EXPECT_EQ(picture.pixel(9, 0), qRgb(200, 10, 20));
    EXPECT_EQ(picture.pixel(10, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(mod_GDI::CapturerFenetre(&window, true, 0, 0, 0, 5).isNull());
    EXPECT_TRUE(mod_GDI::CapturerFenetre(nullptr, true, 0, 0, 5, 5).isNull());
}

TEST(GdiPlusCapture, WholeWindowCountsFromTheFrame) {
    ColouredWidget window;
    // The distance from the frame's corner to the client area. Adding it to (20, 15) reaches the
    // dark quarter whatever the frame measures, even when there is none.
    const QPoint offset = window.geometry().topLeft() - window.frameGeometry().topLeft();
    const QImage picture = mod_GDI::CapturerFenetre(&window, false, offset.x() + 20, offset.y() + 15, 5, 5);
    ASSERT_EQ(picture.size(), QSize(5, 5));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(5, 6, 7));
}

TEST(GdiPlusCapture, ShownWindowWithItsFrame) {
    ColouredWidget window;
    window.show();
    // Lets the pending show and paint events run before the frame is measured.
    QCoreApplication::processEvents();
    const QPoint client = window.geometry().topLeft() - window.frameGeometry().topLeft();
    // The area is larger than the client area, so its origin can be found inside the picture by
    // the frame offset.
    const QImage picture = mod_GDI::CapturerFenetre(&window, false, 0, 0, 50, 40);
    ASSERT_EQ(picture.size(), QSize(50, 40));
    EXPECT_EQ(picture.pixel(client), qRgb(200, 10, 20));
    EXPECT_EQ(picture.pixel(client + QPoint(20, 15)), qRgb(5, 6, 7));
    EXPECT_EQ(picture.pixel(client + QPoint(19, 15)), qRgb(200, 10, 20));
    EXPECT_EQ(picture.pixel(client + QPoint(20, 14)), qRgb(200, 10, 20));
}

// A child control has no frame: its whole-window area starts at its own origin,
// wherever it sits in its parent.
TEST(GdiPlusCapture, ShownChildControlWithoutFrame) {
    QWidget parent;
    parent.setFixedSize(120, 100);
    ColouredWidget* child = new ColouredWidget;
    // The parent now owns the child and deletes it, so the test must not.
    child->setParent(&parent);
    child->move(50, 40);
    parent.show();
    QCoreApplication::processEvents();
    // The area (20, 15) to (24, 19) lies in the dark quarter only when counted from the child's
    // own corner. Counted from the parent, where the child sits at (50, 40), it would miss the
    // child altogether.
    const QImage picture = mod_GDI::CapturerFenetre(child, false, 20, 15, 5, 5);
    ASSERT_EQ(picture.size(), QSize(5, 5));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(5, 6, 7));
    EXPECT_EQ(picture.pixel(4, 4), qRgb(5, 6, 7));
}
