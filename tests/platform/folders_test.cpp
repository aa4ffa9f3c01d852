/*
 * Checks where the standard folders resolve, how paths are joined and private folders created, and
 * how the single-instance lock excludes a second holder. The folder tests each build a TempHome
 * first, and expected paths are derived from it.
 */
#include "platform/folders.h"
#include "platform/single_instance.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Folders, FollowTheXdgVariables) {
    TempHome home;
    EXPECT_EQ(qb::CommonAppDataFolder(), home.dataHome());
    EXPECT_EQ(qb::UserAppDataFolder(), home.configHome());
    EXPECT_EQ(qb::ProgramFolder(), home.programFolder());
    // With the variable unset, the lookup falls back to .local/share under the home.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(qb::CommonAppDataFolder(), home.root() + "/.local/share");
}

TEST(Folders, TheHomeStandsInForAMissingDocumentsOrDesktopFolder) {
    TempHome home;
    EXPECT_EQ(qb::DocumentsFolder(), QDir::homePath());
    EXPECT_EQ(qb::DesktopFolder(), QDir::homePath());
    // Created after the first lookups, so the later ones must check the disk again rather than
    // reuse an earlier result.
    ASSERT_TRUE(QDir().mkpath(home.root() + "/Documents"));
    ASSERT_TRUE(QDir().mkpath(home.root() + "/Desktop"));
    EXPECT_EQ(qb::DocumentsFolder(), home.root() + "/Documents");
    EXPECT_EQ(qb::DesktopFolder(), home.root() + "/Desktop");
}

TEST(Folders, PrivateFoldersAreOwnerOnly) {
    TempHome home;
    const QString deep = home.dataHome() + "/Quillobant/Pages";
    ASSERT_TRUE(qb::CreatePrivateFolder(deep));
    EXPECT_EQ(QFileInfo(deep).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(qb::CreatePrivateFolder(deep)); // already there
}

TEST(Folders, JoinPathUsesSingleSeparators) {
    EXPECT_EQ(qb::JoinPath("/a/", "/b"), "/a/b");
    EXPECT_EQ(qb::JoinPath("/", "b"), "/b");
    // An empty first part adds no separator, which keeps the result relative.
    EXPECT_EQ(qb::JoinPath("", "b"), "b");
}

TEST(SingleInstance, ASecondGuardIsRefusedWhileTheFirstHoldsTheLock) {
    // The process id keeps test runs in parallel from competing for one lock.
    const QString name = QStringLiteral("quillobant-test-%1").arg(QCoreApplication::applicationPid());
    qb::SingleInstanceGuard first(name);
    ASSERT_TRUE(first.acquire());
    {
        qb::SingleInstanceGuard second(name);
        EXPECT_FALSE(second.acquire());
    }
    // The refused guard has been destroyed by now; its destructor must not release the lock that
    // the first still holds.
    qb::SingleInstanceGuard third(name);
    EXPECT_FALSE(third.acquire());
}
