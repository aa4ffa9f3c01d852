// The events the parameter holder relies on: a slider's press, release,
// double-click and pointer move, and a spin edit read as text whose arrows
// leave the stepping to its owner.
#include "platform/slider.h"
#include "platform/spin_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sends one left-button event to the centre of w and returns once its handlers have run, since
// sendEvent is synchronous. boutons is the set of buttons held after the event, so a release
// passes Qt::NoButton.
void Souris(QWidget* w, QEvent::Type type, Qt::MouseButtons boutons) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton, boutons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST(HolderSliderTest, PressReleaseDoubleClickAndMoveReachTheOwner) {
    qb::Slider slider;
    slider.resize(200, 24);
    slider.SetRange(0, 100);
    std::vector<std::string> events;
    slider.MouseDown_ = [&] { events.push_back("down"); };
    slider.MouseUp_ = [&] { events.push_back("up"); };
    slider.DblClick_ = [&] { events.push_back("dblclick"); };
    slider.MouseMove_ = [&] { events.push_back("move"); };
    slider.PositionChange_ = [&] { events.push_back("change"); };
    QSlider* inner = slider.Inner();
    Souris(inner, QEvent::MouseButtonPress, Qt::LeftButton);
    Souris(inner, QEvent::MouseMove, Qt::LeftButton);
    Souris(inner, QEvent::MouseButtonRelease, Qt::NoButton);
    // sendEvent runs direct handlers only. Anything the slider queued during the three sends runs
    // here, before the order of events is read.
    QCoreApplication::processEvents();
    // A position change may or may not be among the events, so the count has only a lower bound.
    // The assertion also keeps front() and back() off an empty list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "down");
    // The release comes once the slider has taken its last position.
    EXPECT_EQ(events.back(), "up");
    EXPECT_NE(std::find(events.begin(), events.end(), "move"), events.end());
    events.clear();
    // The list was cleared first, so a "dblclick" found below comes from this event alone. Other
    // events may accompany it.
    Souris(inner, QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_NE(std::find(events.begin(), events.end(), "dblclick"), events.end());
}

TEST(HolderSliderTest, AWheelNotchStepsByTheGivenAmount) {
    qb::Slider slider;
    slider.SetRange(0, 100);
    slider.SetPosition(50);
    // Both passes use the same slider, so the second starts where the first ended: 50 + 1 = 51,
    // then 51 - 1 = 50. The notch is identical each time, so the sign of the step alone sets the
    // direction.
    for (const auto& [pas, attendu] : {std::pair{1.0, 51.0}, std::pair{-1.0, 50.0}}) {
        slider.SetPasMolette(pas);
        // An angle delta of 120 is one notch of an ordinary wheel in Qt's units.
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider.Inner(), &e);
        EXPECT_DOUBLE_EQ(slider.Position(), attendu) << pas;
    }
}

// A slider counts hundredths inside: the arrow keys, a click on the track and
// the wheel still move it by whole units, as on every slider of the program.
TEST(HolderSliderTest, KeysTrackClicksAndTheWheelMoveByWholeUnits) {
    struct Cas {
        double min, max, depart;
        QAbstractSlider::SliderAction action;
        double attendu;
    };
    // The page depends on the span of the range without being a plain tenth of it: 10 for a span
    // of 100, 2 for a span of 10, 1 for a span of 2. The -50..50 case shows that the span counts,
    // not the maximum.
    for (const Cas& c : {Cas{0, 100, 50, QAbstractSlider::SliderSingleStepAdd, 51},
                         Cas{0, 100, 50, QAbstractSlider::SliderPageStepSub, 40},
                         Cas{-50, 50, 0, QAbstractSlider::SliderPageStepAdd, 10},
                         Cas{0, 10, 5, QAbstractSlider::SliderPageStepAdd, 7},
                         Cas{0, 2, 0, QAbstractSlider::SliderPageStepAdd, 1}}) {
        qb::Slider slider;
        slider.SetRange(c.min, c.max);
        slider.SetPosition(c.depart);
        // QSlider's own key handling ends in triggerAction, so this takes the same path without
        // needing a key event or the focus.
        slider.Inner()->triggerAction(c.action);
        EXPECT_DOUBLE_EQ(slider.Position(), c.attendu) << c.min << ".." << c.max << " action " << c.action;
    }
    qb::Slider slider;
    slider.resize(200, 24);
    slider.SetRange(0, 255);
    // A click on the track right of the thumb moves it by a page.
    QSlider* inner = slider.Inner();
    // Four pixels from the right edge is well past the thumb, which is still at the low end
    // because no position was set.
    const QPointF droite(inner->width() - 4, inner->height() / 2.0);
    // The release is needed as well: a press on the track starts QSlider's repeating page step,
    // and the release ends it.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, droite, inner->mapToGlobal(droite), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(inner, &e);
    }
    EXPECT_DOUBLE_EQ(slider.Position(), 10);
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(inner, &e);
    // No wheel step was set on this slider, so this is the default: one whole unit on top of the
    // page, 10 + 1 = 11.
    EXPECT_DOUBLE_EQ(slider.Position(), 11);
}

TEST(HolderSpinEditTest, TextAndArrowsLeftToTheOwner) {
    qb::SpinEdit spin;
    spin.SetPasManuel(true);
    std::vector<int> directions;
    int changes = 0;
    spin.SpinDemande_ = [&](int d) { directions.push_back(d); };
    spin.Change_ = [&] { ++changes; };
    spin.SetText(QStringLiteral("12"));
    EXPECT_EQ(spin.Value(), 12);
    // Setting the text from code notifies the owner too, exactly once.
    EXPECT_EQ(changes, 1);
    spin.stepBy(1);
    spin.stepBy(-1);
    EXPECT_EQ(spin.Text(), "12"); // the arrows moved nothing themselves
    // The owner receives a direction code, not the signed step: 0 for up, 1 for down.
    EXPECT_EQ(directions, (std::vector<int>{0, 1}));
    // An empty text is kept as it is, not replaced by a number, and counts as the second change.
    // The two arrow steps in between added none.
    spin.SetText(QString());
    EXPECT_TRUE(spin.Text().isEmpty());
    EXPECT_EQ(changes, 2);

    std::vector<int> keys;
    spin.KeyPress_ = [&](int& key) { keys.push_back(key); };
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&spin, &enter);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&spin, &a);
    // The owner gets character codes rather than Qt key values: 13 for Return, and 97 for a
    // lower-case a where Qt::Key_A is 65.
    EXPECT_EQ(keys, (std::vector<int>{13, 'a'}));
}

TEST(HolderSpinEditTest, RealValuesStepOnlyThroughTheOwner) {
    qb::SpinEditReel spin;
    std::vector<int> directions;
    // No SetPasManuel call is made here: the real-valued edit leaves stepping to its owner from
    // the start, with the same code 0 for up.
    spin.SpinDemande_ = [&](int d) { directions.push_back(d); };
    spin.SetValue(210.5);
    spin.stepBy(1);
    EXPECT_DOUBLE_EQ(spin.Value(), 210.5);
    EXPECT_EQ(directions, (std::vector<int>{0}));
}

} // namespace
