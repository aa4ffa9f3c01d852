/*
 * Checks the preferences form and its folder chooser as one path: a folder picked in the chooser
 * goes into a text row of the form, and only Apply carries it on into the Preferences record and
 * the two global folders. The flag ChoixDossierPhotos tells the chooser which of the two rows it
 * serves. All of this state is global, so the fixture puts it back to known folders before a test
 * builds a form. The chooser runs in a modal loop, so a test has to queue what it will do there
 * before it clicks the button that opens it.
 */
#include "core/state_preferences.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"
#include "ui/frm_DosDem.h"
#include "ui/frm_Preference.h"
#include "ui/state_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PreferencesDialog : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace mod_Declaration;
        // Captions become "#" and their number, so a test can tell which caption a widget took.
        // This must come before a form is built, since its texts are compared right after
        // construction.
        SetNumberedCaptions();
        Preferences = {};
        Preferences.DossierProjets = projets_;
        Preferences.DossierPhotos = photos_;
        // The folders live twice, in the record and in these globals. Both start equal so that a
        // test can see whether Apply wrote both or neither.
        DossierProjets = projets_;
        DossierPhotos = photos_;
        ChoixDossierPhotos = false;
        // The folders must exist on disk: the chooser opens its tree on one of them, and Apply
        // accepts existing folders only.
        QDir().mkpath(projets_);
        QDir().mkpath(photos_);
    }
    // Drops the numbered captions so they do not reach other tests. The preferences stay as the
    // test left them until the next SetUp overwrites them.
    void TearDown() override { mod_Declaration::Captions.clear(); }

    // A new folder under the temporary home; made when make is true.
    QString Dossier(const QString& name, bool make = true) const {
        const QString path = home_.root() + "/" + name;
        if (make) QDir().mkpath(path);
        return path;
    }

    // The folder `debut` made among 60 others under a new folder `parent`
    // ("Dossier 10" to "Dossier 69"); its full path.
    QString ParmiBeaucoup(const QString& parent, const QString& debut) const {
        const QString dossier = Dossier(parent);
        // Two-digit numbers keep name order and number order the same. `debut` must differ from
        // these 60 names, or the parent would hold 60 folders and the wait for 61 would time out.
        for (int i = 10; i < 70; ++i) QDir(dossier).mkpath(QString("Dossier %1").arg(i));
        QDir().mkpath(dossier + "/" + debut);
        return dossier + "/" + debut;
    }

    // Once the chooser's tree has listed, and sorted, the 61 folders of the
    // start folder's parent.
    static void AttendreLesDossiers(const QTreeView& arbre, const QString& debut) {
        // The cast is unchecked: it holds as long as the tree shows the file system model
        // directly, with no proxy model between them.
        const auto* modele = static_cast<const QFileSystemModel*>(arbre.model());
        const QString parent = QFileInfo(debut).absolutePath();
        // The model lists folders in the background and adds rows as events are handled, so the
        // wait has to run the event loop. A failed assertion leaves only this helper, which is why
        // the caller wraps it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitFor([&] { return modele->rowCount(modele->index(parent)) == 61; }));
        QCoreApplication::processEvents(); // the model sorts what it listed
    }

    // Runs act on the chooser that the next modal loop shows.
    static void QuandChoixOuvert(std::function<void(frm_DosDem&)> act) {
        // A zero timer fires once an event loop runs, here the one the chooser opens. Call this
        // before the click, which does not return until the chooser closes. `act` is copied into
        // the timer's lambda, but what it captures by reference must live until then, and it has
        // to close the chooser itself.
        QTimer::singleShot(0, [act] {
            auto* chooser = dynamic_cast<frm_DosDem*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            act(*chooser);
        });
    }

    // Members are built in the order declared, so home_ must stay above the two paths made from
    // its root.
    TempHome home_;
    // Holds the answers queued for message boxes and records the boxes that were asked, so no real
    // one waits for a user.
    qb::DialogScript script_;
    const QString projets_ = home_.root() + "/Projets";
    const QString photos_ = home_.root() + "/Photos";
};

TEST_F(PreferencesDialog, LoadsTranslatedTextsAndTrimmedFolders) {
    // Spaces on both sides stand for a padded record field; the form has to show the bare path.
    // The value is set before the form exists because the form reads it when built.
    mod_Declaration::Preferences.DossierProjets = "  " + projets_ + "     ";
    frm_Preference form;
    EXPECT_EQ(form.windowTitle(), "  #611");
    EXPECT_EQ(form.cnrDossier->title(), "#612");
    EXPECT_EQ(form.lblProjets->text(), "#613");
    EXPECT_EQ(form.lblPhotos->text(), "#614");
    EXPECT_EQ(form.cmdAppliquer->text(), "#616");
    EXPECT_EQ(form.cmdAnnuler->text(), "#617");
    EXPECT_EQ(form.txtProjets->text(), projets_);
    EXPECT_EQ(form.txtPhotos->text(), photos_);
    EXPECT_TRUE(form.txtProjets->isReadOnly());
}

// Apply stores a text that names an existing folder and ignores any other.
TEST_F(PreferencesDialog, ApplyStoresOnlyExistingFolders) {
    struct Case {
        const char* name;
        QString text;
        bool stored;
    };
    const QString existant = Dossier("Nouveaux projets");
    const QString supprime = Dossier("Supprimé");
    // Made and then removed, so the path is well formed but names nothing.
    QDir(supprime).removeRecursively();
    for (const Case& c : {Case{"existing", existant, true}, Case{"deleted", supprime, false},
                          Case{"empty", QString(), false}, Case{"a file", home_.root() + "/f.txt", false}}) {
        SCOPED_TRACE(c.name);
        // A path that exists but is a file: testing for existence alone would wrongly store it.
        WriteTestFile(home_.root() + "/f.txt", "x");
        // Puts the folders back by hand, since the "existing" case stores its own path and the
        // later cases expect projets_ and photos_.
        SetUp();
        frm_Preference form;
        form.txtProjets->setText(c.text);
        form.txtPhotos->setText(c.text);
        form.cmdAppliquer->click();
        const QString attendu = c.stored ? c.text : QString();
        EXPECT_EQ(mod_Declaration::Preferences.DossierProjets, c.stored ? attendu : projets_);
        EXPECT_EQ(mod_Declaration::DossierProjets, c.stored ? attendu : projets_);
        EXPECT_EQ(mod_Declaration::Preferences.DossierPhotos, c.stored ? attendu : photos_);
        EXPECT_EQ(mod_Declaration::DossierPhotos, c.stored ? attendu : photos_);
        // Apply closes the form as accepted even when it ignored both texts.
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    // The ignored texts raise no message, unlike a path that is too long.
    EXPECT_TRUE(script_.asked().empty());
}

TEST_F(PreferencesDialog, ChooserHandsTheSelectedFolderToItsRow) {
    const QString choisi = Dossier("Choisi");
    for (const bool photos : {false, true}) {
        SCOPED_TRACE(photos);
        SetUp();
        frm_Preference form;
        QuandChoixOuvert([&](frm_DosDem& chooser) {
            EXPECT_EQ(chooser.DossierChoisi(), QString()); // the start position chooses nothing
            // The handler is called directly with a path that has no final slash; the chosen
            // folder gets one, as the row shows below.
            chooser.FolderView_FolderClick(choisi);
            chooser.cmdOK->click();
        });
        photos ? form.cmdPhotos->click() : form.cmdProjets->click();
        // The button pressed sets the flag, and only its own row changes.
        EXPECT_EQ(mod_Declaration::ChoixDossierPhotos, photos);
        EXPECT_EQ((photos ? form.txtPhotos : form.txtProjets)->text(), choisi + "/");
        EXPECT_EQ((photos ? form.txtProjets : form.txtPhotos)->text(), photos ? projets_ : photos_);
        form.cmdAppliquer->click();
        EXPECT_EQ(photos ? mod_Declaration::DossierPhotos : mod_Declaration::DossierProjets, choisi + "/");
    }
}

TEST_F(PreferencesDialog, ChooserStartsOnTheFolderBeingEdited) {
    // No button is pressed here, so the flag is set by hand. With the false from SetUp the chooser
    // would start on projets_.
    mod_Declaration::ChoixDossierPhotos = true;
    frm_Preference form;
    frm_DosDem chooser(form);
    EXPECT_EQ(chooser.windowTitle(), "  #605");
    EXPECT_EQ(chooser.cmdOK->text(), "#606");
    EXPECT_EQ(chooser.cmdAnnuler->text(), "#607");
    EXPECT_EQ(chooser.cmdAjouter->text(), "#361");
    const QModelIndex courant = chooser.FolderView->currentIndex();
    ASSERT_TRUE(courant.isValid());
    EXPECT_EQ(courant.data(QFileSystemModel::FilePathRole).toString(), photos_);
}

// A chooser applied before any selection writes an empty text, which the
// preferences then ignore.
TEST_F(PreferencesDialog, ChooserAppliedWithoutSelectionChangesNothing) {
    frm_Preference form;
    QuandChoixOuvert([](frm_DosDem& chooser) { chooser.cmdOK->click(); });
    form.cmdProjets->click();
    EXPECT_EQ(form.txtProjets->text(), QString());
    form.cmdAppliquer->click();
    EXPECT_EQ(mod_Declaration::DossierProjets, projets_);
}

// The choice has reached the row but not the record or the globals, so Cancel has nothing to undo.
TEST_F(PreferencesDialog, CancelAfterChoosingLeavesThePreferences) {
    const QString choisi = Dossier("Autre");
    frm_Preference form;
    QuandChoixOuvert([&](frm_DosDem& chooser) {
        chooser.FolderView_FolderClick(choisi);
        chooser.cmdOK->click();
    });
    form.cmdProjets->click();
    form.cmdAnnuler->click();
    EXPECT_EQ(mod_Declaration::Preferences.DossierProjets, projets_);
    EXPECT_EQ(mod_Declaration::DossierProjets, projets_);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

// A folder whose path does not fit the record's 100 characters is refused with
// a message instead of being stored cut (a cut path names another folder).
TEST_F(PreferencesDialog, FolderLongerThanTheRecordIsRefusedWithAMessage) {
    // Counts the separator before the name and the slash the chooser adds after it. With a root of
    // 20 characters the start is 20 + 1 + 4 + 1 = 26; ten additions of 8 give 106, the first total
    // above 100.
    QString nom = "Long";
    while (home_.root().size() + 1 + nom.size() + 1 <= 100) nom += "_dossier";
    const QString long_ = Dossier(nom);
    ASSERT_GT((long_ + "/").size(), 100);
    // The answer must be queued before Apply asks for it.
    script_.answerMessage(vb::vbOK);
    frm_Preference form;
    QuandChoixOuvert([&](frm_DosDem& chooser) {
        chooser.FolderView_FolderClick(long_);
        chooser.cmdOK->click();
    });
    form.cmdPhotos->click();
    form.cmdAppliquer->click();
    // Exactly one message: the projects row, left unchanged, raises none.
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].kind, qb::ScriptedDialog::Kind::MessageBox);
    // The message names the whole path, not one cut to fit the record.
    EXPECT_TRUE(script_.asked()[0].text.contains(long_));
    EXPECT_EQ(mod_Declaration::Preferences.DossierPhotos, photos_);
    EXPECT_EQ(mod_Declaration::DossierPhotos, photos_);
}

// The folder being edited shows in the tree once its parent is listed, also
// when the parent holds many folders sorting before it; a click on it chooses
// it, and a folder added in it is named in sight.
TEST_F(PreferencesDialog, ChooserScrollsTheStartFolderIntoView) {
    struct Case {
        const char* name;
        bool photos;
        const char* folder;
    };
    // "Zz projets" sorts after all 60 others and "Dossier 45 photos" right after "Dossier 45", so
    // both start far down the list.
    for (const Case& c : {Case{"last", false, "Zz projets"}, Case{"among them", true, "Dossier 45 photos"}}) {
        SCOPED_TRACE(c.name);
        // The flag gives "Beaucoup 0" and "Beaucoup 1". A shared parent would hold 62 folders in
        // the second case and the wait for 61 would fail.
        const QString debut = ParmiBeaucoup(QString("Beaucoup %1").arg(c.photos), c.folder);
        mod_Declaration::Preferences.DossierProjets = mod_Declaration::Preferences.DossierPhotos = debut;
        mod_Declaration::ChoixDossierPhotos = c.photos;
        frm_Preference form;
        frm_DosDem chooser(form);
        // The tree needs its real size before positions in the viewport mean anything.
        chooser.show();
        QTreeView& arbre = *chooser.FolderView;
        ASSERT_NO_FATAL_FAILURE(AttendreLesDossiers(arbre, debut));
        const auto* modele = static_cast<const QFileSystemModel*>(arbre.model());
        const QModelIndex index = modele->index(debut);
        EXPECT_EQ(arbre.currentIndex(), index);
        EXPECT_TRUE(arbre.viewport()->rect().contains(arbre.visualRect(index)))
            << arbre.visualRect(index).y() << " in " << arbre.viewport()->height();
        // A click on it chooses it, though it changes no selection.
        QTest::mouseClick(arbre.viewport(), Qt::LeftButton, {}, arbre.visualRect(index).center());
        EXPECT_EQ(chooser.DossierChoisi(), debut + "/");
        // A folder added in it shows where it is named.
        chooser.cmdAjouter->click();
        // Lets the model and the tree take in the new folder before its position is read.
        QCoreApplication::processEvents();
        const QModelIndex nouveau = modele->index(debut + "/Nouveau dossier");
        ASSERT_TRUE(nouveau.isValid());
        EXPECT_TRUE(arbre.viewport()->rect().contains(arbre.visualRect(nouveau)))
            << arbre.visualRect(nouveau).y() << " in " << arbre.viewport()->height();
    }
}

TEST_F(PreferencesDialog, RenamingChoosesTheRenamedFolder) {
    frm_Preference form;
    frm_DosDem chooser(form);
    // Only the last part of the path is replaced, and a slash added. These folders need not exist,
    // as the result is worked out from the two texts.
    chooser.FolderView_AfterLabelEdit("/home/u/Images/Nouveau dossier", "Vacances");
    EXPECT_EQ(chooser.DossierChoisi(), "/home/u/Images/Vacances/");
}

TEST_F(PreferencesDialog, NewFoldersTakeTheFirstFreeNumber) {
    const QString parent = Dossier("Parent");
    EXPECT_EQ(frm_DosDem::NomNouveauDossier(parent), "Nouveau dossier");
    frm_Preference form;
    frm_DosDem chooser(form);
    // Moves the tree to `parent` first, since new folders are added in the folder shown there.
    ASSERT_TRUE(chooser.AfficherDossier(parent));
    chooser.cmdAjouter->click();
    // The second folder lands beside the first, not inside it, and takes "(2)" because the plain
    // name is in use.
    chooser.cmdAjouter->click();
    EXPECT_TRUE(QDir(parent + "/Nouveau dossier").exists());
    EXPECT_TRUE(QDir(parent + "/Nouveau dossier (2)").exists());
    // Frees the plain name while "(2)" remains: the lowest free name is taken, not the one after
    // the highest.
    QDir(parent).rmdir("Nouveau dossier");
    EXPECT_EQ(frm_DosDem::NomNouveauDossier(parent), "Nouveau dossier");
    EXPECT_EQ(frm_DosDem::NomNouveauDossier(Dossier("Vide")), "Nouveau dossier");
}


} // namespace
