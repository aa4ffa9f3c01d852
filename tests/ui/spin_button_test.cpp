// The colour pane's spin button: steps at release and on the repeat timer,
// which the tests tick in place of the clock.
#include "ui/ctxUpDown.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Sends synthetic mouse events straight to a ctxUpDown and collects in pas_ the steps it reports
// through Spin_, +1 for the upper half and -1 for the lower. Tic calls the timer's handler
// directly, so no test waits for real time. A gesture is a press, then moves or ticks, then a
// release.
class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        spin.resize(13, 18); // half height 9
        spin.Spin_ = [this](int32_t pas) { pas_.push_back(pas); };
    }
    void Souris(QEvent::Type type, QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
        // Qt reports the buttons still held apart from the one that changed: a release has none
        // held, while a move has the held button but no changed one.
        const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
        QMouseEvent e(type, p, spin.mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : bouton, tenus,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&spin, &e);
    }
    void Presser(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Souris(QEvent::MouseButtonPress, p, b); }
    void Bouger(QPoint p) { Souris(QEvent::MouseMove, p); }
    void Relacher(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Souris(QEvent::MouseButtonRelease, p, b); }
    void Tic(int n = 1) {
        for (int i = 0; i < n; ++i) spin.Timer1_Timer();
    }

    ctxUpDown spin;
    std::vector<int32_t> pas_;
    const QPoint haut{6, 3};
    const QPoint bas{6, 12};
};

TEST_F(SpinButtonTest, AShortClickStepsOnceAtTheReleaseWithEitherButton) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        pas_.clear();
        Presser(haut, b);
        EXPECT_TRUE(pas_.empty()) << "no step at the press";
        EXPECT_EQ(spin.Timer1.interval(), 500);
        EXPECT_TRUE(spin.Timer1.isActive());
        Relacher(haut, b);
        EXPECT_EQ(pas_, std::vector<int32_t>{1});
        // The timer stops itself at its next tick, silently.
        Tic();
        EXPECT_FALSE(spin.Timer1.isActive());
        EXPECT_EQ(pas_, std::vector<int32_t>{1});
    }
}

TEST_F(SpinButtonTest, AHoldRepeatsAfterTheFirstDelayAndOnceMoreAtTheRelease) {
    Presser(haut);
    Tic(); // 500 ms
    EXPECT_EQ(spin.Timer1.interval(), 50);
    Tic(10); // then every 50 ms up to one second
    Relacher(haut);
    // One step from the first tick, ten from the later ones and one from the release: 1 + 10 + 1 =
    // 12.
    EXPECT_EQ(pas_, std::vector<int32_t>(12, 1));
}

TEST_F(SpinButtonTest, OutsideThePressedHalfNothingStepsAndComingBackResumesAtOnce) {
    Presser(bas);
    Tic();
    ASSERT_EQ(pas_, std::vector<int32_t>{-1});
    Bouger(haut);
    EXPECT_FALSE(spin.EnfonceDedans());
    Tic(3);
    EXPECT_EQ(pas_.size(), 1u) << "silent while outside";
    Bouger(bas);
    Tic();
    EXPECT_EQ(pas_, (std::vector<int32_t>{-1, -1})) << "no new 500 ms delay";
    EXPECT_EQ(spin.Timer1.interval(), 50);
    // Released over the other half: nothing.
    Bouger(haut);
    Relacher(haut);
    EXPECT_EQ(pas_.size(), 2u);
    EXPECT_EQ(spin.MoitieActive(), 0);
}

TEST_F(SpinButtonTest, ADoubleClickGivesTwoSteps) {
    Presser(bas);
    Relacher(bas);
    // Qt delivers a double-click event in place of the second press, so the control must take it
    // as a press or the second step would be lost.
    Souris(QEvent::MouseButtonDblClick, bas);
    Relacher(bas);
    EXPECT_EQ(pas_, (std::vector<int32_t>{-1, -1}));
}

TEST_F(SpinButtonTest, TheUnpaintedLastRowOfAnOddHeightIsTheLowerHalf) {
    spin.resize(13, 19);
    // Half of 19 is 9, so the painted halves cover rows 0 to 8 and 9 to 17. Row 18 lies past both,
    // and row 8 is the last of the upper half.
    Presser({6, 18});
    Relacher({6, 18});
    Presser({6, 8});
    Relacher({6, 8});
    EXPECT_EQ(pas_, (std::vector<int32_t>{-1, 1}));
}

} // namespace
