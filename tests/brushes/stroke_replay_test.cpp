// Recorded strokes: their ends, the selection shape they become, and their
// replay from a press, whole or every second point, with Escape between
// strokes.
#include "brushes/mod_PlayMouse.h"
#include "brushes/mod_SaveMouse.h"
#include "canvas/input/state_input.h"
#include "canvas/input/stroke_recording.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

namespace {

namespace D = mod_Declaration;

// The recorder keeps its state in mod_Declaration globals that outlast a test, so the fixture sets
// them before and clears them after. Indices start at 1: the leading 0 in FinsTraits is the end of
// an empty stroke before the first, and stroke n runs from FinsTraits[n - 1] + 1 to FinsTraits[n].
class TracesEnregistres : public ::testing::Test {
protected:
    void SetUp() override {
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::MatriceInverse.reset();
        D::PressionStylet = 1;
        D::EnregistrementSouris = vb::True;
        D::PointsTraits.assign(100001, QPointF());
        D::PressionsTraits.assign(100001, 0);
        D::FinsTraits = {0};
        D::NombrePointsTrait = 0;
        D::SelectionsMatricielles.clear();
        D::NombreSelectionsMatricielles = D::LimiteSelectionsMatricielles = 0;
    }
    void TearDown() override {
        D::EnregistrementSouris = D::TraceEnregistre = D::Option3158 = vb::False;
        D::SelectionPresente = vb::False;
        D::PointsTraits.clear();
        D::PressionsTraits.clear();
        D::FinsTraits = {0};
        D::SelectionsMatricielles.clear();
        D::NombreSelectionsMatricielles = 0;
        D::Zoom = 0;
    }
    // A press, moves and a release, the canvas pixels (x0 + i, y).
    static void Trait(int points, float x0, float y) {
        // The press records the first point, so the loop starts at 1 and a count of 1 gives a
        // plain click. ASSERT_TRUE returns from this helper alone: after a refused press the
        // calling test still runs on.
        ASSERT_TRUE(stroke_recording::DebuterTrait(x0, y));
        for (int i = 1; i < points; ++i) stroke_recording::EnregistrerPoint(x0 + float(i), y);
        mod_SaveMouse::TerminerTraitEnregistre();
    }
    // The replay's calls, with the pointer each saw.
    std::vector<std::string> Rejouer() {
        std::vector<std::string> appels;
        // Builds one callback per label. Each reads the pointer globals when it is called, so the
        // text shows where the replay had put the pointer by then. The list is captured by
        // reference, so the callbacks must not outlive this method.
        auto note = [&appels](const char* quoi) {
            return [&appels, quoi] {
                appels.push_back(std::string(quoi) + " " + std::to_string(int(D::SourisX)) + "," +
                                 std::to_string(int(D::SourisY)));
            };
        };
        mod_PlayMouse::RejouerTraces({note("debut"), note("appliquer"), note("terminer")});
        return appels;
    }
};

TEST_F(TracesEnregistres, StrokesEndAtTheirLastPointAndAClickIsAOnePointStroke) {
    Trait(5, 10, 10);
    Trait(1, 50, 20);
    Trait(7, 10, 30);
    // Five points, a click and seven points end at 5, 5 + 1 = 6 and 6 + 7 = 13. The array then
    // holds 14 entries, because entry 0 comes before the first point.
    EXPECT_EQ(D::FinsTraits, (std::vector<int32_t>{0, 5, 6, 13}));
    EXPECT_EQ(D::PointsTraits.size(), 14u);
    EXPECT_EQ(D::PointsTraits[6], QPointF(50, 20));
    EXPECT_TRUE(vb::IsTrue(D::TraceEnregistre));
    D::SourisDepartX = 50;
    D::SourisDepartY = 20;
    // The one-point stroke starts and ends with nothing between.
    D::FinsTraits = {0, 5, 6};
    const std::vector<std::string> appels = Rejouer();
    // The five-point stroke gives a start, four moves and an end, six calls; the click adds two.
    // The press at (50, 20) lies (40, 10) from the first recorded point (10, 10), so the click
    // recorded at (50, 20) replays at (90, 30).
    ASSERT_EQ(appels.size(), 8u);
    EXPECT_EQ(appels[6], "debut 90,30");
    EXPECT_EQ(appels[7], "terminer 90,30");
}

TEST_F(TracesEnregistres, ReplayStartsAtThePressAndCanSkipEverySecondPoint) {
    Trait(6, 1, 0);
    Trait(2, 1, 40);
    D::SourisDepartX = 101; // 100 canvas pixels right of the first point
    D::SourisDepartY = 0;
    // Skipping keeps the first point, then takes points 2, 4 and 6 of the six. The shift of 100
    // comes from the first stroke and serves the second as well, which keeps the strokes in place
    // relative to one another.
    D::Option3158 = vb::True;
    EXPECT_EQ(Rejouer(), (std::vector<std::string>{"debut 101,0", "appliquer 102,0", "appliquer 104,0",
                                                    "appliquer 106,0", "terminer 106,0", "debut 101,40",
                                                    "appliquer 102,40", "terminer 102,40"}));
    // Every point, at zoom 2 with an offset: the same shift of the press.
    D::Option3158 = vb::False;
    D::Zoom = 2;
    D::DecalageX = 10;
    // At zoom 2 and offset 10 the first point, x = 1, shows at 1 x 2 + 10 = 12, so this press is
    // again 100 to its right. The sixth point lands at 6 x 2 + 10 + 100 = 122.
    D::SourisDepartX = 12 + 100;
    const std::vector<std::string> appels = Rejouer();
    ASSERT_EQ(appels.size(), 10u);
    EXPECT_EQ(appels[0], "debut 112,0");
    EXPECT_EQ(appels[5], "appliquer 122,0");
    EXPECT_FALSE(D::Occupe);
}

TEST_F(TracesEnregistres, EscapeStopsTheStrokesLeftAndNoStrokeReplaysNothing) {
    Trait(3, 0, 0);
    Trait(3, 0, 10);
    Trait(3, 0, 20);
    // An Escape pressed before the replay has no effect; one during it stops
    // before the next stroke.
    D::Echap.store(true);
    // The timer can fire only when events are processed, so it sets the flag from inside the
    // replay. The stroke under way is still finished: a start, two moves and an end make the four
    // calls expected, against twelve for three strokes.
    QTimer::singleShot(0, [] { D::Echap.store(true); });
    const std::vector<std::string> appels = Rejouer();
    EXPECT_EQ(appels.size(), 4u);
    EXPECT_FALSE(D::Occupe);
    D::Echap.store(false);
    D::FinsTraits = {0};
    EXPECT_TRUE(Rejouer().empty());
}

TEST_F(TracesEnregistres, RecordingStopsOnceTheStrokesFillIt) {
    // The fixture's arrays still have their 100001 entries, so it is the last end, 20000, that
    // makes the press refused. The refusal also switches recording off.
    D::FinsTraits = {0, 20000};
    EXPECT_FALSE(stroke_recording::DebuterTrait(0, 0));
    EXPECT_FALSE(vb::IsTrue(D::EnregistrementSouris));
}

TEST_F(TracesEnregistres, StrokesBecomeOneActiveOpenSelectionShape) {
    // Shapes are counted from 1 as well: two entries mean one shape, at index 1. It starts active
    // so that the test can see it lose that state to the new one.
    D::SelectionsMatricielles.resize(2);
    D::SelectionsMatricielles[1].Active = vb::True;
    D::NombreSelectionsMatricielles = 1;
    D::ImagePositionX = 5;
    Trait(3, 10, 10);
    Trait(2, 20, 30);
    mod_SaveMouse::CreerFormeDepuisTraces();
    ASSERT_EQ(D::SelectionsMatricielles.size(), 3u);
    EXPECT_EQ(D::NombreSelectionsMatricielles, 2);
    const FormeSelection& f = D::SelectionsMatricielles[2];
    EXPECT_TRUE(vb::IsTrue(f.Ouverte));
    EXPECT_TRUE(vb::IsTrue(f.Active));
    EXPECT_FALSE(vb::IsTrue(D::SelectionsMatricielles[1].Active));
    ASSERT_TRUE(f.Chemin);
    // The strokes stay separate figures of one path, 3 + 2 points, with no segment joining them.
    // The first point moves from x = 10 to 5 because the picture's left edge is at 5.
    ASSERT_EQ(f.Chemin->Figures().size(), 2u);
    EXPECT_EQ(f.Chemin->PointCount(), 5);
    EXPECT_EQ(f.Chemin->Points()[0], QPointF(5, 10)) << "in the picture's space";
    EXPECT_TRUE(vb::IsTrue(D::SelectionPresente));
    // Without a stroke no shape is made.
    D::FinsTraits = {0};
    mod_SaveMouse::CreerFormeDepuisTraces();
    EXPECT_EQ(D::SelectionsMatricielles.size(), 3u);
}

} // namespace
