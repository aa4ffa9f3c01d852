// Quick scratch pictures decode to the very pixels written, and pixels held
// for a file are handed out only while the file is the one they came from.
#include "platform/fast_png.h"
#include "platform/held_pictures.h"
#include "platform/image_io.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <thread>

namespace {

QImage Bruit(int w, int h, uint32_t graine) {
    QImage image(w, h, QImage::Format_ARGB32);
    std::mt19937 hasard(graine);
    for (int y = 0; y < h; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) ligne[x] = hasard(); // every alpha, colour kept under alpha 0 too
    }
    return image;
}

TEST(FastPngTest, DecodesToTheSamePixels) {
    struct Cas {
        int largeur, hauteur;
    } cas[] = {
        {1, 1},
        {3, 7},         // rows that split pixels across stored blocks
        {16383, 2},     // a row just under one block
        {16384, 3},     // rows just over one block
        {2000, 1100},   // many blocks, several threads
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur);
        const QImage image = Bruit(c.largeur, c.hauteur, uint32_t(c.largeur * 31 + c.hauteur));
        QByteArray png = qb::EncodeStoredPng(image);
        ASSERT_FALSE(png.isEmpty());
        QBuffer tampon(&png);
        QImageReader lecteur(&tampon, "png");
        const QImage lue = lecteur.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(lue.isNull()) << lecteur.errorString().toStdString();
        EXPECT_TRUE(lue == image);
    }
    EXPECT_TRUE(qb::EncodeStoredPng(QImage()).isEmpty());
}

TEST(FastPngTest, OtherFormatsAreWrittenAsTheirArgbPixels) {
    QImage image = Bruit(40, 30, 5).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray png = qb::EncodeStoredPng(image);
    QBuffer tampon(&png);
    EXPECT_TRUE(QImageReader(&tampon, "png").read().convertToFormat(QImage::Format_ARGB32) ==
                image.convertToFormat(QImage::Format_ARGB32));
}

// A picture read in place from a project file sits at any address.
TEST(FastPngTest, PixelsAtAnOddAddress) {
    const QImage image = Bruit(33, 9, 4);
    QByteArray octets(1 + image.sizeInBytes(), '\0');
    std::memcpy(octets.data() + 1, image.constBits(), size_t(image.sizeInBytes()));
    const QImage vue(reinterpret_cast<const uchar*>(octets.constData() + 1), 33, 9, 33 * 4, QImage::Format_ARGB32);
    QByteArray png = qb::EncodeStoredPng(vue);
    QBuffer tampon(&png);
    EXPECT_TRUE(QImageReader(&tampon, "png").read().convertToFormat(QImage::Format_ARGB32) == image);
}

class HeldPicturesTest : public ::testing::Test {
protected:
    void TearDown() override {
        qb::ReleaseAllPictures();
        qb::SetHeldPicturesBudget(int64_t(1) << 30);
    }
    QString Ecrire(const QString& nom, const QImage& image) {
        const QString chemin = dossier_.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_TRUE(qb::WriteStoredPng(image, f));
        f.close();
        return chemin;
    }
    QTemporaryDir dossier_;
};

TEST_F(HeldPicturesTest, HeldPixelsServeReadsUntilTheFileChanges) {
    const QImage fichier = Bruit(20, 10, 1);
    const QString chemin = Ecrire("a.png", fichier);
    // Pixels that differ from the file's show which of the two a read gives.
    QImage tenues = fichier.copy();
    tenues.setPixel(0, 0, 0x12345678);
    ASSERT_TRUE(qb::HoldPicture(chemin, tenues));
    EXPECT_TRUE(qb::ReadPicture(chemin) == tenues);

    // Rewritten (even at the same size): the file is decoded again.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const QImage nouveau = Bruit(20, 10, 2);
    Ecrire("a.png", nouveau);
    EXPECT_TRUE(qb::HeldPicture(chemin).isNull());
    EXPECT_TRUE(qb::ReadPicture(chemin) == nouveau);

    // Replaced by another file, or removed: nothing is held either.
    ASSERT_TRUE(qb::HoldPicture(chemin, nouveau));
    const QString autre = Ecrire("b.png", fichier);
    ASSERT_TRUE(QFile::remove(chemin));
    ASSERT_TRUE(QFile::rename(autre, chemin));
    EXPECT_TRUE(qb::HeldPicture(chemin).isNull());
    EXPECT_TRUE(qb::ReadPicture(chemin) == fichier);
    ASSERT_TRUE(qb::HoldPicture(chemin, fichier));
    QFile::remove(chemin);
    EXPECT_TRUE(qb::HeldPicture(chemin).isNull());
    EXPECT_TRUE(qb::ReadPicture(chemin).isNull());
}

TEST_F(HeldPicturesTest, OnlyArgbPixelsOfAnExistingFileWithinTheBudget) {
    const QImage image = Bruit(100, 100, 3); // 40,000 bytes
    EXPECT_FALSE(qb::HoldPicture(dossier_.filePath("absent.png"), image));
    const QString a = Ecrire("a.png", image), b = Ecrire("b.png", image);
    EXPECT_FALSE(qb::HoldPicture(a, image.convertToFormat(QImage::Format_RGB32)));
    qb::SetHeldPicturesBudget(60000);
    ASSERT_TRUE(qb::HoldPicture(a, image));
    ASSERT_TRUE(qb::HoldPicture(b, image));
    EXPECT_TRUE(qb::HeldPicture(a).isNull()); // the oldest went to make room
    EXPECT_FALSE(qb::HeldPicture(b).isNull());
    qb::SetHeldPicturesBudget(1000);
    EXPECT_TRUE(qb::HeldPicture(b).isNull());
    EXPECT_FALSE(qb::HoldPicture(a, image));
}

} // namespace
