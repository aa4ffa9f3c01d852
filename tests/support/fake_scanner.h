// A scanner device for tests, and SANE's test backend switched on through a
// private configuration folder (the system's files stay as they are).
#ifndef TESTS_SUPPORT_FAKE_SCANNER_H
#define TESTS_SUPPORT_FAKE_SCANNER_H

#include "platform/scanner.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <dlfcn.h>

namespace qbtest {

class FakeScanner final : public qb::ScannerDevice {
public:
    FakeScanner(QStringList sources, QImage picture) : sources_(std::move(sources)), picture_(std::move(picture)) {}
    QStringList Sources() override { return sources_; }
    QImage Acquire(const QString& source) override {
        acquiredFrom << source;
        return picture_;
    }
    QStringList acquiredFrom;

private:
    QStringList sources_;
    QImage picture_;
};

// Puts a fake device in place of SANE for the life of the object.
struct FakeScannerInPlace {
    FakeScanner* device;
    FakeScannerInPlace(QStringList sources, QImage picture) {
        auto fake = std::make_unique<FakeScanner>(std::move(sources), std::move(picture));
        device = fake.get();
        qb::SetScannerDevice(std::move(fake));
    }
    ~FakeScannerInPlace() { qb::SetScannerDevice(nullptr); }
};

// Points SANE_CONFIG_DIR at a folder whose dll.conf loads only `test`.
class SaneTestBackend {
public:
    explicit SaneTestBackend(const QString& folder) : saved_(qgetenv("SANE_CONFIG_DIR")), had_(qEnvironmentVariableIsSet("SANE_CONFIG_DIR")) {
        QFile conf(folder + "/dll.conf");
        if (conf.open(QIODevice::WriteOnly)) conf.write("test\n");
        conf.close();
        qputenv("SANE_CONFIG_DIR", folder.toLocal8Bit());
        PinBackend();
    }
    ~SaneTestBackend() {
        if (had_) qputenv("SANE_CONFIG_DIR", saved_);
        else qunsetenv("SANE_CONFIG_DIR");
    }
    // The test backend keeps a buffer it never frees. SANE unloads the backend
    // at exit, which leaves LeakSanitizer unable to name it; keeping the
    // library loaded lets the suppression file match it by name.
    static void PinBackend() {
        for (const char* dir : {"/usr/lib/x86_64-linux-gnu/sane", "/usr/lib/sane", "/usr/local/lib/sane"}) {
            const QByteArray path = QByteArray(dir) + "/libsane-test.so.1";
            if (QFileInfo::exists(QString::fromLocal8Bit(path))) {
                dlopen(path.constData(), RTLD_NOW | RTLD_NODELETE);
                return;
            }
        }
    }
    bool installed() const {
        for (const char* dir : {"/usr/lib/x86_64-linux-gnu/sane", "/usr/lib/sane", "/usr/local/lib/sane"})
            if (QFileInfo::exists(QString(dir) + "/libsane-test.so.1")) return true;
        return false;
    }

private:
    QByteArray saved_;
    bool had_;
};

} // namespace qbtest

#endif
