// Guide drags and the magnetised move read-out.
#include "canvas/input/guide_drags.h"
#include "canvas/input/state_input.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"

#include <gtest/gtest.h>

namespace D = mod_Declaration;

namespace {

// The page geometry lives in namespace-level state, so it is set before each test and zeroed after
// it; the tests set the pointer positions themselves.
class GuideDragsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A page 1000 pixels wide from x = 50 at zoom 2, 100 mm in its unit.
        D::Zoom = 2;
        // The two offsets differ, so a read-out that mixed up the axes would give other numbers.
        D::DecalageX = 10;
        D::DecalageY = 20;
        D::DecalageSaisieX = 1;
        D::DecalageSaisieY = 1;
        D::PageGauche = 50;
        D::PageHaut = 0;
        D::PageLargeur = 1000;
        D::PageHauteur = 500;
        // 100 / 1000 and 50 / 500 both give 0.1 unit per page pixel; at zoom 2 one unit is
        // therefore 20 pointer pixels.
        D::DocLargeur = 100;
        D::DocHauteur = 50;
    }
    void TearDown() override {
        D::Zoom = 0;
        D::DecalageX = D::DecalageY = 0;
        D::DecalageSaisieX = D::DecalageSaisieY = 0;
        D::PageGauche = D::PageHaut = D::PageLargeur = D::PageHauteur = 0;
        D::DocLargeur = D::DocHauteur = 0;
        D::SourisX = D::SourisY = 0;
        D::SourisPixelX = D::SourisPixelY = 0;
    }
};

TEST_F(GuideDragsTest, GuideLinesFollowTheRawPointerAcrossTheCanvas) {
    // The zoom of 2 and the offsets from SetUp leave these coordinates alone. Both values are
    // exact in a float, so plain equality holds.
    EXPECT_EQ(guide_drags::LigneRepereV(37.5f, 480), QLineF(37.5, 0, 37.5, 480));
    EXPECT_EQ(guide_drags::LigneRepereH(12.25f, 640), QLineF(0, 12.25, 640, 12.25));
}

TEST_F(GuideDragsTest, TheMagnetisedMoveTakesTheSnappedPointer) {
    // The snapping moved the pointer 3 pixels from where the mouse is.
    D::SourisX = 203;
    D::SourisY = 147;
    D::SourisPixelX = 196;
    D::SourisPixelY = 150;
    float x = 200, y = 150;
    // x and y are passed by reference and come back as the snapped pointer. The step is (203 -
    // 196, 147 - 150); the unsnapped pointer would have given (4, 0).
    const auto d = guide_drags::IsInMagnetMove(x, y);
    EXPECT_EQ(x, 203.0f);
    EXPECT_EQ(y, 147.0f);
    EXPECT_EQ(d.Pas, QPointF(7, -3)) << "the frame moves by the snapped step";
    EXPECT_EQ(d.PositionLecture, QPointF(217, 117)) << "14 right of and 30 above the pointer";
    ASSERT_TRUE(d.LectureValide);
    // X = ((203 + 0.4 - 1 - 10) / 2 - 50) * 0.1 = 4.62; Y = ((147.4 - 21) / 2) * 0.1 = 6.32.
    EXPECT_EQ(d.X, 5);
    EXPECT_EQ(d.Y, 6);
    EXPECT_EQ(d.TexteX, QStringLiteral("X = 5"));
    EXPECT_EQ(d.TexteY, QStringLiteral("Y = 6"));
}

TEST_F(GuideDragsTest, MinusOneReadsAsZeroOtherNegativesAsThemselves) {
    struct Cas {
        float x;
        int32_t attendu;
    };
    // x = 90.6 is one page unit left of the page edge, 70.6 two units, 80.6 one and a half.
    for (const Cas& c : {Cas{90.6f, 0}, Cas{70.6f, -2}, Cas{80.6f, -2}, Cas{130.6f, 1}, Cas{100.6f, 0}}) {
        // For 80.6: ((80.6 + 0.4 - 11) / 2 - 50) * 0.1 = -1.5, which reads as -2. For 100.6 the
        // result is -0.5, which reads as 0 whether it rounds to 0 or to -1.
        EXPECT_EQ(guide_drags::ValeurLecture(c.x, D::DecalageSaisieX, D::DecalageX, D::Zoom, D::PageGauche,
                                             D::DocLargeur, D::PageLargeur),
                  c.attendu)
            << c.x;
    }
}

TEST_F(GuideDragsTest, APageWithoutSizeStillGivesTheSnappedPointer) {
    // The width divides in the scale of X, so a zero width alone makes the read-out invalid
    // although the height is still 500.
    D::PageLargeur = 0;
    D::SourisX = 40;
    D::SourisY = 50;
    float x = 0, y = 0;
    const auto d = guide_drags::IsInMagnetMove(x, y);
    EXPECT_FALSE(d.LectureValide);
    EXPECT_EQ(QPointF(x, y), QPointF(40, 50));
    EXPECT_EQ(d.PositionLecture, QPointF(54, 20));
}

} // namespace
