// The marking stroke: where the tip is stamped, when a still pointer stamps
// again, and the redrawn rectangle.
#include "seamcarving_fixture.h"

#include "filters/seamcarving/mod_SeamCarvingSub.h"

namespace {

using namespace seamcarving_test;
namespace SC = mod_SeamCarving;
namespace Sub = mod_SeamCarvingSub;

// A remove tip: a red disc of the marking size, half opaque.
QImage Pointe(int diametre) {
    QImage pointe(diametre, diametre, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the area around the disc must be cleared before
    // painting.
    pointe.fill(Qt::transparent);
    QPainter p(&pointe);
    // Without a pen the disc is not widened by an outline and keeps the given diameter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0, 128));
    p.drawEllipse(QRectF(0, 0, diametre, diametre));
    return pointe;
}

class Marques : public SeamCarvingTest {
protected:
    // The base set-up has to run first, since it installs its own 24 x 8 picture. The button is
    // held and no stroke has begun, which is the state Appui expects.
    void SetUp() override {
        SeamCarvingTest::SetUp();
        Image(Motif(100, 80));
        D::DiametreMarquage = 10;
        D::ImagePointe = Pointe(10);
        D::SourisEnfoncee = vb::True;
        D::TraitCommence = vb::False;
    }
    // The press in tool order: the position is stored first, as neither call takes it as an
    // argument, then the stroke is started and its first stamp painted.
    static void Appui(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        SC::DebuterTrait();
        Sub::PeindreMarques();
    }
    // Leaves out DebuterTrait, so the movement continues the stroke begun by Appui.
    static void Deplacement(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        Sub::PeindreMarques();
    }
};

// The count follows the longer of the two axes: 300 with a tip of 100 gives 300 / 100 x 10 = 30,
// and (25, 10) with a tip of 10 gives 25, not the 26.9 of the diagonal. (4, 3) would give 0.4 and
// is raised to one stamp.
TEST_F(Marques, TenStampsPerTipSizeOfTravelAndOneForAClick) {
    struct Cas {
        double dx, dy;
        int diametre;
        size_t tampons;
    } const cas[] = {
        {300, 0, 100, 30}, {0, -300, 100, 30}, {0, 0, 100, 1}, {4, 3, 100, 1}, {25, 10, 10, 25},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dx);
        D::DiametreMarquage = c.diametre;
        const auto positions = Sub::PositionsTampons(QPointF(200, 100), c.dx, c.dy);
        ASSERT_EQ(positions.size(), c.tampons);
        // From the start point (tip centred on it) towards the end, which is left out.
        EXPECT_EQ(positions.front(), QPointF(200 - c.diametre / 2, 100 - c.diametre / 2));
        // With 30 stamps the last sits at 29/30 of the way, 290 of 300. With a single stamp k is 0
        // and the last position equals the first.
        const double k = double(c.tampons - 1) / double(c.tampons);
        EXPECT_EQ(positions.back(), QPointF(200 - c.diametre / 2 + c.dx * k, 100 - c.diametre / 2 + c.dy * k));
    }
}

TEST_F(Marques, AClickStampsOnceAtThePointAndAStillPointerOnlyWithFullHardness) {
    for (const int durete : {0, 50, 100}) {
        SCOPED_TRACE(durete);
        D::ImageMarques = Transparente(100, 80);
        D::DuretePinceau = durete;
        D::TraitCommence = vb::False;
        Appui(40, 30);
        EXPECT_TRUE(vb::IsTrue(D::AfficherMarques));
        const QRgb premier = D::ImageMarques.pixel(40, 30);
        EXPECT_GT(qAlpha(premier), 0);
        EXPECT_EQ(qAlpha(D::ImageMarques.pixel(60, 30)), 0);
        // Same point, same stroke. The tip is half opaque, so a second stamp shows as a higher
        // alpha.
        Deplacement(40, 30);
        const bool encore = durete == 100;
        EXPECT_EQ(qAlpha(D::ImageMarques.pixel(40, 30)) > qAlpha(premier), encore);
        SC::TerminerTrait();
        EXPECT_FALSE(vb::IsTrue(D::SourisEnfoncee));
        // TerminerTrait has released the button; the next hardness needs it held again.
        D::SourisEnfoncee = vb::True;
    }
}

TEST_F(Marques, ATipPartlyOutsideIsClippedAndTheRedrawStaysInThePicture) {
    Appui(98, 78);
    Deplacement(130, 95);
    EXPECT_GT(qAlpha(D::ImageMarques.pixel(99, 79)), 0);
    EXPECT_EQ(D::ImageMarques.size(), QSize(100, 80));
    struct Cas {
        QPointF p0, p1;
        QRect zone;
    } const cas[] = {
        {QPointF(98, 78), QPointF(130, 95), QRect(QPoint(92, 72), QPoint(99, 79))},
        {QPointF(-20, -20), QPointF(5, 4), QRect(QPoint(0, 0), QPoint(10, 10))},
        // Halves round to even.
        {QPointF(40, 30), QPointF(40, 30), QRect(QPoint(34, 24), QPoint(46, 36))},
    };
    for (const Cas& c : cas) {
        // Each corner is moved out by the radius, rounded, then clipped to the picture. For (98,
        // 78): 98 - 5.5 = 92.5 gives 92 and 72.5 gives 72, while the far side stops at (99, 79).
        // In the second case 10.5 gives 10 but 9.5 gives 10 too.
        const QRect zone = Sub::RectangleTouche(c.p0, c.p1, 5.5);
        EXPECT_EQ(zone, c.zone);
        EXPECT_TRUE(QRect(0, 0, 100, 80).contains(zone));
    }
}

TEST_F(Marques, TheStrokeFollowsTheViewAndThePicturesScale) {
    // Zoom 2 and a picture of two pixels a unit placed at (10, 5) of the object.
    Image(Motif(200, 160));
    // Set after Image(), which puts scale and position back to 1 and 0.
    D::Zoom = 2;
    D::DecalageX = 20;
    D::DecalageY = 10;
    D::EchelleImageX = D::EchelleImageY = 2;
    D::ImagePositionX = 10;
    D::ImagePositionY = 5;
    D::ImageAffLargeur = 100;
    D::ImageAffHauteur = 80;
    // Screen (100, 70) less the offset (20, 10), divided by zoom 2, is document (40, 30).
    Appui(20 + 2 * 40, 10 + 2 * 30);
    // Document (40, 30) is picture pixel ((40 - 10) x 2, (30 - 5) x 2).
    EXPECT_GT(qAlpha(D::ImageMarques.pixel(60, 50)), 0);
    EXPECT_EQ(qAlpha(D::ImageMarques.pixel(80, 50)), 0);
}

} // namespace
