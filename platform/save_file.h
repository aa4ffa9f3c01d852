// Replacing a whole file in one step.
#ifndef PLATFORM_SAVE_FILE_H
#define PLATFORM_SAVE_FILE_H

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>

namespace qb {

// The one writer every save goes through. The bytes go to a temporary file
// beside the path; commit() flushes them, checks the device for an error,
// syncs the file to the disk and only then renames it over the path. Any
// failure (a full disk included) cancels the write: the old file stays as it
// was and errorString() says why.
//
// QSaveFile alone is not enough: when flushing its last buffer fails (no
// space left on the device) its commit() still renames the short temporary
// file over the target and reports success.
//
// Where the file system allows it the bytes bypass the page cache: a save
// then runs at the disk's speed and does not first fill memory with pages
// the sync must write anyway.
class SaveFileWriter {
public:
    explicit SaveFileWriter(const QString& path);
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Flush, device check, sync, rename. False (and the old file untouched)
    // when any step fails or an earlier write failed.
    bool commit();
    // Drops the temporary file; the old file stays.
    void cancel();
    QString errorString() const { return error_; }

private:
    bool failWith(const QString& error);
    bool failWithErrno(int error);
    bool allocateBlock();
    bool enableDirect();
    bool writePlain(const char* data, qint64 size);
    bool writeDirect(const char* data, qint64 size);
    bool flushDirect(qint64 bytes);
    bool commitDirect();

    QSaveFile file_;
    QString error_;
    bool failed_ = false;
    bool open_ = false;
    // How the bytes go (see write()): collected in the aligned block, then
    // past the page cache in whole blocks (direct) or as they come (plain).
    bool direct_ = false;
    bool plain_ = false;
    std::unique_ptr<char, void (*)(void*)> block_{nullptr, nullptr};
    qint64 pending_ = 0; // bytes in the block, not written yet
    qint64 written_ = 0;
};

// Writes the bytes through a SaveFileWriter. False when anything fails; the
// old file then stays as it was. `error` (when given) receives the reason.
bool SaveFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Makes the changes to a folder's entries (files written, renamed or deleted
// in it) durable: syncs the folder itself. False when it cannot be opened
// or synced.
bool SyncFolder(const QString& folder);

// For tests that stop a run after any change on disk, as a kill would:
// `probe` is called after each file a SaveFileWriter commits, and after each
// rename or deletion whose code calls NoteDiskChange. Empty (the default):
// nothing is called.
void OnDiskChange(std::function<void()> probe);
void NoteDiskChange();

// For tests on file systems that cannot be filled: every write of every
// SaveFileWriter fails as a full disk would once this many bytes were written
// in total; a negative value (the default) turns this off.
void SimulateFullDiskAfter(qint64 bytes);

} // namespace qb

#endif
