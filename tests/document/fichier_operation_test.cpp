/*
 * Exercises copy naming, copying and renaming of files through mod_FichierOperation on real files
 * under a temporary home. The naming test first sets two global start-up flags that select the
 * wording, then creates the names already taken and asks for the next free one. The copy and
 * rename tests compare file contents afterwards as well as the returned flag, so a call that
 * reports success but writes nothing is caught.
 */
#include "core/state_system.h"
#include "document/mod_FichierOperation.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Sets the two start-up results that choose the copy-name form, and puts them
// back afterwards.
class CopyNameForm {
public:
    // The initialiser list reads the two globals before the body overwrites them, so the old
    // values must stay captured there.
    CopyNameForm(bool french, bool modern)
        : french_(mod_Declaration::SystemeFrancais), modern_(mod_Declaration::WindowsVistaOuPlus) {
        mod_Declaration::SystemeFrancais = french;
        mod_Declaration::WindowsVistaOuPlus = modern;
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so the
    // globals never leak into later tests.
    ~CopyNameForm() {
        mod_Declaration::SystemeFrancais = french_;
        mod_Declaration::WindowsVistaOuPlus = modern_;
    }

private:
    bool french_, modern_;
};

} // namespace

TEST(FichierOperationCopyName, FirstFreeCandidate) {
    struct Case {
        bool french, modern;
        QString name;
        QStringList existing;
        QString expected;
    };
    // The suffix goes before the last dot only, so a.tar.gz gives "a.tar - Copy.gz". The first
    // copy has no number and counting starts at 2.
    const Case cases[] = {
        {true, true, "photo.jpg", {}, "photo - Copie.jpg"},
        {true, true, "Photo.JPG", {"Photo - Copie.jpg"}, "Photo - Copie (2).jpg"},
        {true, true, "photo.jpg", {"photo - Copie.jpg", "photo - Copie (2).jpg"}, "photo - Copie (3).jpg"},
        {false, true, "photo.jpg", {"photo - Copy.jpg"}, "photo - Copy (2).jpg"},
        {false, true, "a.tar.gz", {}, "a.tar - Copy.gz"},
        {false, true, "README", {}, "README - Copy"},
        {true, true, "README", {"README - Copie"}, "README - Copie (2)"},
        {true, false, "photo.jpg", {}, "Copie de photo.jpg"},
        {true, false, "photo.jpg", {"Copie de photo.jpg", "Copie(2) de photo.jpg"}, "Copie(3) de photo.jpg"},
        {false, false, "photo.jpg", {"Copy of photo.jpg"}, "Copy(2) of photo.jpg"},
        {false, false, "README", {}, "Copy of README"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        TempHome home;
        const QString folder = home.root() + "/Formes/";
        for (const QString& name : c.existing) ASSERT_TRUE(WriteTestFile(folder + name, "x"));
        // Lives until the end of this pass of the loop, so the flags hold during the call below
        // and are restored before the next case.
        CopyNameForm form(c.french, c.modern);
        EXPECT_EQ(mod_FichierOperation::GetNomCopie(folder, c.name), folder + c.expected);
    }
}

TEST(FichierOperationCopy, CopiesReplacesAndCreatesFolders) {
    TempHome home;
    const QString source = home.root() + "/src/photo.jpg";
    ASSERT_TRUE(WriteTestFile(source, "new"));

    // The old text is longer than the new one: writing over it without truncating would leave "new
    // content" instead of "new".
    const QString existing = home.root() + "/dst/photo.jpg";
    ASSERT_TRUE(WriteTestFile(existing, "old content"));
    EXPECT_TRUE(mod_FichierOperation::CopierFichier(source, existing));
    EXPECT_EQ(ReadTestFile(existing), "new");

    // None of a, b and c exists yet, so the copy has to create the whole chain.
    const QString deep = home.root() + "/a/b/c/copy.jpg";
    EXPECT_TRUE(mod_FichierOperation::CopierFichier(source, deep));
    EXPECT_EQ(ReadTestFile(deep), "new");

    // An existing folder as the target receives the file under its source name.
    ASSERT_TRUE(QDir().mkpath(home.root() + "/into"));
    EXPECT_TRUE(mod_FichierOperation::CopierFichier(source, home.root() + "/into"));
    EXPECT_EQ(ReadTestFile(home.root() + "/into/photo.jpg"), "new");

    EXPECT_EQ(ReadTestFile(source), "new");
    // A missing source, a file copied onto itself and an empty source path are all reported as
    // false.
    EXPECT_FALSE(mod_FichierOperation::CopierFichier(home.root() + "/missing.jpg", deep));
    EXPECT_FALSE(mod_FichierOperation::CopierFichier(source, source));
    EXPECT_FALSE(mod_FichierOperation::CopierFichier(QString(), deep));
}

TEST(FichierOperationCopy, CopiesAFolderWithItsContent) {
    TempHome home;
    ASSERT_TRUE(WriteTestFile(home.root() + "/album/sub/p.jpg", "p"));
    // The content lands directly in album2, not in an album folder inside it.
    EXPECT_TRUE(mod_FichierOperation::CopierFichier(home.root() + "/album", home.root() + "/album2"));
    EXPECT_EQ(ReadTestFile(home.root() + "/album2/sub/p.jpg"), "p");
}

TEST(FichierOperationRename, RenamesAndMovesWithoutReplacing) {
    TempHome home;
    const QString page3 = home.dataHome() + "/Pages/Page3.dat";
    const QString page2 = home.dataHome() + "/Pages/Page2.dat";
    ASSERT_TRUE(WriteTestFile(page3, "three"));
    EXPECT_TRUE(mod_FichierOperation::RenommerFichier(page3, page2));
    EXPECT_FALSE(QFileInfo::exists(page3));
    EXPECT_EQ(ReadTestFile(page2), "three");

    ASSERT_TRUE(QDir().mkpath(home.root() + "/out"));
    EXPECT_TRUE(mod_FichierOperation::RenommerFichier(page2, home.root() + "/out/moved.dat"));
    EXPECT_EQ(ReadTestFile(home.root() + "/out/moved.dat"), "three");

    const QString other = home.root() + "/out/other.dat";
    // An occupied target makes the rename fail, and both files keep their content.
    ASSERT_TRUE(WriteTestFile(other, "other"));
    EXPECT_FALSE(mod_FichierOperation::RenommerFichier(home.root() + "/out/moved.dat", other));
    EXPECT_EQ(ReadTestFile(other), "other");
    EXPECT_EQ(ReadTestFile(home.root() + "/out/moved.dat"), "three");

    EXPECT_FALSE(mod_FichierOperation::RenommerFichier(home.root() + "/missing.dat", home.root() + "/x.dat"));
}
