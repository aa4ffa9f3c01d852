// A folder whose file system has no space left, for the tests of every save.
// As root, a tiny tmpfs is mounted on the folder and filled up, so that the
// writes meet the real "No space left on device"; where nothing can be
// mounted, the project's one writer is told to fail as a full disk would.
#ifndef TESTS_SUPPORT_FULL_DISK_H
#define TESTS_SUPPORT_FULL_DISK_H

#include "platform/save_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    // Mounts the small file system on `folder` (created when missing). Files
    // written there before fill() are the "old" files of the test.
    explicit FullDisk(const QString& folder) : folder_(folder) {
        QDir().mkpath(folder);
        if (::geteuid() == 0)
            mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                               "size=256k,mode=0700") == 0;
    }
    ~FullDisk() {
        qb::SimulateFullDiskAfter(-1);
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Takes every byte left; from here on, any write there fails.
    void fill() {
        if (!mounted_) {
            qb::SimulateFullDiskAfter(0);
            return;
        }
        const QByteArray filler = QFile::encodeName(folder_ + "/.filler");
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const QByteArray block(4096, 'f');
        for (qsizetype chunk = block.size(); chunk > 0; chunk /= 2)
            while (::write(fd, block.constData(), size_t(chunk)) == chunk) {
            }
        ::close(fd);
    }

private:
    QString folder_;
    bool mounted_ = false;
};

#endif
