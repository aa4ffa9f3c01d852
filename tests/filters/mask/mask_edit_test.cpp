// Mask edit mode: the first entry copies the picture as the mask after the
// tip, the end stores the painted mask and brings the picture back, the
// state the user came from comes back, and missing files keep a picture;
// closing the edited mask ends the brush's painter before its picture goes.
#include "mask_fixture.h"

#include "core/mod_Api.h"
#include "document/tool_modes.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Mask.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QFile>
#include <QPainter>

#include <memory>

namespace {

using namespace mask_fixture;
using namespace tool_modes;
namespace P = mask_pictures;

std::vector<uint8_t> Octets(const QImage& image) {
    return std::vector<uint8_t>(image.constBits(), image.constBits() + image.sizeInBytes());
}

class EditionMasqueTest : public MasqueTest {
protected:
    void SetUp() override {
        MasqueTest::SetUp();
        QDir().mkpath(home.configHome() + "/Quillobant/CurImage");
        photo = Unie(4, 3, qRgb(10, 120, 230));
        photo.setPixel(0, 0, qRgb(250, 5, 5));
        D::curImage = photo;
        D::DataRoot = Octets(photo);
        D::SousModeOutil = RetouchePinceau;
    }
    void TearDown() override {
        D::EditionMasque = D::MasqueExistant = D::RetourEditionMasque = vb::False;
        D::EtatAvantEditionMasque = 0;
        D::ImageMiseDeCote = D::curImageRoot = QImage();
        D::AncCurImageTexture = QBrush();
        D::Preferences.TipMasqueMasque = vb::False;
        D::SousModeOutil = D::FamilleFiltre = D::FiltreCourant = D::FiltreFlou = 0;
        D::TypeRemplissage = 0;
        D::ActionEnCours = false;
        MasqueTest::TearDown();
    }
    QImage Brut(const QString& chemin) const {
        QImage lue;
        EXPECT_EQ(P::LireBrut(chemin, lue), P::Lecture::Lu) << chemin.toStdString();
        return lue;
    }
    QImage photo;
};

TEST_F(EditionMasqueTest, TheFirstEntryCopiesThePictureAsTheMaskAndTheEndBringsItBack) {
    script.answerMessage(vb::vbYes); // the tip, with "Ne plus afficher cette page"
    mod_Mask::EditerMasque();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(vb::IsTrue(D::Preferences.TipMasqueMasque));
    EXPECT_TRUE(vb::IsTrue(D::EditionMasque));
    EXPECT_EQ(D::SousModeOutil, RetouchePinceau);
    EXPECT_EQ(D::ModeRemplissage, 1);
    // The picture is the starting mask, and is put aside.
    EXPECT_EQ(D::curImage.convertToFormat(QImage::Format_RGB32), photo.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Brut(P::CheminCurImage()), photo);
    EXPECT_EQ(qAlpha(D::AncCurImageTexture.textureImage().pixel(1, 1)), 127);
    // Painting the mask, then leaving.
    D::curImage.fill(qRgb(255, 255, 255));
    mod_Mask::FermerEditionMasque();
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
    EXPECT_TRUE(vb::IsTrue(D::MasqueExistant));
    EXPECT_EQ(Brut(P::CheminDataMask()), Unie(4, 3, qRgb(255, 255, 255)));
    EXPECT_EQ(D::curImage, photo);
    EXPECT_TRUE(D::ImageMiseDeCote.isNull());
    // A later first entry in the same run asks no tip any more.
    D::MasqueExistant = vb::False;
    mod_Mask::EditerMasque();
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.unexpected(), 0);
}

// Closing the mask while it is edited replaces the working picture under
// the painter the brush keeps open between strokes: the painter is ended
// before its picture goes, so the edit's end can close the brush cleanly.
TEST_F(EditionMasqueTest, ClosingTheEditedMaskEndsTheBrushsPainterBeforeItsPictureGoes) {
    script.answerMessage(vb::vbYes); // the tip
    mod_Mask::EditerMasque();
    ASSERT_TRUE(vb::IsTrue(D::EditionMasque));
    D::curImageGraphics = std::make_unique<QPainter>(&D::curImage);
    ASSERT_TRUE(D::curImageGraphics->isActive());

    mod_Mask::FermerMasque();
    EXPECT_TRUE(!D::curImageGraphics || D::curImageGraphics->paintEngine() == D::curImage.paintEngine());
    D::curImageGraphics.reset();
    EXPECT_FALSE(D::curImage.isNull());
}

TEST_F(EditionMasqueTest, WithAMaskMadeTheStoredMaskIsEditedAndNoTipShows) {
    P::SauverBrut(Unie(2, 2, qRgb(60, 60, 60)), P::CheminDataMask());
    D::MasqueExistant = vb::True;
    mod_Mask::EditerMasque();
    EXPECT_TRUE(script.asked().empty());
    // Stretched to the picture.
    EXPECT_EQ(D::curImage.size(), QSize(4, 3));
    EXPECT_EQ(D::curImage.pixel(3, 2), qRgb(60, 60, 60));
}

TEST_F(EditionMasqueTest, TheEndReturnsToTheFillOrTheFilterTheUserCameFrom) {
    struct Cas {
        int32_t sousMode, modeRemplissage, etat;
    };
    for (const Cas c : {Cas{RetoucheFiltre, 0, 3}, Cas{RetoucheMotif, 3, 1}, Cas{RetoucheMotif, 1, 0}}) {
        SCOPED_TRACE(c.etat);
        D::Preferences.TipMasqueMasque = vb::True;
        // A filter preview shows its result over the untouched picture.
        const QImage apercu = Unie(4, 3, qRgb(255, 255, 255));
        D::curImage = c.sousMode == RetoucheFiltre ? apercu : photo;
        D::DataRoot = Octets(photo);
        D::SousModeOutil = c.sousMode;
        D::ModeRemplissage = c.modeRemplissage;
        D::TypeRemplissage = 2;
        D::FamilleFiltre = 1;
        D::FiltreCourant = 5;
        D::FiltreFlou = 4;
        mod_Mask::EditerMasque();
        EXPECT_EQ(D::EtatAvantEditionMasque, c.etat);
        EXPECT_EQ(D::SousModeOutil, RetouchePinceau);
        D::TypeRemplissage = D::FamilleFiltre = D::FiltreCourant = D::FiltreFlou = 0;
        mod_Mask::FermerEditionMasque();
        EXPECT_EQ(D::EtatAvantEditionMasque, 0);
        switch (c.etat) {
        case 3:
            EXPECT_EQ(D::SousModeOutil, RetoucheFiltre);
            EXPECT_EQ(std::vector<int32_t>({D::FamilleFiltre, D::FiltreCourant, D::FiltreFlou}),
                      std::vector<int32_t>({1, 5, 4}));
            // The mask that was painted is the panel's mask again, over the
            // filter's preview of the entry.
            EXPECT_EQ(D::MaskImage.size(), QSize(4, 3));
            EXPECT_EQ(D::curImage, apercu);
            EXPECT_TRUE(D::ApercuFiltreMisDeCote.isNull());
            break;
        case 1:
            EXPECT_EQ(D::SousModeOutil, RetoucheMotif);
            EXPECT_EQ(D::ModeRemplissage, 3);
            EXPECT_EQ(D::TypeRemplissage, 2);
            break;
        default: EXPECT_EQ(D::SousModeOutil, RetouchePinceau); break;
        }
        D::MasqueExistant = vb::False;
    }
}

TEST_F(EditionMasqueTest, TheEndWaitsWhileAWorkerJobRuns) {
    D::Preferences.TipMasqueMasque = vb::True;
    mod_Mask::EditerMasque();
    D::curImage.fill(qRgb(255, 255, 255));
    D::ActionEnCours = true;
    mod_Mask::FermerEditionMasque();
    EXPECT_TRUE(vb::IsTrue(D::EditionMasque));
    EXPECT_FALSE(vb::IsTrue(D::MasqueExistant));
    // The stored mask is still the starting one, the painted picture still edited.
    EXPECT_EQ(Brut(P::CheminDataMask()), photo);
    EXPECT_EQ(D::curImage.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(EditionMasqueTest, MissingFilesKeepAWorkingPictureAndSaySo) {
    // A mask made but its file gone: the mode does not start, the picture stays.
    D::MasqueExistant = vb::True;
    script.answerMessage(vb::vbOK);
    mod_Mask::EditerMasque();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(script.asked()[0].text.contains("DataMask.dat"));
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
    EXPECT_EQ(D::curImage, photo);
    // The put-aside picture's file gone: the copy in memory comes back.
    D::MasqueExistant = vb::False;
    D::Preferences.TipMasqueMasque = vb::True;
    mod_Mask::EditerMasque();
    ASSERT_TRUE(vb::IsTrue(D::EditionMasque));
    ASSERT_TRUE(QFile::remove(P::CheminCurImage()));
    script.answerMessage(vb::vbOK);
    mod_Mask::FermerEditionMasque();
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_TRUE(script.asked()[1].text.contains("CurImage.dat"));
    EXPECT_EQ(D::curImage, photo);
    EXPECT_FALSE(vb::IsTrue(D::EditionMasque));
}

// Command 30311: the picture put aside comes back stretched to the working
// size, as the working picture and its backup; nothing without the file.
TEST_F(EditionMasqueTest, ThePictureKeptAsideIsLoadedBackStretched) {
    P::SauverBrut(Unie(8, 6, qRgb(30, 90, 200)), P::CheminCurImage());
    D::curImage = photo;
    mod_Mask::ChargerImageCourante();
    EXPECT_EQ(D::curImage, Unie(4, 3, qRgb(30, 90, 200)));
    EXPECT_EQ(D::curImageRoot, D::curImage);
    ASSERT_TRUE(QFile::remove(P::CheminCurImage()));
    D::curImage = photo;
    mod_Mask::ChargerImageCourante();
    EXPECT_EQ(D::curImage, photo);
    EXPECT_TRUE(script.asked().empty());
}

} // namespace
