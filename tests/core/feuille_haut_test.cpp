/*
 * Checks that a shown window gets the stay-on-top flag and keeps its size.
 */
#include "core/mod_FeuilleHaut.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(FeuilleHaut, MakesTheWindowTopMostWhereItWas) {
    QWidget window;
    window.setGeometry(40, 50, 200, 100);
    window.show();
    const QRect before = window.geometry();
    mod_FeuilleHaut::MettreAuPremierPlan(&window);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window whose flags change, so it must be shown again.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry().size(), before.size());
    mod_FeuilleHaut::MettreAuPremierPlan(nullptr); // ignored
}
