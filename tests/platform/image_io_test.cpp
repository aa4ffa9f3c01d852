/*
 * Checks picture reading and writing through real files: each test writes its own into the folder
 * of its TempHome, then reads them back through the qb functions. Results are judged by size,
 * pixel format and sample pixels, and a failed read must show as a null image or an invalid size.
 * The files come from the qbtest writers or, where exact bytes matter, are put together by hand.
 * Numbered file creation is tested apart, on folders filled with known numbers.
 */
#include "platform/image_io.h"
#include "support/picture_fixtures.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class ImageIoTest : public ::testing::Test {
protected:
    TempHome home;
    QString dir() const { return home.root(); }
};

// Every format the layer claims, written by the test, read back at its size.
TEST_F(ImageIoTest, ReadsEveryClaimedFormat) {
    // Unequal sides make a swapped width and height show up.
    const QImage source = qbtest::MotifCouleurs(37, 29);
    for (const char* format : qbtest::FormatsLisibles()) {
        SCOPED_TRACE(format);
        const QString path = dir() + "/picture." + format;
        ASSERT_TRUE(qbtest::EcrireImage(source, path, format));
        EXPECT_EQ(qb::ReadPictureSize(path), QSize(37, 29));
        const QImage picture = qb::ReadPicture(path);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(37, 29));
        // The reader converts to one pixel format, whatever the file held.
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
        // Lossy formats may shift colours, so an exact pixel is compared only where the format
        // keeps it.
        if (qbtest::FormatSansPerte(format)) {
            EXPECT_EQ(picture.pixel(5, 3), source.pixel(5, 3));
        }
    }
}

TEST_F(ImageIoTest, CameraRawIsDevelopedByLibRaw) {
    const QString path = dir() + "/shot.dng";
    ASSERT_TRUE(qbtest::EcrireDngLineaire(path, 48, 32));
    EXPECT_EQ(qb::ReadPictureSize(path), QSize(48, 32));
    const QImage picture = qb::ReadPicture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(48, 32));
    EXPECT_TRUE(qb::IsCameraRawExtension("DNG"));
    EXPECT_FALSE(qb::IsCameraRawExtension("png"));
}

// A file keeps its content's format whatever its name says (the program
// stores pictures of any format under .png names).
TEST_F(ImageIoTest, ContentDecidesOverTheName) {
    const QString path = dir() + "/Temp_1.png";
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(9, 4), path, "bmp"));
    EXPECT_EQ(qb::ReadPicture(path).size(), QSize(9, 4));
}

TEST_F(ImageIoTest, UnreadableFilesGiveNothing) {
    for (const char* name : {"broken.png", "broken.xyz", "broken.pcx", "broken.dng", "empty.tga"}) {
        SCOPED_TRACE(name);
        const QString path = dir() + "/" + name;
        // The "broken" files hold 200 bytes of x, the "empty" one none at all. Both must fail the
        // same way, whatever the extension.
        ASSERT_TRUE(WriteTestFile(path, QString(name).startsWith("empty") ? QByteArray() : QByteArray(200, 'x')));
        EXPECT_TRUE(qb::ReadPicture(path).isNull());
        EXPECT_FALSE(qb::ReadPictureSize(path).isValid());
    }
    EXPECT_TRUE(qb::ReadPicture(dir() + "/missing.png").isNull());
}

TEST_F(ImageIoTest, NumberedFilesTakeTheSmallestFreeNumberAndNeverOverwrite) {
    const QString stem = dir() + "/Temp_";
    struct Cas {
        std::vector<int> presents;
        int attendu;
    };
    // Gaps are filled before the sequence is extended: with 1 and 3 present the answer is 2, with
    // only 2 present it is 1.
    for (const Cas& cas : {Cas{{}, 1}, Cas{{1, 2}, 3}, Cas{{2}, 1}, Cas{{1, 3}, 2}}) {
        // Each case needs an empty folder. Otherwise the files 1, 2 and 3 left by the second case
        // would turn the third case's answer from 1 into 4. The folder itself goes too, hence the
        // mkpath.
        QDir(dir()).removeRecursively();
        QDir().mkpath(dir());
        for (int n : cas.presents) ASSERT_TRUE(WriteTestFile(stem + QString::number(n) + ".png", "keep"));
        QString name;
        auto file = qb::CreateNumberedFile(stem, ".png", name);
        ASSERT_TRUE(file);
        EXPECT_EQ(name, stem + QString::number(cas.attendu) + ".png");
        for (int n : cas.presents) EXPECT_EQ(ReadTestFile(stem + QString::number(n) + ".png"), "keep");
    }
    QString name;
    // Missing folders are not created: the call fails and leaves the name empty.
    EXPECT_FALSE(qb::CreateNumberedFile(dir() + "/no/such/folder/Temp_", ".png", name));
    EXPECT_TRUE(name.isEmpty());
}

TEST_F(ImageIoTest, WritesPng) {
    QFile file(dir() + "/out.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QImage source = qbtest::MotifCouleurs(8, 6);
    ASSERT_TRUE(qb::WritePng(source, file));
    // Closing flushes the buffered bytes, which the read by name below depends on.
    file.close();
    EXPECT_EQ(qb::ReadPicture(file.fileName()), source);
}

// A grey TIFF of `pages` 2x1 pages written by hand, each page's directory
// optionally carrying a private tag no reader knows (libtiff warns on it).
QByteArray TiffGris(int pages, bool etiquetteInconnue) {
    // The explicit length keeps the zero byte that ends the signature. "II" announces low byte
    // first, as both helpers write.
    QByteArray t("II*\0", 4);
    auto long32 = [](QByteArray& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    auto court = [](QByteArray& b, uint16_t v) { b.append(char(v)), b.append(char(v >> 8)); };
    long32(t, 8);
    for (int p = 0; p < pages; ++p) {
        struct Entree { uint16_t tag, type; uint32_t valeur; };
        std::vector<Entree> entrees = {{256, 3, 2}, {257, 3, 1}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                                       {273, 4, 0}, {277, 3, 1}, {278, 3, 1}, {279, 4, 2}};
        // TIFF wants tags in ascending order, so the private one goes last. It must be added
        // before the offsets are computed, since it lengthens the directory.
        if (etiquetteInconnue) entrees.push_back({65000, 3, 7});
        const uint32_t debut = uint32_t(t.size());
        // The pixels follow a 2-byte entry count, 12 bytes an entry and a 4-byte link. With nine
        // entries the first page gives 8 + 2 + 108 + 4 = 122.
        const uint32_t pixels = debut + 2 + uint32_t(entrees.size()) * 12 + 4;
        // Index 5 is tag 273, the strip offset, known only now. Inserting an entry before it would
        // break this index.
        entrees[5].valeur = pixels;
        court(t, uint16_t(entrees.size()));
        for (const Entree& e : entrees) {
            court(t, e.tag), court(t, e.type), long32(t, 1);
            // A 16-bit value fills the first half of the 4-byte field and zeros pad the rest.
            if (e.type == 3) court(t, uint16_t(e.valeur)), court(t, 0);
            else long32(t, e.valeur);
        }
        // The next directory starts right after this page's two pixels; 0 ends the chain.
        long32(t, p + 1 < pages ? pixels + 2 : 0);
        // The first pixel identifies the page, 40 then 80; the second is 200 on each page.
        t.append(char(40 * (p + 1))).append(char(200));
    }
    return t;
}

// ImageMagick reads layered TIFFs; Qt's reader then meets a libtiff warning
// in the same process. Both read, and the second picture is not the first's.
TEST_F(ImageIoTest, ATiffWarningAfterALayeredTiffReadDoesNotAbort) {
    const QString calques = dir() + "/calques.tif", inconnue = dir() + "/inconnue.tif";
    ASSERT_TRUE(WriteTestFile(calques, TiffGris(2, false)));
    const QByteArray petite = TiffGris(1, true);
    EXPECT_LT(petite.size(), 200);
    ASSERT_TRUE(WriteTestFile(inconnue, petite));
    // The second round also covers the opposite order, a layered read after the warning.
    for (int tour = 0; tour < 2; ++tour) {
        std::vector<qb::PictureLayer> lues;
        ASSERT_TRUE(qb::ReadPictureLayers(calques, lues));
        ASSERT_EQ(lues.size(), 2u);
        EXPECT_EQ(qGray(lues[1].picture.pixel(0, 0)), 80);
        const QImage image = qb::ReadPicture(inconnue);
        ASSERT_EQ(image.size(), QSize(2, 1));
        EXPECT_EQ(qGray(image.pixel(0, 0)), 40);
        EXPECT_EQ(qGray(image.pixel(1, 0)), 200);
    }
}

} // namespace
