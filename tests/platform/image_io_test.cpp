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
    const QImage source = qbtest::MotifCouleurs(37, 29);
    for (const char* format : qbtest::FormatsLisibles()) {
        SCOPED_TRACE(format);
        const QString path = dir() + "/picture." + format;
        ASSERT_TRUE(qbtest::EcrireImage(source, path, format));
        EXPECT_EQ(qb::ReadPictureSize(path), QSize(37, 29));
        const QImage picture = qb::ReadPicture(path);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(37, 29));
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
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
    for (const Cas& cas : {Cas{{}, 1}, Cas{{1, 2}, 3}, Cas{{2}, 1}, Cas{{1, 3}, 2}}) {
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
    EXPECT_FALSE(qb::CreateNumberedFile(dir() + "/no/such/folder/Temp_", ".png", name));
    EXPECT_TRUE(name.isEmpty());
}

TEST_F(ImageIoTest, WritesPng) {
    QFile file(dir() + "/out.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QImage source = qbtest::MotifCouleurs(8, 6);
    ASSERT_TRUE(qb::WritePng(source, file));
    file.close();
    EXPECT_EQ(qb::ReadPicture(file.fileName()), source);
}

} // namespace
