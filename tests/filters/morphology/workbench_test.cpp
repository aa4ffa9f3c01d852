// The morphology workbench window: its settings and their load values, the
// spin arrows, the buttons that run operations, Reset and the idle buttons.
#include "morphology_fixture.h"

#include "app/mod_InitialisationDestruction.h"
#include "filters/morphology/frm_Morphologie.h"
#include "platform/spin_edit.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using morphology_fixture::Morphologie;
namespace D = mod_Declaration;

// Loads the window after the base fixture has set the globals, and unloads it before the base
// clears them, so the window never outlives the state its controls write to. The pointer f_ is
// borrowed: Decharger ends the window.
class Etabli : public Morphologie {
protected:
    void SetUp() override {
        Morphologie::SetUp();
        f_ = frm_Morphologie::Charger(nullptr);
    }
    void TearDown() override {
        frm_Morphologie::Decharger();
        Morphologie::TearDown();
    }
    // ASSERT_NE leaves only this helper, not the calling test. A wrong button name is reported as
    // a failure and the click is skipped.
    void Cliquer(const char* nom) {
        QPushButton* b = f_->Bouton(QString::fromLatin1(nom));
        ASSERT_NE(b, nullptr) << nom;
        b->click();
    }
    frm_Morphologie* f_ = nullptr;
};

TEST_F(Etabli, LoadsHiddenWithItsSettingsAtTheirStartValues) {
    // Values other than the start ones, so that 50 and 200 read back below must have been written
    // by the new load.
    D::SeuilBas = 3, D::SeuilHaut = 4;
    frm_Morphologie::Decharger();
    f_ = frm_Morphologie::Charger(nullptr);
    EXPECT_FALSE(f_->isVisible());
    EXPECT_EQ(f_->spinSeuilBas->Value(), 50);
    EXPECT_EQ(f_->spinSeuilHaut->Value(), 200);
    EXPECT_EQ(D::SeuilBas.load(), 50);
    EXPECT_EQ(D::SeuilHaut.load(), 200);
    for (QCheckBox* c : {f_->chkSansHysteresis, f_->chkRayon2, f_->chkAvecFlou}) EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(f_->windowTitle(), QStringLiteral("Morphologie"));
    EXPECT_TRUE(f_->windowFlags() & Qt::Tool);
    EXPECT_TRUE(f_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f_->size(), mod_InitialisationDestruction::EnPixels(0, 0, 2844, 3648).size());
    EXPECT_EQ(f_->Bouton(QStringLiteral("Command1"))->text(), QStringLiteral("Dilatation"));
    EXPECT_EQ(f_->Bouton(QStringLiteral("cmdThinningInverse"))->text(), QStringLiteral("Thinning inverse"));
    EXPECT_TRUE(f_->Bouton(QStringLiteral("cmdSimplifierDroite"))->isHidden());
}

TEST_F(Etabli, ControlsWriteTheSettingsTheirReadersTake) {
    f_->chkRayon2->setChecked(true);
    f_->chkSansHysteresis->setChecked(true);
    f_->chkAvecFlou->setChecked(true);
    EXPECT_TRUE(D::Rayon2 && D::SansHysteresis && D::AvecFlou);
    // Unticking must lower the setting again; a handler that only ever raised it would pass the
    // checks above.
    f_->chkAvecFlou->setChecked(false);
    EXPECT_FALSE(D::AvecFlou);
    // Typing may go beyond the arrows' range; the hysteresis clamps.
    f_->spinSeuilHaut->SetText(QStringLiteral("300"));
    f_->spinSeuilBas->SetText(QStringLiteral("-5"));
    EXPECT_EQ(D::SeuilHaut.load(), 300);
    EXPECT_EQ(D::SeuilBas.load(), -5);
}

// Direction 0 goes up and 1 goes down. At 255 and 1 the arrows stop, and a typed value already
// beyond the end, such as 300 going up or -5 going down, is left as it is instead of being pulled
// into the range.
TEST_F(Etabli, SpinArrowsKeepTheValueFrom1To255) {
    struct Cas {
        int depart, direction, attendu;
    };
    const Cas cas[] = {{255, 0, 255}, {254, 0, 255}, {1, 1, 1}, {2, 1, 1}, {100, 0, 101}, {300, 0, 300}, {-5, 1, -5}};
    for (const Cas& c : cas) {
        f_->spinSeuilBas->SetValue(c.depart);
        // The low threshold calls the window's handler directly and reads the control. The high
        // one goes through the control's own SpinDemande_ and reads the global, which also covers
        // the connection and the write to the setting.
        f_->spinSeuilBas_SpinClick(c.direction);
        EXPECT_EQ(f_->spinSeuilBas->Value(), c.attendu) << c.depart << " " << c.direction;
        f_->spinSeuilHaut->SetValue(c.depart);
        f_->spinSeuilHaut->SpinDemande_(c.direction);
        EXPECT_EQ(D::SeuilHaut.load(), c.attendu) << c.depart << " " << c.direction;
    }
}

TEST_F(Etabli, GreySobelHysteresisThenResetShowsTheUntouchedPicture) {
    Cliquer("cdmGris");
    const std::vector<uint8_t> gris = Pixels();
    EXPECT_NE(gris, Intacts());
    Cliquer("cmdSobel");
    EXPECT_NE(Pixels(), gris);
    Cliquer("cmdHysteresis");
    // Only the first colour byte of each pixel is looked at; after the hysteresis it must be one
    // of the two extremes.
    for (size_t i = 0; i < Pixels().size(); i += 4) EXPECT_TRUE(Pixels()[i] == 0 || Pixels()[i] == 255);
    Cliquer("cmdReset");
    EXPECT_EQ(Pixels(), Intacts());
    // Reset also redraws: picture pixel (2, 2) appears at (12, 22) through the frame at (10, 20),
    // and the ground outside it is white.
    EXPECT_EQ(Canevas(12, 22), D::curImageRoot.pixel(2, 2));
    EXPECT_EQ(Canevas(2, 2), 0xFFFFFFFFu);
    EXPECT_TRUE(D::data.empty());
    // The untouched picture stays apart from the working one.
    Cliquer("cmdInverser");
    // Inverser writes to the working picture only. If Reset had tied the two pictures to the same
    // pixels, both would be inverted and compare equal.
    EXPECT_NE(D::curImageRoot, D::curImage);
}

TEST_F(Etabli, ResetWithoutAnUntouchedPictureKeepsTheWorkingPicture) {
    Cliquer("cmdInverser");
    const std::vector<uint8_t> inverse = Pixels();
    // With nothing to go back to, Reset must not copy the null picture over the working one; the
    // inverted result stays.
    D::curImageRoot = QImage();
    Cliquer("cmdReset");
    EXPECT_FALSE(D::curImage.isNull());
    EXPECT_EQ(Pixels(), inverse);
}

TEST_F(Etabli, IdleButtonsChangeNeitherThePictureNorTheCanvas) {
    // The grey result differs from the untouched picture, so an idle button that reset or redrew
    // the original would be noticed.
    Cliquer("cdmGris");
    const std::vector<uint8_t> avant = Pixels();
    const QImage canevas = D::GraphicsCanvas.Tampon().copy();
    for (const char* nom : {"cmdSobelCouleur", "cmdSobelTeinte", "cmdSimplifierDroite", "cmdColor", "cmdHistogramme", "cmdLPE"}) {
        Cliquer(nom);
        EXPECT_EQ(Pixels(), avant) << nom;
        EXPECT_EQ(D::GraphicsCanvas.Tampon(), canevas) << nom;
    }
}

TEST_F(Etabli, EveryOperationButtonRunsItsOperation) {
    // Pairs a button name with the operation it must run. The numbered names do not tell which:
    // Command1 dilates and Command2 erodes. The grey, Sobel and hysteresis buttons are clicked in
    // the Reset test above.
    const std::pair<const char*, void (*)()> boutons[] = {
        {"cmdInverser", mod_Morphologie::Inverser},       {"cmdContraste", mod_Morphologie::Contraste},
        {"cmdPrewitt", mod_Morphologie::Prewitt},         {"cmdGM", mod_Morphologie::GM},
        {"cmdEpure", mod_Morphologie::Epure},             {"cmdMinLocaux", mod_Morphologie::MinLocaux},
        {"Command2", mod_Morphologie::Erosion},           {"Command1", mod_Morphologie::Dilatation},
        {"Command6", mod_Morphologie::Dilatation8},       {"Command5", mod_Morphologie::Erosion8},
        {"Command4", mod_Morphologie::Dilatation2},       {"Command3", mod_Morphologie::Erosion2},
        {"cmdErosionNDG", mod_Morphologie::ErosionNDG},   {"cmdDilatationNDG", mod_Morphologie::DilatationNDG},
        {"cmdSobelDirection", mod_Morphologie::SobelDirection}, {"cmdR2C", mod_Morphologie::R2C},
        {"cmdDilatationNB", mod_Morphologie::DilatationNB},
    };
    // A picture with holes in its opacity, so that the alpha operations act.
    QImage source = D::curImageRoot.copy();
    // Clears the opacity of 12 pixels, columns 4 to 7 of rows 3 to 5.
    for (int y = 3; y < 6; ++y)
        for (int x = 4; x < 8; ++x) source.setPixel(x, y, qRgba(9, 9, 9, 0));
    for (const auto& [nom, operation] : boutons) {
        D::curImage = source.copy();
        operation();
        const QImage attendu = D::curImage.copy();
        // The operation must change this picture; otherwise a button connected to nothing would
        // also match the expected result.
        ASSERT_NE(attendu, source) << nom;
        // Back to the same source, so that the click starts from what the direct call started from
        // and not from its result.
        D::curImage = source.copy();
        Cliquer(nom);
        EXPECT_EQ(D::curImage, attendu) << nom;
    }
}

} // namespace
