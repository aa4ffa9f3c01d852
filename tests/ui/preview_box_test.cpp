// The floating preview box over the canvas: dragged by the point where it was
// grabbed, with any button; hidden by a double click or its close button.
#include "document/state_editing.h"
#include "support/temp_home.h"
#include "ui/frm_SVG.h"
#include "ui/rulers.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPoint>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace mod_Declaration;

// Delivers the event at once, without the queue, so its effect can be checked on the next line.
// `at` is local to the target; the global position is worked out from where the target stands now,
// which matters once the box has moved.
void Send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class PreviewBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.picPreview->setGeometry(100, 80, 200, 150);
        window.picPreview->show();
    }
    // The grab point is global and would otherwise carry over into other tests.
    void TearDown() override { SourisPixelX = SourisPixelY = 0; }

    // Declared before the window, so the temporary home exists while the window is built and
    // destroyed.
    TempHome home;
    frm_SVG window;
};

TEST_F(PreviewBoxTest, TheGrabPointRoundsHalvesToEven) {
    struct Case {
        double x, y;
        int32_t gx, gy;
    };
    // 2.5 goes down to 2 and 3.5 up to 4, both even; values that are not halves go to the nearest.
    for (const Case c : {Case{2.5, 3.5, 2, 4}, Case{10.4, 10.6, 10, 11}, Case{0, 0, 0, 0}}) {
        rulers::SaisirApercu(c.x, c.y);
        EXPECT_EQ(SourisPixelX, c.gx) << c.x;
        EXPECT_EQ(SourisPixelY, c.gy) << c.y;
    }
}

TEST_F(PreviewBoxTest, DraggingKeepsTheGrabPointUnderThePointerWithEitherButton) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        window.picPreview->move(100, 80);
        Send(window.picPreview, QEvent::MouseButtonPress, QPointF(10, 20), button, button);
        // The box moves by the pointer minus the grab point: 100 + 25 - 10 = 115 and 80 + 12 - 20
        // = 72.
        Send(window.picPreview, QEvent::MouseMove, QPointF(25, 12), Qt::NoButton, button);
        EXPECT_EQ(window.picPreview->pos(), QPoint(115, 72)) << button;
        // The box moved with the pointer: the grab point is under it again.
        Send(window.picPreview, QEvent::MouseMove, QPointF(10, 20), Qt::NoButton, button);
        EXPECT_EQ(window.picPreview->pos(), QPoint(115, 72)) << button;
        Send(window.picPreview, QEvent::MouseButtonRelease, QPointF(10, 20), button, Qt::NoButton);
    }
}

TEST_F(PreviewBoxTest, AMoveWithoutAButtonLeavesTheBoxWhereItIs) {
    Send(window.picPreview, QEvent::MouseButtonPress, QPointF(10, 20), Qt::LeftButton, Qt::LeftButton);
    Send(window.picPreview, QEvent::MouseButtonRelease, QPointF(10, 20), Qt::LeftButton, Qt::NoButton);
    // With a button held this would shift the box by (50, 40).
    Send(window.picPreview, QEvent::MouseMove, QPointF(60, 60), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.picPreview->pos(), QPoint(100, 80));
}

TEST_F(PreviewBoxTest, ADoubleClickOrTheCloseButtonHidesIt) {
    Send(window.picPreview, QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    // The window itself is not shown, so isVisible would be false in any case; isHidden reports
    // the box's own state.
    EXPECT_TRUE(window.picPreview->isHidden());
    window.picPreview->show();
    window.cmdFermer->click();
    EXPECT_TRUE(window.picPreview->isHidden());
}

} // namespace
