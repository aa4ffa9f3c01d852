// Transparency gradients of a picture object on its reduced copy: a 100 x 40
// picture shown at 100 x 40 page units at the origin, so that page units
// and reduced-copy pixels agree, with an identity transparency table.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_retouche.h"
#include "filters/mod_GradientImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

namespace D = mod_Declaration;

constexpr int32_t W = 100, H = 40;

class GradientImage : public ::testing::Test {
protected:
    void SetUp() override {
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        ObjetDessin& o = D::Objets[1];
        o.ProfilGradient.resize(256);
        std::iota(o.ProfilGradient.begin(), o.ProfilGradient.end(), uint8_t(0));
        D::MatriceInverse.reset();
        D::ImagePositionX = 0, D::ImagePositionY = 0;
        D::ImageAffLargeur = W, D::ImageAffHauteur = H;
        D::LargeurApercu = W, D::HauteurApercu = H;
        D::sImageRoot = QImage(W, H, QImage::Format_ARGB32);
        D::sImageRoot.fill(qRgba(10, 20, 30, 255));
        // A fully transparent column in the untouched copy.
        for (int32_t y = 0; y < H; ++y) D::sImageRoot.setPixel(30, y, qRgba(10, 20, 30, 0));
        D::sImage = D::sImageRoot.copy();
        D::sImage.setPixel(30, 5, qRgba(10, 20, 30, 77));
        D::ActionEnCours = true;
    }
    void TearDown() override {
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::sImage = QImage(), D::sImageRoot = QImage();
        D::ActionEnCours = false;
    }
    static void Poignees(QPointF a, QPointF b) {
        D::Objets[1].CadreTransparence[0] = {float(a.x()), float(a.y())};
        D::Objets[1].CadreTransparence[1] = {float(b.x()), float(b.y())};
    }
    static int Alpha(int x, int y) { return qAlpha(D::sImage.pixel(x, y)); }
};

TEST_F(GradientImage, LinearAlphaFollowsTheHandlesWithAnIdentityTable) {
    const struct {
        const char* nom;
        QPointF a, b;
        int gauche, milieu, droite; // alpha at x 0, 49 and 99 (-1: at most 3)
    } cas[] = {
        {"left to right", {0, 20}, {100, 20}, 255, 130, -1},
        {"right to left", {100, 20}, {0, 20}, 0, 124, 252},
        {"to mid-width", {0, 20}, {50, 20}, 255, 5, 0},
    };
    for (const auto& c : cas) {
        SetUp();
        Poignees(c.a, c.b);
        mod_GradientImage::AppliquerGradientLineaire(false);
        EXPECT_EQ(Alpha(0, 20), c.gauche) << c.nom;
        EXPECT_NEAR(Alpha(49, 3), c.milieu, 3) << c.nom;
        if (c.droite < 0) EXPECT_LE(Alpha(99, 20), 3) << c.nom;
        else EXPECT_EQ(Alpha(99, 20), c.droite) << c.nom;
        for (int x = 50; c.b.x() == 50 && x < W; ++x) ASSERT_EQ(Alpha(x, 30), 0) << x;
        // The same alpha down each column: the boundary is vertical.
        EXPECT_EQ(Alpha(70, 0), Alpha(70, H - 1)) << c.nom;
        EXPECT_EQ(Alpha(30, 5), 77) << c.nom << ": transparent pixels keep their alpha";
        EXPECT_EQ(qRed(D::sImage.pixel(70, 5)), 10) << "colours are not touched";
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
    }
}

TEST_F(GradientImage, RadialAlphaIsFullAtTheCentreAndNoneFromTheEdgeOn) {
    Poignees({50, 20}, {100, 20});
    mod_GradientImage::AppliquerGradientRadial(false);
    EXPECT_EQ(Alpha(50, 20), 255);
    EXPECT_EQ(Alpha(0, 20), 0) << "50 pixels away";
    EXPECT_EQ(Alpha(0, 0), 0);
    EXPECT_EQ(Alpha(75, 20), 127);
    EXPECT_EQ(Alpha(50, 0), Alpha(70, 20)) << "20 pixels away either way";
    EXPECT_EQ(Alpha(30, 5), 77);
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(GradientImage, HandlesOnOnePointOrAnEmptyRectangleChangeNothing) {
    const auto avant = D::sImage;
    const struct {
        const char* nom;
        void (*appliquer)(bool);
        bool rectangleVide;
    } cas[] = {
        {"linear", mod_GradientImage::AppliquerGradientLineaire, false},
        {"radial", mod_GradientImage::AppliquerGradientRadial, false},
        {"linear, empty rectangle", mod_GradientImage::AppliquerGradientLineaire, true},
    };
    for (const auto& c : cas) {
        SetUp();
        if (c.rectangleVide) {
            D::ImageAffLargeur = 0;
            Poignees({0, 20}, {100, 20});
        } else {
            Poignees({40, 10}, {40, 10});
        }
        c.appliquer(true);
        EXPECT_EQ(D::sImage, avant) << c.nom;
        EXPECT_TRUE(D::ActionEnCours) << c.nom << ": a computing call leaves the flag";
        c.appliquer(false);
        EXPECT_EQ(D::sImage, avant) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom << ": a drawing call still clears it";
    }
}

TEST_F(GradientImage, ComputingOnlyRewritesTheAlphaAndLeavesTheFlag) {
    Poignees({0, 20}, {100, 20});
    mod_GradientImage::AppliquerGradientLineaire(true);
    EXPECT_EQ(Alpha(0, 20), 255);
    EXPECT_LE(Alpha(99, 20), 3);
    EXPECT_TRUE(D::ActionEnCours);
    // Without a table the alpha stays.
    D::sImage = D::sImageRoot.copy();
    D::Objets[1].ProfilGradient.clear();
    mod_GradientImage::AppliquerGradientRadial(false);
    EXPECT_EQ(D::sImage, D::sImageRoot);
    EXPECT_FALSE(D::ActionEnCours);
}

// The copies made by a picture's texture in transparency editing are at
// display size while the reduced size of picture editing is unset or of
// another picture: the gradient works at the copies' own size, and only
// when both are of one size.
TEST_F(GradientImage, TheGradientWorksAtTheWorkingPicturesOwnSize) {
    const struct {
        const char* nom;
        int32_t largeurApercu, hauteurApercu;
        QSize racine;
        bool applique;
    } cas[] = {
        {"no reduced size", 0, 0, {W, H}, true},
        {"another picture's", 17, 9, {W, H}, true},
        {"copies of two sizes", W, H, {W / 2, H}, false},
    };
    for (const auto& c : cas) {
        SetUp();
        D::LargeurApercu = c.largeurApercu, D::HauteurApercu = c.hauteurApercu;
        if (c.racine != D::sImageRoot.size()) D::sImageRoot = D::sImageRoot.scaled(c.racine);
        const QImage avant = D::sImage;
        Poignees({0, 20}, {100, 20});
        mod_GradientImage::AppliquerGradientLineaire(true);
        if (c.applique) {
            EXPECT_EQ(Alpha(0, 20), 255) << c.nom;
            EXPECT_LE(Alpha(99, 20), 3) << c.nom;
        } else {
            EXPECT_EQ(D::sImage, avant) << c.nom;
        }
    }
}

// The preview of a profile drag: from a source taken at once, the picture
// the drawing call would make with that profile, while the working picture
// and the object's own table are left alone.
TEST_F(GradientImage, ThePreviewIsThePictureTheGradientMakesWithTheGivenProfile) {
    std::array<uint8_t, 256> profil{};
    for (int i = 0; i < 256; ++i) profil[size_t(i)] = uint8_t(255 - i);
    for (int32_t mode : {1, 2}) {
        SetUp();
        Poignees({20, 20}, {90, 20});
        const mod_GradientImage::SourceApercu source = mod_GradientImage::PreparerApercuGradient(mode);
        EXPECT_EQ(source.radial, mode == 2);
        const QImage avant = D::sImage;
        const QImage apercu = mod_GradientImage::ApercuGradient(source, profil);
        EXPECT_EQ(D::sImage, avant) << mode << ": the working picture is only read";
        std::copy(profil.begin(), profil.end(), D::Objets[1].ProfilGradient.begin());
        if (mode == 1) mod_GradientImage::AppliquerGradientLineaire(true);
        else mod_GradientImage::AppliquerGradientRadial(true);
        EXPECT_EQ(apercu, D::sImage) << mode;
        EXPECT_NE(apercu, avant) << mode;
    }
    // Another mode, handles on one point, or no working picture: no preview.
    SetUp();
    EXPECT_TRUE(mod_GradientImage::ApercuGradient(mod_GradientImage::PreparerApercuGradient(0), profil).isNull());
    Poignees({40, 10}, {40, 10});
    EXPECT_TRUE(mod_GradientImage::ApercuGradient(mod_GradientImage::PreparerApercuGradient(1), profil).isNull());
    Poignees({0, 20}, {100, 20});
    D::sImage = QImage();
    EXPECT_TRUE(mod_GradientImage::ApercuGradient(mod_GradientImage::PreparerApercuGradient(1), profil).isNull());
}

} // namespace
