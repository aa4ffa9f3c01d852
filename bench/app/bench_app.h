// What the program's benchmarks share: one offscreen GUI application for the
// whole run, since cursors, fonts and painting need one.
#ifndef BENCH_APP_BENCH_APP_H
#define BENCH_APP_BENCH_APP_H

#include <QCoreApplication>
#include <QGuiApplication>

namespace bench {

inline void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qb_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace bench

#endif
