// The colour strips' pictures: the gradient editor, its stop hit test, the
// hue and colour strips and the recent colours.
#include "core/main_window.h"
#include "core/state_resources.h"
#include "platform/gdip_region.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Couleur_bandes.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <QLabel>
#include <QPainterPath>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class ColourStripsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The marker shape made at start-up, with a display factor of 1.
        QPainterPath triangle;
        triangle.moveTo(-7, 20);
        triangle.lineTo(0, 6);
        triangle.lineTo(7, 20);
        triangle.closeSubpath();
        for (RegionHandle& r : D::RegionsMarqueursDegrade) r = std::make_shared<qb::GdipRegion>(triangle);
        D::ArretSelectionne.fill(vb::False);
        D::ArretSurvole.fill(vb::False);
        surface = QImage(200, 24, QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
        objet.CouleursRemplissage[0] = int32_t(0xFF00FF00);
        objet.CouleursRemplissage[6] = int32_t(0xFF0000FF);
        objet.TypeRemplissage = 1;
    }
    void TearDown() override {
        D::PaletteGrise = vb::False;
        D::CouleursRecentes.fill(0);
        D::SaturationCourante = D::BrillanceCourante = 100;
        D::TeinteCourante = 0;
    }
    void Peindre() {
        QPainter g(&surface);
        mod_Couleur::PeindreGradientEditeur(g, objet, 200, 24);
    }
    QImage surface;
    ObjetDessin objet;
};

TEST_F(ColourStripsTest, PlainObjectFillsTheStripWithoutMarkers) {
    objet.TypeRemplissage = 0;
    Peindre();
    EXPECT_EQ(surface.pixel(1, 18), 0xFF00FF00u); // no marker where the start stop's would be
    EXPECT_EQ(surface.pixel(100, 5), 0xFF00FF00u);
    // Half transparent: the black and white chequer shows through.
    objet.CouleursRemplissage[0] = int32_t(0x8000FF00);
    Peindre();
    EXPECT_NE(surface.pixel(0, 0), surface.pixel(4, 0));
}

TEST_F(ColourStripsTest, GradientShowsEndMarkersAndTheirHits) {
    Peindre();
    // The end markers at x = 1 and w - 2: white inside, red rim.
    EXPECT_EQ(surface.pixel(1, 18), 0xFFFFFFFFu);
    EXPECT_EQ(surface.pixel(198, 18), 0xFFFFFFFFu);
    EXPECT_GT(qRed(surface.pixel(1, 8)), 200); // the rim left by the second pass
    EXPECT_GT(qGreen(surface.pixel(100, 2)), 80); // the ramp runs between them
    EXPECT_GT(qBlue(surface.pixel(100, 2)), 80);

    struct Cas {
        float x, y;
        int arret;
    };
    objet.NbArrets = 1;
    objet.PositionsRemplissage[1] = 0.5f;
    for (const Cas c : {Cas{19, 0, 0}, Cas{181, 23, 6}, Cas{100, 15, 1}, Cas{100, 2, -1}}) {
        mod_Couleur::MarquerArretsSurvoles(objet, c.x, c.y, 200);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(D::ArretSurvole[size_t(i)] != 0, i == c.arret) << c.x << " " << i;
    }
    // The selected stop shows red with a white rim.
    D::ArretSelectionne[1] = vb::True;
    D::ArretSurvole.fill(vb::False);
    Peindre();
    EXPECT_EQ(surface.pixel(100, 18), 0xFFFF0000u);
}

TEST_F(ColourStripsTest, HueAndColourStrips) {
    // A pick on the swatches gives the grey ramp and no hue marker.
    mod_Couleur::TracerPaletteCouleur(25);
    EXPECT_NE(D::PaletteGrise, 0);
    QImage teinte(400, 20, QImage::Format_ARGB32_Premultiplied);
    teinte.fill(Qt::transparent);
    D::TeinteCourante = 50;
    mod_Couleur::PeindreTeinte(teinte);
    EXPECT_EQ(teinte.pixel(80, 9), mod_Couleur::CouleurHSB(50, 100, 100));
    mod_Couleur::TracerPaletteCouleur(210);
    EXPECT_EQ(D::PaletteGrise, 0);
    EXPECT_EQ(D::TeinteCourante, 180);
    mod_Couleur::PeindreTeinte(teinte);
    const QRgb marqueur = teinte.pixel(210, 9);
    EXPECT_EQ(qRed(marqueur), 255 - qRed(mod_Couleur::CouleurHSB(180, 100, 100)));

    D::SaturationCourante = 100;
    D::BrillanceCourante = 40;
    EXPECT_FLOAT_EQ(mod_Couleur::PositionMarqueur(400), 1.6f * 200);
    D::SaturationCourante = 30;
    EXPECT_FLOAT_EQ(mod_Couleur::PositionMarqueur(400), 0.3f * 200);
    QImage palette(400, 20, QImage::Format_ARGB32_Premultiplied);
    palette.fill(Qt::transparent);
    mod_Couleur::PeindrePalette(palette);
    EXPECT_EQ(palette.pixel(1, 9), 0xFFFFFFFFu); // saturation 0 at the left: white
    EXPECT_LT(qGray(palette.pixel(398, 9)), 5); // brightness falls to 0 at the right
}

// A strip wider than at start-up is painted whole: the editor's surface
// follows the strip's size.
TEST_F(ColourStripsTest, TheEditorSurfaceFollowsTheStripsWidth) {
    QWidget fenetre;
    auto* bande = new QLabel(&fenetre);
    bande->setObjectName(QStringLiteral("picGradient"));
    bande->resize(300, 24);
    main_window::Services().Fenetre = [&fenetre] { return &fenetre; };
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1] = objet;
    D::ObjetCourant = 1;
    D::SurfaceDegrade.Graphics.reset();
    D::SurfaceDegrade.Bitmap = QImage(256, 24, QImage::Format_ARGB32_Premultiplied);
    mod_Couleur::TracerGradientEditeur();
    main_window::Services().Fenetre = nullptr;
    EXPECT_EQ(D::SurfaceDegrade.Bitmap.size(), QSize(300, 24));
    EXPECT_EQ(bande->pixmap().width(), 300);
    EXPECT_EQ(bande->pixmap().toImage().pixel(298, 18), 0xFFFFFFFFu); // the end marker at w - 2
    EXPECT_EQ(D::Objets[1].PositionsRemplissage[6], 1.0f);
    D::SurfaceDegrade.Graphics.reset();
    D::SurfaceDegrade.Bitmap = QImage();
    D::Objets.assign(1, ObjetDessin{});
    D::ObjetCourant = 0;
}

// Black is a recent colour like any other; slots past the filled ones stay
// as the strip showed them.
TEST_F(ColourStripsTest, BlackIsARecentColourAndEmptySlotsStayUndrawn) {
    QImage bande(700, 20, QImage::Format_ARGB32_Premultiplied);
    bande.fill(Qt::transparent);
    D::CouleursRecentes[3] = 0x000000FF;
    D::CouleursRecentes[4] = 0;
    D::NombreCouleursRecentes = 5;
    mod_Couleur::PeindreCouleursRecentes(bande);
    D::NombreCouleursRecentes = 0;
    EXPECT_EQ(bande.pixel(3 * 35 + 10, 9), 0xFFFF0000u);
    EXPECT_EQ(bande.pixel(4 * 35 + 10, 9), 0xFF000000u);
    EXPECT_EQ(bande.pixel(5 * 35 + 10, 9), 0u);
}

} // namespace
