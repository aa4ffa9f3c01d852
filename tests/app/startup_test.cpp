// Start-up: the command line and the crash-recovery offer.
#include "app/mod_Ouverture.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "document/page_journal.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------------------
// Command line
// ---------------------------------------------------------------------------

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder and both files have a blank in their names, so splitting the line at blanks
        // would lose the paths. The content "x" is neither a picture nor a project.
        folder = home.root() + "/Mes photos";
        ASSERT_TRUE(WriteTestFile(folder + "/a b.png", "x"));
        ASSERT_TRUE(WriteTestFile(folder + "/c d.qbt", "x"));
    }
    // The files are opened for real: their refusals (they hold no picture
    // and no project) are answered here, the deferred ones included.
    void TearDown() override {
        // processEvents returns as soon as nothing is pending, so the clock gives queued refusals
        // their 100 ms. They must come while script still exists; the members are destroyed only
        // after TearDown.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QString file(const char* name) const { return folder + "/" + name; }
    static QString quoted(const QString& path) { return "\"" + path + "\""; }

    TempHome home;
    qb::DialogScript script;
    QString folder;
};

// Puts three questions to the same line: does its text name something, which existing files does
// it name, and does opening it report success. A quoted missing file answers yes, none and false.
TEST_F(CommandLineTest, PartsThatNameExistingFilesAreOpenedInOrder) {
    struct Case {
        const char* label;
        QString line;
        bool namesSomething;
        // Expected in the order of the line. The opening is expected to return true as soon as
        // this list has one file, even though neither file has content that can be loaded.
        QStringList files;
    };
    // None of the three is quoted here. Without quotes the whole line is one part, so a alone is
    // found with its blanks, while a + " " + c is looked up as one long name that no file has.
    const QString a = file("a b.png"), c = file("c d.qbt"), missing = file("absent.png");
    const std::vector<Case> cases = {
        {"empty", "", false, {}},
        {"unexpanded association", "%1", false, {}},
        {"quoted unexpanded association", "\"%1\"", false, {}},
        {"only double quotes", "\"\"", false, {}},
        {"two quoted paths with blanks", quoted(a) + " " + quoted(c), true, {a, c}},
        {"order kept", quoted(c) + " " + quoted(a), true, {c, a}},
        {"unquoted path with a blank", a, true, {a}},
        {"two unquoted paths are one part", a + " " + c, true, {}},
        {"missing file skipped", quoted(missing) + " " + quoted(a), true, {a}},
        {"only a missing file", quoted(missing), true, {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.label);
        EXPECT_EQ(mod_Ouverture::LigneCommandeNommeQuelqueChose(t.line), t.namesSomething);
        EXPECT_EQ(mod_Ouverture::FichiersLigneCommande(t.line), t.files);
        // OuvrirLigneCommande takes no argument and works on this global, so each turn must fill
        // it first.
        mod_Declaration::LigneCommande = t.line;
        EXPECT_EQ(mod_Ouverture::OuvrirLigneCommande(), !t.files.isEmpty());
    }
    mod_Declaration::LigneCommande.clear();
}

TEST_F(CommandLineTest, ArgumentsBecomeOneQuotedLine) {
    const QString a = file("a b.png"), c = file("c d.qbt");
    EXPECT_EQ(mod_Ouverture::LigneCommandeDepuisArguments({}), QString());
    EXPECT_EQ(mod_Ouverture::LigneCommandeDepuisArguments({"", ""}), QString());
    EXPECT_EQ(mod_Ouverture::LigneCommandeDepuisArguments({"%1"}), "\"%1\"");
    EXPECT_FALSE(mod_Ouverture::LigneCommandeNommeQuelqueChose(mod_Ouverture::LigneCommandeDepuisArguments({"%1"})));

    // Each argument is one path, blanks included, made absolute when it names a file.
    const QString previous = QDir::currentPath();
    // The working directory belongs to the whole process, so it is put back before the result is
    // checked. The line is then read from the previous directory, where the bare names would not
    // lead to these files: it must already hold full paths.
    ASSERT_TRUE(QDir::setCurrent(folder));
    // The empty argument and absent.png name no file, which leaves two of the four, still in
    // order.
    const QString line = mod_Ouverture::LigneCommandeDepuisArguments({"a b.png", "", "c d.qbt", "absent.png"});
    QDir::setCurrent(previous);
    EXPECT_EQ(mod_Ouverture::FichiersLigneCommande(line), (QStringList{a, c}));
}

// ---------------------------------------------------------------------------
// Crash recovery
// ---------------------------------------------------------------------------

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        undo = home.dataHome() + "/Quillobant/UndoRedo/";
        pages = home.dataHome() + "/Quillobant/Pages/";
        QDir().mkpath(undo);
        QDir().mkpath(pages);
        mod_Declaration::DossierDonnees = home.dataHome();
        mod_Declaration::DossierUndo = undo;
    }
    void TearDown() override {
        mod_Declaration::DossierDonnees.clear();
        mod_Declaration::DossierUndo.clear();
    }
    // Snapshots of an empty one-page document, without the index, as a run
    // that never wrote one would leave them.
    void snapshots(const std::vector<int>& numbers) {
        // Lets the undo code write a genuine snapshot, reads its bytes, erases the state and
        // writes the bytes back under each wanted number. The copies are identical, so a test
        // tells them apart by the returned path. A failed ASSERT leaves only this helper, not the
        // calling test.
        mod_Declaration::Objets.assign(1, ObjetDessin{});
        mod_Declaration::NombrePages = mod_Declaration::PageCourante = 1;
        // Two entries for one page: pages are numbered from 1, so the last index in use equals
        // NombrePages.
        mod_Declaration::Pages.assign(2, EntreePage{});
        mod_UndoRedo::InitialiserEtats();
        const QByteArray bytes = ReadTestFile(undo + "SAVDAT1.dat");
        ASSERT_FALSE(bytes.isEmpty());
        // Erased only after the bytes are read. SAVDAT1.dat would otherwise stay behind in a case
        // such as {2}, and the count would be wrong.
        mod_UndoRedo::EffacerEtats();
        for (int n : numbers) ASSERT_TRUE(WriteTestFile(undo + QString("SAVDAT%1.dat").arg(n), bytes));
    }
    static int fileCount(const QString& path) { return int(QDir(path).entryList(QDir::Files).size()); }

    TempHome home;
    QString undo, pages;
};

// The number of snapshots names the first candidate, the last snapshot in order is the second.
// With {2} the count is 1, SAVDAT1.dat is absent and SAVDAT2.dat is taken. With 1 to 10 the count
// names SAVDAT10.dat, which a sort by text would put before SAVDAT2.dat. With {99, 100} the count
// names the absent SAVDAT2.dat, and 100 must win over 99 although its text sorts first.
TEST_F(RecoveryTest, YesRestoresTheSnapshotOfTheCountOrElseTheLastName) {
    struct Case {
        const char* label;
        std::vector<int> present;
        QString restored;
    };
    const std::vector<Case> cases = {
        {"snapshots 1 to 3", {1, 2, 3}, "SAVDAT3.dat"},
        {"only snapshot 2", {2}, "SAVDAT2.dat"},
        {"1 to 10 sort by name, the count names one", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "SAVDAT10.dat"},
        {"numbers compare as numbers", {99, 100}, "SAVDAT100.dat"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.label);
        QDir(undo).removeRecursively();
        QDir().mkpath(undo);
        snapshots(t.present);
        qb::DialogScript script;
        script.answerMessage(vb::vbYes);
        EXPECT_EQ(mod_Ouverture::ProposerRecuperation(), undo + t.restored);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].style, vb::vbYesNo);
        EXPECT_EQ(script.unexpected(), 0);
        // The crashed run's snapshots go; the state recovered stays as
        // snapshot 1 with its index, for a second crash.
        EXPECT_EQ(QDir(undo).entryList(QDir::Files), (QStringList{"EtatCourant.idx", "SAVDAT1.dat"}));
    }
}

TEST_F(RecoveryTest, NoDiscardsTheSnapshotsAndThePageStore) {
    snapshots({1, 2, 3});
    ASSERT_TRUE(WriteTestFile(pages + "Page1.dat", "p"));
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    EXPECT_EQ(mod_Ouverture::ProposerRecuperation(), QString());
    EXPECT_EQ(script.asked().size(), 1u);
    // Only the empty document's first snapshot and its index are left.
    EXPECT_FALSE(QFileInfo::exists(undo + "SAVDAT2.dat"));
    EXPECT_FALSE(QFileInfo::exists(undo + "SAVDAT3.dat"));
    EXPECT_EQ(fileCount(undo), 2);
    EXPECT_EQ(fileCount(pages), 0);
}

// With no page in the store there is nothing to fall back on, so after Yes the damaged file leads
// to a message, answered OK, and an empty result. The two dialogs are the offer and that refusal.
TEST_F(RecoveryTest, ADamagedSnapshotIsRefusedWithOneMessageAndDiscarded) {
    ASSERT_TRUE(WriteTestFile(undo + "SAVDAT1.dat", "damaged"));
    qb::DialogScript script;
    script.answerMessage(vb::vbYes);
    script.answerMessage(vb::vbOK);
    EXPECT_EQ(mod_Ouverture::ProposerRecuperation(), QString());
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_NE(ReadTestFile(undo + "SAVDAT1.dat"), QByteArray("damaged"));
}

TEST_F(RecoveryTest, AnEmptyUndoFolderWithoutPagesAsksNothingAndEmptiesThePageStore) {
    // What a run may leave beside its pages, without any page.
    ASSERT_TRUE(WriteTestFile(pages + "PageVignettes.dat", "v"));
    // Both names start with Page as real pages do, but carry no number, so they must not count as
    // pages worth offering.
    ASSERT_TRUE(WriteTestFile(pages + "PageTemp.dat", "p"));
    qb::DialogScript script;
    EXPECT_EQ(mod_Ouverture::ProposerRecuperation(), QString());
    EXPECT_TRUE(script.asked().empty());
    EXPECT_EQ(fileCount(pages), 0);
}

// A run that left its pages but no state that can be read (none written,
// all damaged, or a page operation's journal that is damaged): the pages are
// offered, and Yes makes them the document, page 1 shown, with a message that
// says so; No discards them as usual.
TEST_F(RecoveryTest, PagesLeftWithoutAReadableStateAreKeptAndTheUserTold) {
    struct Cas {
        const char* label;
        QByteArray snapshot; // empty: no snapshot at all
        QByteArray journal;  // empty: none
        int answer;
        // Page files alone. The thumbnails come on top, so 3 means four files in the folder, while
        // 0 means an empty one.
        int pagesLeft;
    };
    const std::vector<Cas> cases = {
        {"no snapshot, Yes", {}, {}, vb::vbYes, 3},
        {"a damaged snapshot, Yes", "damaged", {}, vb::vbYes, 3},
        {"a damaged journal, Yes", {}, "damaged", vb::vbYes, 3},
        {"no snapshot, No", {}, {}, vb::vbNo, 0},
    };
    for (const Cas& t : cases) {
        SCOPED_TRACE(t.label);
        // Both folders go, since a Yes leaves pages and a new snapshot behind. The counters set
        // below matter as well: a Yes leaves NombrePages at 3.
        QDir(undo).removeRecursively();
        QDir(pages).removeRecursively();
        QDir().mkpath(undo);
        mod_Declaration::Objets.assign(1, ObjetDessin{});
        mod_Declaration::NombrePages = 1;
        mod_Declaration::PageCourante = 1;
        mod_Declaration::Pages.assign(2, EntreePage{});
        for (int k = 1; k <= 3; ++k) ASSERT_TRUE(mod_Pages::CreerPageVide(k));
        if (!t.snapshot.isEmpty()) {
            ASSERT_TRUE(WriteTestFile(undo + "SAVDAT1.dat", t.snapshot));
        }
        if (!t.journal.isEmpty()) {
            ASSERT_TRUE(WriteTestFile(page_journal::Chemin(), t.journal));
        }
        qb::DialogScript script;
        script.answerMessage(t.answer);
        // On No this answer stays unused, which is why unexpected dialogs are checked but not
        // pending answers.
        script.answerMessage(vb::vbOK);
        const QString restored = mod_Ouverture::ProposerRecuperation();
        EXPECT_EQ(script.unexpected(), 0);
        ASSERT_FALSE(script.asked().empty());
        EXPECT_EQ(script.asked()[0].text, mod_Caption::GetCaption178(17));
        EXPECT_EQ(fileCount(pages), t.pagesLeft == 0 ? 0 : t.pagesLeft + 1); // and the thumbnails
        if (t.answer == vb::vbNo) {
            EXPECT_EQ(script.asked().size(), 1u);
            continue;
        }
        EXPECT_EQ(restored, pages);
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[1].text, captions_propres::Texte(captions_propres::RecuperationDepuisPages).arg(3));
        EXPECT_EQ(mod_Declaration::NombrePages, 3);
        EXPECT_EQ(mod_Declaration::PageCourante, 1);
        EXPECT_FALSE(page_journal::Present());
        // The ring starts again from the page shown.
        EXPECT_EQ(QDir(undo).entryList(QDir::Files), (QStringList{"EtatCourant.idx", "SAVDAT1.dat"}));
    }
}

// Qt takes an empty path for the working directory, so listing an empty DossierUndo would find the
// SAVDAT1.dat planted there. No question and an untouched file show that it is not listed.
TEST_F(RecoveryTest, AnUnknownUndoFolderNeverListsTheWorkingDirectory) {
    mod_Declaration::DossierUndo.clear();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(WriteTestFile(home.root() + "/cwd/SAVDAT1.dat", "s"));
    ASSERT_TRUE(QDir::setCurrent(home.root() + "/cwd"));
    qb::DialogScript script;
    EXPECT_EQ(mod_Ouverture::ProposerRecuperation(), QString());
    QDir::setCurrent(previous);
    EXPECT_TRUE(script.asked().empty());
    EXPECT_TRUE(QFileInfo::exists(home.root() + "/cwd/SAVDAT1.dat"));
}

// The single listed name is both candidates at once, the one of the count and the last, and the
// new home has no such file. The second call has no folder at all.
TEST(ChoisirEtatARestaurer, NeitherCandidateGivesNothing) {
    TempHome home;
    EXPECT_EQ(mod_Ouverture::ChoisirEtatARestaurer(home.root(), {"SAVDAT1.dat"}), QString());
    EXPECT_EQ(mod_Ouverture::ChoisirEtatARestaurer(QString(), {"SAVDAT1.dat"}), QString());
}

} // namespace
