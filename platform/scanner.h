// Scanners, through SANE. The program asks three things of a scanner: is any
// source there, choose one, and acquire one picture from it. Tests put a fake
// device in place of SANE.
#ifndef PLATFORM_SCANNER_H
#define PLATFORM_SCANNER_H

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace qb {

class ScannerDevice {
public:
    virtual ~ScannerDevice() = default;
    // The names of the sources that can be opened now.
    virtual QStringList Sources() = 0;
    // One picture from the named source; a null image when the acquisition
    // fails or is cancelled.
    virtual QImage Acquire(const QString& source) = 0;
};

// SANE's devices. Every wait is bounded: an acquisition that sends nothing
// for `stallSeconds` is cancelled. Without SANE's module, a device that
// lists no source.
std::unique_ptr<ScannerDevice> MakeSaneScanner(int stallSeconds = 60);

// Puts a device in place of SANE (tests); null restores SANE. The chosen
// source is forgotten.
void SetScannerDevice(std::unique_ptr<ScannerDevice> device);

// True when at least one source is there.
bool ScannerAvailable();
// Chooses the source for the next acquisitions: the one chosen before when
// it is still there, else the first listed. False when there is none.
bool SelectScannerSource();
// The chosen source's name; empty before a choice.
QString SelectedScannerSource();
// One picture from the chosen source, as Format_ARGB32; null on failure.
QImage AcquireFromScanner();

} // namespace qb

#endif
