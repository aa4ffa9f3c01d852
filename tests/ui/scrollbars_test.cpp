/*
 * Checks how the canvas scroll ranges are derived from the zoom, how cScrollBars takes them over,
 * and how value changes and wheel turns reach the bars. Bar 0 is horizontal and bar 1 vertical
 * throughout. The bars are created on a plain widget that is not shown, and only the SetScroll
 * test passes its zoom and reference size through the globals.
 */
#include "core/state_resources.h"
#include "ui/cScrollBars.h"
#include "ui/scrolling.h"

#include <QApplication>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace D = mod_Declaration;

namespace {

// Each range grows with the zoom and is cut to a whole number, while the large change is that
// range divided by the zoom, rounded: 57 / 0.8 = 71 and 6 / 0.09 = 67.
struct CasPlage {
    float zoom;
    int32_t v, grandV, h, grandH;
};

TEST(ScrollBarsTest, CanvasRangesFollowTheZoom) {
    const CasPlage cas[] = {
        {0.8f, 57, 71, 87, 109},
        {0.09f, 6, 67, 9, 100},
        {1.0f, 72, 72, 108, 108},
        {0.01f, 0, 0, 1, 100}, // nothing to scroll up and down: that bar hides
    };
    for (const CasPlage& c : cas) {
        const auto v = scrolling::PlageVerticale(c.zoom, 1200);
        const auto h = scrolling::PlageHorizontale(c.zoom, 1920);
        EXPECT_EQ(v.Etendue, c.v) << c.zoom;
        EXPECT_EQ(v.LargeChange, c.grandV) << c.zoom;
        EXPECT_EQ(h.Etendue, c.h) << c.zoom;
        EXPECT_EQ(h.LargeChange, c.grandH) << c.zoom;
    }
}

TEST(ScrollBarsTest, SetScrollGivesTheBarsTheirRange) {
    QWidget canevas;
    canevas.resize(300, 200);
    cScrollBars barres;
    barres.Create(&canevas);
    D::Zoom = 0.8f;
    D::EcranRefLargeur = 1920;
    D::EcranRefHauteur = 1200;
    scrolling::SetScroll(barres);
    // The extent is applied on both sides of zero, so 57 becomes -57 to 57.
    EXPECT_EQ(barres.Min(1), -57);
    EXPECT_EQ(barres.Max(1), 57);
    EXPECT_EQ(barres.LargeChange(1), 71);
    EXPECT_EQ(barres.Max(0), 87);
    EXPECT_EQ(barres.LargeChange(0), 109);
    EXPECT_TRUE(barres.Visible(0));
}

TEST(ScrollBarsTest, ValuesAreReportedOnceAndClamped) {
    QWidget canevas;
    cScrollBars barres;
    barres.Create(&canevas);
    barres.SetMax(1, 10);
    barres.SetMin(1, -10);
    std::vector<int> changes;
    // Hooked up after the range is set, so the list holds only what the value changes below
    // report.
    barres.Change = [&](int bar) { changes.push_back(barres.Value(bar)); };
    barres.SetValue(1, 0); // the current value: nothing
    barres.SetValue(1, 4);
    barres.SetValue(1, 99); // clamped to Max
    barres.Barre(1)->triggerAction(QAbstractSlider::SliderSingleStepAdd); // at Max: stays
    barres.Barre(1)->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(changes, (std::vector<int>{4, 10, -10}));
}

// Both bars from -50 to 50.
void Borner(cScrollBars& barres) {
    // Wide enough that a usual notch from the small values used here is not cut off at an end,
    // which would hide a wrong amount.
    for (int bar : {0, 1}) {
        barres.SetMax(bar, 50);
        barres.SetMin(bar, -50);
    }
}

struct CasMolette {
    int32_t distance;
    Qt::KeyboardModifiers mods;
    int bar;
    int32_t valeur; // after the turn; 0 = unchanged
    bool traite;
};

TEST(ScrollBarsTest, WheelScrollsByWholeNotchesUnlessCtrlIsHeld) {
    // Whole notches times the two factors, with the sign turned round: -240 is two notches, so 2 *
    // 2 * 3 = 12. A distance of 60 gives no whole notch and so 0.
    EXPECT_EQ(cScrollBars::QuantiteMolette(120, 1, 3), -3);
    EXPECT_EQ(cScrollBars::QuantiteMolette(-240, 2, 3), 12);
    EXPECT_EQ(cScrollBars::QuantiteMolette(60, 1, 3), 0);
    const CasMolette cas[] = {
        {120, Qt::ControlModifier, 1, 0, false}, // Ctrl+wheel is the zoom's
        {60, Qt::NoModifier, 1, 0, false},       // half a notch
        {-120, Qt::NoModifier, 1, 3, true},
        {-120, Qt::AltModifier, 0, 3, true},     // Alt scrolls horizontally
    };
    for (const CasMolette& c : cas) {
        // New bars for each case, since both the value and the bar last moved by the user would
        // carry over into the next turn.
        QWidget canevas;
        cScrollBars barres;
        barres.Create(&canevas);
        Borner(barres);
        EXPECT_EQ(barres.TraiterMolette(c.distance, c.mods), c.traite);
        // The lines per notch come from the desktop's setting, so the expected value is scaled:
        // with 5 lines, 3 * 5 / 3 = 5.
        const int lignes = QApplication::wheelScrollLines() > 0 ? QApplication::wheelScrollLines() : 3;
        const int attendu = c.valeur * lignes / 3; // the cases count 3 lines a notch
        EXPECT_EQ(barres.Value(c.bar), attendu) << c.distance;
    }
}

// The wheel turns the horizontal bar once the user has moved it, not after
// the program set its value (as a zoom step sets both bars' values).
TEST(ScrollBarsTest, TheWheelGoesSidewaysOnlyAfterTheUserMovedTheHorizontalBar) {
    QWidget canevas;
    cScrollBars barres;
    barres.Create(&canevas);
    Borner(barres);
    barres.SetValue(1, 2);
    // The horizontal bar is set last on purpose: if a value set by the program counted as a move,
    // the next turn would go sideways.
    barres.SetValue(0, 5);
    ASSERT_TRUE(barres.TraiterMolette(-120, Qt::NoModifier));
    EXPECT_EQ(barres.Value(0), 5);
    EXPECT_GT(barres.Value(1), 2);

    // Runs the bar's own step action, as a click on its arrow does, instead of SetValue; this is
    // what makes the horizontal bar the wheel's target.
    barres.Barre(0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(barres.Value(0), 6);
    const int vertical = barres.Value(1);
    ASSERT_TRUE(barres.TraiterMolette(-120, Qt::NoModifier));
    EXPECT_GT(barres.Value(0), 6);
    EXPECT_EQ(barres.Value(1), vertical);
}

} // namespace
