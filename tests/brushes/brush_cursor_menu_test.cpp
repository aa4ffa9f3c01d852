// The brush window of the canvas context menu: its sliders' scales, their
// placing from the tip's settings, and what they write back.
#include "brushes/frm_CurseurMenu.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "platform/slider.h"
#include "ui/state_dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>

namespace {

namespace D = mod_Declaration;
using F = frm_CurseurMenu;

// Up to 100, each unit of diameter takes five positions, so 40 sits at 200 and 100 at 500; the
// other 500 positions reach 1000. Going back, the diameter is cut to an even number no smaller
// than 2: position 185 gives 37, hence 36, and position 19 gives 3, hence 2.
TEST(FenetrePinceau, SizeScaleGoesBothWaysWithEvenDiameters) {
    struct Cas {
        int32_t diametre;
        double position;
    };
    for (const Cas& c : {Cas{40, 200}, Cas{100, 500}, Cas{1000, 1000}}) {
        EXPECT_DOUBLE_EQ(F::PositionTaille(c.diametre), c.position) << c.diametre;
        EXPECT_EQ(F::DiametreTaille(c.position), c.diametre) << c.position;
    }
    for (int p = 1; p <= 19; ++p) EXPECT_EQ(F::DiametreTaille(p), 2) << p;
    EXPECT_EQ(F::DiametreTaille(20), 4);
    EXPECT_EQ(F::DiametreTaille(185), 36) << "37 is never a diameter";
    // Angles are kept in radians and shown in degrees: three quarter turns, 270 degrees, appear as
    // -90.
    EXPECT_DOUBLE_EQ(F::PositionAngle(float(3 * 3.14159265358979 / 2)), -90);
    EXPECT_DOUBLE_EQ(F::PositionAngle(0), 0);
}

class FenetrePinceauSliders : public ::testing::Test {
protected:
    // The window is built before these values are set, so a test must call SetControlValues before
    // it reads a slider.
    void SetUp() override {
        D::TaillePinceau = 40;
        D::DuretePinceau = 30;
        D::RapportEllipsePinceau = 60;
        D::AnglePinceau = float(3 * 3.14159265358979 / 2);
        D::OpacitePinceau = 200;
    }
    void TearDown() override {
        D::TaillePinceau = 40;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
        D::OpacitePinceau = 255;
    }
    F fenetre_;
};

// The ellipse slider runs opposite to its setting: a ratio of 60 stands at 100 - 60 = 40. Moving a
// slider normally writes its setting, so the placing must not write back, and it must leave
// IgnorerSliderCurseur down for later moves to count.
TEST_F(FenetrePinceauSliders, SetControlValuesPlacesTheSlidersAndChangesNoSetting) {
    fenetre_.SetControlValues();
    EXPECT_DOUBLE_EQ(fenetre_.SliderTaille->Position(), 200);
    EXPECT_DOUBLE_EQ(fenetre_.SliderDur->Position(), 30);
    EXPECT_DOUBLE_EQ(fenetre_.SliderEllipse->Position(), 40);
    EXPECT_DOUBLE_EQ(fenetre_.SliderAngle->Position(), -90);
    EXPECT_DOUBLE_EQ(fenetre_.SliderTrans->Position(), 200);
    EXPECT_EQ(fenetre_.txtAngle->text(), "-90");
    EXPECT_EQ(D::TaillePinceau, 40);
    EXPECT_EQ(D::RapportEllipsePinceau, 60);
    EXPECT_FALSE(F::IgnorerSliderCurseur);
    // Held: a slider changes only its read-out.
    F::IgnorerSliderCurseur = true;
    fenetre_.SliderTrans->SetPosition(50);
    fenetre_.SliderEllipse->SetPosition(100);
    // The flag is static: left up, it would outlive this window and mute the sliders of the next
    // tests.
    F::IgnorerSliderCurseur = false;
    EXPECT_EQ(fenetre_.txtTrans->text(), "50");
    EXPECT_EQ(D::OpacitePinceau, 200);
    EXPECT_EQ(D::RapportEllipsePinceau, 60);
}

// The menu builds a new window at every opening, its sliders at 0: once
// set, each read-out shows its slider's value, 0 as well as any other.
TEST_F(FenetrePinceauSliders, SetControlValuesFillsEveryReadOut) {
    // The texts are the read-outs expected for these settings. The size is not among them and
    // stays at the 40 of SetUp in both rows.
    struct Cas {
        int32_t durete, rapportEllipse;
        float angle;
        int32_t opacite;
        const char *taille, *dur, *ellipse, *angleLu, *trans;
    };
    // In the second row four sliders are placed at the 0 they already have (a ratio of 100 is 0 on
    // the ellipse slider), so a read-out filled only when its slider changes would stay unset.
    const Cas cas[] = {
        {30, 60, float(3 * 3.14159265358979 / 2), 200, "40", "30", "40", "-90", "200"},
        {0, 100, 0, 0, "40", "0", "0", "0", "0"},
    };
    for (const Cas& c : cas) {
        D::DuretePinceau = c.durete;
        D::RapportEllipsePinceau = c.rapportEllipse;
        D::AnglePinceau = c.angle;
        D::OpacitePinceau = c.opacite;
        // Built anew each turn; a window used twice would have its sliders away from 0 by the
        // second row.
        F fenetre;
        fenetre.SetControlValues();
        EXPECT_EQ(fenetre.txtTaille->text().toStdString(), c.taille) << c.durete;
        EXPECT_EQ(fenetre.txtDur->text().toStdString(), c.dur) << c.durete;
        EXPECT_EQ(fenetre.txtEllipse->text().toStdString(), c.ellipse) << c.durete;
        EXPECT_EQ(fenetre.txtAngle->text().toStdString(), c.angleLu) << c.durete;
        EXPECT_EQ(fenetre.txtTrans->text().toStdString(), c.trans) << c.durete;
    }
}

TEST_F(FenetrePinceauSliders, SlidersWriteTheTipSettings) {
    fenetre_.SetControlValues();
    fenetre_.SliderEllipse->SetPosition(100);
    // Position 100 would mean a ratio of 0, but the setting stops at 2.
    EXPECT_EQ(D::RapportEllipsePinceau, 2);
    fenetre_.SliderEllipse->SetPosition(0);
    EXPECT_EQ(D::RapportEllipsePinceau, 100);
    fenetre_.SliderTaille->SetPosition(500);
    EXPECT_EQ(D::TaillePinceau, 100);
    EXPECT_EQ(D::RayonPinceau, 50);
    fenetre_.SliderTaille->SetPosition(200);
    EXPECT_EQ(D::TaillePinceau, 40);
    fenetre_.SliderAngle->SetPosition(90);
    EXPECT_FLOAT_EQ(D::AnglePinceau, float(3.14159265358979 / 2));
    fenetre_.SliderDur->SetPosition(75);
    EXPECT_EQ(D::DuretePinceau, 75);
    fenetre_.SliderTrans->SetPosition(10);
    EXPECT_EQ(D::OpacitePinceau, 10);
}

// The hardness slider previews a bar as wide as the window just above the
// menu's point, red in proportion to the hardness; moves faster than the
// preview draw only the latest value.
TEST_F(FenetrePinceauSliders, TheHardnessSliderPreviewsABarAtTheMenusPoint) {
    D::GraphicsCanvas.Redimensionner(QSize(400, 200));
    D::GraphicsCanvas.Clear(Qt::black);
    D::VueEnCache = QImage();
    // The menu's point: the bar starts at x = 50 and lies just above y = 100.
    D::SourisDepartX = 50;
    D::SourisDepartY = 100;
    fenetre_.SetControlValues();
    fenetre_.adjustSize(); // the width the menu shows it at
    const int W = fenetre_.width();
    // These bounds keep the samples meaningful: the bar must fit between x = 50 and the canvas
    // edge at 400, and be wide enough for points 3 pixels away from its ends and its colour limit.
    ASSERT_GT(W, 40);
    ASSERT_LT(50 + W, 400);
    auto rouge = [](QRgb p) { return qRed(p) == 255 && qGreen(p) == 0 && qBlue(p) == 0; };
    auto blanc = [](QRgb p) { return p == qRgb(255, 255, 255); };
    for (const int durete : {40, 70}) {
        fenetre_.SliderDur->SetPosition(15);
        fenetre_.SliderDur->SetPosition(durete);
        // The drawing comes later, through the event loop, which these turns let run.
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        const QImage& c = D::GraphicsCanvas.Tampon();
        // For W = 200 and a hardness of 40 the limit is 50 + 80 = 130: red is expected at 127 and
        // white at 133.
        const int limite = 50 + W * durete / 100;
        EXPECT_TRUE(rouge(c.pixel(52, 90))) << durete;
        EXPECT_TRUE(rouge(c.pixel(limite - 3, 90))) << durete;
        EXPECT_TRUE(blanc(c.pixel(limite + 3, 90))) << durete;
        EXPECT_TRUE(blanc(c.pixel(50 + W - 3, 90))) << durete;
        EXPECT_EQ(c.pixel(50 + W / 2, 70), qRgb(0, 0, 0)) << "nothing above the bar";
        EXPECT_EQ(c.pixel(52, 110), qRgb(0, 0, 0)) << "nothing below the point";
    }
    D::GraphicsCanvas.Liberer();
    D::DuretePinceau = 30;
}

// Pressing any slider marks the canvas for a redraw at the next pointer
// move, which takes the previews away again.
TEST_F(FenetrePinceauSliders, PressingASliderMarksThePreviewsForTheNextMove) {
    for (qb::Slider* s : {fenetre_.SliderTaille, fenetre_.SliderDur, fenetre_.SliderEllipse, fenetre_.SliderAngle,
                          fenetre_.SliderTrans}) {
        // Put down before each press, or the first slider's mark would pass for that of the
        // others.
        D::CurseurBrosseModifie = vb::False;
        ASSERT_TRUE(s->MouseDown_) << s->objectName().toStdString();
        s->MouseDown_();
        EXPECT_EQ(D::CurseurBrosseModifie, vb::True) << s->objectName().toStdString();
    }
    D::CurseurBrosseModifie = vb::False;
    D::SourisEnfoncee = D::ChangementDiametre = vb::False;
}

} // namespace
