// The bars bring their controls up to date after what the user does in any
// window of the program, so that a change made in a panel or a dialog shows
// on the main window's commands without another click there.
#include "platform/command_bars.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Souris(QWidget& w, QEvent::Type type) {
    QMouseEvent e(type, QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

TEST(CommandBarsUpdate, AClickAKeyOrAClosedWindowElsewhereUpdatesTheShownBars) {
    const struct {
        const char* name;
        std::function<void(QWidget&)> act;
        bool updates;
    } cases[] = {
        {"button released", [](QWidget& w) { Souris(w, QEvent::MouseButtonRelease); }, true},
        {"key released",
         [](QWidget& w) {
             QKeyEvent e(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QCoreApplication::sendEvent(&w, &e);
         },
         true},
        {"window closed", [](QWidget& w) { w.close(); }, true},
        {"pointer moved", [](QWidget& w) { Souris(w, QEvent::MouseMove); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow window;
        qb::CommandBars bars(window);
        bars.Add(QStringLiteral("Options"), 0)->Add(qb::ControlType::Button, 101, QStringLiteral("Annuler"));
        int updates = 0;
        bars.Update_ = [&](qb::CommandBarControl&) { ++updates; };
        window.show();
        QWidget panel;
        panel.show();
        QCoreApplication::processEvents();
        updates = 0;
        c.act(panel);
        QCoreApplication::processEvents();
        EXPECT_EQ(updates > 0, c.updates);
    }
}

} // namespace
