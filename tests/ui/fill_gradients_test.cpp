// Fill brushes: the gradients' geometry (exact), what the brushes paint
// (within a tolerance) and the dispatcher's rules.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "ui/fill_geometry.h"
#include "ui/fill_ramp.h"
#include "ui/mod_Fill.h"
#include "ui/state_ribbon.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
namespace G = fill_geometry;
using fill_ramp::Arret;

constexpr uint32_t Rouge = 0xFFFF0000, Bleu = 0xFF0000FF, Blanc = 0xFFFFFFFF, Vert = 0xFF00FF00;

// Colour 0 is the start and colour 6 the end of a gradient, here red to blue. The fill kind and
// the handles keep their defaults, so a test of a gradient has to set them.
ObjetDessin Rectangle(float x, float y, float w, float h) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Gauche = x;
    o.Haut = y;
    o.Largeur = w;
    o.Hauteur = h;
    o.Chemin = std::make_shared<qb::GdipPath>();
    o.Chemin->AddRectangle(QRectF(x, y, w, h));
    o.CouleursRemplissage[0] = int32_t(Rouge);
    o.CouleursRemplissage[6] = int32_t(Bleu);
    return o;
}

// The handles a new object of the frame (0, 0, 200, 100) gets.
ObjetDessin RectangleAvecPoignees() {
    ObjetDessin o = Rectangle(0, 0, 200, 100);
    // A linear fill runs from entry 0 to entry 1. The kinds around a centre take entry 1 as that
    // centre, with entry 0 here 100 away and entry 2 here 50 away.
    o.CadreRemplissage = {PointF{200, 50}, PointF{100, 50}, PointF{100, 0}};
    o.CadreTransparence = o.CadreRemplissage;
    o.CentreRemplissage = o.CentreTransparence = PointF{100, 50};
    return o;
}

// The object as the canvas fills it, on a white page of 300 x 200.
QImage Peindre(const ObjetDessin& o) {
    QImage page(300, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    // An object without a brush leaves the page white, so a missing brush can be read from the
    // pixels. The painter is destroyed at the end of this block, before the image is returned.
    if (o.Brosse && o.Chemin) {
        QPainter g(&page);
        g.fillPath(o.Chemin->toQPainterPath(), *o.Brosse);
    }
    return page;
}

// Each channel is compared alone, alpha too: at a tolerance of 12, red 243 passes for 255 and 242
// does not.
bool Proche(QRgb a, QRgb b, int tolerance = 12) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// CreerBrushRemplissage takes no argument: it finds its object through ObjetCourant and reads the
// tool and the ribbon's choice from globals, so these are set before each test.
class FillTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        D::ModeOutil = tool_modes::OutilSelection;
        D::EcranRefLargeur = 1920;
        D::Zoom = 1;
        D::TypeRemplissageChoisi = 0;
    }
    void TearDown() override {
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        // Both pictures outlive a call. LinearGradientPaintsFromP0ToP1 expects oImage to be null
        // and would fail on one left by an earlier test.
        D::oImage = D::oImageRoot = QImage();
    }
    ObjetDessin& Objet() { return D::Objets[1]; }
};

// ---- The linear kind's line and stops ---------------------------------------------

TEST(FillGeometry, LinearLineSnapsAndPlacesItsStops) {
    const PointF p0{100, 50};
    // The line reaches 1920 to either side of P0, from -1820 to 2020, which makes 3840 in all. P0
    // stands at 0.5, and P1, 100 further on, at q = 0.5 + 100 / 3840 = 0.5260417.
    G::Ligne l = G::CalculerLigne(p0, PointF{200, 50}, 1920, true);
    // The snapped angle is 1e-6 short of Pi. Over 1920 that shifts the end by about 0.002, hence
    // 49.998 instead of 50.
    EXPECT_FLOAT_EQ(l.phi, float(G::Pi - 1e-6));
    EXPECT_NEAR(l.a.x(), -1820, 1e-3);
    EXPECT_NEAR(l.a.y(), 49.998, 1e-3);
    EXPECT_NEAR(l.b.x(), 2020, 1e-3);
    EXPECT_NEAR(l.q, 0.5260417, 1e-6);
    ObjetDessin o;
    o.CouleursRemplissage[0] = int32_t(Rouge);
    o.CouleursRemplissage[6] = int32_t(Bleu);
    // Flat red up to P0 at 0.5, the run from there to q, then flat blue to the end.
    const auto arrets = G::ArretsLigne(o, l.q);
    ASSERT_EQ(arrets.size(), 4u);
    EXPECT_EQ(arrets[0], (Arret{Rouge, 0}));
    EXPECT_EQ(arrets[1], (Arret{Rouge, 0.5f}));
    EXPECT_EQ(arrets[2].couleur, Bleu);
    EXPECT_NEAR(arrets[2].position, 0.5260417, 1e-6);
    EXPECT_EQ(arrets[3], (Arret{Bleu, 1}));

    o.NbArrets = 1;
    o.PositionsRemplissage[1] = 0.5f;
    // The stop's own 0.5 is counted from P0 to P1. On the whole line it becomes 0.5 + 0.5 *
    // 0.0260417 = 0.5130208.
    EXPECT_NEAR(G::ArretsLigne(o, l.q)[2].position, 0.5130208, 1e-6);
    EXPECT_NEAR(G::CalculerLigne(p0, PointF{200, 50}, 960, true).q, 0.5520833, 1e-6); // zoom 2
    // q is not held at 1: P1 is 2900 away, so 0.5 + 2900 / 3840 = 1.2552083. The ramp cuts such a
    // run at 1 itself.
    EXPECT_NEAR(G::CalculerLigne(p0, PointF{3000, 50}, 1920, true).q, 1.2552083, 1e-6);
}

TEST(FillGeometry, LinearLineEdgeCases) {
    // Within a thousandth of a radian of straight left: exactly along x.
    G::Ligne l = G::CalculerLigne(PointF{100, 50}, PointF{0, 50.05f}, 1920, true);
    // The angle is off by 0.05 / 100 = 0.0005 radian, inside the limit. The end a now lies on the
    // right, at 100 + 1920, and b on the left.
    EXPECT_EQ(l.phi, 0);
    EXPECT_EQ(l.a, QPointF(2020, 50));
    EXPECT_EQ(l.b, QPointF(-1820, 50));
    // P1 on P0: the hard edge at P0.
    l = G::CalculerLigne(PointF{100, 50}, PointF{100, 50}, 1920, true);
    EXPECT_EQ(l.phi, 0);
    // Without any distance q falls on the 0.5 of P0, so the two colours meet with no run between
    // them.
    EXPECT_FLOAT_EQ(l.q, 0.5f);
    // A vertical line whose ends share their whole-number x.
    l = G::CalculerLigne(PointF{100.5f, 50}, PointF{100.5f, 150}, 1920, true);
    EXPECT_DOUBLE_EQ(l.b.x(), l.a.x() + 1);
    EXPECT_NEAR(l.b.x(), 101.5, 1e-3);
}

TEST(FillGeometry, TransparencyLineHasNoSnapAndFadesBeforeP1) {
    const G::Ligne l = G::CalculerLigne(PointF{100, 50}, PointF{200, 50}, 1920, false);
    EXPECT_NEAR(l.a.x(), -1820, 1e-3);
    // A snapped line would miss 50 by about 0.002, which the tolerance of 0.001 can tell apart.
    EXPECT_NEAR(l.a.y(), 50, 1e-3);
    EXPECT_NEAR(l.b.x(), 2020, 1e-3);
    EXPECT_NEAR(l.b.y(), 50, 1e-3);
    const uint32_t t = 0x00FFFFFF;
    auto arrets = G::ArretsTransparenceLigne(Rouge, l.q, false);
    EXPECT_EQ(arrets[0], (Arret{Rouge, 0}));
    EXPECT_EQ(arrets[1], (Arret{Rouge, 0.5f}));
    EXPECT_EQ(arrets[2].couleur, t);
    // The transparent stop stands at 0.98 of q: 0.98 * 0.5260417 = 0.5155208. The missing 0.02 is
    // taken from the position on the whole line of 3840, so the fade ends about 40 before P1.
    EXPECT_NEAR(arrets[2].position, 0.515520833, 1e-6);
    EXPECT_NEAR(l.a.x() + arrets[2].position * (l.b.x() - l.a.x()), 159.6, 1e-2); // where the fade ends
    arrets = G::ArretsTransparenceLigne(Rouge, l.q, true);
    EXPECT_EQ(arrets[0].couleur, t);
    EXPECT_EQ(arrets[3].couleur, Rouge);
    // 0.98 * 0.5 = 0.49 puts the end of the fade before P0, a stop placed back, which the ramp
    // turns into a hard edge.
    EXPECT_NEAR(G::ArretsTransparenceLigne(Rouge, 0.5f, false)[2].position, 0.49, 1e-6);
}

// ---- The path kinds' shapes and foci ----------------------------------------------

TEST(FillGeometry, PathKindsRatiosAndFoci) {
    ObjetDessin o = RectangleAvecPoignees();
    struct Cas {
        int genre;
        QPointF foyer, attendu;
    };
    const Cas cas[] = {
        {2, {400, 50}, {300, 50}},   {2, {100, 290}, {100, 250}}, {2, {-200, 50}, {-100, 50}},
        {2, {100, 50}, {100, 50}},   {3, {400, 50}, {280, 50}},   {3, {100, 200}, {100, 140}},
        {3, {-300, 50}, {-80, 50}},  {4, {400, 50}, {300, 50}},   {4, {350, 300}, {200, 150}},
        {4, {100, 400}, {100, 150}}, {4, {250, 130}, {250, 130}}, {5, {900, 900}, {900, 900}},
    };
    // The centre is (100, 50). Kind 2 holds the focus within 200 of it, so x 400 becomes 300. Kind
    // 3 allows nine tenths of 200 by 100: 100 + 180 = 280. Kind 4 shortens the offset until it
    // fits the box: (250, 250) times 0.4 is (100, 100), hence (200, 150). Kind 5 leaves the focus
    // alone.
    for (const Cas& c : cas) {
        o.CentreRemplissage = PointF{float(c.foyer.x()), float(c.foyer.y())};
        const G::Forme f = G::FormeGradient(c.genre, o, false);
        EXPECT_NEAR(f.centre.x(), c.attendu.x(), 1e-3) << c.genre << " " << c.foyer.x() << "," << c.foyer.y();
        EXPECT_NEAR(f.centre.y(), c.attendu.y(), 1e-3) << c.genre << " " << c.foyer.x() << "," << c.foyer.y();
    }
    EXPECT_FLOAT_EQ(G::FormeGradient(2, o, false).k, 0.5f);
    EXPECT_FLOAT_EQ(G::FormeGradient(3, o, false).k, 0.5f);
    EXPECT_FLOAT_EQ(G::FormeGradient(4, o, false).k, 0.75f);
    const G::Forme propre = G::FormeGradient(5, o, false);
    EXPECT_FLOAT_EQ(propre.k, 0.75f);
    const QRectF r = propre.chemin.boundingRect();
    EXPECT_NEAR(r.left(), -100, 1e-3); // twice the outline about the frame's centre
    EXPECT_NEAR(r.width(), 400, 1e-3);
    EXPECT_NEAR(r.height(), 200, 1e-3);
    EXPECT_NEAR(G::FormeGradient(2, o, false).chemin.boundingRect().width(), 400, 1e-3); // radius M = 200

    // The ellipse turned a quarter: its long axis along y.
    o.CadreRemplissage = {PointF{100, 150}, PointF{100, 50}, PointF{150, 50}};
    o.CentreRemplissage = PointF{100, 400};
    // The limit turns with the handles: nine tenths of 200 now count along y, so 50 + 180 = 230.
    const QPointF quart = G::FormeGradient(3, o, false).centre;
    EXPECT_NEAR(quart.x(), 100, 1e-3);
    EXPECT_NEAR(quart.y(), 230, 1e-3);

    o = RectangleAvecPoignees();
    // A handle of length 0 gives the ratio 0. PathGradientsPaintCentreToEdge shows the effect: the
    // last colour everywhere.
    o.CadreRemplissage[0] = o.CadreRemplissage[1];
    EXPECT_EQ(G::FormeGradient(2, o, false).k, 0);
}

TEST(FillGeometry, TransparencyShapesAreSizedByTheHandles) {
    ObjetDessin o = Rectangle(0, 0, 200, 200);
    // The offset (30, 40) makes a radius of 50. Transparency shapes end at that radius and not at
    // twice the handle, so a focus at y 200 comes back to 150.
    o.CadreTransparence = {PointF{130, 140}, PointF{100, 100}, PointF{100, 80}};
    struct Cas {
        int mode;
        QPointF foyer, attendu;
    };
    std::vector<Cas> cas = {{2, {100, 200}, {100, 150}}, {2, {250, 100}, {150, 100}}, {2, {-50, 100}, {50, 100}}};
    for (const Cas& c : cas) {
        o.CentreTransparence = PointF{float(c.foyer.x()), float(c.foyer.y())};
        const QPointF f = G::FormeGradient(c.mode, o, true).centre;
        EXPECT_NEAR(f.x(), c.attendu.x(), 1e-3);
        EXPECT_NEAR(f.y(), c.attendu.y(), 1e-3);
    }
    o.CadreTransparence = {PointF{140, 100}, PointF{100, 100}, PointF{100, 80}}; // a = 40, b = 20
    cas = {{4, {110, 130}, {106.6667, 120}},
           {4, {100, 150}, {100, 120}},
           {4, {160, 100}, {140, 100}},
           {4, {130, 110}, {130, 110}}};
    // (110, 130) lies 30 below the centre where the half height is 20, so its offset (10, 30) is
    // scaled by 2/3 to (6.6667, 20). (130, 110) is inside and stays.
    for (const Cas& c : cas) {
        o.CentreTransparence = PointF{float(c.foyer.x()), float(c.foyer.y())};
        const QPointF f = G::FormeGradient(c.mode, o, true).centre;
        EXPECT_NEAR(f.x(), c.attendu.x(), 1e-3);
        EXPECT_NEAR(f.y(), c.attendu.y(), 1e-3);
    }
    EXPECT_NEAR(G::FormeGradient(4, o, true).chemin.boundingRect().width(), 80, 1e-3);
}

// ---- The ramp rule ------------------------------------------------------------------

TEST(FillRamp, StopsAreTakenAsGiven) {
    // Forwards: a smooth run.
    fill_ramp::Rampe lisse({{Rouge, 0}, {Bleu, 1}});
    EXPECT_TRUE(Proche(lisse.Couleur(0.5f), 0xFF800080, 2));
    // A stop placed back: a hard edge where it lands, never sorted.
    fill_ramp::Rampe arriere({{Rouge, 0}, {Rouge, 0.5f}, {Bleu, 0.3f}, {Bleu, 1}});
    EXPECT_EQ(arriere.Couleur(0.2f), Rouge);
    // Blue takes over where its stop lands, at 0.3, although the red stop listed before it stands
    // at 0.5.
    EXPECT_EQ(arriere.Couleur(0.4f), Bleu);
    // Past 1 the run is cut at 1; before its first stop the first colour holds,
    // past the last stop the last colour holds.
    fill_ramp::Rampe loin({{Rouge, 0}, {Rouge, 0.5f}, {Bleu, 1.5f}, {Bleu, 1}});
    // The run is measured up to 1.5 and only then cut: at 0.9 it has covered (0.9 - 0.5) / 1.0 =
    // 0.4.
    EXPECT_TRUE(Proche(loin.Couleur(0.9f), fill_ramp::Melanger(Rouge, Bleu, 0.4f), 2));
    fill_ramp::Rampe court({{Vert, 0.2f}, {Bleu, 0.6f}});
    EXPECT_EQ(court.Couleur(0.1f), Vert);
    EXPECT_EQ(court.Couleur(0.9f), Bleu);
    fill_ramp::Rampe negatif({{Bleu, 0}, {Bleu, -0.5f}, {Rouge, 1}});
    // The run begins at -0.5, so at 0 a third of it, 0.5 / 1.5, has already passed.
    EXPECT_TRUE(Proche(negatif.Couleur(0), fill_ramp::Melanger(Bleu, Rouge, 1 / 3.0f), 2));
}

// ---- Brushes and what they paint ----------------------------------------------------

TEST_F(FillTest, NoCurrentObjectChangesNothing) {
    Objet() = Rectangle(0, 0, 100, 100);
    D::ObjetCourant = 0;
    mod_Fill::CreerBrushRemplissage();
    EXPECT_EQ(Objet().Brosse, nullptr);
    // Slot 0 exists as an element, so index 0 must be recognised as no object before anything is
    // written to it.
    EXPECT_EQ(D::Objets[0].Brosse, nullptr);
}

TEST_F(FillTest, LinearGradientPaintsFromP0ToP1) {
    Objet() = RectangleAvecPoignees();
    Objet().TypeRemplissage = 1;
    Objet().CadreRemplissage[0] = PointF{50, 50};
    Objet().CadreRemplissage[1] = PointF{150, 50};
    mod_Fill::CreerBrushRemplissage();
    ASSERT_NE(Objet().Brosse, nullptr);
    const QImage page = Peindre(Objet());
    // x 40 and 160 lie outside the run from 50 to 150 and show the flat colours. At x 100 the mix
    // is half and half whatever the y, as the line is level.
    EXPECT_TRUE(Proche(page.pixel(40, 50), Rouge));
    EXPECT_TRUE(Proche(page.pixel(160, 50), Bleu));
    EXPECT_TRUE(Proche(page.pixel(100, 20), fill_ramp::Melanger(Rouge, Bleu, 0.5f), 16));
    EXPECT_EQ(D::oImage.isNull(), true); // alone, the line needs no picture
}

TEST_F(FillTest, PathGradientsPaintCentreToEdge) {
    Objet() = RectangleAvecPoignees();
    for (int genre = 2; genre <= 5; ++genre) {
        Objet().TypeRemplissage = uint8_t(genre);
        mod_Fill::CreerBrushRemplissage();
        ASSERT_NE(Objet().Brosse, nullptr) << genre;
        const QImage page = Peindre(Objet());
        EXPECT_TRUE(Proche(page.pixel(100, 50), Rouge, 20)) << genre;
    }
    // The circle runs over a = 100 pixels and the last colour holds beyond.
    Objet().TypeRemplissage = 2;
    mod_Fill::CreerBrushRemplissage();
    const QImage page = Peindre(Objet());
    EXPECT_TRUE(Proche(page.pixel(150, 50), fill_ramp::Melanger(Rouge, Bleu, 0.5f), 16));
    // (5, 5) is about 105 from the centre, just past the 100 of the run.
    EXPECT_TRUE(Proche(page.pixel(5, 5), Bleu));
    // Handles on top of each other: all the last colour.
    Objet().CadreRemplissage[0] = Objet().CadreRemplissage[1];
    mod_Fill::CreerBrushRemplissage();
    EXPECT_TRUE(Proche(Peindre(Objet()).pixel(100, 50), Bleu));
}

TEST_F(FillTest, FramesAreRoundedAndAZeroFrameHasNoBrush) {
    Objet() = RectangleAvecPoignees();
    // 100.4 becomes 100 and 50.5 becomes 50, not 51. A gradient fill with a transparency mode uses
    // both pictures, so the size can be read from each.
    Objet().Largeur = 100.4f;
    Objet().Hauteur = 50.5f;
    Objet().TypeRemplissage = 2;
    Objet().ModeTransparence = 1;
    mod_Fill::CreerBrushRemplissage();
    EXPECT_EQ(D::oImage.size(), QSize(100, 50));
    EXPECT_EQ(D::oImageRoot.size(), QSize(100, 50));
    // Rounds to 0, and a picture without width cannot serve as a texture, so the brush has to be
    // null.
    Objet().Largeur = 0.4f;
    Objet().ModeTransparence = 0;
    mod_Fill::CreerBrushRemplissage();
    EXPECT_EQ(Objet().Brosse, nullptr);
    EXPECT_EQ(Peindre(Objet()).pixel(100, 50), Blanc);
}

TEST_F(FillTest, TransparencyCircleLeavesNothingOutside) {
    Objet() = Rectangle(0, 0, 200, 200);
    Objet().CadreTransparence = {PointF{130, 140}, PointF{100, 100}, PointF{100, 80}}; // radius 50
    Objet().CentreTransparence = PointF{100, 100};
    // (10, 10) and (170, 100) are about 127 and 70 from the centre, outside the radius of 50.
    // Reversing makes the centre transparent but must not colour the surroundings.
    for (bool inverse : {false, true}) {
        Objet().ParametreTransparence = vb::ToBool16(inverse);
        Objet().ModeTransparence = 2;
        mod_Fill::CreerBrushRemplissage();
        ASSERT_NE(Objet().Brosse, nullptr);
        const QImage page = Peindre(Objet());
        EXPECT_EQ(page.pixel(10, 10), Blanc) << inverse;
        EXPECT_EQ(page.pixel(170, 100), Blanc) << inverse;
        EXPECT_TRUE(Proche(page.pixel(100, 100), inverse ? Blanc : Rouge, 16)) << inverse;
    }
}

TEST_F(FillTest, LinearTransparencyFadesTheColourOut) {
    Objet() = RectangleAvecPoignees();
    Objet().CadreTransparence[0] = PointF{50, 50};
    Objet().CadreTransparence[1] = PointF{150, 50};
    Objet().ModeTransparence = 1;
    mod_Fill::CreerBrushRemplissage();
    const QImage page = Peindre(Objet());
    EXPECT_TRUE(Proche(page.pixel(40, 50), Rouge));
    // Exactly white, without a tolerance: the fade is complete before P1 at 150.
    EXPECT_EQ(page.pixel(160, 50), Blanc);
    EXPECT_GT(qGreen(page.pixel(100, 50)), 40); // half faded towards the white page
}

TEST_F(FillTest, DispatchRules) {
    Objet() = Rectangle(0, 0, 100, 100);
    // A text of plain colour or no fill without transparency has no brush;
    // with a transparency gradient it gets one.
    Objet().TypeObjet = 6;
    for (uint8_t genre : {uint8_t(0), uint8_t(7)}) {
        // An old brush is put in first, so null afterwards shows that it was taken away.
        Objet().Brosse = std::make_shared<QBrush>(Qt::red);
        Objet().TypeRemplissage = genre;
        mod_Fill::CreerBrushRemplissage();
        EXPECT_EQ(Objet().Brosse, nullptr);
    }
    Objet().TypeRemplissage = 0;
    Objet().ModeTransparence = 1;
    mod_Fill::CreerBrushRemplissage();
    ASSERT_NE(Objet().Brosse, nullptr);
    EXPECT_EQ(Objet().Brosse->style(), Qt::TexturePattern);

    // Cases that keep the old brush.
    struct Garde {
        uint8_t type, genre, mode;
        int32_t outil;
    };
    // The rows are a picture under the transparency tool, kind 8 on a rectangle, modes 6 and 7,
    // and kind 9. In each the call must leave both the brush and the type alone.
    const Garde gardes[] = {{10, 0, 0, tool_modes::OutilTransparence},
                            {1, 8, 0, tool_modes::OutilSelection},
                            {1, 0, 6, tool_modes::OutilSelection},
                            {1, 3, 7, tool_modes::OutilSelection},
                            {1, 9, 0, tool_modes::OutilSelection}};
    for (const Garde& g : gardes) {
        Objet().TypeObjet = g.type;
        Objet().TypeRemplissage = g.genre;
        Objet().ModeTransparence = g.mode;
        D::ModeOutil = g.outil;
        // Made anew for each row and compared by pointer, so a rebuilt brush of the same colour
        // would fail too.
        const auto avant = std::make_shared<QBrush>(Qt::green);
        Objet().Brosse = avant;
        mod_Fill::CreerBrushRemplissage();
        EXPECT_EQ(Objet().Brosse, avant) << int(g.type) << " " << int(g.genre) << " " << int(g.mode);
        EXPECT_EQ(Objet().TypeObjet, g.type);
    }

    // A picture rebuilt in fill editing while the ribbon's choice is not the
    // picture fill becomes a rectangle of plain colour.
    Objet().TypeObjet = 10;
    Objet().TypeRemplissage = 0;
    Objet().ModeTransparence = 0;
    Objet().Matrice = std::make_shared<QTransform>();
    // The tool is what differs from the first row of gardes. TypeRemplissageChoisi is still 0 from
    // SetUp, so the picture is given up together with its matrix.
    D::ModeOutil = tool_modes::OutilRemplissage;
    mod_Fill::CreerBrushRemplissage();
    EXPECT_EQ(Objet().TypeObjet, 1);
    EXPECT_EQ(Objet().Matrice, nullptr);
    ASSERT_NE(Objet().Brosse, nullptr);
    EXPECT_EQ(Objet().Brosse->color(), QColor(Qt::red));
}

TEST_F(FillTest, HatchIsForegroundOnBackground) {
    Objet() = Rectangle(0, 0, 100, 100);
    Objet().TypeRemplissage = 6;
    Objet().MotifHachure = 0;
    Objet().CouleursRemplissage[6] = int32_t(Blanc);
    Objet().ModeTransparence = 3; // ignored by the hatch
    mod_Fill::CreerBrushRemplissage();
    const QImage page = Peindre(Objet());
    // Pattern 0 repeats its foreground row after eight pixels: rows 0 and 8 show colour 0, and row
    // 3 between them shows colour 6.
    EXPECT_EQ(page.pixel(5, 0), Rouge);
    EXPECT_EQ(page.pixel(5, 8), Rouge);
    EXPECT_EQ(page.pixel(5, 3), Blanc);
}

TEST_F(FillTest, CompositionReplacesTheAlpha) {
    Objet() = Rectangle(0, 0, 4, 2);
    D::oImage = QImage(4, 2, QImage::Format_ARGB32);
    D::oImage.fill(QColor(0, 0, 255, 255));
    D::oImageRoot = QImage(4, 2, QImage::Format_ARGB32);
    D::oImageRoot.fill(Qt::transparent);
    D::oImageRoot.setPixel(1, 1, qRgba(200, 10, 10, 64));
    // Colour is taken from oImage and alpha from oImageRoot. At (1, 1) the 200, 10, 10 of the
    // second picture is ignored and only its 64 arrives.
    mod_Fill::CombinerTransparenceGradient();
    ASSERT_NE(Objet().Brosse, nullptr);
    const QImage texture = Objet().Brosse->textureImage();
    EXPECT_EQ(texture.pixel(1, 1), qRgba(0, 0, 255, 64));
    EXPECT_EQ(qAlpha(texture.pixel(0, 0)), 0);

    // Long rows are taken many pixels at a time: each still keeps its colour and takes its alpha.
    Objet() = Rectangle(0, 0, 37, 2);
    D::oImage = QImage(37, 2, QImage::Format_ARGB32);
    D::oImageRoot = QImage(37, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 37; ++x) {
            // The values stay within a byte, up to 7 * 36 = 252. The old alpha 255 - x nowhere
            // equals the new 3 * x + y in this width, so a skipped pixel shows.
            D::oImage.setPixel(x, y, qRgba(x, y, 7 * x, 255 - x));
            D::oImageRoot.setPixel(x, y, qRgba(99, 99, 99, 3 * x + y));
        }
    mod_Fill::CombinerTransparenceGradient();
    ASSERT_NE(Objet().Brosse, nullptr);
    const QImage longue = Objet().Brosse->textureImage();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(longue.pixel(x, y), qRgba(x, y, 7 * x, 3 * x + y)) << x << "," << y;

    // A text object's combined brush undoes its matrix after the frame.
    Objet() = RectangleAvecPoignees();
    Objet().TypeObjet = 6;
    Objet().TypeRemplissage = 2;
    Objet().ModeTransparence = 2;
    Objet().Gauche = 10;
    Objet().Haut = 20;
    // A rotation and a shift give another result in the other order, so the check also settles the
    // order of the product.
    Objet().Matrice = std::make_shared<QTransform>(QTransform().rotate(30).translate(5, 7));
    mod_Fill::CreerBrushRemplissage();
    ASSERT_NE(Objet().Brosse, nullptr);
    // QTransform products apply the left factor first: the texture is moved to the frame's corner
    // (10, 20), then the text's matrix is undone.
    EXPECT_EQ(Objet().Brosse->transform(), QTransform::fromTranslate(10, 20) * Objet().Matrice->inverted());
}

} // namespace
