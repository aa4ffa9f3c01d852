// Saving the document as a template and the template window: the file a
// template is, the name prompt's answers, names that would leave the folder,
// a write that fails, and the window's open and delete.
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "support/document_fixture.h"
#include "support/full_disk.h"
#include "support/numbered_captions.h"
#include "templates/frm_Modele.h"
#include "templates/mod_Modele.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>

#include <optional>

namespace D = mod_Declaration;
using qb::ScriptedDialog;

namespace {

// Each test gets an empty document and its own view of the template folder. Captions are numbered
// here, so a dialog text is compared as "#674" rather than as translated wording.
class ModeleTest : public DocumentVideTest {
protected:
    void SetUp() override {
        DocumentVideTest::SetUp();
        SetNumberedCaptions();
        // Starts every test with a document that has no file of its own; tests about the next Save
        // set the path themselves.
        D::CheminProjet.clear();
        D::NomProjet.clear();
    }
    void TearDown() override {
        // A test may end, or fail, with the window still open. It is deleted before the base
        // fixture tears down; a null instance means it is already closed.
        if (frm_Modele* f = frm_Modele::Instance()) delete f;
        DocumentVideTest::TearDown();
    }
    // Plain concatenation, so it relies on DossierModeles() ending with a separator.
    QString Modele(const QString& nom) const { return mod_Modele::DossierModeles() + nom; }
    // Bare file names in name order. Hidden files are included so that a dot file left behind by a
    // write would also show up; a folder that doesn't exist gives an empty list.
    QStringList FichiersModeles() const {
        return QDir(mod_Modele::DossierModeles()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Page 1 holds one shape named "forme".
    void UneForme() {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Utilise = vb::True;
        o.Calque = 1;
        o.Rang = 1;
        o.Nom = QStringLiteral("forme");
        o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
        // Slot 0 is a placeholder and the shape sits at index 1, which is why the tests expect two
        // objects for a document with one shape. The layer tables have an unused entry 0 in the
        // same way, and Calque = 1 points at the second.
        D::Objets = {mod_Pages::EmplacementVide(), o};
        D::EtatsCalques = {vb::False, vb::True};
        D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    }
    // The template "Flyer.qbt" of the document as it is, with its preview, in
    // the template folder.
    void EcrireFlyer() {
        // An ASSERT in a helper only returns from the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        QString erreur;
        QDir().mkpath(mod_Modele::DossierModeles());
        ASSERT_TRUE(mod_Modele::EcrireModele(Modele("Flyer.qbt"), erreur));
        ASSERT_TRUE(WriteTestFile(Modele("Flyer.png"), "picture"));
    }
    // The template window, its list read, with the flyer's preview focused.
    void FenetreSurFlyer(frm_Modele*& f) {
        // The window comes back through a reference because ASSERT macros need a function
        // returning void. The timer handler is called directly, so the list is filled without an
        // event loop. "Flyer.png" sorts before "Flyer.qbt", which puts the preview at row 0.
        frm_Modele::AfficherEnfant(nullptr);
        f = frm_Modele::Instance();
        f->tmrExploreModeleFolder_Timer();
        ASSERT_EQ(f->ucModeleView->item(0)->text(), "Flyer.png");
        f->ucModeleView->setCurrentRow(0);
    }
};

project_codecs::ContenuProjet Lire(const QString& chemin) {
    project_codecs::ContenuProjet contenu;
    // EXPECT rather than ASSERT, since the function returns a value: a failed read is reported,
    // and the caller still gets whatever was filled in.
    EXPECT_EQ(project_codecs::LireProjet(ReadTestFile(chemin), contenu), project_codecs::LectureProjet::Reussie);
    return contenu;
}

} // namespace

// The template is the project file of the same document, byte for byte; a
// one-page document without pictures is the header, one block and a count of 0.
TEST_F(ModeleTest, ATemplateIsTheProjectFileOfTheDocument) {
    UneForme();
    QString erreur;
    ASSERT_TRUE(mod_Modele::EcrireModele(Modele("Flyer.qbt"), erreur)) << erreur.toStdString();
    // Both writers run on the same unchanged document, so any difference in the bytes comes from
    // the writers themselves.
    ASSERT_TRUE(mod_Fichier::EcrireProjet(Chemin("projet.qbt"), erreur)) << erreur.toStdString();
    const QByteArray modele = ReadTestFile(Modele("Flyer.qbt"));
    EXPECT_EQ(modele, ReadTestFile(Chemin("projet.qbt")));
    const project_codecs::ContenuProjet contenu = Lire(Modele("Flyer.qbt"));
    EXPECT_EQ(contenu.NombrePages, 1);
    ASSERT_EQ(contenu.PagesProjet.size(), 1u);
    ASSERT_EQ(contenu.PagesProjet[0].Bloc.Objets.size(), 2u);
    EXPECT_EQ(contenu.PagesProjet[0].Bloc.Objets[1].Nom, "forme");
    EXPECT_TRUE(contenu.PagesProjet[0].Images.empty());
    EXPECT_EQ(modele.right(4), QByteArray(4, '\0')); // the picture count
}

TEST_F(ModeleTest, PaginationObjectsFollowPageOnesOwnObjects) {
    UneForme();
    ObjetDessin numero;
    numero.TypeObjet = 1; // the writer marks it as an every-page copy
    numero.Utilise = vb::True;
    numero.Nom = QStringLiteral("numéro de page");
    numero.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    // This list has its own placeholder at index 0. It isn't carried over: the block holds page
    // 1's placeholder, "forme" and the page number, three objects and not four.
    D::ObjetsToutesPages = {ObjetDessin{}, numero};
    QString erreur;
    ASSERT_TRUE(mod_Modele::EcrireModele(Modele("Pagine.qbt"), erreur)) << erreur.toStdString();
    const project_codecs::ContenuProjet contenu = Lire(Modele("Pagine.qbt"));
    const auto& objets = contenu.PagesProjet[0].Bloc.Objets;
    ASSERT_EQ(objets.size(), 3u);
    EXPECT_EQ(objets[1].Nom, "forme");
    EXPECT_EQ(objets[2].Nom, "numéro de page");
    // Type 1 comes back as 101: the written copy has 100 added to its type.
    EXPECT_EQ(objets[2].TypeObjet, 101);
}

// What the name prompt's answers lead to: the typed name trimmed, blanks as
// an empty name, a taken name never written over, Cancel.
TEST_F(ModeleTest, NamePromptAnswers) {
    // Not a readable template on purpose; only its bytes matter, to show that the file is never
    // rewritten.
    const QByteArray ancien("the template the user made last week");
    struct Cas {
        // One run of the prompt: the texts typed (nullopt is Cancel), the buttons pressed on
        // message boxes, the kinds of dialog expected in order, and the files in the folder
        // afterwards in name order.
        const char* nom;
        std::vector<std::optional<QString>> textes;
        std::vector<int> reponses;
        std::vector<ScriptedDialog::Kind> demandes;
        QStringList fichiers;
    };
    using K = ScriptedDialog::Kind;
    // Yes and No swap meaning between the two questions: after a blank name Yes stops and No asks
    // again, after a taken name Yes asks again and No stops. " Ancien" also shows that trimming
    // comes before the check for a taken name.
    const std::vector<Cas> cas = {
        {"spaces around the name", {QStringLiteral("  Flyer  ")}, {}, {K::Text}, {"Ancien.qbt", "Flyer.qbt"}},
        {"cancel", {std::nullopt}, {}, {K::Text}, {"Ancien.qbt"}},
        {"blanks are empty, Yes stops", {QStringLiteral("   ")}, {vb::vbYes}, {K::Text, K::MessageBox}, {"Ancien.qbt"}},
        {"blanks are empty, No asks again",
         {QStringLiteral("   "), QStringLiteral("Carte")},
         {vb::vbNo},
         {K::Text, K::MessageBox, K::Text},
         {"Ancien.qbt", "Carte.qbt"}},
        {"taken name, Yes asks again",
         {QStringLiteral("Ancien"), QStringLiteral("Autre")},
         {vb::vbYes},
         {K::Text, K::MessageBox, K::Text},
         {"Ancien.qbt", "Autre.qbt"}},
        {"taken name, No stops", {QStringLiteral(" Ancien")}, {vb::vbNo}, {K::Text, K::MessageBox}, {"Ancien.qbt"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The folder is rebuilt for each case, otherwise a file saved by an earlier case would
        // appear in the next one's list.
        QDir(mod_Modele::DossierModeles()).removeRecursively();
        QDir().mkpath(mod_Modele::DossierModeles());
        ASSERT_TRUE(WriteTestFile(Modele("Ancien.qbt"), ancien));
        qb::DialogScript script;
        for (const auto& t : c.textes) script.answerText(t);
        for (int r : c.reponses) script.answerMessage(r);
        mod_Modele::EnregistrerCommeModele();
        ASSERT_EQ(script.asked().size(), c.demandes.size());
        for (size_t i = 0; i < c.demandes.size(); ++i) EXPECT_EQ(script.asked()[i].kind, c.demandes[i]) << i;
        EXPECT_EQ(script.asked()[0].text, "#674");
        EXPECT_EQ(script.asked()[0].title, "#675");
        // Picks out the blank-name cases. The size test keeps asked()[1] in range, and the
        // optional is tested before it is dereferenced because the Cancel case holds nullopt.
        if (c.demandes.size() > 1 && c.textes[0] && c.textes[0]->trimmed().isEmpty()) {
            EXPECT_EQ(script.asked()[1].text, "#672");
            EXPECT_EQ(script.asked()[1].title, "#673");
        }
        EXPECT_EQ(script.unexpected(), 0);
        EXPECT_EQ(FichiersModeles(), c.fichiers);
        EXPECT_EQ(ReadTestFile(Modele("Ancien.qbt")), ancien);
    }
}

// A typed name never reaches outside the template folder.
TEST_F(ModeleTest, NamesThatWouldLeaveTheFolderAreRefused) {
    // Separators of both kinds, two dots anywhere in the name ("Fly..er" has no separator and is
    // still refused), and control characters.
    const QString noms[] = {"../Flyer", "a/b", "a\\b", "..", "Fly..er", QStringLiteral("a\tb"), QString(QChar(1)) + "x"};
    for (const QString& nom : noms) {
        SCOPED_TRACE(nom.toStdString());
        EXPECT_FALSE(mod_Modele::NomModeleValide(nom));
        qb::DialogScript script;
        script.answerText(nom);
        script.answerMessage(vb::vbOK);
        // After the refusal is acknowledged the prompt comes back, and Cancel is what ends the
        // loop: text, message, text make the three dialogs counted below.
        script.answerText(std::nullopt);
        mod_Modele::EnregistrerCommeModele();
        ASSERT_EQ(script.asked().size(), 3u);
        EXPECT_EQ(script.asked()[1].text, captions_propres::Texte(captions_propres::NomModeleInvalide).arg(nom.trimmed()));
        EXPECT_TRUE(FichiersModeles().isEmpty());
        // The folder listing can't show a file written above the folder, so that place is checked
        // directly.
        EXPECT_FALSE(QFile::exists(D::DossierDonnees + "/Quillobant/Ressources/Flyer.qbt"));
    }
    // Spaces, accented letters, digits and a single dot are all accepted.
    for (const QString nom : {"Flyer", "Carte de vœux 2027", "a.b"}) EXPECT_TRUE(mod_Modele::NomModeleValide(nom)) << nom.toStdString();
}

TEST_F(ModeleTest, AFailedWriteLeavesNoFileAndSaysSo) {
    UneForme();
    FullDisk disque(mod_Modele::DossierModeles());
    disque.fill();
    qb::DialogScript script;
    script.answerText(QStringLiteral("Flyer"));
    script.answerMessage(vb::vbOK);
    mod_Modele::EnregistrerCommeModele();
    ASSERT_EQ(script.asked().size(), 2u);
    // The second argument, the reason for the failure, is left empty and the result trimmed, so
    // only the fixed start of the message and the file path are compared.
    EXPECT_TRUE(script.asked()[1].text.startsWith(
        captions_propres::Texte(captions_propres::ModeleNonEcrit).arg(Modele("Flyer.qbt"), QString()).trimmed()))
        << script.asked()[1].text.toStdString();
    QStringList restants = FichiersModeles();
    // The file that takes up the disk space is in the same folder and is listed because hidden
    // files are; anything else left would be a partly written template.
    restants.removeAll(QStringLiteral(".filler"));
    EXPECT_TRUE(restants.isEmpty()) << restants.join(' ').toStdString();
}

// A picture whose file has gone: the question a project save asks, and the
// template written with an empty picture only once the user agrees.
TEST_F(ModeleTest, MissingPicturesAreAskedAboutAsByAProjectSave) {
    UneForme();
    ObjetDessin image = D::Objets[1];
    image.TypeObjet = 10;
    image.Rang = 2;
    // This file is never created, so the path is missing from the start.
    image.FichierImage = Chemin("disparue.png");
    D::Objets.push_back(image);
    // No has to come first: it must leave no "Photo.qbt", and the Yes round then finds the name
    // still free.
    for (int reponse : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(reponse);
        qb::DialogScript script;
        script.answerText(QStringLiteral("Photo"));
        script.answerMessage(reponse);
        mod_Modele::EnregistrerCommeModele();
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_TRUE(script.asked()[1].text.contains(Chemin("disparue.png")));
        EXPECT_EQ(QFile::exists(Modele("Photo.qbt")), reponse == vb::vbYes);
    }
    // Reads the file left by the Yes round. The missing picture still has its entry, so the count
    // of pictures agrees with the objects.
    EXPECT_EQ(Lire(Modele("Photo.qbt")).PagesProjet[0].Images.size(), 1u);
}

// The document keeps its own file: its name, title and recent files stay and
// the next Save writes that file.
TEST_F(ModeleTest, AfterATemplateSaveWritesTheDocumentsOwnFile) {
    UneForme();
    D::CheminProjet = Chemin("doc.qbt");
    D::NomProjet = QStringLiteral("doc.qbt");
    // A copy, not a reference, so that a change made by the template save would be seen.
    const auto recents = D::FichiersRecents;
    {
        qb::DialogScript script;
        script.answerText(QStringLiteral("Flyer"));
        mod_Modele::EnregistrerCommeModele();
        // The name prompt alone: a successful save shows no message.
        EXPECT_EQ(script.asked().size(), 1u);
    }
    EXPECT_TRUE(QFile::exists(Modele("Flyer.qbt")));
    EXPECT_EQ(D::CheminProjet, Chemin("doc.qbt"));
    EXPECT_EQ(D::NomProjet, "doc.qbt");
    EXPECT_EQ(D::FichiersRecents, recents);
    qb::DialogScript script;
    EXPECT_TRUE(mod_Fichier::EnregistrerProjet());
    EXPECT_TRUE(script.asked().empty());
    // The document hasn't changed between the two saves, so both files hold the same bytes.
    EXPECT_EQ(ReadTestFile(Chemin("doc.qbt")), ReadTestFile(Modele("Flyer.qbt")));
}

TEST_F(ModeleTest, CornerDragOfThe3DEffectRefusesAndUnderConstructionChangesNothing) {
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetoucheEffet3D;
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        mod_Modele::EnregistrerCommeModele();
        // The refusal comes before the name prompt; one message is all that is shown.
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, "#560");
    }
    D::ModeOutil = tool_modes::OutilSelection;
    D::SousModeOutil = 0;
    // Both commands have the same signature, so one loop runs them through a function pointer.
    // Their text is a fixed string, not a numbered caption.
    for (auto commande : {mod_Modele::AfficherEnConstruction, mod_Modele::TelechargerModeles}) {
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        commande();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, "En construction");
        EXPECT_EQ(script.asked()[0].style, vb::vbOKOnly);
        EXPECT_TRUE(FichiersModeles().isEmpty());
        EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    }
}

// ---- The template window ------------------------------------------------------

TEST(ModeleFenetre, APreviewPictureNamesItsTemplateByItsFileNameOnly) {
    // Only the file name is changed, and case counts. In "/m/Flyer.tiff" the ".tif" part becomes
    // ".qbt" and the last "f" stays, giving "/m/Flyer.qbtf". A folder called "x.png" or "x.jpg" is
    // left alone, and an ending that isn't known returns the path unchanged.
    const std::pair<QString, QString> cas[] = {
        {"/m/Flyer.png", "/m/Flyer.qbt"},     {"/m/Flyer.jpg", "/m/Flyer.qbt"},
        {"/m/Flyer.bmp", "/m/Flyer.qbt"},     {"/m/Flyer.tif", "/m/Flyer.qbt"},
        {"/m/Flyer.tiff", "/m/Flyer.qbtf"},   {"/m/Flyer.PNG", "/m/Flyer.PNG"},
        {"/m/Flyer.qbt", "/m/Flyer.qbt"},     {"/x.png/Flyer.svg", "/x.png/Flyer.svg"},
        {"/x.jpg/Flyer.png", "/x.jpg/Flyer.qbt"},
    };
    for (const auto& [item, modele] : cas) EXPECT_EQ(frm_Modele::CheminModele(item), modele) << item.toStdString();
}

TEST_F(ModeleTest, WindowListsOpensAndDeletes) {
    // An empty folder: an empty list, nothing selected.
    QDir().mkpath(mod_Modele::DossierModeles());
    frm_Modele::AfficherEnfant(nullptr);
    frm_Modele* f = frm_Modele::Instance();
    ASSERT_NE(f, nullptr);
    f->tmrExploreModeleFolder_Timer();
    EXPECT_EQ(f->ucModeleView->count(), 0);
    EXPECT_TRUE(f->ucModeleView->selectedItems().isEmpty());
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        // With nothing selected the button shows a message instead of opening anything.
        f->pbFermer_Click();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, "#671");
    }

    // A preview picture without its template, one whose ending maps to
    // nothing, and a template with its preview.
    UneForme();
    QString erreur;
    ASSERT_TRUE(mod_Modele::EcrireModele(Modele("Flyer.qbt"), erreur));
    for (const char* nom : {"Flyer.png", "Seul.png", "Photo.tiff", "notes.txt"})
        ASSERT_TRUE(WriteTestFile(Modele(nom), "picture"));
    // The same window reads the folder again. "notes.txt" is left out of the list, and the first
    // row becomes current.
    f->tmrExploreModeleFolder_Timer();
    QStringList textes;
    for (int i = 0; i < f->ucModeleView->count(); ++i) textes << f->ucModeleView->item(i)->text();
    EXPECT_EQ(textes, QStringList({"Flyer.png", "Flyer.qbt", "Photo.tiff", "Seul.png"}));
    EXPECT_EQ(f->ucModeleView->currentRow(), 0);
    // Row 2 is "Photo.tiff", which maps to "Photo.qbtf", and row 3 is "Seul.png", which maps to
    // "Seul.qbt". Neither file exists, so the message appears and the window stays open.
    for (int ligne : {2, 3}) {
        SCOPED_TRACE(ligne);
        f->ucModeleView->setCurrentRow(ligne);
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        f->pbFermer_Click();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, "#671");
        EXPECT_EQ(frm_Modele::Instance(), f);
    }

    // Deleting the preview deletes its template too.
    f->ucModeleView->setCurrentRow(3);
    // Row 3 is "Seul.png", which has no template; the picture is deleted all the same.
    f->pbSupprimer_Click();
    f->ucModeleView->setCurrentRow(0);
    // The copy succeeds only if the template is still there, so its absence below is the work of
    // the next delete.
    ASSERT_TRUE(QFile::copy(Modele("Flyer.qbt"), Chemin("Flyer.qbt")));
    f->pbSupprimer_Click();
    textes.clear();
    for (int i = 0; i < f->ucModeleView->count(); ++i) textes << f->ucModeleView->item(i)->text();
    EXPECT_EQ(textes, QStringList({"Photo.tiff"}));
    // "notes.txt" was never listed and is left in the folder. Capitals sort before small letters,
    // hence its place after "Photo.tiff".
    EXPECT_EQ(FichiersModeles(), QStringList({"Photo.tiff", "notes.txt"}));
    // No row is set here: the previous delete must have left the remaining entry current for this
    // one to remove it.
    f->pbSupprimer_Click();
    EXPECT_EQ(f->ucModeleView->count(), 0);
    // Instance() has to be null after this, or TearDown would delete the window a second time.
    delete f;
}

// A template's open stopped at the question about saving the document first
// leaves the document as it was, with the file it was saved to.
TEST_F(ModeleTest, ATemplateOpenCancelledKeepsTheDocumentAndItsFile) {
    UneForme();
    ASSERT_NO_FATAL_FAILURE(EcrireFlyer());
    D::CheminProjet = Chemin("doc.qbt");
    const size_t objets = D::Objets.size();

    frm_Modele* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(FenetreSurFlyer(f));
    qb::DialogScript script;
    script.answerMessage(vb::vbYes);    // replace the open document
    script.answerMessage(vb::vbCancel); // but not without saving it first
    f->pbFermer_Click();
    // No answer left over proves that both questions were asked, so the open really got as far as
    // the save question.
    EXPECT_EQ(script.pendingAnswers(), 0);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(D::Objets.size(), objets);
    EXPECT_EQ(D::CheminProjet, Chemin("doc.qbt"));
}

// Opening the preview's entry opens its template as a new composition: the
// next Save asks for a name instead of writing over the template.
TEST_F(ModeleTest, OpeningATemplateLeavesTheDocumentWithoutAFile) {
    UneForme();
    ASSERT_NO_FATAL_FAILURE(EcrireFlyer());
    const QByteArray octets = ReadTestFile(Modele("Flyer.qbt"));
    mod_Fichier::NouveauProjet(false);
    // Only the placeholder in slot 0 remains, so the "forme" found later can only come from the
    // template.
    ASSERT_EQ(D::Objets.size(), 1u);

    frm_Modele* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(FenetreSurFlyer(f));
    {
        qb::DialogScript script;
        // No answers are scripted: opening over an empty document must not ask anything.
        f->pbFermer_Click();
        EXPECT_EQ(script.unexpected(), 0);
    }
    // A successful open closes the window, so f must not be used from here on.
    EXPECT_EQ(frm_Modele::Instance(), nullptr);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::Objets[1].Nom, "forme");
    EXPECT_TRUE(D::CheminProjet.isEmpty());

    qb::DialogScript script;
    // An empty file name stands for a cancelled file dialog, so the save returns false and nothing
    // is written.
    script.answerFile(QString());
    EXPECT_FALSE(mod_Fichier::EnregistrerProjet());
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].kind, ScriptedDialog::Kind::SaveFile);
    EXPECT_EQ(ReadTestFile(Modele("Flyer.qbt")), octets);
}
