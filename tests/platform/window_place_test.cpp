// Placing top-level windows: a window laid out for the whole screen gets it
// at once, before any window manager answers.
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WindowPlaceTest, AMaximisedWindowTakesTheScreensFreeAreaBeforeItIsShown) {
    QWidget fenetre;
    fenetre.resize(300, 200);
    qb::Maximiser(fenetre);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(fenetre.geometry(), ecran->availableGeometry());
    EXPECT_TRUE(fenetre.windowState() & Qt::WindowMaximized);
}

} // namespace
