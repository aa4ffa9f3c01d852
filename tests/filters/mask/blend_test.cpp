// Blending the layer into the working picture, and the pictures of the
// density, saturation and sharpness brushes.
#include "mask_fixture.h"

#include "filters/mask/mod_Fusion.h"
#include "filters/state_filter_tables.h"
#include "i18n/captions_propres.h"
#include "tarnwick/tarnwick.h"

#include <QFile>

#include <cmath>

namespace {

using namespace mask_fixture;

std::vector<uint8_t> Pixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint8_t> p(size_t(argb.width()) * 4 * size_t(argb.height()) + 1, 0);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(p.data() + size_t(y) * argb.width() * 4, argb.constScanLine(y), size_t(argb.width()) * 4);
    return p;
}

// A 16 x 16 ramp: pixel i has the grey i and the alpha (37 i) mod 256.
QImage Rampe() {
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int i = 0; i < 256; ++i) image.setPixel(i % 16, i / 16, qRgba(i, i, i, (37 * i) % 256));
    return image;
}

class FusionTest : public MasqueTest {
protected:
    void SetUp() override {
        MasqueTest::SetUp();
        const std::pair<std::vector<float>*, float> tables[] = {
            {&D::TableGammaFixe06, 0.6f}, {&D::TableGammaFixe1, 1}, {&D::TableGammaFixe2, 2}, {&D::TableGammaFixe5, 5}};
        for (auto [table, gamma] : tables) {
            table->assign(10002, 0);
            int32_t progression = 0;
            FA_SetDataGammaFixe(table->data(), gamma, &progression);
        }
    }
    void TearDown() override {
        for (auto* t : {&D::TableGammaFixe06, &D::TableGammaFixe1, &D::TableGammaFixe2, &D::TableGammaFixe5}) t->clear();
        D::TypeFusion = 0;
        D::FusionIncrustationLab = D::FusionObscurcirLab = D::FusionEclaircirLab = D::FusionRecupFonce = 0;
        D::FusionOption1 = D::FusionOption3 = vb::False;
        D::FusionOption2 = vb::True;
        D::NiveauFusion = 1;
        D::RestreindreSelection = vb::False;
        D::PixelSelected.clear();
        D::FiltreApplique = vb::False;
        D::curImageRoot = QImage();
        D::DataPlus.clear(), D::DataMoins.clear();
        D::ModePinceau = 0;
        MasqueTest::TearDown();
    }
    // The picture as working picture and untouched pixels, the layer beside it.
    void Preparer(const QImage& image, const QImage& calque) {
        Taille(image.width(), image.height());
        D::curImage = image;
        D::DataRoot = Pixels(image);
        D::FusionImage = calque;
        D::FusionTexture = QBrush(calque);
    }
    QImage Fusionner(int32_t type, int32_t niveau) {
        D::TypeFusion = type;
        D::NiveauFusion = niveau;
        D::ActionEnCours = true;
        mod_Fusion::AppliquerFusion();
        EXPECT_FALSE(D::ActionEnCours);
        return D::curImage;
    }
};

TEST_F(FusionTest, ANeutralGreyOverlayRaisesEachChannelByLessThanTheLevel) {
    const QImage source = Rampe();
    for (int32_t niveau = 1; niveau <= 4; ++niveau) {
        SCOPED_TRACE(niveau);
        Preparer(source, Unie(16, 16, qRgb(128, 128, 128)));
        const QImage resultat = Fusionner(1, niveau);
        // The strongest level does raise some channel.
        if (niveau == 4) {
            EXPECT_NE(resultat, source);
        }
        for (int i = 0; i < 256; ++i) {
            const QRgb avant = source.pixel(i % 16, i / 16), apres = resultat.pixel(i % 16, i / 16);
            for (int decalage : {0, 8, 16}) {
                const int a = int(avant >> decalage) & 0xff, b = int(apres >> decalage) & 0xff;
                EXPECT_GE(b, a) << i;
                EXPECT_LE(b, a + niveau - 1) << i;
            }
            EXPECT_EQ(qAlpha(apres), qAlpha(avant)) << i;
        }
    }
    EXPECT_TRUE(vb::IsTrue(D::FiltreApplique));
}

TEST_F(FusionTest, EveryBlendStartsFromTheUntouchedPicture) {
    const QImage source = Rampe();
    const QImage noir = Unie(16, 16, qRgb(40, 90, 200));
    // Level 0 of a levelled variant shows the untouched picture, whatever
    // the working picture held.
    Preparer(source, noir);
    D::curImage = Unie(16, 16, qRgba(255, 0, 0, 255));
    EXPECT_EQ(Fusionner(2, 0), source);

    Preparer(source, noir);
    const QImage eclairciSeul = Fusionner(3, 3);
    ASSERT_NE(eclairciSeul, source);
    Preparer(source, noir);
    const QImage assombri = Fusionner(2, 3);
    ASSERT_NE(assombri, source);
    EXPECT_EQ(Fusionner(3, 3), eclairciSeul);
}

TEST_F(FusionTest, DarkRecoveryWeighsByTheLevelsExponent) {
    struct Cas {
        int32_t niveau;
        double exposant;
    };
    for (const Cas c : {Cas{1, 20}, Cas{4, 5}}) {
        SCOPED_TRACE(c.niveau);
        Preparer(Unie(2, 2, qRgb(64, 64, 64)), Unie(2, 2, qRgb(255, 255, 255)));
        D::FusionRecupFonce = 1;
        const double poids = std::pow((255.0 - 64) / 255, c.exposant);
        EXPECT_NEAR(qRed(Fusionner(4, c.niveau).pixel(1, 1)), 64 + poids * (255 - 64), 1.0);
    }
}

TEST_F(FusionTest, TheChannelChoiceLeavesTheDensityVariantsAlone) {
    const QImage calque = Unie(16, 16, qRgb(90, 150, 30));
    for (const std::pair<int32_t, int32_t*>& cas : {std::pair{2, &D::FusionObscurcirLab},
                                                     std::pair{3, &D::FusionEclaircirLab}}) {
        SCOPED_TRACE(cas.first);
        *cas.second = 1;
        D::FusionOption2 = vb::True;
        Preparer(Rampe(), calque);
        const QImage rvb = Fusionner(cas.first, 2);
        ASSERT_NE(rvb, Rampe());
        D::FusionOption2 = vb::False;
        Preparer(Rampe(), calque);
        EXPECT_EQ(Fusionner(cas.first, 2), rvb);
    }
}

TEST_F(FusionTest, PixelsOutsideTheSelectionKeepTheUntouchedColourAndTheAlpha) {
    const QImage source = Rampe();
    Preparer(source, Unie(16, 16, qRgb(0, 0, 0)));
    // The left half selected.
    D::PixelSelected.assign(16 * 16 * 4 + 1, 0);
    for (int i = 0; i < 256; ++i) D::PixelSelected[size_t(i) * 4 + 3] = i % 16 < 8 ? 255 : 0;
    D::RestreindreSelection = vb::True;
    const QImage resultat = Fusionner(2, 4);
    for (int i = 1; i < 256; ++i) {
        const QPoint p(i % 16, i / 16);
        if (p.x() < 8) EXPECT_NE(resultat.pixel(p), source.pixel(p)) << i;
        else EXPECT_EQ(resultat.pixel(p), source.pixel(p)) << i;
    }
}

TEST_F(FusionTest, ALayerThatCannotBeRebuiltRefusesTheBlendWithOneMessage) {
    const QImage source = Rampe();
    Preparer(source, QImage());
    D::FusionTexture = QBrush();
    // No DataFusion.dat, then one of another picture's size.
    for (bool fichier : {false, true}) {
        SCOPED_TRACE(fichier);
        if (fichier) {
            QFile f(home.configHome() + "/Quillobant/DataMask/DataFusion.dat");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("court");
        }
        script.answerMessage(vb::vbOK);
        EXPECT_EQ(Fusionner(1, 2), source);
        EXPECT_EQ(script.pendingAnswers(), 0);
        EXPECT_FALSE(vb::IsTrue(D::FiltreApplique));
    }
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::CalqueFusionIllisible));
}

// ---- The brushes' bracket pictures ----

TEST_F(FusionTest, BracketPicturesOfDensityAndSaturation) {
    struct Cas {
        int32_t mode;
        QRgb pixel, plus, moins;
    };
    const Cas cas[] = {
        {9, qRgba(127, 127, 127, 200), qRgba(177, 177, 177, 200), qRgba(77, 77, 77, 200)},
        {9, qRgba(250, 250, 250, 255), qRgba(255, 255, 255, 255), qRgba(221, 221, 221, 255)},
        {10, qRgba(255, 0, 0, 255), qRgba(85, 85, 85, 255), qRgba(255, 0, 0, 255)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        const QImage image = Unie(3, 2, c.pixel);
        Preparer(image, QImage());
        D::ModePinceau = c.mode;
        D::ActionEnCours = true;
        mod_Fusion::PreparerFourchettes();
        EXPECT_FALSE(D::ActionEnCours);
        ASSERT_EQ(D::DataPlus.size(), 3u * 2 * 4 + 1);
        ASSERT_EQ(D::DataMoins.size(), D::DataPlus.size());
        EXPECT_EQ(mask_fixture::Unie(3, 2, c.plus), QImage(D::DataPlus.data(), 3, 2, QImage::Format_ARGB32));
        EXPECT_EQ(mask_fixture::Unie(3, 2, c.moins), QImage(D::DataMoins.data(), 3, 2, QImage::Format_ARGB32));
    }
}

TEST_F(FusionTest, SharpnessBracketsOfAPictureTooSmallToSoften) {
    QImage image(4, 4, QImage::Format_ARGB32);
    for (int i = 0; i < 16; ++i) image.setPixel(i % 4, i / 4, qRgba(16 * i, 255 - 16 * i, 7 * i, 255));
    Preparer(image, QImage());
    D::ModePinceau = 11;
    mod_Fusion::PreparerFourchettes();
    const std::vector<uint8_t> source = Pixels(image);
    EXPECT_EQ(D::DataPlus, source);
    // The sharpened picture writes no alpha.
    for (size_t i = 0; i + 1 < source.size(); ++i)
        EXPECT_EQ(D::DataMoins[i], i % 4 == 3 ? 0 : source[i]) << i;
}

} // namespace
