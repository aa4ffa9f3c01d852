/*
 * Keeps one scanner device and the name of the source chosen on it, both in function-local statics
 * shared by the functions below. The device is made at first use, or replaced through
 * SetScannerDevice, which also clears the choice. SelectScannerSource must succeed before
 * AcquireFromScanner, which returns a null image while no source is chosen.
 */
#include "platform/scanner.h"

#include "platform/library_modules.h"
#include "platform/modules/sane_module.h"

namespace qb {

namespace {

// What stands for SANE when its module is missing: no source, no picture.
class SansScanner final : public ScannerDevice {
public:
    QStringList Sources() override { return {}; }
    QImage Acquire(const QString&) override { return {}; }
};

std::unique_ptr<ScannerDevice>& Device() {
    static std::unique_ptr<ScannerDevice> device;
    if (!device) device = MakeSaneScanner();
    return device;
}

QString& ChosenSource() {
    static QString source;
    return source;
}

} // namespace

std::unique_ptr<ScannerDevice> MakeSaneScanner(int stallSeconds) {
    if (const SaneModule* sane = Module<SaneModule>("sane"))
        return std::unique_ptr<ScannerDevice>(sane->make(stallSeconds));
    return std::make_unique<SansScanner>();
}

void SetScannerDevice(std::unique_ptr<ScannerDevice> device) {
    Device() = device ? std::move(device) : MakeSaneScanner();
    ChosenSource().clear();
}

bool ScannerAvailable() { return !Device()->Sources().isEmpty(); }

bool SelectScannerSource() {
    const QStringList sources = Device()->Sources();
    if (sources.isEmpty()) return false;
    // The list is asked for on each call, so a chosen source that has since gone gives way to the
    // first one listed.
    if (!sources.contains(ChosenSource())) ChosenSource() = sources.front();
    return true;
}

QString SelectedScannerSource() { return ChosenSource(); }

QImage AcquireFromScanner() {
    if (ChosenSource().isEmpty()) return {};
    QImage picture = Device()->Acquire(ChosenSource());
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace qb
