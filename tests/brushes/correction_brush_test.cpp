// The correction brush: the threshold, the source direction and the strength
// of a step, slow moves, and the Ctrl-drag turn written back to the slider.
#include "brushes/mod_Correcteur.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <memory>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int W = 60, H = 60;

QImage Gris(int g) {
    QImage image(W, H, QImage::Format_ARGB32);
    image.fill(qRgb(g, g, g));
    return image;
}

// Each test runs on a fresh frm_Controles and on the global state that SetUp fills in. Because
// that state outlives the test, TearDown puts back neutral values so nothing leaks into the next
// one.
class Correcteur : public ::testing::Test {
protected:
    void SetUp() override {
        controles_ = std::make_unique<frm_Controles>(&hote_);
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::ModePinceau = 8;
        // A tip 10 wide has a radius of 5, so the source two radii away lies 10 pixels from the
        // target. The pixel positions in the tests below rest on this.
        D::TaillePinceau = 10;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
        D::DuretePinceau = 100;
        D::OpaciteCorrecteur = 255;
        D::AngleCorrecteur = 0;
        D::ImageLargeur = W;
        D::ImageHauteur = H;
        D::ImagePositionX = D::ImagePositionY = 0;
        // Displayed size equals picture size, with scale and zoom at 1 and no offset, so mouse
        // coordinates can be read directly as pixel coordinates.
        D::ImageAffLargeur = W;
        D::ImageAffHauteur = H;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        D::SelectionPresente = D::Option3001 = vb::False;
        // An identity profile stands in for the one CalculerProfilOpacite would compute. It has to
        // be in place, like the size and opacity, before the mask is built.
        for (int i = 0; i < 256; ++i) D::TableProfil[size_t(i)] = uint8_t(i);
        mod_Curseur::CreerBitmapCurseur();
        Photo(Gris(100));
    }
    void TearDown() override {
        controles_.reset();
        D::curImageGraphics.reset();
        D::curImage = D::curImageRoot = QImage();
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = 0;
        D::ModePinceau = 0;
        D::ImageLargeur = D::ImageHauteur = 0;
        D::Zoom = 0;
        D::AngleCorrecteur = 0;
        D::OpaciteCorrecteur = 80;
        D::SourisEnfoncee = vb::False;
        D::RotationCorrecteur = vb::False;
        D::SourisX = D::SourisY = 0;
    }
    static void Photo(const QImage& image) {
        // Dropped before the image is swapped, so no graphics object is left over from the
        // previous picture.
        D::curImageGraphics.reset();
        D::curImage = image;
        // A deep copy gives the root its own pixels, whatever a step later writes into curImage.
        D::curImageRoot = image.copy();
    }
    static void Bloc(QRect r, QRgb c) {
        QImage image = D::curImage.copy();
        // The temporary painter ends with this statement, so the drawing is finished before Photo
        // installs the image as both current and root.
        QPainter(&image).fillRect(r, QColor(c));
        Photo(image);
    }
    // A step from 3 units to the left onto (x, y).
    static void Pas(int x, int y) {
        // Three units is more than the one-unit limit below which a step is held back, so a single
        // call is enough to correct.
        D::SourisPrecedenteX = x - 3;
        D::SourisPrecedenteY = y;
        D::SourisX = float(x);
        D::SourisY = float(y);
        mod_Correcteur::AppliquerCorrecteur();
    }
    void Seuil(double position) { controles_->SliderCorrecteurSeuil->SetPosition(position); }

    QWidget hote_;
    // Declared after hote_ and so destroyed before it, while the widget it was given still exists.
    std::unique_ptr<frm_Controles> controles_;
};

TEST_F(Correcteur, TheTipMaskIsBuiltForTheDisc) {
    ASSERT_EQ(D::MasqueCurseur.size(), size_t(10 * 10 * 4));
    // Row 5, column 5 of a mask 10 wide with four bytes per pixel starts at byte 220. Mask values
    // count what is kept of the old pixel, so 0 means full correction.
    EXPECT_EQ(D::MasqueCurseur[size_t((5 * 10 + 5) * 4)], 0) << "a hard tip at full opacity corrects its centre fully";
}

TEST_F(Correcteur, TheThresholdSparesPixelsThatLookLikeTheSource) {
    // The difference from the source needed for a correction is 40 minus the slider position,
    // limit included. At position 20 the limit is 20: a spot of 119 on grey 100 differs by 19 and
    // stays, while 120 differs by 20 and goes.
    const struct {
        double seuil;
        int tache;
        bool corrigee;
    } cas[] = {{40, 130, true}, {0, 130, false}, {0, 140, true}, {0, 20, true}, {20, 119, false}, {20, 120, true}};
    for (const auto& c : cas) {
        Photo(Gris(100));
        // The spot covers 19 to 21 both ways. The source at angle 0 is (30, 20), well clear of it,
        // so it reads plain grey 100.
        Bloc(QRect(19, 19, 3, 3), qRgb(c.tache, c.tache, c.tache));
        Seuil(c.seuil);
        Pas(20, 20);
        EXPECT_EQ(D::curImage.pixel(20, 20) == qRgb(100, 100, 100), c.corrigee)
            << c.seuil << " " << c.tache << " " << std::hex << D::curImage.pixel(20, 20);
        EXPECT_EQ(D::curImage.pixel(40, 20), qRgb(100, 100, 100)) << "away from the tip";
    }
}

TEST_F(Correcteur, TheSourceLiesTwoRadiiAlongTheAngleCountedUpwards) {
    // Position 40 brings the limit down to 0, so no pixel is spared and only the source direction
    // decides the result.
    Seuil(40);
    const struct {
        float angle;
        QRgb source;
    } cas[] = {{0, qRgb(0, 0, 255)}, {float(3.14159265358979 / 2), qRgb(255, 0, 0)}};
    // From (20, 30), angle 0 reads (30, 30) in the blue block and a quarter turn reads (20, 20) in
    // the red one, since upwards means a smaller y. The target itself is grey, so either colour
    // can only have come from the source.
    for (const auto& c : cas) {
        Photo(Gris(100));
        Bloc(QRect(26, 25, 11, 11), qRgb(0, 0, 255)); // to the right of (20, 30)
        Bloc(QRect(15, 15, 11, 10), qRgb(255, 0, 0)); // above it
        D::AngleCorrecteur = c.angle;
        Pas(20, 30);
        EXPECT_EQ(D::curImage.pixel(20, 30), c.source) << c.angle;
    }
}

TEST_F(Correcteur, OpacitySetsHowMuchOfTheSourceTheCentreTakes) {
    Seuil(40);
    for (const auto& [opacite, garde] : {std::pair{255, 0.0}, {80, 0.69}}) {
        D::OpaciteCorrecteur = uint8_t(opacite);
        // The profile has to be recomputed before the mask is rebuilt from it; the mask from SetUp
        // was made for opacity 255.
        mod_Curseur::CalculerProfilOpacite();
        mod_Curseur::CreerBitmapCurseur();
        Photo(Gris(200));
        Bloc(QRect(26, 20, 11, 21), qRgb(0, 0, 0));
        Pas(20, 30);
        // The source is black, so what remains of 200 is the share kept: 1 - 80 / 255 is about
        // 0.69, or roughly 137.
        EXPECT_NEAR(qRed(D::curImage.pixel(20, 30)) / 200.0, garde, 0.03) << opacite;
    }
}

TEST_F(Correcteur, MovesOfOneUnitOrLessAddUpFromTheSamePoint) {
    Seuil(40);
    Bloc(QRect(19, 19, 3, 3), qRgb(0, 0, 0));
    D::SourisPrecedenteX = 19;
    D::SourisPrecedenteY = 20;
    D::SourisX = 20;
    D::SourisY = 20;
    mod_Correcteur::AppliquerCorrecteur();
    EXPECT_EQ(D::curImage.pixel(20, 20), qRgb(0, 0, 0));
    // The previous point stays at 19 so that short moves accumulate. The next position, 21, is
    // then 2 units away and the step is applied; if the point advanced every time, a slow drag
    // would never correct anything.
    EXPECT_EQ(D::SourisPrecedenteX, 19);
    D::SourisX = 21;
    mod_Correcteur::AppliquerCorrecteur();
    EXPECT_EQ(D::curImage.pixel(21, 20), qRgb(100, 100, 100));
    EXPECT_EQ(D::SourisPrecedenteX, 21);

    // A step whose tip misses the picture changes nothing.
    const QImage avant = D::curImage.copy();
    Pas(-20, -20);
    EXPECT_EQ(D::curImage, avant);
    // The previous point still advances, so the next step is measured from here although nothing
    // was painted.
    EXPECT_EQ(D::SourisPrecedenteX, -20);
}

TEST_F(Correcteur, ADragTurnsTheAngleByItsTravelAndTheSliderKeepsWholeDegrees) {
    D::AngleCorrecteur = 0;
    mod_Correcteur::DebuterRotation();
    EXPECT_EQ(D::RotationCorrecteur, vb::True);
    D::SourisEnfoncee = vb::True;
    D::SourisDepartX = 100;
    D::SourisDepartY = 50;
    D::SourisX = 200;
    mod_Correcteur::DessinerCurseurCorrecteur();
    // A drag of 100 units to the right turns by -4 radians, 0.04 per unit, and one full turn is
    // added to bring the angle back to a positive 2.283.
    EXPECT_NEAR(D::AngleCorrecteur.load(), -4 + 2 * 3.14159265358979, 1e-5);
    mod_Correcteur::TerminerRotation();
    // 2.283 radians is 130.8 degrees. The slider takes 130, cut rather than rounded, and the angle
    // is then set from that whole degree.
    EXPECT_EQ(controles_->SliderCorrecteurAngle->Position(), 130);
    EXPECT_NEAR(D::AngleCorrecteur.load(), 130 * 3.14159265358979 / 180, 1e-6);
    EXPECT_EQ(D::RotationCorrecteur, vb::False);
    // Without the button held a move turns nothing.
    D::SourisEnfoncee = vb::False;
    D::SourisX = 150;
    mod_Correcteur::DessinerCurseurCorrecteur();
    EXPECT_NEAR(D::AngleCorrecteur.load(), 130 * 3.14159265358979 / 180, 1e-6);
}

} // namespace
