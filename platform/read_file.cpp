#include "platform/read_file.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {

namespace {

bool Refuse(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

QString NotAFileText() { return QStringLiteral("not a regular file"); }
QString TooLargeText() { return QStringLiteral("file too large"); }

} // namespace

bool EstFichierOrdinaire(const QString& path, qint64 maxSize) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isFile() && info.size() <= maxSize;
}

std::unique_ptr<QFile> OuvrirFichierOrdinaire(const QString& path, qint64 maxSize, QString* error) {
    if (path.isEmpty()) {
        Refuse(error, NotAFileText());
        return nullptr;
    }
    // The name is checked first so that no device is ever opened; the open
    // itself does not wait (a FIFO put there meanwhile), and what was opened
    // is checked again, since the name may have been replaced in between.
    const QFileInfo info(path);
    if (!info.exists()) {
        Refuse(error, QStringLiteral("no such file"));
        return nullptr;
    }
    if (!info.isFile()) {
        Refuse(error, NotAFileText());
        return nullptr;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        Refuse(error, QString::fromLocal8Bit(std::strerror(e)));
        return nullptr;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Refuse(error, NotAFileText());
        return nullptr;
    }
    if (st.st_size > maxSize) {
        ::close(fd);
        Refuse(error, TooLargeText());
        return nullptr;
    }
    // Regular files never block; the flag is dropped for the reads to come.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Refuse(error, file->errorString());
        return nullptr;
    }
    return file;
}

bool LireFichierOrdinaire(const QString& path, qint64 maxSize, QByteArray& bytes, QString* error) {
    bytes.clear();
    std::unique_ptr<QFile> file = OuvrirFichierOrdinaire(path, maxSize, error);
    if (!file) return false;
    // One byte more than the cap tells a file that grew since it was checked.
    QByteArray read = file->read(std::min(maxSize, file->size()) + 1);
    if (file->error() != QFileDevice::NoError) return Refuse(error, file->errorString());
    if (read.size() > maxSize) return Refuse(error, TooLargeText());
    bytes = std::move(read);
    return true;
}

} // namespace qb
