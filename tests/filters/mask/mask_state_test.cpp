// The mask and blend-layer pictures: solid masks, textures that repeat or
// stop, the working copy, the raw files and freeing by fill mode.
#include "mask_fixture.h"

#include "core/mod_Api.h"
#include "document/mod_UndoRedoImage.h"
#include "document/undo_files.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace mask_fixture;

// x runs 0 to 49 across the picture: each column has its own grey.
QImage Degrade(int32_t w, int32_t h) {
    // qRgb keeps the low eight bits of a channel, so a picture 200 wide reaches 255 at x = 155 and
    // starts again from 0 at x = 156. The checks below look at source columns 10 and 49, well
    // before that.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) image.setPixel(x, y, qRgb(100 + x, 100 + x, 100 + x));
    return image;
}

// Compares whole pixels, alpha included. An image without pixels passes because the loops do not
// run, so a test that must rule that out checks the size as well.
bool Partout(const QImage& image, QRgb couleur) {
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != couleur) return false;
    return true;
}

// Adds nothing to MasqueTest; it gives these tests a suite name of their own.
class MasqueEtat : public MasqueTest {};

TEST_F(MasqueEtat, SolidMasksArePictureSizedAndTakeTheLevelAsAByte) {
    // 384 is 256 + 128, so its low byte is 128: the level wraps and is not held at 255.
    for (const auto& [niveau, gris] : {std::pair{128, 128}, std::pair{384, 128}, std::pair{0, 0}}) {
        mod_Mask::CreerMasqueUniforme(niveau);
        // 4 x 3 is the picture size in force as long as a test has not called Taille.
        ASSERT_EQ(D::MaskImage.size(), QSize(4, 3)) << niveau;
        EXPECT_TRUE(Partout(D::MaskImage, qRgb(gris, gris, gris))) << niveau;
    }
    mod_Mask::CreerMasqueBlanc();
    EXPECT_TRUE(Partout(D::MaskImage, qRgb(255, 255, 255)));
    // Before start-up has finished nothing is made.
    D::DemarrageTermine = false;
    // A black mask is asked for over a white one, so a call that went through would show at once.
    mod_Mask::CreerMasqueNoir();
    EXPECT_TRUE(Partout(D::MaskImage, qRgb(255, 255, 255)));
}

TEST_F(MasqueEtat, AStoppedTextureLeavesTheGroundOutsideItsPictureARepeatedOneCoversAll) {
    struct Cas {
        const char* quoi;
        vb::Bool16 repetee, fondNoir;
        QRgb horsCoin;
    };
    // The two points read outside the corner, (60, 10) and (160, 60), both fall on column 10 of a
    // repeated 50 x 50 tile, since 60 and 160 leave 10 when divided by 50. One expected grey, 100
    // + 10 = 110, therefore serves for both.
    const Cas cas[] = {
        {"stopped, black ground", vb::False, vb::True, qRgb(0, 0, 0)},
        {"stopped, white ground", vb::False, vb::False, qRgb(255, 255, 255)},
        {"repeated", vb::True, vb::True, qRgb(110, 110, 110)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Taille(200, 100);
        D::TextureRepetee = c.repetee;
        D::MasqueFondNoir = c.fondNoir;
        D::MaskImage = Degrade(50, 50);
        // The order counts: the texture is made from the 50 x 50 picture, then RecreerMasque
        // paints it over a mask of the full 200 x 100 size. Both flags are set beforehand so that
        // they apply to the two calls.
        mod_Mask::CreerTextureMasque();
        mod_Mask::RecreerMasque();
        ASSERT_EQ(D::MaskImage.size(), QSize(200, 100));
        EXPECT_EQ(D::MaskImage.pixel(10, 10), qRgb(110, 110, 110)) << "the corner is the picture";
        EXPECT_EQ(D::MaskImage.pixel(49, 49), qRgb(149, 149, 149));
        EXPECT_EQ(D::MaskImage.pixel(60, 10), c.horsCoin);
        EXPECT_EQ(D::MaskImage.pixel(160, 60), c.horsCoin);
    }
}

TEST_F(MasqueEtat, ARawFileOfTwoByOneIsSeventeenBytes) {
    Taille(2, 1);
    mod_Mask::CreerMasqueUniforme(7);
    mod_Mask::SauverDataMask();
    QFile f(DataMask());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // 8 bytes of header, 2 x 1 x 4 bytes of pixels and one closing zero byte make 17.
    ASSERT_EQ(octets.size(), 17);
    // Width 2 and height 1 as 32-bit numbers, low byte first. The length is given explicitly
    // because the literal holds zero bytes, where a plain C string would end.
    EXPECT_EQ(octets.left(8), QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8));
    EXPECT_EQ(octets.mid(8, 4), QByteArray("\x07\x07\x07\xff", 4)) << "blue, green, red, alpha";
    EXPECT_EQ(octets.back(), '\0');
}

TEST_F(MasqueEtat, AStoredMaskIsStretchedToTheCurrentPicture) {
    Taille(400, 300);
    QImage moities = Unie(400, 300, qRgb(0, 0, 0));
    for (int32_t y = 0; y < 300; ++y)
        for (int32_t x = 0; x < 200; ++x) moities.setPixel(x, y, qRgb(255, 255, 255));
    D::MaskImage = moities;
    mod_Mask::SauverDataMask();
    // With the mask dropped, the stretched picture can come from the file alone.
    D::MaskImage = QImage();
    Taille(800, 600);
    mod_Mask::ChargerDataMask();
    ASSERT_EQ(D::MaskImage.size(), QSize(800, 600));
    // The edge between the halves moves from x = 200 to x = 400 when the width doubles. Columns
    // 390 and 410 stand ten pixels off it, so any blending at the edge does not reach them.
    EXPECT_EQ(D::MaskImage.pixel(390, 300), qRgb(255, 255, 255));
    EXPECT_EQ(D::MaskImage.pixel(410, 300), qRgb(0, 0, 0));
    EXPECT_EQ(D::MaskImage.pixel(799, 599), qRgb(0, 0, 0));
    EXPECT_FALSE(D::MaskTextureRepetee) << "a stored mask stops at its edge";
    EXPECT_EQ(D::MasqueDepuisDonnees, vb::True);
    EXPECT_TRUE(script.asked().empty());
}

TEST_F(MasqueEtat, AStoredMaskThatCannotBeAPictureIsRefusedOnceAndTheMaskKept) {
    // Builds a file with the two dimensions, low byte first, then the given number of bytes of
    // 0x40. That count includes the closing byte: a sound 3 x 4 file needs 3 x 4 x 4 + 1 = 49.
    auto brut = [](int32_t w, int32_t h, int32_t octets) {
        QByteArray b;
        // The unsigned cast writes a negative width as its two's complement bytes: -3 becomes FD
        // FF FF FF.
        for (int32_t v : {w, h})
            for (int k = 0; k < 4; ++k) b.append(char((uint32_t(v) >> (8 * k)) & 0xFF));
        return b + QByteArray(octets, '\x40');
    };
    // Apart from the cut header, each case breaks one rule. 48 and 60 bytes miss the 49 of a 3 x 4
    // picture from either side; 0 x 4 with one byte has the right length, so it must be refused
    // for its dimensions; 100000 x 100000 x 4 is 40,000,000,000, beyond 32 bits.
    const std::pair<const char*, QByteArray> cas[] = {
        {"a header of 100000 x 100000", brut(100000, 100000, 49)},
        {"one byte short", brut(3, 4, 48)},
        {"bytes past the picture", brut(3, 4, 60)},
        {"no pixel", brut(0, 4, 1)},
        {"negative width", brut(-3, 4, 49)},
        {"header cut", QByteArray("\x03\x00", 2)},
    };
    for (const auto& [quoi, fichier] : cas) {
        SCOPED_TRACE(quoi);
        // Level 90 differs from the 0x40 (64) that fills the files, so a mask loaded even in part
        // would be noticed.
        mod_Mask::CreerMasqueUniforme(90);
        ASSERT_TRUE(WriteTestFile(DataMask(), fichier));
        // The record of questions grows from case to case, so the test compares with the count
        // taken just before the call.
        const size_t avant = script.asked().size();
        mod_Mask::ChargerDataMask();
        EXPECT_EQ(script.asked().size(), avant + 1);
        EXPECT_TRUE(Partout(D::MaskImage, qRgb(90, 90, 90)));
        EXPECT_EQ(D::MasqueDepuisDonnees, vb::False);
    }
    // Without the file nothing is said and nothing changes.
    QFile::remove(DataMask());
    const size_t avant = script.asked().size();
    mod_Mask::ChargerDataMask();
    EXPECT_EQ(script.asked().size(), avant);
    EXPECT_TRUE(Partout(D::MaskImage, qRgb(90, 90, 90)));
}

TEST_F(MasqueEtat, TheBaseStateOfThePictureUndoStoreBecomesTheMask) {
    QTemporaryDir undo;
    D::DossierUndoImage = undo.path() + "/";
    const QImage base = Degrade(4, 3);
    // Dump number 0 in the undo folder is the base state, the one ChargerImageRacineEnMasque has
    // to read back.
    ASSERT_TRUE(mod_UndoRedoImage::EcrireDump(undo_files::Chemin(D::DossierUndoImage, 0),
                                              mod_UndoRedoImage::PixelsImage(base), 4, 3));
    mod_Mask::ChargerImageRacineEnMasque();
    EXPECT_EQ(D::MaskImage, base);
    EXPECT_EQ(D::MasqueDepuisDonnees, vb::True);
    // The temporary folder is deleted when the test ends, so the shared path must not go on
    // pointing to it.
    D::DossierUndoImage.clear();
}

TEST_F(MasqueEtat, TheWorkingCopyTakesThePlacementWhenBaked) {
    Taille(200, 100);
    D::MaskImage = Degrade(200, 100);
    mod_Mask::CopierMasqueTravail();
    ASSERT_TRUE(D::curImageBlancheGraphics);
    D::MaskMatrix = QTransform::fromTranslate(50, 0);
    // Draws the working copy through MaskMatrix and resets the matrix. Column 10, grey 110, lands
    // on x = 60, while x = 20 has no source pixel. A matrix left in place would move the picture a
    // second time at the next use.
    mod_Mask::ReporterTravailSurMasque();
    EXPECT_EQ(D::curImageBlanche.pixel(60, 5), qRgb(110, 110, 110)) << "moved right by 50";
    EXPECT_EQ(D::curImageBlanche.pixel(20, 5), qRgb(0, 0, 0)) << "the black ground where nothing came";
    EXPECT_TRUE(D::MaskMatrix.isIdentity());
    // Brings the baked copy back into MaskImage, which had not been moved until now.
    mod_Mask::RecreerTextureTravail();
    EXPECT_EQ(D::MaskImage.pixel(60, 5), qRgb(110, 110, 110));
    EXPECT_TRUE(D::curImageBlancheGraphics) << "the brush keeps painting the working copy";
}

TEST_F(MasqueEtat, TheMaskTextureBecomesTheWorkingPictureAndIsFreed) {
    Taille(100, 50);
    D::MaskImage = Degrade(50, 50);
    mod_Mask::CreerTextureMasque();
    mod_Mask::CopierMasqueDansImage();
    ASSERT_EQ(D::curImage.size(), QSize(100, 50));
    EXPECT_EQ(D::curImage.pixel(10, 10), qRgb(110, 110, 110));
    // x = 80 lies beyond the 50 columns of the mask, so the ground shows there; a repeated texture
    // would give 100 + 30 = 130.
    EXPECT_EQ(D::curImage.pixel(80, 10), qRgb(0, 0, 0));
    EXPECT_TRUE(D::MaskImage.isNull());
    EXPECT_EQ(D::MaskTexture.style(), Qt::NoBrush);
}

TEST_F(MasqueEtat, FreeingByFillModeKeepsTheMaskForTheFillsThroughIt) {
    for (const auto& [mode, garde] : {std::pair{0, false}, std::pair{3, true}, std::pair{4, true}}) {
        mod_Mask::CreerMasqueUniforme(50);
        // A shift is set so that a reset matrix can be told from one that was kept.
        D::MaskMatrix = QTransform::fromTranslate(3, 0);
        D::curImageGrey = Unie(2, 2, qRgb(1, 1, 1));
        D::ModeRemplissage = mode;
        mod_Mask::LibererMasque();
        EXPECT_EQ(!D::MaskImage.isNull(), garde) << mode;
        // CreerMasqueUniforme must have set the texture too, for nothing else before LibererMasque
        // makes the brush that modes 3 and 4 expect to keep.
        EXPECT_EQ(D::MaskTexture.style() != Qt::NoBrush, garde) << mode;
        EXPECT_EQ(!D::MaskMatrix.isIdentity(), garde) << mode;
        EXPECT_TRUE(D::curImageGrey.isNull()) << mode;
    }
    // Any other mode changes nothing.
    D::curImageGrey = Unie(2, 2, qRgb(1, 1, 1));
    D::ModeRemplissage = 7;
    mod_Mask::LibererMasque();
    EXPECT_FALSE(D::MaskImage.isNull());
    EXPECT_FALSE(D::curImageGrey.isNull());
}

TEST_F(MasqueEtat, TheOtherFillTypesFreeTheMotifBrush) {
    D::MotifImage = Unie(2, 2, qRgb(1, 2, 3));
    D::MotifTexture = QBrush(D::MotifImage);
    D::MotifMatrix = std::make_shared<QTransform>();
    D::TypeRemplissage = 1;
    mod_Mask::PreparerBrosseMotif();
    EXPECT_FALSE(D::MotifImage.isNull()) << "the texture fill keeps a motif it has";
    D::TypeRemplissage = 2;
    mod_Mask::PreparerBrosseMotif();
    EXPECT_TRUE(D::MotifImage.isNull());
    EXPECT_EQ(D::MotifTexture.style(), Qt::NoBrush);
    // The motif's matrix is held by pointer, so freeing it leaves a null pointer, where the mask's
    // matrix goes back to identity.
    EXPECT_FALSE(D::MotifMatrix);
    D::TypeRemplissage = 0;
}

TEST_F(MasqueEtat, TheBlendLayerSurvivesInItsFileAndComesBackStretched) {
    mod_Fusion::CreerCalqueBlanc();
    ASSERT_EQ(D::FusionImage.size(), QSize(4, 3));
    EXPECT_TRUE(Partout(D::FusionImage, qRgb(255, 255, 255)));
    // Three different channel values, so that a file written and read with channels in another
    // order would not pass.
    D::FusionImage = Unie(4, 3, qRgb(20, 40, 60));
    mod_Fusion::SauverDataFusion();
    D::FusionImage = QImage();
    Taille(8, 6);
    mod_Fusion::ChargerDataFusion();
    ASSERT_EQ(D::FusionImage.size(), QSize(8, 6));
    EXPECT_TRUE(Partout(D::FusionImage, qRgb(20, 40, 60)));
    EXPECT_FALSE(D::FusionTextureRepetee);
    // Hands the layer over to curImage and frees it, as the mask does in CopierMasqueDansImage.
    mod_Fusion::CopierCalqueDansImage();
    EXPECT_TRUE(Partout(D::curImage, qRgb(20, 40, 60)));
    EXPECT_TRUE(D::FusionImage.isNull());
}

} // namespace

namespace {

using namespace mask_fixture;

class TexturesEchelle : public MasqueTest {};

TEST_F(TexturesEchelle, DoublingAndHalvingScaleAboutThePictureOrigin) {
    D::MaskImage = Unie(10, 10, qRgb(200, 200, 200));
    mod_Mask::CreerTextureMasque();
    D::MaskTexture.setTransform(QTransform::fromTranslate(4, 0));
    mod_Mask::AgrandirTextureMasque();
    // (1, 1) is first moved to (5, 1), then doubled to (10, 2). Scaling before the move would give
    // (6, 2).
    EXPECT_EQ(D::MaskTexture.transform().map(QPointF(1, 1)), QPointF(10, 2)) << "moved, then scaled about (0, 0)";
    // The shift was put on the brush alone, so MaskMatrix, still identity, collects just the
    // factor 2. Halving then brings it back to exactly 1.
    EXPECT_EQ(D::MaskMatrix, QTransform::fromScale(2, 2));
    mod_Mask::ReduireTextureMasque();
    EXPECT_TRUE(D::MaskMatrix.isIdentity());
    // The layer's twin.
    D::FusionTexture = QBrush(Unie(10, 10, qRgb(1, 2, 3)));
    mod_Fusion::ReduireTextureCalque();
    EXPECT_EQ(D::FusionMatrix, QTransform::fromScale(0.5, 0.5));
    // Without a texture nothing changes.
    D::MaskTexture = QBrush();
    mod_Mask::AgrandirTextureMasque();
    EXPECT_TRUE(D::MaskMatrix.isIdentity());
}

} // namespace
