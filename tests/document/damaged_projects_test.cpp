// Projects on a full disk, damaged counts, and things that are no project
// file at all: each refused or failed with a message, nothing lost.
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/ReglagesDocument.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/record_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/full_disk.h"
#include "support/document_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace D = mod_Declaration;

namespace {

class ProjetsAbimes : public DocumentVideTest {
protected:
    // An open document of one shape, named "ouvert.qbt".
    void DocumentOuvert() {
        ObjetDessin forme;
        forme.TypeObjet = 1;
        forme.Utilise = vb::True;
        forme.Calque = 1;
        D::Objets = {mod_Pages::EmplacementVide(), forme};
        D::NombrePages = 1;
        D::CheminProjet = Chemin("ouvert.qbt");
        D::NomProjet = "ouvert.qbt";
        ASSERT_TRUE(mod_Pages::EnregistrerPage(1, true));
    }
    // Opens the path over the open document (replacing it without saving)
    // and returns the messages shown after those two questions.
    std::vector<QString> Ouvrir(const QString& chemin) {
        qb::DialogScript script;
        script.answerMessage(vb::vbYes);
        script.answerMessage(vb::vbNo);
        script.answerMessage(vb::vbOK);
        QString c = chemin;
        mod_Fichier::OuvrirProjet(c, false);
        std::vector<QString> messages;
        for (size_t k = 2; k < script.asked().size(); ++k) messages.push_back(script.asked()[k].text);
        return messages;
    }
    void ExpectDocumentOuvertIntact(const QByteArray& page1) {
        ASSERT_EQ(D::Objets.size(), 2u);
        EXPECT_EQ(D::Objets[1].TypeObjet, 1);
        EXPECT_EQ(D::CheminProjet, Chemin("ouvert.qbt"));
        EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(1)), page1);
        EXPECT_FALSE(D::Occupe);
    }
};

QByteArray Int32(int32_t v) {
    QByteArray b(4, 0);
    for (int k = 0; k < 4; ++k) b[k] = char(uint8_t(uint32_t(v) >> (8 * k)));
    return b;
}

ObjetDessin Tableau() {
    ObjetDessin o;
    o.TypeObjet = 11;
    o.Utilise = vb::True;
    o.Calque = 1;
    o.NbColonnes = 2;
    o.NbLignes = 1;
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    CelluleTableau cellule;
    cellule.Polygone = {PointF{0, 0}, PointF{50, 0}, PointF{50, 20}, PointF{0, 20}};
    o.Cellules = {cellule, cellule};
    o.Cellules[1].Polygone = {PointF{50, 0}, PointF{100, 0}, PointF{100, 20}, PointF{50, 20}};
    return o;
}

} // namespace

TEST_F(ProjetsAbimes, AFullDiskFailsTheSaveAndKeepsTheOldProject) {
    const QString dossier = Chemin("petit");
    FullDisk disque(dossier);
    D::CheminProjet = dossier + "/projet.qbt";
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    const QByteArray ancien = ReadTestFile(D::CheminProjet);
    ASSERT_FALSE(ancien.isEmpty());
    disque.fill();

    D::Objets.push_back(Tableau());
    QString erreur;
    EXPECT_FALSE(mod_Fichier::EcrireProjet(D::CheminProjet, erreur)) << "mounted: " << disque.mounted();
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(ReadTestFile(D::CheminProjet), ancien);

    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    EXPECT_FALSE(mod_Fichier::EnregistrerProjet());
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(ReadTestFile(D::CheminProjet), ancien);
}

// Counts that name more cells than the table stored made every loop over the
// grid run for billions of cells (the window froze at the open).
TEST_F(ProjetsAbimes, TableCountsBeyondItsCellsAreRefused) {
    D::Objets = {mod_Pages::EmplacementVide(), Tableau()};
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(Chemin("table.qbt"), erreur)) << erreur.toStdString();
    const QByteArray valide = ReadTestFile(Chemin("table.qbt"));
    // The counts, just before the empty node list.
    const QByteArray comptes = Int32(2) + Int32(1) + QByteArray(2, 0);
    const qsizetype position = valide.indexOf(comptes);
    ASSERT_GT(position, 0);
    ASSERT_EQ(valide.indexOf(comptes, position + 1), -1);

    struct Cas {
        const char* nom;
        int32_t colonnes, lignes;
        bool lu;
    };
    for (const Cas& c : {Cas{"as stored", 2, 1, true}, Cas{"one row, one column", 1, 1, true},
                         Cas{"3906 x 1073741826", 3906, 1073741826, false}, Cas{"2 x 2", 2, 2, false},
                         Cas{"negative columns", -2, -1, false}, Cas{"negative rows", 2, -1, false}}) {
        SCOPED_TRACE(c.nom);
        QByteArray octets = valide;
        octets.replace(position, 8, Int32(c.colonnes) + Int32(c.lignes));
        project_codecs::ContenuProjet contenu;
        EXPECT_EQ(project_codecs::LireProjet(octets, contenu) == project_codecs::LectureProjet::Reussie, c.lu);
        if (c.lu) continue;

        DocumentOuvert();
        const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
        ASSERT_TRUE(WriteTestFile(Chemin("abime.qbt"), octets));
        const std::vector<QString> messages = Ouvrir(Chemin("abime.qbt"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].endsWith("abime.qbt"));
        ExpectDocumentOuvertIntact(page1);
    }
}

// An array of 0 elements has no storage: reading it must read nothing.
TEST_F(ProjetsAbimes, AThumbnailOfNoElementsReadsAsEmpty) {
    qb::BinaryWriter out;
    out.writeInt32(4);
    out.writeInt32(3);
    out.writeArrayDescriptor({{0, 0}});
    out.writeInt32(77);
    qb::BinaryReader in(out.bytes());
    EntreePage entree;
    entree.PixelsVignette = {1, 2, 3};
    EXPECT_TRUE(project_codecs::ReadEntreePage(in, entree));
    EXPECT_TRUE(entree.PixelsVignette.empty());
    EXPECT_EQ(in.readInt32(), 77);

    qb::BinaryReader vide(QByteArray("abc"));
    EXPECT_TRUE(vide.readInto(nullptr, 0));
    EXPECT_EQ(vide.position(), 0);
}

// A recent project that became a FIFO, or a link to /dev/zero, is refused at
// once with the message; the open document stays.
TEST_F(ProjetsAbimes, AFifoOrADeviceAsAProjectIsRefused) {
    const QString fifo = Chemin("fifo.qbt");
    const QString zero = Chemin("zero.qbt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString& chemin : {fifo, zero}) {
        SCOPED_TRACE(chemin.toStdString());
        DocumentOuvert();
        const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
        const std::vector<QString> messages = Ouvrir(chemin);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].startsWith(mod_Caption::TryCaption(199).value_or(QString())));
        ExpectDocumentOuvertIntact(page1);
    }
}

// A damaged page file used to be shown as an empty page with no word, and
// the next page change or save wrote that empty page over it.
TEST_F(ProjetsAbimes, ADamagedPageFileIsNamedAndNeverOverwritten) {
    DocumentOuvert();
    const QByteArray abimee = QByteArray::fromHex("0100000000") + QByteArray(40, '\x7f');
    ASSERT_TRUE(WriteTestFile(mod_Pages::CheminPage(2), abimee));
    D::NombrePages = 2;
    D::Pages.assign(3, EntreePage{});
    D::PageCourante = 1;

    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    mod_Pages::ChangerPage(2, true, false);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(script.asked()[0].text.contains(QStringLiteral("2"))) << script.asked()[0].text.toStdString();
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::PageEndommagee).arg(2));
    EXPECT_EQ(D::Objets.size(), 1u);

    // Back to page 1: the page left is written only if something was put on it.
    mod_Pages::ChangerPage(1, true, false);
    EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(2)), abimee);
    ASSERT_EQ(D::Objets.size(), 2u);

    // The save names the page and fails; nothing overwrites the page file.
    script.answerMessage(vb::vbOK);
    EXPECT_FALSE(mod_Fichier::EnregistrerProjet());
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_TRUE(script.asked()[1].text.contains(captions_propres::Texte(captions_propres::PageManquante).arg(2)));
    EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(2)), abimee);

    // Something put on the damaged page replaces it, as the user asked.
    script.answerMessage(vb::vbOK);
    mod_Pages::ChangerPage(2, true, false);
    ObjetDessin forme;
    forme.TypeObjet = 1;
    forme.Utilise = vb::True;
    forme.Calque = 1;
    D::Objets.push_back(forme);
    mod_Pages::ChangerPage(1, true, false);
    project_codecs::BlocPage bloc;
    EXPECT_TRUE(mod_Pages::LireFichierPage(mod_Pages::CheminPage(2), bloc));
    EXPECT_EQ(bloc.Objets.size(), 2u);
}

// A picture block of 0 x 0 opened into a document that no save could write
// again; it is held as an empty picture that saves as the same block.
TEST_F(ProjetsAbimes, AnEmptyPictureBlockOpensAndSavesAgain) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(Chemin("a.png"), "PNG"));
    ObjetDessin objet;
    objet.TypeObjet = 10;
    objet.Utilise = vb::True;
    objet.Calque = 1;
    objet.FichierImage = Chemin("a.png");
    objet.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    D::Objets = {mod_Pages::EmplacementVide(), objet};
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(Chemin("image.qbt"), erreur)) << erreur.toStdString();
    QByteArray octets = ReadTestFile(Chemin("image.qbt"));
    const QByteArray blocVide = QByteArray(8, 0) + QByteArray(1, 0);
    octets = octets.left(octets.size() - (8 + 16 + 1)) + blocVide;
    ASSERT_TRUE(WriteTestFile(Chemin("vide.qbt"), octets));

    mod_Fichier::NouveauProjet(false);
    qb::DialogScript script;
    mod_Fichier::OuvrirProjet(Chemin("vide.qbt"), false);
    EXPECT_TRUE(script.asked().empty());
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::Objets[1].TypeObjet, 10);

    EXPECT_TRUE(mod_Fichier::EnregistrerProjet());
    EXPECT_TRUE(script.asked().empty());
    const QByteArray resauve = ReadTestFile(Chemin("vide.qbt"));
    EXPECT_EQ(resauve.right(9), blocVide);
}

// A page file the page store cannot take (a folder in its place) used to be
// lost silently at the open, and every later save failed.
TEST_F(ProjetsAbimes, APageStoreThatCannotTakeAPageStopsTheOpen) {
    project_codecs::BlocPage bloc;
    bloc.EtatsCalques = {vb::False, vb::True};
    bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    bloc.Objets = {mod_Pages::EmplacementVide()};
    ASSERT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(2), bloc));
    D::NombrePages = 2;
    D::Pages.assign(3, EntreePage{});
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(Chemin("deux.qbt"), erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);

    DocumentOuvert();
    const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
    ASSERT_TRUE(QDir().mkpath(mod_Pages::CheminPage(2)));
    const std::vector<QString> messages = Ouvrir(Chemin("deux.qbt"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], captions_propres::Texte(captions_propres::DossierPagesInutilisable).arg(2));
    ExpectDocumentOuvertIntact(page1);
    EXPECT_EQ(D::NombrePages, 1);
    EXPECT_EQ(D::NomProjet, "ouvert.qbt");
    QDir(mod_Pages::CheminPage(2)).removeRecursively();
}
