#include "platform/save_file.h"
#include "support/full_disk.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>

TEST(SaveFile, ReplacesTheWholeFile) {
    TempHome home;
    const QString path = home.root() + "/été.bin";
    ASSERT_TRUE(qb::SaveFile(path, "a longer first content"));
    ASSERT_TRUE(qb::SaveFile(path, "short"));
    EXPECT_EQ(ReadTestFile(path), "short");
    ASSERT_TRUE(qb::SaveFile(path, QByteArray()));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(SaveFile, FailureLeavesNothingBehind) {
    TempHome home;
    EXPECT_FALSE(qb::SaveFile(home.root() + "/missing folder/file.bin", "x"));
    EXPECT_FALSE(QFileInfo::exists(home.root() + "/missing folder"));
    EXPECT_FALSE(qb::SaveFile(home.root(), "x")); // a folder is no file
    EXPECT_TRUE(QFileInfo(home.root()).isDir());
}

// The disk fills up while the new content is written: the save fails and says
// so, the old file keeps its bytes, and no temporary file is left behind.
TEST(SaveFile, AFullDiskKeepsTheOldFile) {
    TempHome home;
    const QString folder = home.root() + "/small";
    FullDisk disk(folder);
    const QString path = folder + "/Preference.txt";
    ASSERT_TRUE(WriteTestFile(path, "old content"));
    disk.fill();

    QString error;
    EXPECT_FALSE(qb::SaveFile(path, QByteArray(3000, 'n'), &error)) << "mounted: " << disk.mounted();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadTestFile(path), "old content");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter("Preference.txt").size(), 1);

    // A streamed save fails the same way, at whichever step meets the full disk.
    qb::SaveFileWriter writer(path);
    const bool written = writer.open() && writer.write(QByteArray(100, 'a')) && writer.commit();
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTestFile(path), "old content");
}

TEST(SaveFile, AFailedWriteCannotBeCommitted) {
    TempHome home;
    const QString path = home.root() + "/file.bin";
    ASSERT_TRUE(WriteTestFile(path, "old"));
    qb::SaveFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write("new bytes"));
    writer.cancel();
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(ReadTestFile(path), "old");
}

// Streamed saves of every length around the block and buffer sizes, given in
// pieces of every size: the file holds exactly the bytes written, whether the
// file system took them past the page cache or not.
TEST(SaveFile, StreamedSavesKeepEveryByteAtEveryLength) {
    TempHome home;
    const QString path = home.root() + "/stream.bin";
    constexpr qint64 kBlock = 4096, kBuffer = qint64(8) << 20;
    const qint64 lengths[] = {0, 1, kBlock - 1, kBlock, kBlock + 1, kBuffer, kBuffer + 1, 2 * kBuffer + kBlock + 123};
    const qint64 pieces[] = {1, 7, 1000, kBlock, 3 * kBuffer};
    for (const qint64 length : lengths) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (qint64 i = 0; i < length; ++i) bytes[i] = char((i * 131 + i / 4093) & 0xFF);
        for (const qint64 piece : pieces) {
            if (length > 100000 && piece < 1000) continue; // the same path, only slower
            SCOPED_TRACE(testing::Message() << "length " << length << ", pieces of " << piece);
            qb::SaveFileWriter writer(path);
            ASSERT_TRUE(writer.open());
            for (qint64 at = 0; at < length; at += piece)
                ASSERT_TRUE(writer.write(bytes.constData() + at, std::min(piece, length - at)));
            ASSERT_TRUE(writer.commit()) << qPrintable(writer.errorString());
            EXPECT_EQ(QFileInfo(path).size(), length);
            EXPECT_TRUE(ReadTestFile(path) == bytes);
        }
    }
}
