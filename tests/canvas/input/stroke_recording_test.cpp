// Recording of brush strokes: the arrays grow as the stroke needs, and a
// stroke stops recording at its limit while nothing beyond is written.
#include "canvas/input/state_input.h"
#include "canvas/input/stroke_recording.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"

#include <gtest/gtest.h>

namespace D = mod_Declaration;

namespace {

TEST(StrokeRecordingTest, ArraysGrowAndAStrokeStopsAtItsLimit) {
    D::Zoom = 2;
    D::DecalageX = 10;
    D::DecalageY = 0;
    D::EnregistrementSouris = vb::True;
    D::PointsTraits.assign(4, QPointF());
    D::PressionsTraits.assign(4, 0);
    D::FinsTraits = {0, 3}; // one stroke of three points before
    D::NombrePointsTrait = 0;
    D::PressionStylet = 0.5f;
    stroke_recording::EnregistrerPoint(30, 8);
    ASSERT_EQ(D::NombrePointsTrait, 1);
    ASSERT_GE(D::PointsTraits.size(), 5u);
    EXPECT_EQ(D::PointsTraits[4], QPointF(10, 4));
    EXPECT_EQ(D::PressionsTraits[4], 0.5f);
    for (int i = 1; i < D::TailleMaxTrait + 50; ++i) stroke_recording::EnregistrerPoint(30, 8);
    EXPECT_EQ(D::NombrePointsTrait, D::TailleMaxTrait);
    EXPECT_EQ(D::PointsTraits.size(), size_t(3 + D::TailleMaxTrait + 1));
    EXPECT_EQ(D::PressionsTraits.size(), D::PointsTraits.size());
    // The recorder off: nothing is stored.
    D::EnregistrementSouris = vb::False;
    D::NombrePointsTrait = 0;
    stroke_recording::EnregistrerPoint(0, 0);
    EXPECT_EQ(D::NombrePointsTrait, 0);
    D::PointsTraits.clear();
    D::PressionsTraits.clear();
    D::FinsTraits = {0};
    D::Zoom = 0;
    D::DecalageX = 0;
    D::PressionStylet = 1;
}

} // namespace
