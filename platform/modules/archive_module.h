// The entry point of libquillobant_archive.so, the module that alone calls
// libarchive; platform/office_text opens it for the first package read.
#ifndef PLATFORM_MODULES_ARCHIVE_MODULE_H
#define PLATFORM_MODULES_ARCHIVE_MODULE_H

#include <QByteArray>
#include <optional>

namespace office_text {

struct ArchiveModule {
    // EntreeZip's work: the entry of the zip package, at most tailleMax bytes.
    std::optional<QByteArray> (*zipEntry)(const QByteArray& octets, const char* nom, qint64 tailleMax);
};

} // namespace office_text

#endif
