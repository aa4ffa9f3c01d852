// Test entry point for the program's own tests: an offscreen QApplication, and
// a dialog script that answers any dialog nobody expected, so that no test can
// block on a modal window.
#include "platform/dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qb::DialogScript unexpectedDialogs;
    const int result = RUN_ALL_TESTS();
    if (unexpectedDialogs.unexpected() > 0) {
        for (const auto& d : unexpectedDialogs.asked())
            fprintf(stderr, "unexpected dialog: %s\n", qPrintable(d.text));
        return 1;
    }
    return result;
}
