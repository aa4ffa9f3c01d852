#include "platform/read_file.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The special files a user or another program can put where a file is expected.
struct SpecialFiles {
    explicit SpecialFiles(const QString& root)
        : fifo(root + "/fifo.qbt"), zero(root + "/zero.qbt"), folder(root + "/folder.qbt") {
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        EXPECT_TRUE(QFile::link("/dev/zero", zero));
        EXPECT_TRUE(QDir().mkpath(folder));
    }
    QString fifo, zero, folder;
};

} // namespace

TEST(ReadFile, ReadsARegularFileAndALinkToOne) {
    TempHome home;
    const QString path = home.root() + "/a.txt";
    ASSERT_TRUE(WriteTestFile(path, "content"));
    ASSERT_TRUE(QFile::link(path, home.root() + "/link.txt"));
    for (const QString& name : {path, home.root() + "/link.txt"}) {
        QByteArray bytes;
        EXPECT_TRUE(qb::LireFichierOrdinaire(name, 100, bytes));
        EXPECT_EQ(bytes, "content");
        EXPECT_TRUE(qb::EstFichierOrdinaire(name, 100));
    }
    QByteArray empty;
    ASSERT_TRUE(WriteTestFile(home.root() + "/empty", QByteArray()));
    EXPECT_TRUE(qb::LireFichierOrdinaire(home.root() + "/empty", 100, empty));
    EXPECT_TRUE(empty.isEmpty());
}

// A FIFO would block the reader for good, /dev/zero would feed it without end:
// both are refused at once, as are folders, missing files and files over the cap.
TEST(ReadFile, RefusesWhatIsNoRegularFileOrTooLarge) {
    TempHome home;
    const SpecialFiles special(home.root());
    const QString big = home.root() + "/big.bin";
    ASSERT_TRUE(WriteTestFile(big, QByteArray(101, 'x')));
    for (const QString& path : {special.fifo, special.zero, special.folder, home.root() + "/missing", big,
                                QString()}) {
        SCOPED_TRACE(path.toStdString());
        QByteArray bytes = "stale";
        QString error;
        EXPECT_FALSE(qb::LireFichierOrdinaire(path, 100, bytes, &error));
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(qb::OuvrirFichierOrdinaire(path, 100), nullptr);
        EXPECT_FALSE(qb::EstFichierOrdinaire(path, 100));
    }
    QByteArray bytes;
    EXPECT_TRUE(qb::LireFichierOrdinaire(big, 101, bytes));
}
