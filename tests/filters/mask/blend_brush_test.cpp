// The blend brush: switching it on takes the picture as untouched copy and
// reference; its stamps tint the untouched picture by their coverage.
#include "mask_fixture.h"

#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_PinceauFusion.h"
#include "filters/mask/state_mask.h"
#include "ui/state_dialogs.h"

#include <algorithm>

namespace {

using namespace mask_fixture;

constexpr int kCote = 12;

class PinceauFusionTest : public MasqueTest {
protected:
    void SetUp() override {
        MasqueTest::SetUp();
        Taille(kCote, kCote);
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::RougeRemplissage = 0, D::VertRemplissage = 0, D::BleuRemplissage = 255;
    }
    void TearDown() override {
        D::PinceauFusion = vb::False;
        mod_Fusion::TerminerPinceauFusion();
        D::TexturePointe = QBrush();
        D::SourisEnfoncee = vb::False;
        D::ModePinceauFusion = 0;
        D::NiveauPinceauFusion = 128;
        D::FusionOption4 = vb::False;
        D::TaillePinceau = 40;
        D::Zoom = 0;
        D::RestreindreSelection = vb::False;
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
        D::MasqueExistant = D::MasquePresent = vb::False;
        MasqueTest::TearDown();
    }
    // The brush on over a picture of one colour, every pixel selected.
    void Allumer(QRgb couleur) {
        D::curImage = Unie(kCote, kCote, couleur);
        D::PinceauFusion = vb::True;
        mod_Fusion::TerminerPinceauFusion();
        D::PixelSelected.assign(size_t(kCote) * kCote * 4 + 1, 255);
    }
    void Reference(QRgb couleur) {
        D::DataMask.assign(size_t(kCote) * kCote * 4 + 1, 0);
        for (size_t i = 0; i + 1 < D::DataMask.size(); i += 4) {
            D::DataMask[i] = uint8_t(qBlue(couleur)), D::DataMask[i + 1] = uint8_t(qGreen(couleur));
            D::DataMask[i + 2] = uint8_t(qRed(couleur)), D::DataMask[i + 3] = 255;
        }
    }
    // One step that does not move, at (x, y), with a tip of one opaque colour.
    static void Tamponner(int x, int y, int diametre, QRgb pointe) {
        D::TaillePinceau = diametre;
        D::TexturePointe = QBrush(Unie(diametre, diametre, pointe));
        D::SourisEnfoncee = vb::True;
        D::SourisPrecedenteX = x, D::SourisPrecedenteY = y;
        D::SourisX = float(x), D::SourisY = float(y);
        Mod_PinceauFusion::PeindreFusion();
    }
};

TEST_F(PinceauFusionTest, SwitchingOnTakesThePictureAsUntouchedCopyAndReference) {
    Allumer(qRgb(10, 20, 30));
    const size_t octets = size_t(kCote) * kCote * 4;
    ASSERT_GE(D::DataRoot.size(), octets);
    EXPECT_EQ(D::DataRoot[0], 30);
    EXPECT_EQ(D::DataMask, D::DataRoot);
    EXPECT_EQ(D::curImageBlanche, Unie(kCote, kCote, qRgba(255, 255, 255, 255)));
    D::PinceauFusion = vb::False;
    mod_Fusion::TerminerPinceauFusion();
    EXPECT_TRUE(D::DataRoot.empty());
    EXPECT_TRUE(D::DataMask.empty());
    EXPECT_TRUE(D::curImageBlanche.isNull());
}

// A mask saved by an earlier panel or mask edit (DataMask.dat, here a quarter
// of the picture's size) is the reference, stretched to the picture; the
// mask's transform mode has nothing to do with it.
TEST_F(PinceauFusionTest, ASavedMaskIsTheReferenceStretchedToThePicture) {
    mask_pictures::SauverBrut(Unie(kCote / 2, kCote / 2, qRgb(200, 100, 50)), mask_pictures::CheminDataMask());
    const std::vector<uint8_t> stockee = [] {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < kCote * kCote; ++i) pixels.insert(pixels.end(), {50, 100, 200, 255});
        return pixels;
    }();
    struct Cas {
        vb::Bool16 existant, transformation;
        bool depuisMasque;
    };
    for (const Cas c : {Cas{vb::True, vb::False, true}, Cas{vb::False, vb::True, false}}) {
        SCOPED_TRACE(c.depuisMasque ? "saved mask" : "transform mode only");
        D::MasqueExistant = c.existant;
        D::MasquePresent = c.transformation;
        Allumer(qRgb(10, 20, 30));
        ASSERT_GE(D::DataMask.size(), stockee.size());
        EXPECT_EQ(std::equal(stockee.begin(), stockee.end(), D::DataMask.begin()), c.depuisMasque);
        EXPECT_EQ(D::DataRoot[0], 30) << "the untouched copy is the picture";
        D::PinceauFusion = vb::False;
        mod_Fusion::TerminerPinceauFusion();
    }
}

TEST_F(PinceauFusionTest, TheGreyThresholdSparesPureGreysOnOneSideOfTheLevel) {
    struct Cas {
        const char* quoi;
        QRgb reference;
        bool inverse, teinte;
    };
    const Cas cas[] = {
        {"dark grey spared", qRgb(100, 100, 100), false, false},
        {"light grey tinted", qRgb(200, 200, 200), false, true},
        {"a colour is no grey", qRgb(100, 120, 100), false, true},
        {"the level itself tinted", qRgb(128, 128, 128), false, true},
        {"inverted: light grey spared", qRgb(200, 200, 200), true, false},
        {"inverted: dark grey tinted", qRgb(100, 100, 100), true, true},
        {"inverted: the level itself tinted", qRgb(128, 128, 128), true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Allumer(qRgb(50, 50, 50));
        Reference(c.reference);
        D::FusionOption4 = vb::ToBool16(c.inverse);
        Tamponner(6, 6, 40, qRgb(0, 0, 0));
        EXPECT_EQ(D::curImage.pixel(3, 3), c.teinte ? qRgb(0, 0, 255) : qRgb(50, 50, 50));
    }
}

TEST_F(PinceauFusionTest, TheColourKindWeighsTheCoverageByTheReferencesBrightness) {
    struct Cas {
        QRgb reference;
        bool inverse, teinte;
    };
    for (const Cas c : {Cas{qRgb(255, 255, 255), false, true}, Cas{qRgb(0, 0, 0), false, false},
                        Cas{qRgb(255, 255, 255), true, false}, Cas{qRgb(0, 0, 0), true, true}}) {
        SCOPED_TRACE(c.inverse);
        Allumer(qRgb(50, 60, 70));
        D::ModePinceauFusion = 1;
        Reference(c.reference);
        D::FusionOption4 = vb::ToBool16(c.inverse);
        Tamponner(6, 6, 40, qRgb(0, 0, 0));
        EXPECT_EQ(D::curImage.pixel(3, 3), c.teinte ? qRgb(0, 0, 255) : qRgb(50, 60, 70));
    }
}

TEST_F(PinceauFusionTest, AHalfDarkStampTintsHalfwayAndOneStampNeedsNoMove) {
    Allumer(qRgb(0, 0, 0));
    Reference(qRgb(255, 255, 255));
    // A 4-wide stamp where the pointer stayed.
    Tamponner(6, 6, 4, qRgb(128, 128, 128));
    EXPECT_NEAR(qBlue(D::curImage.pixel(6, 6)), 255 * (1 - 128.0 / 255), 1.0);
    EXPECT_EQ(D::curImage.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(D::curImage.pixel(11, 11), qRgb(0, 0, 0));
}

TEST_F(PinceauFusionTest, PixelsOutsideTheSelectionKeepTheirUntouchedColour) {
    Allumer(qRgb(50, 50, 50));
    Reference(qRgb(255, 255, 255));
    // Only the left half selected.
    for (size_t i = 0; i + 1 < D::PixelSelected.size(); i += 4) D::PixelSelected[i + 3] = (i / 4) % kCote < 6 ? 255 : 0;
    D::RestreindreSelection = vb::True;
    Tamponner(6, 6, 40, qRgb(0, 0, 0));
    EXPECT_EQ(D::curImage.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(D::curImage.pixel(9, 2), qRgb(50, 50, 50));
}

TEST_F(PinceauFusionTest, NothingIsPaintedWithTheButtonUp) {
    Allumer(qRgb(50, 50, 50));
    Tamponner(6, 6, 40, qRgb(0, 0, 0));
    D::curImage = Unie(kCote, kCote, qRgb(50, 50, 50));
    D::curImageBlanche.fill(qRgb(255, 255, 255));
    D::SourisEnfoncee = vb::False;
    Mod_PinceauFusion::PeindreFusion();
    EXPECT_EQ(D::curImage, Unie(kCote, kCote, qRgb(50, 50, 50)));
}

} // namespace
