#include "platform/single_instance.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    // A second start ends at once, before any window or even the application
    // object exists.
    qb::SingleInstanceGuard instance;
    if (!instance.acquire()) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillobant"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillobant"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
