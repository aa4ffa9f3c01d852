// The blend layer as a picture: loaded from files, neutral, accepted, edited
// as the working picture; the layer box's thumbnail and the centre marker.
#include "mask_fixture.h"

#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Fusion.h"
#include "platform/gdip_region.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"

#include <QFile>
#include <QImageWriter>
#include <QRect>

#include <algorithm>

namespace {

using namespace mask_fixture;
namespace P = mask_pictures;

std::vector<uint8_t> Pixels(const QImage& image) {
    std::vector<uint8_t> p(size_t(image.width()) * 4 * size_t(image.height()) + 1, 0);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(p.data() + size_t(y) * argb.width() * 4, argb.constScanLine(y), size_t(argb.width()) * 4);
    return p;
}

class CalqueTest : public MasqueTest {
protected:
    void TearDown() override {
        D::TypeFusion = D::TypeFusionSauve = 0;
        D::FichierCalque.clear();
        D::curImageRoot = D::ImageMiseDeCote = QImage();
        D::EditionFusion = D::CalqueFusionRetouche = vb::False;
        D::SousModeOutil = D::SousModePrecedent = 0;
        D::AncCurImageTexture = QBrush();
        MasqueTest::TearDown();
    }
    void Image(const QImage& image) {
        Taille(image.width(), image.height());
        D::curImage = image;
        D::DataRoot = Pixels(image);
    }
    QString Fichier(const QString& nom, const QImage& image, const char* format) const {
        const QString chemin = home.configHome() + "/" + nom;
        QImageWriter writer(chemin, format);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return chemin;
    }
    static QImage Lu(const QString& chemin) {
        QImage lue;
        EXPECT_EQ(P::LireBrut(chemin, lue), P::Lecture::Lu);
        return lue;
    }
};

TEST(CalqueFichiers, PicturesAreTakenByTheirLastLetters) {
    struct Cas {
        const char* chemin;
        bool pris;
    };
    for (const Cas c : {Cas{"a.bmp", true}, Cas{"a.JPG", true}, Cas{"a.ico", true}, Cas{"a.tif", true},
                        Cas{"b.TIFF", true}, Cas{"a.jpeg", false}, Cas{"a.webp", false}, Cas{"bmp", true},
                        Cas{"", false}})
        EXPECT_EQ(mod_Fusion::ImageCalqueAcceptee(QString::fromLatin1(c.chemin)), c.pris) << c.chemin;
}

TEST_F(CalqueTest, ADroppedPictureIsStretchedWhileTheFileKeepsItsOwnSize) {
    const QImage source = Unie(400, 300, qRgb(10, 20, 30));
    Image(source);
    D::curImage = Unie(400, 300, qRgb(200, 0, 0)); // a blend shown
    D::TypeFusion = 2;
    mod_Fusion::DeposerImageCalque(Fichier("petit.png", Unie(50, 50, qRgb(0, 255, 0)), "png"));
    EXPECT_EQ(D::FusionImage.size(), QSize(400, 300));
    EXPECT_EQ(D::FusionImage.pixel(399, 299), qRgb(0, 255, 0));
    EXPECT_EQ(Lu(P::CheminDataFusion()).size(), QSize(50, 50));
    // The blend shown is dropped.
    EXPECT_EQ(D::TypeFusion, 0);
    EXPECT_EQ(D::curImage, source);
}

TEST_F(CalqueTest, TiffIsReadInAnyCaseAndJpegByItsLongNameIsIgnored) {
    Image(Unie(8, 6, qRgb(1, 2, 3)));
    mod_Fusion::DeposerImageCalque(Fichier("long.jpeg", Unie(4, 4, qRgb(9, 9, 9)), "jpeg"));
    EXPECT_TRUE(D::FusionImage.isNull());
    EXPECT_TRUE(D::FichierCalque.isEmpty());
    mod_Fusion::DeposerImageCalque(Fichier("scan.TIFF", Unie(4, 4, qRgb(0, 0, 255)), "tiff"));
    ASSERT_EQ(D::FusionImage.size(), QSize(8, 6));
    EXPECT_EQ(D::FusionImage.pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(CalqueTest, TheNeutralLayerIsOpaqueMidGreyAndStored) {
    Image(Unie(5, 4, qRgb(1, 2, 3)));
    mod_Fusion::CreerCalqueNeutre();
    EXPECT_EQ(D::FusionImage, Unie(5, 4, qRgba(128, 128, 128, 255)));
    EXPECT_EQ(Lu(P::CheminDataFusion()), D::FusionImage);
}

TEST_F(CalqueTest, AnAcceptedBlendIsTheSourceOfTheNextOne) {
    Image(Unie(4, 3, qRgb(200, 200, 200)));
    D::FusionImage = Unie(4, 3, qRgb(128, 128, 128));
    D::FusionTexture = QBrush(D::FusionImage);
    D::FusionObscurcirLab = 1; // density plus needs no table
    D::TypeFusion = 2;
    D::ActionEnCours = true;
    mod_Fusion::AppliquerFusion();
    const QImage premiere = D::curImage;
    ASSERT_NE(premiere, Unie(4, 3, qRgb(200, 200, 200)));
    mod_Fusion::AccepterFusion();
    EXPECT_EQ(D::TypeFusion, 0);
    EXPECT_EQ(D::DataRoot, Pixels(premiere));
    D::TypeFusion = 2;
    D::ActionEnCours = true;
    mod_Fusion::AppliquerFusion();
    EXPECT_LT(qRed(D::curImage.pixel(0, 0)), qRed(premiere.pixel(0, 0)));
    D::FusionObscurcirLab = 0;
}

TEST_F(CalqueTest, TheEditedLayerBecomesTheLayerAndThePictureComesBack) {
    const QImage photo = Unie(6, 4, qRgb(50, 60, 70));
    Image(photo);
    D::FusionImage = Unie(6, 4, qRgb(0, 0, 200));
    D::FusionTexture = QBrush(D::FusionImage);
    D::SousModeOutil = D::SousModePrecedent = 10;
    mod_Fusion::EditerFusion();
    EXPECT_TRUE(vb::IsTrue(D::EditionFusion));
    EXPECT_EQ(D::SousModeOutil, 9);
    EXPECT_EQ(D::curImage.pixel(3, 2), qRgb(0, 0, 200));
    EXPECT_EQ(Lu(home.configHome() + "/Quillobant/CurImage/CurImage.dat"), photo);

    // The user paints the layer in a painting sub-mode reached from there.
    D::curImage.fill(qRgb(255, 255, 0));
    D::SousModeOutil = D::SousModePrecedent = 1;
    mod_Fusion::FermerEditionFusion();
    EXPECT_FALSE(vb::IsTrue(D::EditionFusion));
    EXPECT_TRUE(vb::IsTrue(D::CalqueFusionRetouche));
    EXPECT_EQ(D::SousModeOutil, 10);
    EXPECT_EQ(D::curImage, photo);
    EXPECT_EQ(Lu(P::CheminDataFusion()), Unie(6, 4, qRgb(255, 255, 0)));
    for (const qb::ScriptedDialog& d : script.asked())
        EXPECT_NE(d.text, captions_propres::Texte(captions_propres::ImageMiseDeCoteAbsente).arg(P::CheminCurImage()));
}

// Ending layer editing passes through the brush sub-mode on its way back to
// the blend tool: through the selection sub-mode it told the user that no
// selection was active, which nobody had asked about.
TEST_F(CalqueTest, EndingLayerEditingAsksNothing) {
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SelectionPresente = vb::False;
    for (const int32_t sousMode : {9, 1}) {
        SCOPED_TRACE(sousMode);
        Image(Unie(6, 4, qRgb(50, 60, 70)));
        D::FusionImage = Unie(6, 4, qRgb(0, 0, 200));
        D::FusionTexture = QBrush(D::FusionImage);
        D::SousModeOutil = D::SousModePrecedent = 10;
        mod_Fusion::EditerFusion();
        D::SousModeOutil = D::SousModePrecedent = sousMode;
        mod_Fusion::FermerEditionFusion();
        EXPECT_EQ(D::SousModeOutil, 10);
        // The selection sub-mode's message (its caption, empty without a language loaded).
        for (const qb::ScriptedDialog& d : script.asked()) EXPECT_NE(d.text, mod_Caption::GetCaption60(9));
    }
    D::ModeOutil = 0;
}

TEST_F(CalqueTest, AMissingPutAsidePictureKeepsAWorkingPictureAndSaysSo) {
    const QImage photo = Unie(6, 4, qRgb(50, 60, 70));
    Image(photo);
    D::FusionImage = Unie(6, 4, qRgb(0, 0, 200));
    D::FusionTexture = QBrush(D::FusionImage);
    D::SousModeOutil = D::SousModePrecedent = 10;
    mod_Fusion::EditerFusion();
    ASSERT_TRUE(QFile::remove(home.configHome() + "/Quillobant/CurImage/CurImage.dat"));
    D::SousModeOutil = D::SousModePrecedent = 1;
    script.answerMessage(vb::vbOK);
    mod_Fusion::FermerEditionFusion();
    EXPECT_EQ(D::curImage, photo);
    const QString absente =
        captions_propres::Texte(captions_propres::ImageMiseDeCoteAbsente).arg(P::CheminCurImage());
    EXPECT_EQ(std::count_if(script.asked().begin(), script.asked().end(),
                            [&](const qb::ScriptedDialog& d) { return d.text == absente; }),
              1);
}

TEST(CalqueBoite, TheThumbnailFitsTheSquareAndIsCentredAcrossItsShortSide) {
    struct Cas {
        int32_t w, h;
        double f;
        QRect attendu;
    };
    for (const Cas& c : {Cas{400, 300, 15, QRect(120, 585, 1800, 1350)}, Cas{300, 400, 15, QRect(345, 360, 1350, 1800)},
                         Cas{200, 200, 1, QRect(8, 24, 120, 120)}})
        EXPECT_EQ(mod_Fusion::PlacerVignette(c.w, c.h, c.f), c.attendu) << c.w << " x " << c.h;
}

TEST(CalqueBoite, ADoubleClickPlacesTheCentreMarkerInDocumentUnits) {
    namespace D = mod_Declaration;
    D::Zoom = 2;
    D::DecalageX = 10;
    D::DecalageY = 20;
    mod_Fusion::PlacerMarqueurCentre(110, 60);
    EXPECT_EQ(D::CentreRotationX, 50);
    EXPECT_EQ(D::CentreRotationY, 20);
    ASSERT_TRUE(D::RegionCentreRotation);
    EXPECT_EQ(D::RegionCentreRotation->GetBounds(), QRectF(50, 20, 42, 42));
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::RegionCentreRotation.reset();
}

} // namespace
