#include "platform/save_file.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qb {

namespace {

std::atomic<qint64> simulatedSpace{-1};

std::function<void()>& DiskProbe() {
    static std::function<void()> probe;
    return probe;
}

QString NoSpaceText() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

// Direct writes go in whole blocks of this alignment, from a buffer of this size.
constexpr qint64 kAlignment = 4096;
constexpr qint64 kDirectBuffer = qint64(8) << 20;

// Writes all of it, at `offset` when one is given (a retry then writes the
// same place again), else where the file stands; -1 with errno set, or the
// bytes written when the device took fewer (a full disk).
qint64 WriteAll(int fd, const char* data, qint64 size, qint64 offset = -1) {
    qint64 done = 0;
    while (done < size) {
        const size_t left = size_t(size - done);
        const ssize_t n = offset < 0 ? ::write(fd, data + done, left) : ::pwrite(fd, data + done, left, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}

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

bool SyncFolder(const QString& folder) {
    if (folder.isEmpty()) return false;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void OnDiskChange(std::function<void()> probe) { DiskProbe() = std::move(probe); }

void NoteDiskChange() {
    if (DiskProbe()) DiskProbe()();
}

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

bool SaveFileWriter::failWithErrno(int error) {
    return failWith(QString::fromLocal8Bit(std::strerror(error ? error : ENOSPC)));
}

bool SaveFileWriter::open() {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failWith(file_.errorString());
    open_ = true;
    return true;
}

// The bytes are collected in an aligned buffer. A save that fits in it is
// written in one go at commit. One that outgrows it goes past the page cache
// from then on, where the file system allows it (direct), else straight on
// (plain). Every write goes to the file's descriptor at once, so that one
// the device refuses fails here, not in a later flush commit() would miss.
bool SaveFileWriter::write(const char* data, qint64 size) {
    if (failed_ || !open_) return failWith(QStringLiteral("file not open"));
    if (size <= 0) return true;
    if (!TakeSimulatedSpace(size)) return failWith(NoSpaceText());
    if (direct_) return writeDirect(data, size);
    if (!plain_ && pending_ + size <= kDirectBuffer && allocateBlock()) {
        std::memcpy(block_.get() + pending_, data, size_t(size));
        pending_ += size;
        return true;
    }
    if (!plain_ && block_ && enableDirect()) return writeDirect(data, size);
    plain_ = true;
    return writePlain(block_.get(), pending_) && writePlain(data, size);
}

bool SaveFileWriter::allocateBlock() {
    if (block_) return true;
    void* memory = nullptr;
    if (::posix_memalign(&memory, size_t(kAlignment), size_t(kDirectBuffer)) != 0) return false;
    block_ = std::unique_ptr<char, void (*)(void*)>(static_cast<char*>(memory), std::free);
    return true;
}

// Only while nothing is written yet: the file's offset is then aligned.
bool SaveFileWriter::enableDirect() {
    const int fd = file_.handle();
    const int flags = written_ == 0 && fd >= 0 ? ::fcntl(fd, F_GETFL) : -1;
    direct_ = flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_DIRECT) == 0;
    return direct_;
}

// Writes `size` bytes as they are; for the buffer, empties it.
bool SaveFileWriter::writePlain(const char* data, qint64 size) {
    if (size <= 0) return true;
    const qint64 done = WriteAll(file_.handle(), data, size);
    if (done != size) return failWithErrno(done < 0 ? errno : ENOSPC);
    written_ += size;
    if (data == block_.get()) pending_ = 0;
    return true;
}

bool SaveFileWriter::writeDirect(const char* data, qint64 size) {
    while (size > 0) {
        const qint64 part = std::min(size, kDirectBuffer - pending_);
        std::memcpy(block_.get() + pending_, data, size_t(part));
        pending_ += part;
        data += part;
        size -= part;
        if (pending_ == kDirectBuffer && !flushDirect(kDirectBuffer)) return false;
    }
    return true;
}

// Writes the first `bytes` of the buffer (a multiple of the alignment) at the
// end of what is written. Blocks are written at their offset, so a retry
// after a part was taken writes that part again in its place.
bool SaveFileWriter::flushDirect(qint64 bytes) {
    const int fd = file_.handle();
    qint64 done = WriteAll(fd, block_.get(), bytes, written_);
    if (done < 0 && errno == EINVAL) {
        // A file system that turns direct writes down only when they come:
        // the buffer goes through the page cache from then on.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_DIRECT) != 0) return failWithErrno(errno);
        done = WriteAll(fd, block_.get(), bytes, written_);
    }
    if (done != bytes) return failWithErrno(done < 0 ? errno : ENOSPC);
    written_ += pending_;
    pending_ = 0;
    return true;
}

// The last bytes of a direct save: padded to a whole block, written, then
// the file is cut back to its true length.
bool SaveFileWriter::commitDirect() {
    const qint64 total = written_ + pending_;
    if (pending_ > 0) {
        const qint64 padded = (pending_ + kAlignment - 1) / kAlignment * kAlignment;
        std::memset(block_.get() + pending_, 0, size_t(padded - pending_));
        if (!flushDirect(padded)) return false;
    }
    if (::ftruncate(file_.handle(), total) != 0) return failWithErrno(errno);
    return true;
}

bool SaveFileWriter::commit() {
    if (failed_ || !open_) return failWith(error_.isEmpty() ? QStringLiteral("file not open") : error_);
    if (direct_ ? !commitDirect() : !writePlain(block_.get(), pending_)) return false;
    block_.reset();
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
    NoteDiskChange();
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
