/*
 * Runs CreerDossiers against a temporary home and checks the two folder trees it leaves on disk.
 * The fixture points the shared roots in mod_Declaration at that home, and its helpers build the
 * expected paths separately from the home's own folders. Tests that call CreerDossiers twice stand
 * for two successive program starts.
 */
#include "app/mod_Ouverture.h"
#include "core/mod_SpecialFolder.h"
#include "core/state_preferences.h"
#include "platform/folders.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const char* const kDatabases[] = {"Thumbs",       "TextureThumbs", "MotifThumbs", "MaskThumbs",
                                  "ModeleThumbs", "ShapeThumbs",   "SVGThumbs",   "MotifPVThumbs"};

// The empty entry stands for the root folder itself, since each entry is appended to user() or
// common().
const char* const kUserFolders[] = {"", "/Ressources", "/CurImage", "/DataMask"};
const char* const kCommonFolders[] = {
    "",           "/ProjetTemporaire",  "/Sauvegarde",        "/Temporaire",        "/UndoRedo",
    "/UndoRedoI", "/UndoRedoP",         "/Data",              "/Ressources",        "/Pages",
    "/Ressources/Modele", "/Ressources/Motif", "/Ressources/Texture", "/Ressources/Save",
    "/Ressources/Brush",  "/Ressources/Mask",  "/Mail",               "/Ressources/Reglage",
    "/Ressources/Balance"};

class AppDataFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The home member is constructed before SetUp runs, so both lookups already resolve inside
        // the temporary folders.
        mod_Declaration::DossierDonnees = qb::CommonAppDataFolder();
        mod_Declaration::DossierDonneesUtilisateur = qb::UserAppDataFolder();
    }
    void TearDown() override {
        // The roots are globals that outlive the fixture; cleared, they cannot lead a later test
        // to a temporary folder of this one.
        mod_Declaration::DossierDonnees.clear();
        mod_Declaration::DossierDonneesUtilisateur.clear();
    }
    QString common() const { return home.dataHome() + "/Quillobant"; }
    QString user() const { return home.configHome() + "/Quillobant"; }
    // The extension is a parameter so that the same helper names the lock beside a database:
    // master("Thumbs", ".ldb") ends in "/Ressources/Thumbs.ldb".
    QString master(const char* name, const char* ext = ".mdb") const {
        return common() + "/Ressources/" + name + ext;
    }
    QString perUser(const char* name, const char* ext = ".mdb") const {
        return user() + "/Ressources/" + name + ext;
    }
    void installMasters() const {
        // Each master holds its own name, for example "master Thumbs", so a copy taken from the
        // wrong database would show.
        for (const char* name : kDatabases) WriteTestFile(master(name), QByteArray("master ") + name);
    }

    TempHome home;
};

TEST_F(AppDataFolders, FirstStartBuildsBothTreesAndCopiesEveryDatabase) {
    installMasters();
    mod_Ouverture::CreerDossiers();
    for (const char* folder : kUserFolders) {
        SCOPED_TRACE(folder);
        const QFileInfo info(user() + folder);
        EXPECT_TRUE(info.isDir());
        // The mask must come out as zero: mode 0700 passes, while 0755 fails on the group and
        // other read bits.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    }
    for (const char* folder : kCommonFolders) EXPECT_TRUE(QFileInfo(common() + folder).isDir()) << folder;
    for (const char* name : kDatabases)
        EXPECT_EQ(ReadTestFile(perUser(name)), QByteArray("master ") + name) << name;
}

// Three cases share one start: Thumbs already has a user copy, MaskThumbs has only a lock and so
// still needs its copy, and SVGThumbs has no master to copy from.
TEST_F(AppDataFolders, StartKeepsUserDatabasesAndClearsOnlyTheirStaleLocks) {
    installMasters();
    WriteTestFile(perUser("Thumbs"), "mine");
    WriteTestFile(perUser("Thumbs", ".ldb"), "stale");
    WriteTestFile(perUser("MaskThumbs", ".ldb"), "stale");
    // A lock beside a master in the common tree must survive, unlike the same-named one in the
    // user tree.
    WriteTestFile(master("Thumbs", ".ldb"), "in use");
    QFile::remove(master("SVGThumbs"));

    mod_Ouverture::CreerDossiers();

    EXPECT_EQ(ReadTestFile(perUser("Thumbs")), "mine");
    EXPECT_FALSE(QFileInfo::exists(perUser("Thumbs", ".ldb")));
    EXPECT_FALSE(QFileInfo::exists(perUser("MaskThumbs", ".ldb")));
    EXPECT_TRUE(QFileInfo::exists(master("Thumbs", ".ldb")));
    EXPECT_FALSE(QFileInfo::exists(perUser("SVGThumbs")));
    EXPECT_EQ(ReadTestFile(perUser("MaskThumbs")), "master MaskThumbs");
    const QFileInfo copy(perUser("MaskThumbs"));
    EXPECT_TRUE(copy.isWritable());
    EXPECT_EQ(copy.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(AppDataFolders, ADeletedCommonTreeIsRebuiltAtTheNextStart) {
    mod_Ouverture::CreerDossiers();
    // Asserted because the loop below would prove nothing if the first tree were still there.
    ASSERT_TRUE(QDir(common()).removeRecursively());
    mod_Ouverture::CreerDossiers();
    for (const char* folder : kCommonFolders) EXPECT_TRUE(QFileInfo(common() + folder).isDir()) << folder;
}

TEST_F(AppDataFolders, TheShippedSampleTextIsCopiedIntoTheCommonFolderAndAnExistingOneKept) {
    // Must come before CreerDossiers, so that the sample text is looked for in the source
    // resources.
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    const QString shipped = QStringLiteral(QB_SOURCE_RESOURCES) + "/LoremIpsum.txt";
    const QString copy = common() + "/LoremIpsum.txt";
    ASSERT_TRUE(QFileInfo(shipped).isFile()) << "not shipped with the program's resources";
    mod_Ouverture::CreerDossiers();
    EXPECT_EQ(ReadTestFile(copy), ReadTestFile(shipped));
    // A file copy in Qt carries over the source's permissions, so a read-only shipped file would
    // otherwise give a text the user could not edit.
    EXPECT_TRUE(QFileInfo(copy).isWritable());

    // The new content differs from the shipped text, so a second copy over it would be noticed.
    ASSERT_TRUE(WriteTestFile(copy, "mon texte"));
    mod_Ouverture::CreerDossiers();
    EXPECT_EQ(ReadTestFile(copy), "mon texte");
}

TEST_F(AppDataFolders, AnUnknownRootCreatesNothing) {
    mod_Declaration::DossierDonnees.clear();
    mod_Declaration::DossierDonneesUtilisateur.clear();
    // An empty root joined to "/Quillobant" would land at the top of the file system. The earlier
    // state is recorded so that a machine which already has that folder does not fail the test.
    const bool existedBefore = QFileInfo::exists("/Quillobant");
    mod_Ouverture::CreerDossiers();
    EXPECT_EQ(QFileInfo::exists("/Quillobant"), existedBefore);
    EXPECT_TRUE(QDir(home.dataHome()).isEmpty());
    EXPECT_TRUE(QDir(home.configHome()).isEmpty());
}

// Ties the mod_SpecialFolder lookups to the same two folders from which common() and user() build
// their paths.
TEST_F(AppDataFolders, TheCommonRootIsTheDataHomeAndTheUserRootTheConfigHome) {
    EXPECT_EQ(mod_SpecialFolder::GetDonneesApplicationCommunes(), home.dataHome());
    EXPECT_EQ(mod_SpecialFolder::GetDonneesApplication(), home.configHome());
}

} // namespace
