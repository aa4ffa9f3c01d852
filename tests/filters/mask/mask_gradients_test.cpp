// The gradient masks: the linear and radial builds, their stops and focus,
// the handles drawn over them, the press and release of their drag and the
// passes that mix the picture through them.
#include "mask_fixture.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "filters/mask/mask_gradients.h"
#include "filters/mask/mod_Mask.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <memory>

namespace {

using namespace mask_fixture;
namespace G = mask_gradients;
using namespace tool_modes;

// One channel is enough because the masks read through this are grey, with red, green and blue
// equal.
int Gris(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }
int Alpha(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// The conversion fixes four bytes a pixel whatever format comes in, so a 40 x 20 picture gives
// 3200 bytes with no row padding.
std::vector<uint8_t> Octets(const QImage& image) {
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    return std::vector<uint8_t>(a.constBits(), a.constBits() + a.sizeInBytes());
}

// Equal neighbours pass on purpose: two stops at one place are a hard edge between two greys. Only
// a step backwards or a place outside 0 to 1 fails.
void ExpectOrdonnes(const std::vector<G::Arret>& arrets) {
    for (size_t i = 0; i < arrets.size(); ++i) {
        EXPECT_GE(arrets[i].position, 0.0) << i;
        EXPECT_LE(arrets[i].position, 1.0) << i;
        if (i > 0) {
            EXPECT_GE(arrets[i].position, arrets[i - 1].position) << i;
        }
    }
}

QPainterPath Rectangle(double x, double y, double w, double h) {
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

// A 40 x 20 picture object at one document unit a pixel, its outline the
// left 30 units.
class GradientMasqueTest : public MasqueTest {
protected:
    // The base SetUp has to run first, since it sets the size to 4 x 3 and Taille then replaces
    // it. The outline stops at x 30 of 40, which leaves a strip inside the picture but outside the
    // object, where tests check what stays unpainted.
    void SetUp() override {
        MasqueTest::SetUp();
        Taille(40, 20);
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        ObjetDessin& o = D::Objets[1];
        o.Chemin = std::make_shared<qb::GdipPath>();
        o.Chemin->AddRectangle(QRectF(0, 0, 30, 20));
        o.Matrice = std::make_shared<QTransform>();
        o.Largeur = 40;
        o.Hauteur = 20;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = 40;
        D::ImageAffHauteur = 20;
        // The reduced preview is half the picture each way, so the picture's point (14, 10) is (7,
        // 5) in the reduced copy.
        D::LargeurApercu = 20;
        D::HauteurApercu = 10;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::EcranRefLargeur = 40;
        D::curImage = Unie(40, 20, qRgb(9, 9, 9));
        D::sImage = Unie(20, 10, qRgb(9, 9, 9));
        // The three greys tell where a pixel came from: 200 is DataCopie, 100 is DataRoot, and 9
        // means that no pass has written the picture.
        D::DataCopie = Octets(Unie(40, 20, qRgb(200, 200, 200)));
        D::DataRoot = Octets(Unie(40, 20, qRgb(100, 100, 100)));
        D::sDataCopie = Octets(Unie(20, 10, qRgb(200, 200, 200)));
        D::sDataRoot = Octets(Unie(20, 10, qRgb(100, 100, 100)));
    }
    void TearDown() override {
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::Zoom = 0;
        D::EcranRefLargeur = 0;
        D::ImageAffLargeur = D::ImageAffHauteur = D::LargeurApercu = D::HauteurApercu = 0;
        D::NbPointsMasque = 0;
        D::PositionPointMasque1 = 0.5f;
        D::PositionPointMasque2 = 0.3f;
        D::PointMasqueRemplissage1 = D::PointMasqueRemplissage2 = {};
        D::RegionMasqueRemplissage1.reset();
        D::RegionMasqueRemplissage2.reset();
        D::MasqueInverse = D::DeplacerFoyerGradient = D::SourisEnfoncee = vb::False;
        D::TypePoignee = 0;
        D::SourisDepartX = D::SourisDepartY = 0;
        D::DureteGradient = 75;
        MasqueTest::TearDown();
    }
    // The reference points into D::Objets and is good only until that vector is resized or
    // cleared, so it is fetched anew at each use.
    static ObjetDessin& O() { return D::Objets[1]; }
    // For a linear mask p1 and p2 are the ends of the ramp. For a radial one p2 is the centre, and
    // p1 and p3 are the handles of the two axes.
    static void Points(PointF p1, PointF p2, PointF p3, PointF foyer) {
        O().CadreRemplissage = {p1, p2, p3};
        O().CentreRemplissage = foyer;
    }
};

// With all the points at (15, 10) the gradient has no length, so the mask becomes a hard split at
// x 15: white on the left and black on the right, swapped by inversion. The alpha check separates
// painted black from pixels never painted, which are 0 in all four bytes.
TEST_F(GradientMasqueTest, ALinearClickWithoutADragSplitsThePictureAtThePressPoint) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        D::MasqueInverse = inverse ? vb::True : vb::False;
        Points({15, 10}, {15, 10}, {15, 10}, {15, 10});
        D::TypeMasque = 3;
        mod_Mask::CreerMasqueLineaire();
        const QImage& m = D::MaskImage;
        ASSERT_EQ(m.size(), QSize(40, 20));
        EXPECT_EQ(Gris(m, 5, 10), inverse ? 0 : 255);
        EXPECT_EQ(Gris(m, 25, 3), inverse ? 255 : 0);
        EXPECT_EQ(Alpha(m, 25, 3), 255);
        // Outside the outline every byte stays 0, inverted or not.
        EXPECT_EQ(m.pixel(35, 10), 0u);
    }
}

TEST_F(GradientMasqueTest, LinearIntermediateWeightsAreOrderedSnappedAndCounted) {
    struct Cas {
        int32_t points;
        float w1, w2;
        std::vector<double> fractions;
    };
    // A weight runs from P2 to P1 and a fraction from P1 to P2, so the fraction is 1 - weight: 0.4
    // gives 0.6. Values near an end snap to 0.03 or 0.97, as 0.95 gives 0.05 and then 0.03. With
    // two points the results come out ascending, whichever weight is larger.
    const Cas cas[] = {
        {2, 0.95f, 0.05f, {0.03, 0.97}},
        {2, 0.05f, 0.95f, {0.03, 0.97}},
        {2, 0.3f, 0.7f, {0.3, 0.7}},
        // One point: only the first weight counts, whatever the second holds.
        {1, 0.4f, 0.9f, {0.6}},
        {1, 0.98f, 0.01f, {0.03}},
        {0, 0.4f, 0.9f, {}},
    };
    for (const Cas& c : cas) {
        G::Lineaire l;
        l.points = c.points;
        l.poids1 = c.w1;
        l.poids2 = c.w2;
        const std::vector<double> t = G::FractionsIntermediaires(l);
        // The sizes must match before the loop, which indexes both vectors with the same i.
        ASSERT_EQ(t.size(), c.fractions.size()) << c.points << ' ' << c.w1;
        for (size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.fractions[i], 1e-6) << c.w1 << ' ' << i;
    }
}

TEST_F(GradientMasqueTest, LinearStopsSwapOnInversionAndStayInOrderBeyondTheAxis) {
    // P1 sits at the middle of an axis 40 long, so P2, 10 away, falls at 0.5 + 10 / 40 = 0.75. The
    // half-way point lands at 0.5 + 0.5 x 0.25 = 0.625. Inversion changes the greys and leaves the
    // places alone.
    G::Lineaire l;
    l.p1 = {0, 0};
    l.p2 = {10, 0};
    l.demiLongueur = 20;
    l.points = 1;
    l.poids1 = 0.5f;
    // p2 = 0.75: black to P1, white at the middle point, black again at P2.
    const std::vector<G::Arret> normal{{0, 0}, {0.5, 0}, {0.625, 255}, {0.75, 0}, {1, 0}};
    EXPECT_EQ(G::ArretsLineaires(l), normal);
    l.inverse = true;
    const std::vector<G::Arret> inverse{{0, 255}, {0.5, 255}, {0.625, 0}, {0.75, 255}, {1, 255}};
    EXPECT_EQ(G::ArretsLineaires(l), inverse);
    // P2 three axis halves away: the places would pass 1 and run backwards.
    l.p2 = {60, 0};
    // P2 would now fall at 0.5 + 60 / 40 = 2, so the places have to be held within 0 and 1. Six
    // stops are the two ends of the axis, P1, P2 and the two points.
    l.points = 2;
    l.poids2 = 0.2f;
    const std::vector<G::Arret> loin = G::ArretsLineaires(l);
    ASSERT_EQ(loin.size(), 6u);
    ExpectOrdonnes(loin);
    EXPECT_EQ(loin.back().position, 1.0);
    const QGradientStops qt = G::VersQt(loin);
    ASSERT_EQ(qt.size(), 6);
    // Qt keeps a single colour for each position, so stops that share a place must be moved
    // slightly apart or a hard edge would lose one of its greys. That is why this check is strict
    // where ExpectOrdonnes is not.
    for (int i = 1; i < qt.size(); ++i) EXPECT_GT(qt[i].first, qt[i - 1].first) << i;
    EXPECT_LE(qt.back().first, 1.0);
}

TEST_F(GradientMasqueTest, TheLinearMaskRampsFromP1ToP2AndTheMiddlePointMakesABand) {
    D::TypeMasque = 3;
    Points({2, 10}, {26, 10}, {2, 10}, {2, 10});
    mod_Mask::CreerMasqueLineaire();
    QImage m = D::MaskImage;
    EXPECT_EQ(Gris(m, 1, 10), 0);
    EXPECT_EQ(Gris(m, 28, 10), 255);
    for (int x = 3; x < 26; ++x) EXPECT_LE(Gris(m, x - 1, 10), Gris(m, x, 10)) << x;
    // The ramp is 24 pixels long, about 10.6 grey levels a pixel, so a tolerance of 16 allows for
    // roughly a pixel and a half of shift.
    EXPECT_NEAR(Gris(m, 14, 10), 128, 16);
    D::NbPointsMasque = 1;
    D::PositionPointMasque1 = 0.5f;
    mod_Mask::CreerMasqueLineaire();
    // The copy in m does not follow the global when the mask is built again, so it has to be read
    // anew.
    m = D::MaskImage;
    EXPECT_GT(Gris(m, 14, 10), 240);
    EXPECT_EQ(Gris(m, 1, 10), 0);
    EXPECT_EQ(Gris(m, 28, 10), 0);
    for (int x = 3; x < 14; ++x) EXPECT_LE(Gris(m, x - 1, 10), Gris(m, x, 10)) << x;
    // The band peaks at x 14. The rising loop ends with pixel 13 and the falling one starts from
    // pixel 15, which leaves out the pairs around the peak, where rounding decides which pixel is
    // brighter.
    for (int x = 16; x < 26; ++x) EXPECT_GE(Gris(m, x - 1, 10), Gris(m, x, 10)) << x;
}

TEST_F(GradientMasqueTest, ALinearMaskWiderThan4096PixelsRampsWithoutASeam) {
    // P1 at x 50 and P2 at x 4050 of a 4100 x 2 picture, on an axis 12000
    // units long (a zoomed-out view), one document unit a pixel.
    struct Cas {
        int32_t points;
        bool inverse;
        std::array<int, 5> gris; // at x = 0, 1049, 2049, 3049, 4099
    };
    // The expected greys are taken at pixel centres: at x 1049 the ramp has run 999.5 of 4000
    // units, and 255 x 0.25 rounds to 64. With one point the rise takes only 2000 units, so the
    // same pixel is at 127.
    const Cas cas[] = {
        {0, false, {0, 64, 127, 191, 255}},
        {0, true, {255, 191, 128, 64, 0}},
        // One point half-way: up to white at x 2050, back to black at P2.
        {1, false, {0, 127, 255, 128, 0}},
    };
    QPainterPath tout;
    tout.addRect(0, 0, 4100, 2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.points << ' ' << c.inverse);
        G::Lineaire l;
        l.p1 = {50, 1};
        l.p2 = {4050, 1};
        l.demiLongueur = 6000;
        l.points = c.points;
        l.poids1 = 0.5f;
        l.inverse = c.inverse;
        // The identity transform makes pixels and document units the same, and the outline covers
        // the whole picture, so no unpainted pixel can break the comparison of neighbours.
        const QImage m = G::MasqueLineaire(l, QSize(4100, 2), QTransform(), tout);
        ASSERT_EQ(m.size(), QSize(4100, 2));
        // Even the steeper band changes by only about 0.13 grey a pixel, so a jump of more than 1
        // between neighbours is a seam. ASSERT stops at the first one instead of reporting
        // thousands.
        for (int y = 0; y < 2; ++y)
            for (int x = 1; x < 4100; ++x) ASSERT_LE(std::abs(Gris(m, x, y) - Gris(m, x - 1, y)), 1) << x << ' ' << y;
        const int xs[] = {0, 1049, 2049, 3049, 4099};
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(Gris(m, xs[i], 1), c.gris[i], 1) << xs[i];
    }
}

TEST_F(GradientMasqueTest, RadialGreysAndStopsFollowInversionAndHardness) {
    // Inversion takes each grey from 255, so the middle 150 becomes 105. The order is outer,
    // middle, focus.
    EXPECT_EQ(G::GrisCirculaires(false), (std::array<int32_t, 3>{0, 150, 255}));
    EXPECT_EQ(G::GrisCirculaires(true), (std::array<int32_t, 3>{255, 105, 0}));
    G::Circulaire c;
    c.centre = {0, 0};
    c.axe1 = {4, 0};
    c.axe2 = {0, 6};
    c.cote = 40; // k = 0.25
    c.durete = 100;
    std::vector<G::Arret> a = G::ArretsCirculaires(c);
    // Place 0 is the outside and 1 the focus. The outer band ends at 1 - k = 0.75; at hardness 100
    // the middle grey starts at that same place, a sharp edge, and at hardness 0 it moves up to 1.
    EXPECT_DOUBLE_EQ(a[1].position, 0.75);
    EXPECT_DOUBLE_EQ(a[2].position, 0.75);
    c.durete = 0;
    a = G::ArretsCirculaires(c);
    EXPECT_DOUBLE_EQ(a[2].position, 1.0);
    EXPECT_DOUBLE_EQ(a[3].position, 1.0);
    // An ellipse wider than the frame (k = 2.5) keeps its places in order.
    c.cote = 4;
    // Here 1 - k would be -1.5, so the places must be brought back into 0 to 1.
    c.durete = 50;
    a = G::ArretsCirculaires(c);
    ExpectOrdonnes(a);
}

// The semi-axes are twice the distance from the centre to the handles: 5 gives 10 and 2 gives 4.
// The focus at x 40 is brought back to 20 + 0.9 x 10 = 29, while (21, 11) is well inside the limit
// and must come back exactly unchanged.
TEST_F(GradientMasqueTest, AFocusPastNinetyPercentIsBuiltOnTheNinetyPercentEllipseOnly) {
    G::Circulaire c;
    c.centre = {20, 10};
    c.axe1 = {25, 10}; // semi-axis 10 along x
    c.axe2 = {20, 12}; // semi-axis 4 along y
    c.foyer = {40, 10};
    const QPointF f = G::FoyerConstruit(c);
    EXPECT_NEAR(f.x(), 29, 1e-4);
    EXPECT_NEAR(f.y(), 10, 1e-4);
    c.foyer = {21, 11};
    EXPECT_EQ(G::FoyerConstruit(c), QPointF(21, 11));
    // The build leaves the stored focus where the user dragged it.
    D::TypeMasque = 4;
    Points({25, 10}, {20, 10}, {20, 12}, {40, 10});
    mod_Mask::CreerMasqueCirculaire();
    EXPECT_EQ(O().CentreRemplissage, (PointF{40, 10}));
}

TEST_F(GradientMasqueTest, TheRadialMaskIsBrightAtTheFocusAndOuterGreyOutsideTheEllipse) {
    D::TypeMasque = 4;
    // Hard: the middle grey from the end of the outer band, ramping up to the focus.
    D::DureteGradient = 100;
    // The handles are 14 and 5 from the centre, so the semi-axes are 28 and 10. Pixel (5, 10) lies
    // about 0.3 of the way out, which gives near 150 + 0.7 x 105 = 223, between the two bounds.
    // The corner (0, 0) is outside the ellipse yet painted, hence its alpha of 255.
    Points({28, 10}, {14, 10}, {14, 15}, {14, 10});
    mod_Mask::CreerMasqueCirculaire();
    QImage m = D::MaskImage;
    EXPECT_GT(Gris(m, 14, 10), 230);
    EXPECT_GT(Gris(m, 5, 10), 150);
    EXPECT_LT(Gris(m, 5, 10), 230);
    EXPECT_EQ(Gris(m, 0, 0), 0);
    EXPECT_EQ(Alpha(m, 0, 0), 255);
    // Inside the ellipse but outside the outline nothing is painted.
    EXPECT_EQ(m.pixel(32, 10), 0u);
    // A click without a drag: the outer grey everywhere, outline or not.
    D::MasqueInverse = vb::True;
    Points({14, 10}, {14, 10}, {14, 10}, {14, 10});
    mod_Mask::CreerMasqueCirculaire();
    m = D::MaskImage;
    for (QPoint p : {QPoint(14, 10), QPoint(0, 0), QPoint(35, 19)}) EXPECT_EQ(m.pixel(p), qRgb(255, 255, 255));
    // The reduced build stores its result in the same MaskImage, replacing the full-size mask.
    mod_Mask::CreerMasqueCirculaireReduit();
    EXPECT_EQ(D::MaskImage.size(), QSize(20, 10));
}

// A square is 5 / zoom document units wide, 1.25 at zoom 4, so it stays 5 pixels on screen. The
// marker is 20 document units at either zoom, centred on the focus (10, 10). While the focus is
// being moved it takes the place of the squares.
TEST_F(GradientMasqueTest, HandleSquaresKeepFiveScreenPixelsAndTheMarkerTwentyUnits) {
    Points({30, 10}, {10, 10}, {10, 2}, {10, 10});
    for (const float zoom : {1.0f, 4.0f}) {
        D::Zoom = zoom;
        D::TypeMasque = 4;
        D::DeplacerFoyerGradient = vb::False;
        mod_Mask::PlanPoignees plan = mod_Mask::PlanPoigneesGradient();
        ASSERT_EQ(plan.carres.size(), 3u);
        EXPECT_FLOAT_EQ(float(plan.carres[0].width()), 5 / zoom);
        EXPECT_EQ(plan.carres[0].center(), QPointF(30, 10));
        EXPECT_EQ(plan.axes.size(), 2u);
        D::DeplacerFoyerGradient = vb::True;
        plan = mod_Mask::PlanPoigneesGradient();
        ASSERT_TRUE(plan.marqueur.has_value());
        EXPECT_EQ(*plan.marqueur, QRectF(0, 0, 20, 20));
        EXPECT_TRUE(plan.carres.empty());
    }
}

TEST_F(GradientMasqueTest, HandleAreasByKindPointerAndButton) {
    Points({30, 10}, {10, 10}, {10, 2}, {10, 10});
    D::TypeMasque = 3;
    D::NbPointsMasque = 2;
    // Each call makes a separate region, so no two handles share one.
    auto disque = [] { return std::make_shared<qb::GdipRegion>(Rectangle(0, 0, 4, 4)); };
    O().RegionsCadreRemplissage = {disque(), disque(), disque()};
    D::RegionMasqueRemplissage1 = disque();
    D::RegionMasqueRemplissage2 = disque();
    D::TypePoignee = PoigneeMasquePoint2;
    mod_Mask::PlanPoignees plan = mod_Mask::PlanPoigneesGradient();
    // A linear mask with two points has four squares, one for each end and each point, on a single
    // axis. The handle under the pointer is the second point, whose area is the red one at the
    // end. With the button down the coloured areas go and the squares stay.
    EXPECT_EQ(plan.carres.size(), 4u);
    EXPECT_EQ(plan.axes.size(), 1u);
    std::vector<QColor> couleurs;
    for (const auto& z : plan.zones) couleurs.push_back(z.couleur);
    const std::vector<QColor> attendu{Qt::yellow, Qt::yellow, Qt::green, Qt::red};
    EXPECT_EQ(couleurs, attendu);
    D::SourisEnfoncee = vb::True;
    plan = mod_Mask::PlanPoigneesGradient();
    EXPECT_EQ(plan.carres.size(), 4u);
    EXPECT_TRUE(plan.zones.empty());
}

TEST_F(GradientMasqueTest, APressStartsAGradientOnlyOffTheHandlesAndWithTheFocusFree) {
    struct Cas {
        int32_t type, poignee;
        bool excentrer, deplace, reduit;
    };
    // The points move to the press only when no handle is under the pointer and the focus is not
    // being moved. The reduced preview does not depend on that: it starts for kinds 0, 3 and 4
    // even on a handle, and not for kind 1.
    const Cas cas[] = {
        {1, PoigneeAucune, false, false, false}, {0, PoigneeAucune, false, true, true},
        {3, PoigneeAucune, false, true, true},   {3, PoigneeGradientAxe, false, false, true},
        {3, PoigneeMasquePoint1, false, false, true}, {4, PoigneeAucune, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << ' ' << c.poignee << ' ' << c.excentrer);
        Points({1, 1}, {2, 2}, {3, 3}, {4, 4});
        D::TypeMasque = c.type;
        D::TypePoignee = c.poignee;
        D::DeplacerFoyerGradient = c.excentrer ? vb::True : vb::False;
        D::ApercuRapide = vb::False;
        D::Zoom = 2;
        D::DecalageX = 10;
        D::SourisDepartX = 30;
        D::SourisDepartY = 16;
        mod_Mask::DebuterGradientMasque();
        // The press is turned into document units as (30 - 10) / 2 = 10 and (16 - 0) / 2 = 8. The
        // four starting points all differ, so a point that moved by mistake would show.
        EXPECT_EQ(O().CadreRemplissage[1], c.deplace ? (PointF{10, 8}) : (PointF{2, 2}));
        EXPECT_EQ(O().CentreRemplissage, c.deplace ? (PointF{10, 8}) : (PointF{4, 4}));
        EXPECT_EQ(vb::IsTrue(D::ApercuRapide), c.reduit);
    }
}

TEST_F(GradientMasqueTest, TheReleaseBringsTheWeightsIntoRangeAndRunsTheFullPass) {
    D::TypeMasque = 3;
    D::NbPointsMasque = 2;
    Points({30, 10}, {10, 10}, {10, 10}, {10, 10});
    D::PositionPointMasque1 = 0.99f;
    D::PositionPointMasque2 = 0.02f;
    D::ApercuRapide = D::SourisEnfoncee = vb::True;
    mod_Mask::TerminerGradientMasque();
    EXPECT_FLOAT_EQ(D::PositionPointMasque1, 0.97f);
    EXPECT_FLOAT_EQ(D::PositionPointMasque2, 0.03f);
    // The points are placed again from the corrected weights, measured from P2 at x 10 towards P1
    // at x 30: 10 + 0.97 x 20 = 29.4 and 10 + 0.03 x 20 = 10.6.
    EXPECT_NEAR(D::PointMasqueRemplissage1.X, 29.4f, 1e-4);
    EXPECT_NEAR(D::PointMasqueRemplissage2.X, 10.6f, 1e-4);
    EXPECT_FALSE(vb::IsTrue(D::ApercuRapide));
    EXPECT_FALSE(vb::IsTrue(D::SourisEnfoncee));
    EXPECT_FALSE(vb::IsTrue(D::MasqueEnCours));
    // The full pass: the mask at the picture's size, the picture mixed through it.
    ASSERT_EQ(D::MaskImage.size(), QSize(40, 20));
    // Black or unpainted mask gives the 100 of DataRoot, white the 200 of DataCopie. Pixel 2 lies
    // past P2 and pixel 35 outside the outline, while pixel 20 is between the two points, where
    // the mask is white.
    EXPECT_EQ(D::curImage.pixel(2, 10), qRgb(100, 100, 100));
    EXPECT_EQ(D::curImage.pixel(35, 10), qRgb(100, 100, 100));
    EXPECT_GT(qRed(D::curImage.pixel(20, 10)), 190);
    EXPECT_EQ(D::MaskTexture.style(), Qt::TexturePattern);
    // A weight inside the range keeps its point.
    D::PositionPointMasque1 = 0.5f;
    // This point is off the axis on purpose: worked out again from weight 0.5 it would be (20,
    // 10), so finding it unchanged proves it was left alone.
    D::PointMasqueRemplissage1 = {1, 2};
    mod_Mask::TerminerGradientMasque();
    EXPECT_EQ(D::PointMasqueRemplissage1, (PointF{1, 2}));
    // Another kind only ends the reduced preview.
    D::TypeMasque = 0;
    D::ApercuRapide = vb::True;
    // The mask is emptied first, so that a build started by mistake would leave a picture behind.
    D::MaskImage = QImage();
    mod_Mask::TerminerGradientMasque();
    EXPECT_FALSE(vb::IsTrue(D::ApercuRapide));
    EXPECT_TRUE(D::MaskImage.isNull());
}

TEST_F(GradientMasqueTest, PassesByButtonReducedPreviewAndMaskView) {
    D::TypeMasque = 4;
    Points({28, 10}, {14, 10}, {14, 15}, {14, 10});
    const QImage avant = D::curImage;
    // A move without the button runs no pass.
    mod_Mask::AppliquerMasqueCirculaire(false);
    EXPECT_TRUE(D::MaskImage.isNull());
    EXPECT_EQ(D::curImage, avant);
    // During a drag the reduced pass mixes the reduced copy and keeps no mask.
    D::ApercuRapide = vb::True;
    mod_Mask::AppliquerMasqueCirculaire(false);
    EXPECT_TRUE(D::MaskImage.isNull());
    // The focus is bright in the mask, so the mix there is close to the 200 of sDataCopie, while
    // the corner lies in the black outer part and keeps the 100 of sDataRoot.
    EXPECT_GT(qRed(D::sImage.pixel(7, 5)), 150);
    EXPECT_EQ(D::sImage.pixel(0, 0), qRgb(100, 100, 100));
    EXPECT_EQ(D::curImage, avant);
    // While the mask is shown the reduced pass leaves the reduced mask.
    D::MasqueVisible = vb::True;
    mod_Mask::AppliquerMasqueLineaire(false);
    EXPECT_EQ(D::MaskImage.size(), QSize(20, 10));
    // And the full one the full mask, the picture unmixed.
    D::ApercuRapide = vb::False;
    mod_Mask::AppliquerMasqueCirculaire(true);
    EXPECT_EQ(D::MaskImage.size(), QSize(40, 20));
    EXPECT_EQ(D::curImage, avant);
}

TEST_F(GradientMasqueTest, TheReducedRadialPassRunsAgainWhileTheHardnessMoves) {
    for (const int changements : {0, 2}) {
        D::DureteGradient = 1;
        int restants = changements;
        std::vector<int32_t> vues;
        // The callback stands for a pass during which the user may move the hardness. With two
        // changes it goes 1, 11, 21; the third call leaves it alone, so the repeats end after
        // three passes. With no change there is still one pass, which vues.front() relies on.
        const int32_t passes = mod_Mask::RepeterSurDurete([&](int32_t durete) {
            vues.push_back(durete);
            if (restants-- > 0) D::DureteGradient = D::DureteGradient + 10;
        });
        EXPECT_EQ(passes, changements + 1);
        EXPECT_EQ(vues.front(), 1);
    }
}

} // namespace
