#include "platform/save_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace qb {

namespace {

std::atomic<qint64> simulatedSpace{-1};

QString NoSpaceText() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

// Takes `size` bytes from the simulated space; false when they do not fit.
bool TakeSimulatedSpace(qint64 size) {
    qint64 left = simulatedSpace.load();
    while (left >= 0) {
        if (size > left) {
            simulatedSpace.store(0);
            return false;
        }
        if (simulatedSpace.compare_exchange_weak(left, left - size)) return true;
    }
    return true;
}

} // namespace

void SimulateFullDiskAfter(qint64 bytes) { simulatedSpace.store(bytes < 0 ? -1 : bytes); }

SaveFileWriter::SaveFileWriter(const QString& path) : file_(path) {}

SaveFileWriter::~SaveFileWriter() {
    if (open_) file_.cancelWriting();
}

bool SaveFileWriter::failWith(const QString& error) {
    if (!failed_) error_ = error.isEmpty() ? QStringLiteral("write error") : error;
    failed_ = true;
    if (open_) file_.cancelWriting();
    return false;
}

bool SaveFileWriter::open() {
    // Unbuffered: a write that the device refuses fails at once instead of
    // in a later flush that commit() would not notice.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failWith(file_.errorString());
    open_ = true;
    return true;
}

bool SaveFileWriter::write(const char* data, qint64 size) {
    if (failed_ || !open_) return failWith(QStringLiteral("file not open"));
    if (size <= 0) return true;
    if (!TakeSimulatedSpace(size)) return failWith(NoSpaceText());
    if (file_.write(data, size) != size || file_.error() != QFileDevice::NoError)
        return failWith(file_.errorString());
    return true;
}

bool SaveFileWriter::commit() {
    if (failed_ || !open_) return failWith(error_.isEmpty() ? QStringLiteral("file not open") : error_);
    if (!file_.flush() || file_.error() != QFileDevice::NoError) return failWith(file_.errorString());
    const int fd = file_.handle();
    if (fd < 0) return failWith(QStringLiteral("file not open"));
    if (::fsync(fd) != 0) {
        const int e = errno;
        return failWith(QString::fromLocal8Bit(std::strerror(e)));
    }
    open_ = false;
    if (!file_.commit()) {
        failed_ = true;
        error_ = file_.errorString();
        return false;
    }
    return true;
}

void SaveFileWriter::cancel() {
    if (open_) file_.cancelWriting();
    open_ = false;
    failed_ = true;
}

bool SaveFile(const QString& path, const QByteArray& bytes, QString* error) {
    SaveFileWriter file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (!ok && error) *error = file.errorString();
    return ok;
}

} // namespace qb
