// What the program's benchmarks share: one offscreen application for the
// whole run, since cursors, fonts, painting and the window's widgets need one.
#ifndef BENCH_APP_BENCH_APP_H
#define BENCH_APP_BENCH_APP_H

#include <QApplication>
#include <QCoreApplication>

namespace bench {

inline void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qb_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

} // namespace bench

#endif
