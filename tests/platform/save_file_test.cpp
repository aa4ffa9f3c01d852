#include "platform/save_file.h"
#include "support/temp_home.h"

#include <QFileInfo>
#include <gtest/gtest.h>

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
