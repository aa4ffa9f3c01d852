// The transparency profile dialog: the spline through its control points,
// the table written into the current picture, the points the mouse inserts
// and moves, and the preview that only inner points start.
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/tool_modes.h"
#include "filters/spline_naturelle.h"
#include "filters/state_filters.h"
#include "canvas/state_canvas.h"
#include "document/state_retouche.h"
#include "ui/frm_Profile.h"
#include "ui/state_ribbon.h"

#include <QBrush>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace D = mod_Declaration;

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::Objets.assign(2, ObjetDessin{});
        ObjetDessin& o = D::Objets[1];
        o.TypeObjet = 10;
        o.ModeTransparence = 1;
        o.ProfilGradient.assign(256, 7);
        D::ObjetCourant = 1;
        D::ModeOutil = tool_modes::OutilSelection;
        D::SansThread = true;
        D::ActionEnCours = false;
    }
    void TearDown() override {
        dialogue.reset();
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::ModeOutil = 0;
        D::SansThread = false;
        D::ActionEnCours = false;
    }
    void Ouvrir() { dialogue = std::make_unique<frm_Profile>(); }
    int Profil(int x) const { return D::Objets[1].ProfilGradient[size_t(x)]; }
    void Clic(float x, float y) {
        dialogue->picCurve_MouseDown(x, y);
        dialogue->picCurve_MouseUp();
    }

    std::unique_ptr<frm_Profile> dialogue;
};

TEST_F(ProfileTest, OpeningWritesTheIdentityAndAClickRaisesTheCurveThroughItsPoint) {
    Ouvrir();
    for (int x : {0, 1, 100, 254, 255}) EXPECT_EQ(Profil(x), x);
    Clic(128, 64);
    EXPECT_EQ(dialogue->Points.Nombre(), 3);
    EXPECT_EQ(dialogue->PointSelectionne, 2);
    EXPECT_EQ(Profil(128), 191);
    EXPECT_GT(Profil(64), 64);
    EXPECT_GT(Profil(192), 192);

    // The first point dragged to (40, 200): a flat start at 255 - 200.
    dialogue->picCurve_MouseDown(0, 255);
    EXPECT_EQ(dialogue->PointSelectionne, 1);
    dialogue->picCurve_MouseMove(40, 200);
    dialogue->picCurve_MouseUp();
    for (int x : {0, 20, 39, 40}) EXPECT_EQ(Profil(x), 55) << x;
    // Past its neighbour or the box, x stays and y follows.
    dialogue->picCurve_MouseDown(40, 200);
    dialogue->picCurve_MouseMove(-5, 190);
    EXPECT_EQ(dialogue->Points.X[1], 40);
    EXPECT_EQ(dialogue->Points.Y[1], 190);
    dialogue->picCurve_MouseMove(130, 180);
    EXPECT_EQ(dialogue->Points.X[1], 40);
    dialogue->picCurve_MouseUp();

    // Reset: the identity again.
    dialogue->cmdReset_Click();
    EXPECT_EQ(dialogue->Points.Nombre(), 2);
    EXPECT_EQ(Profil(77), 77);
}

TEST_F(ProfileTest, ClicksNearAPointAtItsXOrWithThirtyTwoPointsInsertNothing) {
    Ouvrir();
    Clic(128, 64);
    struct Cas {
        float x, y;
        int32_t selectionne;
    } cas[] = {{135, 70, 2}, {128, 200, 2}, {0, 240, 1}, {5, 252, 1}};
    for (const Cas& c : cas) {
        Clic(c.x, c.y);
        EXPECT_EQ(dialogue->Points.Nombre(), 3) << c.x << "," << c.y;
        EXPECT_EQ(dialogue->PointSelectionne, c.selectionne) << c.x << "," << c.y;
    }
    for (int i = 0; dialogue->Points.Nombre() < 32 && i < 100; ++i) Clic(2.0f + 7.9f * float(i), 20.0f + float(i % 2) * 200);
    Clic(200.5f, 128);
    EXPECT_EQ(dialogue->Points.Nombre(), 32);
    EXPECT_EQ(dialogue->PointSelectionne, -1);
}

TEST_F(ProfileTest, OvershootsAreHeldInsideTheBoxAndSharedXTakesTheLaterSegment) {
    spline_naturelle::Spline s;
    s.Redimensionner(2);
    s.X[1] = 0;
    s.Y[1] = -50;
    s.X[2] = 255;
    s.Y[2] = 300;
    spline_naturelle::Valeurs v{};
    int32_t xMin = 0, xMax = 0;
    spline_naturelle::Echantillonner(s, v, xMin, xMax);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[255], 254);
    EXPECT_EQ(xMin, 0);
    EXPECT_EQ(xMax, 255);

    // Three points: the natural spline's second derivatives vanish at the ends
    // and the middle one bends the curve through the point.
    s.Redimensionner(3);
    s.X = {0, 0, 100, 200};
    s.Y = {0, 200, 50, 200};
    spline_naturelle::Echantillonner(s, v, xMin, xMax);
    EXPECT_FLOAT_EQ(s.M[1], 0);
    EXPECT_FLOAT_EQ(s.M[3], 0);
    EXPECT_GT(s.M[2], 0);
    EXPECT_EQ(v[100], 50);
    EXPECT_EQ(v[0], 200);
    for (int x = 200; x <= 255; ++x) EXPECT_EQ(v[size_t(x)], 200) << x;
    float t = 0;
    spline_naturelle::CalculerTermeSpline(2, t);
    EXPECT_FLOAT_EQ(t, 6);
}

TEST_F(ProfileTest, WithoutAPictureWithATransparencyModeTheDialogIsInert) {
    struct Cas {
        uint8_t genre, remplissage, mode;
    } cas[] = {{6, 8, 1}, {10, 0, 0}, {1, 0, 1}};
    for (const Cas& c : cas) {
        D::Objets[1].TypeObjet = c.genre;
        D::Objets[1].TypeRemplissage = c.remplissage;
        D::Objets[1].ModeTransparence = c.mode;
        D::Objets[1].ProfilGradient.assign(256, 7);
        Ouvrir();
        EXPECT_TRUE(dialogue->Courbe.isNull());
        Clic(128, 64);
        EXPECT_EQ(dialogue->Points.Nombre(), 2);
        EXPECT_EQ(Profil(128), 7);
        dialogue.reset();
    }
}

// A 16 x 8 working picture of opaque grey with a linear transparency from
// its left edge (entry 255) to its right edge (entry 0): an inner point
// dragged gives the picture a preview brush shaped by the new profile,
// while the working picture itself is left as it was; the last point
// dragged previews nothing.
TEST_F(ProfileTest, OnlyInnerPointsPreviewWhileDraggedAndThePreviewFollowsTheProfile) {
    QImage gris(16, 8, QImage::Format_ARGB32);
    gris.fill(QColor(90, 90, 90));
    D::sImage = gris.copy();
    D::sImageRoot = gris.copy();
    D::LargeurApercu = D::ImageAffLargeur = 16;
    D::HauteurApercu = D::ImageAffHauteur = 8;
    D::ImagePositionX = D::ImagePositionY = 0;
    ObjetDessin& o = D::Objets[1];
    o.CadreTransparence[0] = {0, 4};
    o.CadreTransparence[1] = {16, 4};
    D::ModeOutil = tool_modes::OutilTransparence;
    D::ModeTransparence = 1; // linear, as chosen on the ribbon
    Ouvrir();
    Clic(128, 64);
    o.Brosse.reset();
    dialogue->picCurve_MouseDown(256, -1); // the last point
    dialogue->picCurve_MouseMove(250, 10);
    EXPECT_FALSE(o.Brosse) << "the last point previews nothing";
    dialogue->picCurve_MouseUp();
    o.Brosse.reset();

    // The middle point pulled down to y = 250: the middle of the table
    // nearly transparent.
    dialogue->picCurve_MouseDown(128, 64);
    dialogue->picCurve_MouseMove(128, 250);
    EXPECT_FALSE(D::ActionEnCours);
    ASSERT_TRUE(o.Brosse);
    const QImage apercu = o.Brosse->textureImage();
    ASSERT_EQ(apercu.size(), QSize(16, 8));
    const auto alpha = [&apercu](int x) { return qAlpha(apercu.pixel(x, 4)); };
    EXPECT_NEAR(alpha(8), Profil(128), 8) << "the middle takes entry 128";
    EXPECT_LT(alpha(8), 40);
    EXPECT_GT(alpha(0), 200) << "the first handle keeps entry 255";
    EXPECT_NEAR(qRed(apercu.pixel(0, 4)), 90, 2) << "the colours stay";
    EXPECT_EQ(D::sImage, gris) << "the working picture is only read";
    dialogue->picCurve_MouseUp();
    D::ModeOutil = 0;
    D::ModeTransparence = 0;
    D::sImage = D::sImageRoot = QImage();
}

} // namespace
