// The canvas drags of the tip's angle (Ctrl) and roundness (Ctrl+Shift).
#include "brushes/mod_PinceauAngle.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "ui/state_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace A = mod_PinceauAngle;

class AngleRondeur : public ::testing::Test {
protected:
    // The drag state is global, so each test starts with the button down at 100 and zoom 1;
    // writing SourisX alone then simulates a move.
    void SetUp() override {
        D::SourisDepartX = 100;
        D::SourisDepartY = 100;
        D::SourisX = 100;
        D::SourisEnfoncee = vb::True;
        D::TaillePinceau = 40;
        D::Zoom = 1;
    }
    void TearDown() override {
        D::SourisEnfoncee = vb::False;
        // The test without the button never ends its drag, so the flags are cleared here.
        D::ChangementRotation = D::ChangementEllipse = vb::False;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
    }
};

TEST_F(AngleRondeur, RoundnessFollowsHalfAPercentPerPictureUnitWithinTwoAndHundred) {
    struct Cas {
        float zoom, dx;
        int32_t depart, attendu;
    };
    // The value moves by dx / zoom / 2: 40 at zoom 2 adds 10, so 50 becomes 60. Moves of 3 and 5
    // give 51.5 and 52.5, which both round to the even 52.
    for (const Cas& c : {Cas{2, 40, 50, 60}, Cas{1, -1000, 50, 2}, Cas{1, 1000, 50, 100}, Cas{1, 3, 50, 52},
                         Cas{1, 5, 50, 52}, Cas{1, 0, 37, 37}}) {
        D::Zoom = c.zoom;
        D::RapportEllipsePinceau = c.depart;
        A::DebuterEllipseCurseur();
        EXPECT_TRUE(vb::IsTrue(D::ChangementEllipse));
        D::SourisX = 100 + c.dx;
        A::DeplacerEllipseCurseur();
        EXPECT_EQ(D::RapportEllipsePinceau, c.attendu) << c.zoom << " " << c.dx;
        A::TerminerEllipseCurseur();
        EXPECT_FALSE(vb::IsTrue(D::ChangementEllipse));
    }
}

TEST_F(AngleRondeur, AngleTurnsAgainstTheDragAndWrapsOnce) {
    struct Cas {
        float depart, dx, attendu;
    };
    const float auDessus = std::nextafter(6.2831855f, 10.0f);
    // One unit of drag takes off 0.04 radian: 10 units from 0 give -0.4, and one added turn makes
    // 5.883. After 1e9 units a single turn cannot bring the angle back above zero, and 0 is
    // expected.
    for (const Cas& c : {Cas{0, 10, 5.8831854f}, Cas{6.2831855f, 0, 6.2831855f}, Cas{1, -25, 2}, Cas{0, 1e9f, 0}}) {
        D::AnglePinceau = c.depart;
        A::DebuterRotationCurseur();
        D::SourisX = 100 + c.dx;
        A::DeplacerRotationCurseur();
        EXPECT_FLOAT_EQ(D::AnglePinceau, c.attendu) << c.depart << " " << c.dx;
        A::TerminerRotationCurseur();
        EXPECT_FALSE(vb::IsTrue(D::ChangementRotation));
    }
    // The first float above a full turn must wrap, while the full turn itself stayed unchanged in
    // the table. The remainder is tiny, hence a range.
    D::AnglePinceau = auDessus;
    A::DebuterRotationCurseur();
    D::SourisX = 100;
    A::DeplacerRotationCurseur();
    EXPECT_GE(D::AnglePinceau, 0.0f);
    EXPECT_LT(D::AnglePinceau, 1e-5f);
}

TEST_F(AngleRondeur, AMoveWithoutTheButtonChangesNothing) {
    D::RapportEllipsePinceau = 50;
    D::AnglePinceau = 1;
    A::DebuterEllipseCurseur();
    // With the button down, these 80 units would have raised the roundness from 50 to 90.
    D::SourisEnfoncee = vb::False;
    D::SourisX = 180;
    A::DeplacerEllipseCurseur();
    A::DeplacerRotationCurseur();
    EXPECT_EQ(D::RapportEllipsePinceau, 50);
    EXPECT_FLOAT_EQ(D::AnglePinceau, 1);
}

TEST(ContourAxe, EllipseAndAxisWithArrowBeyondTheTip) {
    const QRectF r = A::ContourAxe(40).boundingRect();
    // The axis runs from -20 to 60, half a diameter beyond either side of the ellipse.
    EXPECT_EQ(r, QRectF(-20, 0, 80, 40));
    // The arrow head's two strokes end on the axis at its right end.
    const QPainterPath p = A::ContourAxe(40);
    EXPECT_EQ(p.elementAt(p.elementCount() - 1), QPointF(60, 20));
    EXPECT_EQ(p.elementAt(p.elementCount() - 2), QPointF(50, 30));
}

} // namespace
