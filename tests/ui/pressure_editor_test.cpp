// The pressure profile editor: where it places its handles, how far a move
// takes them, their limits, and the values their releases store.
#include "brushes/frm_Pression.h"
#include "brushes/state_pression.h"
#include "core/state_startup.h"
#include "document/state_retouche.h"
#include "canvas/input/state_input.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"

#include <QApplication>

#include <memory>
#include <gtest/gtest.h>

namespace {

// The colour a handle shows, in its middle.
QColor Montre(QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); }

namespace d = mod_Declaration;

class PressureEditor : public testing::Test {
protected:
    void SetUp() override {
        d::LongueurEntree = 0;
        d::LongueurSortie = 1;
        d::NiveauEntree = d::NiveauSortie = 0;
        d::RejeuTrace = vb::False;
        d::EchelleEcran = 1;
    }
    void TearDown() override {
        frm_Pression::Decharger();
        SetUp();
    }
    frm_Pression::Fenetre& Ouvrir() {
        frm_Pression::AfficherEnfant(nullptr);
        return *frm_Pression::Instance();
    }
    // A drag of the handle from its press point by (dx, dy), one move event.
    static void Tirer(frm_Pression::Fenetre& f, QWidget* p, float dx, float dy) {
        f.Poignee_MouseDown(p, 4, 4);
        f.Poignee_MouseMove(p, true, 4 + dx, 4 + dy);
    }
};

TEST_F(PressureEditor, OpensFromTheStoredValuesAndStoresThemBackAtRelease) {
    d::NiveauSortie = 0.5f;
    frm_Pression::Fenetre& f = Ouvrir();
    ASSERT_EQ(f.picPression->size(), QSize(457, 49));
    EXPECT_EQ(f.picLenOut->x(), 448);
    EXPECT_EQ(f.picLenIn->x(), 0);
    EXPECT_FLOAT_EQ(f.Position(f.picNivOut), 20.5f);
    // Released where it stands: 448 / 457 = 0.980... becomes 1.
    f.Poignee_MouseUp(f.picLenOut);
    EXPECT_EQ(d::LongueurSortie, 1.0f);
    f.Poignee_MouseUp(f.picNivOut);
    EXPECT_FLOAT_EQ(d::NiveauSortie, 0.5f);
    f.Poignee_MouseUp(f.picNivIn);
    EXPECT_FLOAT_EQ(d::NiveauEntree, 0.0f);
    // Opened again, the handles follow the stored fractions.
    frm_Pression::Decharger();
    d::LongueurEntree = 0.25f;
    frm_Pression::Fenetre& g = Ouvrir();
    EXPECT_EQ(g.picLenIn->x(), int(std::lround(0.25 * 457)));
}

TEST_F(PressureEditor, HandlesMoveAFifteenthOfThePointerWithinTheirLimits) {
    d::NiveauEntree = 1 - 40.0f / 41; // top 40, the design place
    frm_Pression::Fenetre& f = Ouvrir();
    ASSERT_NEAR(f.Position(f.picNivIn), 40, 1e-3);
    f.Poignee_MouseUp(f.picNivIn);
    EXPECT_NEAR(d::NiveauEntree, 1 - 40.0 / 41, 1e-6);
    // Top 40 is past 39: no step down, steps up are taken.
    Tirer(f, f.picNivIn, 0, 30);
    EXPECT_NEAR(f.Position(f.picNivIn), 40, 1e-3);
    Tirer(f, f.picNivIn, 0, -30);
    EXPECT_NEAR(f.Position(f.picNivIn), 38, 1e-3);
    Tirer(f, f.picNivIn, 0, 15);
    EXPECT_NEAR(f.Position(f.picNivIn), 39, 1e-3);
    Tirer(f, f.picNivIn, 0, 15);
    EXPECT_NEAR(f.Position(f.picNivIn), 40, 1e-3);
    // At the top the level is 1.
    for (int i = 0; i < 60 && f.Position(f.picNivIn) >= 0; ++i) Tirer(f, f.picNivIn, 0, -15);
    f.Poignee_MouseUp(f.picNivIn);
    EXPECT_EQ(d::NiveauEntree, 1.0f);

    // Length in: a step past the left edge is taken once, and its release stores 0.
    Tirer(f, f.picLenIn, -30, 0);
    EXPECT_NEAR(f.Position(f.picLenIn), -2, 1e-3);
    Tirer(f, f.picLenIn, -30, 0);
    EXPECT_NEAR(f.Position(f.picLenIn), -2, 1e-3);
    f.Poignee_MouseUp(f.picLenIn);
    EXPECT_EQ(d::LongueurEntree, 0.0f);
    // A move without the button only lights the handle.
    f.Poignee_MouseMove(f.picLenIn, false, 100, 0);
    EXPECT_NEAR(f.Position(f.picLenIn), -2, 1e-3);
    EXPECT_EQ(Montre(f.picLenIn), QColor(255, 0, 0));
    f.picPression_MouseMove();
    EXPECT_EQ(Montre(f.picLenIn), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(PressureEditor, ARegularDrawingShowsTheRiseAndTheFall) {
    d::LongueurEntree = 0.5f;
    frm_Pression::Fenetre& f = Ouvrir();
    const QImage& image = f.Profil();
    ASSERT_EQ(image.size(), QSize(457, 49));
    // The rise from (0, 41) to (228, 0) crosses column 114 about half way up;
    // column 300 lies between the rise and the fall.
    auto sombre = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 128) return y;
        return -1;
    };
    EXPECT_NEAR(sombre(114), 20, 2);
    EXPECT_EQ(sombre(300), -1);
}

TEST_F(PressureEditor, AReleaseConvertsTheCurvesAgainWhileReplayIsOn) {
    // One marked drawn selection of three points.
    auto trait = std::make_shared<qb::GdipPath>();
    trait->AddLines({{0, 0}, {10, 0}, {10, 10}});
    d::SelectionsMatricielles.assign(2, FormeSelection{});
    d::SelectionsMatricielles[1].Chemin = trait;
    d::SelectionsMatricielles[1].Active = vb::True;
    d::NombreSelectionsMatricielles = 1;
    d::LimiteSelectionsMatricielles = 0;
    d::TraceEnregistre = vb::False;
    d::PointsTraits.clear();

    frm_Pression::Fenetre& f = Ouvrir();
    f.Poignee_MouseUp(f.picLenIn);
    EXPECT_EQ(d::TraceEnregistre, vb::False);
    EXPECT_TRUE(d::PointsTraits.empty());
    d::RejeuTrace = vb::True;
    f.Poignee_MouseUp(f.picLenIn);
    EXPECT_NE(d::TraceEnregistre, vb::False);
    EXPECT_EQ(d::PointsTraits.size(), 4u);

    d::SelectionsMatricielles.clear();
    d::NombreSelectionsMatricielles = 0;
    d::TraceEnregistre = vb::False;
    d::PointsTraits.clear();
    d::PressionsTraits.clear();
    d::FinsTraits = {0};
}

} // namespace
