// The shape library pane's commands on its items: cut, copy and paste between
// categories and from the system clipboard, delete, delete all, rename, edit
// and insert, on shape files of a temporary library.
#include "shape_fixture.h"

#include "core/state_system.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/not_built.h"
#include "platform/thumbnail_list.h"
#include "ui/frm_Shape.h"
#include "vector/mShape_Operations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// Index of the category whose folder is Forme-Simple. The tests write files by folder name and
// show them by index, so the two have to stay in step.
constexpr int32_t FormeSimple = 32;
constexpr int32_t FormeEtoile = 27;

// Each test starts with A.vxs and B.vxs in Forme-Simple, the default shape on disk, a new pane, no
// pending paste and an empty clipboard.
class ShapeItemsTest : public ShapeFixture {
protected:
    // The commands keep their state in globals and in the clipboard, which outlive a test, so
    // whatever an earlier test could have left there is reset here. The base comes first, because
    // the files below are written into the library it prepares.
    void SetUp() override {
        ShapeFixture::SetUp();
        // Decides the suffix of copy names: true gives "A - Copie.vxs", false "A - Copy.vxs".
        // Tests that expect "Copie" rely on this value.
        D::SystemeFrancais = true;
        D::WindowsVistaOuPlus = true;
        D::IndexCategorie = 0;
        D::CategorieForme.clear();
        mShape::CollageEnAttente = mShape::CollageDeplace = false;
        mShape::FichierEnAttente.clear();
        QGuiApplication::clipboard()->clear();
        panneau = std::make_unique<frm_Shape::Fenetre>();
        for (const char* nom : {"A.vxs", "B.vxs"}) EcrireDans("Forme-Simple", nom);
        EcrireDefaut();
    }
    // Runs in the reverse order of SetUp: the pane goes first, while the globals and the library
    // folder still stand, and the base comes last.
    void TearDown() override {
        panneau.reset();
        D::SystemeFrancais = D::WindowsVistaOuPlus = false;
        QGuiApplication::clipboard()->clear();
        mShape::CollageEnAttente = mShape::CollageDeplace = false;
        mShape::FichierEnAttente.clear();
        D::CategorieForme.clear();
        D::CheminCategorie.clear();
        ShapeFixture::TearDown();
    }

    static QString Dossier(const char* categorie) { return mod_Shape::DossierFormes() + categorie + "/"; }
    // Creates the folder when needed and writes a real shape file of 100 x 60. The ASSERT ends
    // this helper alone, so a failed write is reported but the calling test goes on.
    void EcrireDans(const char* categorie, const char* nom) {
        QDir().mkpath(Dossier(categorie));
        ASSERT_TRUE(shape_file::Ecrire(Dossier(categorie) + nom, QByteArray(), Rectangle(0, 0, 100, 60), 0, true));
    }
    // Shows the category, filled at once, with nothing chosen in the tool.
    void Montrer(int32_t index) {
        // Calls the timer's handler directly instead of waiting for an event loop, so the items
        // can be read as soon as Montrer returns.
        mod_Shape::ChoisirCategorie(index);
        panneau->tmrExploreShapeFolder_Timer();
    }
    // The item becomes the focused one and the current shape, as a click
    // in the view leaves them.
    void Choisir(const QString& nom) {
        // With its signals blocked the view reports no selection to the pane, so the current shape
        // is set by the line at the end and by nothing else.
        const QSignalBlocker silence(panneau->ucShapeView);
        for (int i = 0; i < panneau->ucShapeView->Count(); ++i)
            if (panneau->ucShapeView->ItemText(i) == nom) panneau->ucShapeView->SetItemSelected(i, true);
        // CheminCategorie already ends with a slash. It belongs to the category chosen last, so
        // Montrer has to run before Choisir.
        D::FichierFormeCourant = D::CheminCategorie + nom;
    }
    // The order is by character code, which the expected lists follow: capitals come before small
    // letters, and "B - Copie (2).vxs" before "B - Copie.vxs" because a space sorts before a dot.
    static QStringList Fichiers(const char* categorie) {
        return QDir(Dossier(categorie)).entryList(QDir::Files, QDir::Name);
    }
    // Puts the files on the clipboard as local file URLs, as a file manager would. The clipboard
    // takes ownership of the QMimeData, so it is not deleted here.
    static void FichiersAuPressePapier(const QStringList& chemins) {
        auto* donnees = new QMimeData;
        QList<QUrl> adresses;
        for (const QString& c : chemins) adresses << QUrl::fromLocalFile(c);
        donnees->setUrls(adresses);
        QGuiApplication::clipboard()->setMimeData(donnees);
    }
    // Counts the message boxes among the dialogs asked so far. Text prompts are in the same list
    // but add 0.
    int Messages() const {
        int n = 0;
        for (const auto& d : script.asked()) n += d.kind == qb::ScriptedDialog::Kind::MessageBox;
        return n;
    }
    // The view was emptied and its fill starts again.
    void AttendreRemplissage() {
        // Checks the state and does not wait: a command that changed the folder leaves an empty
        // view and a running timer. The items come back when the timer's handler runs.
        EXPECT_EQ(panneau->ucShapeView->Count(), 0);
        EXPECT_TRUE(panneau->tmrExploreShapeFolder.isActive());
    }

    // Held by pointer so that it can be built after the base's SetUp and destroyed before the
    // base's TearDown.
    std::unique_ptr<frm_Shape::Fenetre> panneau;
};

TEST_F(ShapeItemsTest, CutThenPasteMovesTheFileUnderACopyNameOfTheSystemLanguage) {
    const std::pair<bool, QStringList> cas[] = {
        {true, {"A - Copie.vxs", "B.vxs"}},
        {false, {"A - Copy.vxs", "B.vxs"}},
    };
    for (const auto& [francais, attendus] : cas) {
        SCOPED_TRACE(francais);
        // The first pass leaves "A - Copie.vxs" behind and no A.vxs, so the second one needs the
        // folder built anew.
        QDir(Dossier("Forme-Simple")).removeRecursively();
        for (const char* nom : {"A.vxs", "B.vxs"}) EcrireDans("Forme-Simple", nom);
        D::SystemeFrancais = francais;
        Montrer(FormeSimple);
        Choisir("A.vxs");
        mShape::CouperShape();
        EXPECT_TRUE(mShape::CollageDeplace);
        // The paste goes into the folder the file was cut from, where the name A.vxs is taken. The
        // file therefore ends under a copy name, and the original name is gone.
        mShape::CollerShape();
        EXPECT_EQ(Fichiers("Forme-Simple"), attendus);
        EXPECT_FALSE(mShape::CollageEnAttente);
        EXPECT_TRUE(mShape::FichierEnAttente.isEmpty());
        AttendreRemplissage();
    }
    // Neither pass asked or reported anything.
    EXPECT_EQ(Messages(), 0);
}

TEST_F(ShapeItemsTest, CopyPutsTheFileOnTheClipboardAndEachPasteMakesANewCopy) {
    Montrer(FormeSimple);
    Choisir("B.vxs");
    mShape::CopierShape();
    const QList<QUrl> adresses = QGuiApplication::clipboard()->mimeData()->urls();
    ASSERT_EQ(adresses.size(), 1);
    EXPECT_EQ(adresses[0].toLocalFile(), Dossier("Forme-Simple") + "B.vxs");
    mShape::CollerShape();
    // The clipboard still holds B.vxs after the first paste. This time "B - Copie.vxs" is taken
    // too, so the number (2) is added.
    mShape::CollerShape();
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"A.vxs", "B - Copie (2).vxs", "B - Copie.vxs", "B.vxs"}));
    // Into another category the copy keeps its name.
    QDir().mkpath(Dossier("Forme-Etoile"));
    Montrer(FormeEtoile);
    mShape::CollerShape();
    EXPECT_EQ(Fichiers("Forme-Etoile"), QStringList({"B.vxs"}));
}

TEST_F(ShapeItemsTest, TheDefaultShapeIsCopiedInsteadOfMovedAndNeverDeleted) {
    const QString defaut = mod_Shape::CheminFormeDefaut();
    Montrer(mod_Shape::CategorieDefaut);
    Choisir("Defaut.vxs");
    ASSERT_EQ(D::FichierFormeCourant, defaut);
    mShape::CouperShape();
    // The cut of the default shape is turned into a copy at once, before any paste.
    EXPECT_FALSE(mShape::CollageDeplace);
    Montrer(mod_Shape::CategorieMesFormes);
    QDir().mkpath(mod_Shape::DossierMesFormes());
    mShape::CollerShape();
    EXPECT_TRUE(QFileInfo::exists(defaut));
    EXPECT_EQ(Fichiers("MesFormes"), QStringList({"Defaut.vxs"}));
    // Delete with the default as the current shape does nothing.
    mShape::CopierShape();
    // The file stays, but the pending paste set by the copy just before is dropped all the same.
    mShape::SupprimerShape();
    EXPECT_TRUE(QFileInfo::exists(defaut));
    EXPECT_FALSE(mShape::CollageEnAttente);
}

TEST_F(ShapeItemsTest, AClipboardListPastesItsShapeFilesOnlyAndWinsOverAPendingCut) {
    const QString ailleurs = home.root() + "/ailleurs/";
    QDir().mkpath(ailleurs);
    // The upper-case extension shows that shape files are recognised whatever the case, and that
    // the pasted file keeps its spelling.
    ASSERT_TRUE(shape_file::Ecrire(ailleurs + "Lune.VXS", QByteArray(), Rectangle(0, 0, 10, 10), 0, true));
    ASSERT_TRUE(WriteTestFile(ailleurs + "photo.png", "png"));
    // The list is on the clipboard before the cut. Cutting does not replace it, so the paste finds
    // both the list and the pending A.vxs.
    FichiersAuPressePapier({ailleurs + "Lune.VXS", ailleurs + "photo.png"});
    Montrer(FormeSimple);
    Choisir("A.vxs");
    mShape::CouperShape();
    mShape::CollerShape();
    // Lune.VXS arrives, photo.png is left out and A.vxs has not moved, as the pending cut was
    // dropped without being carried out.
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"A.vxs", "B.vxs", "Lune.VXS"}));
    EXPECT_FALSE(mShape::CollageEnAttente);
    // Files from a clipboard list are copied, so the source is still there.
    EXPECT_TRUE(QFileInfo::exists(ailleurs + "Lune.VXS"));
    EXPECT_FALSE(D::Occupe);
    AttendreRemplissage();
}

TEST_F(ShapeItemsTest, ACutAfterACopyStillOnTheClipboardPastesTheCopiedFile) {
    Montrer(FormeSimple);
    Choisir("A.vxs");
    mShape::CopierShape();
    Choisir("B.vxs");
    // The cut makes B.vxs the pending item but leaves A.vxs on the clipboard, and the paste looks
    // at the clipboard first.
    mShape::CouperShape();
    QDir().mkpath(Dossier("Forme-Etoile"));
    Montrer(FormeEtoile);
    mShape::CollerShape();
    EXPECT_EQ(Fichiers("Forme-Etoile"), QStringList({"A.vxs"}));
    // B.vxs was cut but never pasted, so it must still be in its folder.
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"A.vxs", "B.vxs"}));
}

TEST_F(ShapeItemsTest, ACutThatCannotBePastedKeepsItsSourceAndSaysSo) {
    Montrer(FormeSimple);
    Choisir("A.vxs");
    mShape::CouperShape();
    // A category whose folder is missing takes no copy.
    mod_Shape::ChoisirCategorie(FormeEtoile);
    // Answers are queued before the command runs, because the dialog is answered from the script
    // while the command is still at work.
    script.answerMessage(vb::vbOK);
    mShape::CollerShape();
    // A move may remove its source only after the copy has succeeded.
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"A.vxs", "B.vxs"}));
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::CollageFormeEchoue)
                                          .arg(Dossier("Forme-Simple") + "A.vxs", Dossier("Forme-Etoile")));
    // The failure ends the pending paste too, so another try needs a new cut.
    EXPECT_FALSE(mShape::CollageEnAttente);
}

TEST_F(ShapeItemsTest, RenameMakesTheAnswerAShapeFileNameOfTheFolder) {
    // What is typed at the prompt, and the file name it must lead to.
    struct Cas {
        const char* reponse;
        const char* fichier;
    };
    // An ending after the last dot is replaced by vxs, and a name without one gets it added. So
    // "a.b.c" loses only its "c" and becomes a.b.vxs.
    const Cas cas[] = {
        {"A", "A - Copie.vxs"}, // its own name is taken
        {"x.png", "x.vxs"},
        {"x", "x.vxs"},
        {"a.b.c", "a.b.vxs"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse);
        Montrer(FormeSimple);
        Choisir("A.vxs");
        script.answerText(QString::fromUtf8(c.reponse));
        mShape::RenommerShape();
        const QString attendu = Dossier("Forme-Simple") + c.fichier;
        EXPECT_TRUE(QFileInfo::exists(attendu));
        EXPECT_FALSE(QFileInfo::exists(Dossier("Forme-Simple") + "A.vxs"));
        // The current shape follows the file to its new name, otherwise it would point at a path
        // that no longer exists.
        EXPECT_EQ(D::FichierFormeCourant, attendu);
        AttendreRemplissage();
        // Gives the file its old name back, so that the next case starts from A.vxs again.
        ASSERT_TRUE(QFile::rename(attendu, Dossier("Forme-Simple") + "A.vxs"));
    }
    // One prompt for each of the four cases and no message besides.
    ASSERT_EQ(script.asked().size(), 4u);
    EXPECT_EQ(script.asked()[0].text, "#229");
    EXPECT_EQ(script.asked()[0].title, "#230");
    EXPECT_EQ(script.asked()[0].filter, "A"); // the item's name without its extension
}

TEST_F(ShapeItemsTest, RenameAsksAgainAfterAnEmptyAnswerOrANameThatLeavesTheFolder) {
    Montrer(FormeSimple);
    Choisir("A.vxs");
    // The script in order: an empty name, Yes to the question whether to go on, two refused names
    // with their messages, and a prompt left without an answer, which ends the command. That makes
    // seven dialogs.
    script.answerText(QString());
    script.answerMessage(vb::vbYes);
    script.answerText(QStringLiteral("a/b"));
    script.answerMessage(vb::vbOK);
    script.answerText(QStringLiteral(".."));
    script.answerMessage(vb::vbOK);
    script.answerText(std::nullopt);
    mShape::RenommerShape();
    // Together these two show that the dialogs came exactly as scripted: none without an answer,
    // and no answer left over.
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(script.pendingAnswers(), 0);
    const auto& demandes = script.asked();
    ASSERT_EQ(demandes.size(), 7u);
    EXPECT_EQ(demandes[1].text, "#231\r\n#232");
    // The low three bits of a message box style hold the set of buttons; icon and default button
    // are in higher bits and are masked off.
    EXPECT_EQ(demandes[1].style & 7, vb::vbYesNo);
    EXPECT_EQ(demandes[2].filter, "A"); // the same default comes back
    EXPECT_EQ(demandes[3].text, captions_propres::Texte(captions_propres::NomFormeRefuse).arg("a/b"));
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"A.vxs", "B.vxs"}));
    EXPECT_EQ(D::FichierFormeCourant, Dossier("Forme-Simple") + "A.vxs");
    EXPECT_FALSE(QFileInfo::exists(home.dataHome() + "/Quillobant/Ressources/Forme/b.vxs"));
}

TEST_F(ShapeItemsTest, ARenameThatFailsSaysSoAndKeepsTheCurrentShape) {
    Montrer(FormeSimple);
    Choisir("A.vxs");
    ASSERT_TRUE(QFile::remove(Dossier("Forme-Simple") + "A.vxs")); // gone behind the pane's back
    script.answerText(QStringLiteral("Neuf"));
    script.answerMessage(vb::vbOK);
    mShape::RenommerShape();
    EXPECT_EQ(D::FichierFormeCourant, Dossier("Forme-Simple") + "A.vxs");
    ASSERT_EQ(Messages(), 1);
    // Entry 0 is the name prompt, entry 1 the message. The new name already carries its extension
    // there.
    EXPECT_EQ(script.asked()[1].text,
              captions_propres::Texte(captions_propres::RenommageFormeEchoue).arg("A.vxs", "Neuf.vxs"));
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"B.vxs"}));
}

TEST_F(ShapeItemsTest, DeleteAllRemovesOnlyTheShapesOfTheUsersFolderAfterYes) {
    const QString mes = mod_Shape::DossierMesFormes();
    QDir().mkpath(mes);
    // The contents are no valid shapes: the deletion goes by the extension, in either case, and
    // does not need a readable file.
    for (const char* nom : {"Un.vxs", "Deux.VXS"}) ASSERT_TRUE(WriteTestFile(mes + nom, "x"));
    ASSERT_TRUE(WriteTestFile(mes + "notes.txt", "garde"));
    // The pane shows Forme-Simple on purpose: the command works on the user's folder whichever
    // category is shown.
    Montrer(FormeSimple);
    Choisir("A.vxs");
    mShape::CouperShape();
    script.answerMessage(vb::vbNo);
    mShape::SupprimerShapeAll();
    EXPECT_EQ(Fichiers("MesFormes"), QStringList({"Deux.VXS", "Un.vxs", "notes.txt"}));
    EXPECT_FALSE(mShape::CollageEnAttente); // the pending cut is forgotten all the same
    // With the cut forgotten and the clipboard empty there is nothing to paste, so A.vxs stays
    // where it is.
    mShape::CollerShape();
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"A.vxs", "B.vxs"}));
    script.answerMessage(vb::vbYes);
    mShape::SupprimerShapeAll();
    EXPECT_EQ(Fichiers("MesFormes"), QStringList({"notes.txt"}));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[1].text, "#1040");
    EXPECT_EQ(script.asked()[1].style & 7, vb::vbYesNo);
}

TEST_F(ShapeItemsTest, DeleteTakesTheCurrentShapeOutOfItsFolder) {
    Montrer(FormeSimple);
    Choisir("A.vxs");
    mShape::CopierShape();
    mShape::SupprimerShape();
    EXPECT_EQ(Fichiers("Forme-Simple"), QStringList({"B.vxs"}));
    EXPECT_FALSE(mShape::CollageEnAttente);
    AttendreRemplissage();
    // A file already gone leaves the view as it is.
    panneau->tmrExploreShapeFolder_Timer();
    mShape::SupprimerShape();
    // The 1 is B.vxs from the refill just above. Had the second delete emptied the view again, the
    // count would be 0.
    EXPECT_EQ(panneau->ucShapeView->Count(), 1);
    EXPECT_EQ(Messages(), 0);
}

TEST_F(ShapeItemsTest, InsertPutsTheFocusedItemOnThePageAsOneUndoStep) {
    Montrer(FormeSimple);
    Choisir("B.vxs");
    // Both modes are set to values that the insertion has to change, so the checks below cannot
    // pass by accident.
    D::ModeOutil = tool_modes::OutilForme;
    D::ModeUnion = vb::True;
    // The undo history starts here, before the counts are taken; the checks compare differences,
    // not absolute numbers.
    mod_UndoRedo::InitialiserEtats();
    const int32_t objets = ObjetsUtilises();
    const int32_t etats = D::DernierEtat;
    mShape::InsererShape();
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    EXPECT_EQ(D::ModeUnion, vb::False);
    EXPECT_EQ(ObjetsUtilises(), objets + 1);
    EXPECT_EQ(D::DernierEtat, etats + 1);
    // Undo takes the inserted shape away and redo brings it back.
    mod_UndoRedo::Annuler();
    EXPECT_EQ(ObjetsUtilises(), objets);
    mod_UndoRedo::Retablir();
    EXPECT_EQ(ObjetsUtilises(), objets + 1);
    EXPECT_EQ(Messages(), 0);
}

TEST_F(ShapeItemsTest, InsertWithNoFocusedItemReportsAMissingFile) {
    Montrer(45); // a category without a folder: an empty view
    ASSERT_EQ(panneau->ucShapeView->Count(), 0);
    const int32_t objets = ObjetsUtilises();
    const int32_t etats = D::DernierEtat;
    script.answerMessage(vb::vbOK);
    mShape::InsererShape();
    ASSERT_EQ(Messages(), 1);
    EXPECT_EQ(script.asked()[0].text, "#198");
    // A failed insertion leaves no object on the page and no step in the undo history.
    EXPECT_EQ(ObjetsUtilises(), objets);
    EXPECT_EQ(D::DernierEtat, etats);
}

TEST_F(ShapeItemsTest, EditHandsTheFolderToThePhotoBrowserAndKeepsThePendingItem) {
    Montrer(FormeSimple);
    Choisir("A.vxs");
    mShape::CopierShape();
    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    mShape::EditerShape();
    // The journal points to a local vector, so it is detached before the test ends.
    qb::SetNotBuiltJournal(nullptr);
#ifndef QB_RELEASE // optimised builds record no call of a service not yet built
    EXPECT_EQ(journal, std::vector<std::string>({"OuvrirDossier"}));
#endif
    EXPECT_EQ(panneaux, std::vector<int32_t>({7}));
    // Unlike deleting, editing leaves the copied item ready to be pasted.
    EXPECT_TRUE(mShape::CollageEnAttente);
}

} // namespace
