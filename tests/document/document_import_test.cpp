// Text documents imported as new text objects framed by the page: plain text
// in its encodings, RTF and office documents, the empty frame that clipboard
// pastes fill, and the files that make no object; the clipboard's picture as
// a new picture object.
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"
#include "support/zip_package.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <array>

namespace D = mod_Declaration;

namespace {

// Stands in the runs where a paragraph ends: "un", a line end and "deux" read back as "un", this
// character, "deux".
const QChar Marque(0x00A4);

// Runs each test on a new project whose data, temporary pictures and undo files lie in a temporary
// home. The import works through globals and the clipboard, so the values changed here are saved
// first and put back at the end.
class ImportDocument : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything below changes them. TearDown reads them back by index, so the
        // order of this list and the order there must stay the same.
        sauve_ = {D::EcranRefLargeur, D::EcranRefHauteur, D::PageLargeur, D::PageHauteur, D::Opacite, D::ModeOutil};
        couleurSauvee_ = D::CouleurRemplissage;
        policeSauvee_ = D::PoliceCourante;
        D::GrasCourant = D::ItaliqueCourant = D::SouligneCourant = vb::False;
        D::DossierDonnees = home_.dataHome();
        QDir().mkpath(home_.dataHome() + "/Quillobant/ProjetTemporaire");
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        D::DossierUndo = home_.root() + "/undo";
        QDir().mkpath(D::DossierUndo);
        D::DiagonaleTravail = 1280;
        D::ResolutionAffichage = 0;
        D::ModeOutil = tool_modes::OutilSelection;
        mod_Fichier::NouveauProjet(false);
        // Set after NouveauProjet, so these values hold whatever a new project puts there. The
        // tests count on the page of 800 by 600.
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        D::PageLargeur = 800;
        D::PageHauteur = 600;
        D::Opacite = 255;
        // The low byte is red, so this is pure red. A colour other than black lets a test see that
        // the import really turns the text black.
        D::CouleurRemplissage = 0x0000FF;
        D::PoliceCourante = QStringLiteral("Liberation Serif");
        D::FichiersRecents = {};
        // The internal clipboard is emptied to one blank run and the system one is cleared, so no
        // test can paste what an earlier one copied.
        D::PressePapierTexte.assign(1, RunTexte{});
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        D::PressePapierTexte.assign(1, RunTexte{});
        QGuiApplication::clipboard()->clear();
        D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
        // The new project is made while the folders still point into the temporary home; the paths
        // are cleared only afterwards.
        mod_Fichier::NouveauProjet(false);
        D::FichiersRecents = {};
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
        D::DossierUndo.clear();
        // The page and the current format as the tests after these expect them.
        D::EcranRefLargeur = sauve_[0];
        D::EcranRefHauteur = sauve_[1];
        D::PageLargeur = sauve_[2];
        D::PageHauteur = sauve_[3];
        D::Opacite = sauve_[4];
        D::ModeOutil = sauve_[5];
        D::CouleurRemplissage = couleurSauvee_;
        D::PoliceCourante = policeSauvee_;
    }
    // The write is checked with EXPECT because ASSERT needs a function that returns void, and this
    // one returns the path.
    QString Fichier(const QString& nom, const QByteArray& octets) {
        const QString chemin = home_.root() + "/" + nom;
        EXPECT_TRUE(WriteTestFile(chemin, octets));
        return chemin;
    }
    // Joins the runs, since a text may be split wherever its format changes; the tests can then
    // compare the whole text without knowing where the splits fall.
    static QString Tout(const ObjetDessin& o) {
        QString t;
        for (const RunTexte& r : o.Runs) t += r.Texte;
        return t;
    }
    TempHome home_;
    std::array<int32_t, 6> sauve_{};
    uint32_t couleurSauvee_ = 0;
    QString policeSauvee_;
};

TEST_F(ImportDocument, PlainTextInItsEncodingsGoesInWithTheCurrentFormatInBlack) {
    struct Cas {
        const char* nom;
        QByteArray octets;
        QString texte;
    };
    const QString cafe = QString::fromUtf8("Café");
    // In the ANSI case a lone E9 byte is not valid UTF-8, so the bytes are read as Windows-1252,
    // where 80 is the euro sign, U+20AC. The UTF-16 case gives its length, 2 bytes of mark and 4
    // units of 2 bytes, because the zero bytes would otherwise end the string. The literals are
    // split before "C" because C is a hex digit and would be taken into the escape.
    const Cas cas[] = {
        {"utf8.txt", QByteArray("Caf\xc3\xa9\nligne 2"), cafe + Marque + "ligne 2"},
        {"marque.txt", QByteArray("\xef\xbb\xbf" "Caf\xc3\xa9"), cafe},
        {"ansi.txt", QByteArray("Caf\xe9\r\n\x80"), cafe + Marque + QChar(0x20AC)},
        {"utf16.txt", QByteArray("\xff\xfe" "C\0a\0f\0\xe9\0", 10), cafe},
        // An RTF file under a text name loads as its plain text.
        {"riche.txt", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 un \\b deux\\b0}"), "un deux"},
        // A final line end is dropped, as when plain text is pasted.
        {"fin.txt", QByteArray("a\n"), "a"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        mod_Fichier::NouveauProjet(false);
        // The import leaves the current colour black, as checked below, so each case needs it set
        // to red again.
        D::CouleurRemplissage = 0x0000FF;
        const QString chemin = Fichier(c.nom, c.octets);
        mod_Fichier::ImporterDocument(chemin, 0, false);
        ASSERT_EQ(D::Objets.size(), 2u);
        const ObjetDessin& o = D::Objets[1];
        EXPECT_EQ(D::ObjetCourant, 1);
        EXPECT_EQ(o.TypeObjet, 6);
        EXPECT_EQ(Tout(o), c.texte);
        for (const RunTexte& r : o.Runs) {
            EXPECT_EQ(r.NomPolice, D::PoliceCourante);
            EXPECT_EQ(r.Couleur, 0);
            EXPECT_FALSE(r.Gras);
        }
        EXPECT_EQ(D::CouleurRemplissage, 0u);
        EXPECT_EQ(o.Nom, mod_Caption::CaptionOuVide(850));
        // The corner is compared with the frame the program computes, while the width is the
        // page's own 800.
        const QRect cadre = mod_Fichier::CadreTexteFichier();
        EXPECT_EQ(o.Gauche, float(cadre.x()));
        EXPECT_EQ(o.Haut, float(cadre.y()));
        EXPECT_EQ(o.Largeur, 800.0f);
        EXPECT_EQ(D::FichiersRecents[0], chemin);
    }
}

TEST_F(ImportDocument, EveryKindOfLineEndStartsAParagraph) {
    struct Cas {
        const char* nom;
        QByteArray octets;
        QString texte;
        bool finDeLigne; // the file's last line is ended
    };
    // CR LF counts as one line end, but LF then CR counts as two, so "un\n\rdeux" has an empty
    // paragraph between its words and expects two marks.
    const Cas cas[] = {
        {"CR LF", "un\r\ndeux\r\n", QString("un") + Marque + "deux", true},
        {"LF", "un\ndeux\n", QString("un") + Marque + "deux", true},
        {"CR seul", "CR one\rCR two\r", QString("CR one") + Marque + "CR two", true},
        {"ligne vide en CR", "un\r\rdeux", QString("un") + Marque + Marque + "deux", false},
        {"mélange", "un\rdeux\r\ntrois\nquatre", QString("un") + Marque + "deux" + Marque + "trois" + Marque + "quatre",
         false},
        {"LF puis CR", "un\n\rdeux", QString("un") + Marque + Marque + "deux", false},
    };
    // As a text document the final line end is dropped, as in a paste of
    // plain text; as an RTF document it stays, an empty last paragraph.
    for (const int32_t mode : {0, 3}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + ", mode " + std::to_string(mode));
            mod_Fichier::NouveauProjet(false);
            mod_Fichier::ImporterDocument(Fichier("lignes.txt", c.octets), mode, false);
            ASSERT_EQ(D::Objets.size(), 2u);
            // The extra mark is expected only when the mode is 3 and the file ends its last line:
            // "un\ndeux\n" gives "un", mark, "deux" in mode 0 and one more mark in mode 3.
            EXPECT_EQ(Tout(D::Objets[1]), mode == 3 && c.finDeLigne ? c.texte + Marque : c.texte);
        }
    }
}

TEST_F(ImportDocument, RichTextKeepsItsCharacterFormats) {
    // RTF sizes are in half points, so \fs24 must come back as 12. \cf1 is the first colour after
    // the empty default entry, red 255, which is stored as 0x0000FF.
    const QString chemin =
        Fichier("lettre.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                              "\\f0\\fs24 Hello \\b\\cf1 world\\b0\\cf0\\par Fin}");
    const int32_t etat = D::DernierEtat;
    mod_Fichier::ImporterDocument(chemin, 3, false);
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(Tout(o), QString("Hello world") + Marque + "Fin");
    // The loop skips runs without the word, so it would pass with no check made if the word were
    // missing or split between runs; this flag rules that out.
    bool mondeVu = false;
    for (const RunTexte& r : o.Runs) {
        if (!r.Texte.contains("world")) continue;
        mondeVu = true;
        EXPECT_TRUE(r.Gras);
        EXPECT_EQ(r.Couleur, 0x0000FF);
        EXPECT_EQ(r.NomPolice, "Arial");
        EXPECT_EQ(r.Taille, 12.0f);
    }
    EXPECT_TRUE(mondeVu);
    EXPECT_FALSE(o.Runs[0].Gras);
    EXPECT_GT(D::DernierEtat, etat) << "one undo state";
    EXPECT_EQ(D::FichiersRecents[0], chemin);

    // A .rtf file that holds plain text loads as that text.
    mod_Fichier::ImporterDocument(Fichier("brut.rtf", "juste du texte"), 3, false);
    // No new project was started in between, so the second document goes into slot 2 beside the
    // first.
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(Tout(D::Objets[2]), "juste du texte");
}

TEST_F(ImportDocument, OfficeDocumentsGoInAsTheirText) {
    const QByteArray contenu = "<?xml version=\"1.0\"?><office:document-content "
                               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                               "<office:text><text:p>un</text:p><text:p>deux</text:p></office:text></office:body>"
                               "</office:document-content>";
    // The package holds nothing but content.xml, which is enough for the import in mode 1. Its two
    // paragraphs become one text with a mark between them.
    mod_Fichier::ImporterDocument(Fichier("texte.odt", qbtest::PaquetZip({{"content.xml", contenu}})), 1, false);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(Tout(D::Objets[1]), QString("un") + Marque + "deux");
    for (const RunTexte& r : D::Objets[1].Runs) EXPECT_EQ(r.NomPolice, D::PoliceCourante) << "plain text";

    // The first run has no format and the second is bold and red. Word writes colours as RRGGBB,
    // so FF0000 here must read back as 0x0000FF, with red in the low byte.
    const QByteArray document = "<?xml version=\"1.0\"?><w:document "
                                "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                                "<w:p><w:r><w:t xml:space=\"preserve\">Hello </w:t></w:r><w:r><w:rPr><w:b/>"
                                "<w:color w:val=\"FF0000\"/></w:rPr><w:t>world</w:t></w:r></w:p></w:body></w:document>";
    mod_Fichier::ImporterDocument(Fichier("lettre.docx", qbtest::PaquetZip({{"word/document.xml", document}})), 2,
                                  false);
    ASSERT_EQ(D::Objets.size(), 3u);
    const ObjetDessin& o = D::Objets[2];
    EXPECT_EQ(Tout(o), "Hello world");
    // The two formats need at least two runs; the first and last are checked, so an extra split
    // between them would do no harm.
    ASSERT_GE(o.Runs.size(), 2u);
    EXPECT_FALSE(o.Runs.front().Gras);
    EXPECT_TRUE(o.Runs.back().Gras);
    EXPECT_EQ(o.Runs.back().Couleur, 0x0000FF);
}

// The runs of an earlier copy in the program stay on the internal clipboard;
// the import pastes the document, not them.
TEST_F(ImportDocument, AnEarlierInternalCopyIsNotPastedInPlaceOfTheDocument) {
    for (int32_t mode : {0, 3}) {
        SCOPED_TRACE(mode);
        mod_Fichier::NouveauProjet(false);
        D::PressePapierTexte.assign(1, RunTexte{});
        // Filled after NouveauProjet, so the copy is surely there when the import runs, in plain
        // text mode and in RTF mode alike.
        D::PressePapierTexte[0].Texte = "copie interne";
        mod_Fichier::ImporterDocument(Fichier("doc.txt", "du fichier"), mode, false);
        ASSERT_EQ(D::Objets.size(), 2u);
        EXPECT_EQ(Tout(D::Objets[1]), "du fichier");
    }
}

TEST_F(ImportDocument, FilesThatCannotBeReadMakeNoObject) {
    // A folder with a text file's name: the path exists but cannot be read as a file.
    QDir().mkpath(home_.root() + "/dossier.txt");
    struct Cas {
        QString chemin;
        int32_t mode;
        bool message;
    };
    // Modes 0 and 3 fail without a word, for a missing file, a folder or an unclosed RTF group.
    // Modes 1 and 2 show one message naming the file, here for packages cut off after their first
    // bytes.
    const Cas cas[] = {
        {home_.root() + "/absent.txt", 0, false},
        {home_.root() + "/absent.rtf", 3, false},
        {home_.root() + "/dossier.txt", 0, false},
        {Fichier("casse.rtf", "{\\rtf1 {\\b non fermé"), 3, false},
        {Fichier("texte.odt", "PK\x03\x04"), 1, true},
        {Fichier("texte.doc", "\xd0\xcf\x11\xe0"), 2, true},
    };
    // With text on the clipboard, a failed import that pasted anyway would make an object, and one
    // that borrowed the clipboard without giving it back would change this text.
    QGuiApplication::clipboard()->setText("le presse-papiers");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        D::ObjetCourant = 0;
        // Made anew for each case, so the count of questions is that of one import. An answer is
        // queued only where a message is expected.
        qb::DialogScript script;
        if (c.message) script.answerMessage(vb::vbOK);
        mod_Fichier::ImporterDocument(c.chemin, c.mode, false);
        EXPECT_EQ(D::Objets.size(), 1u);
        EXPECT_EQ(D::ObjetCourant, 0);
        ASSERT_EQ(script.asked().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::DocumentIllisible)
                                                  .arg(QDir::toNativeSeparators(c.chemin)));
        }
        // A file that gave no object must not enter the recent files, so the first entry stays
        // empty.
        EXPECT_EQ(D::FichiersRecents[0], QString());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "le presse-papiers");
    }

    // An unknown mode reads nothing: the object takes what the clipboard holds.
    mod_Fichier::ImporterDocument(home_.root() + "/quoi.xyz", 7, false);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(Tout(D::Objets[1]), "le presse-papiers");
}

TEST_F(ImportDocument, WithoutContentAnEmptyFrameIsMadeCurrentAndNothingElse) {
    QGuiApplication::clipboard()->setText("pas lu");
    // Positions left from some other text. The new frame has a single empty run, so run 2 and
    // position 3 would point outside it; all four must return to 0.
    D::SelRunDebut = D::SelRunFin = 2;
    D::SelPosDebut = D::SelPosFin = 3;
    const int32_t etat = D::DernierEtat;
    // With the last argument true the frame is made but no content is read, neither from the empty
    // path nor from the clipboard text set above.
    mod_Fichier::ImporterDocument(QString(), 0, true);
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(D::ObjetCourant, 1);
    ASSERT_EQ(o.Runs.size(), 1u);
    EXPECT_TRUE(o.Runs[0].Texte.isEmpty());
    EXPECT_EQ(o.Runs[0].NomPolice, D::PoliceCourante);
    EXPECT_EQ(o.Runs[0].Couleur, 0);
    EXPECT_EQ(o.Visible, vb::True);
    EXPECT_EQ(o.AvecBordure, vb::False);
    ASSERT_EQ(o.Noeuds.size(), 4u);
    EXPECT_EQ((std::array<int32_t, 4>{D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin}),
              (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(D::DernierEtat, etat) << "the caller records the undo state";
    EXPECT_EQ(D::FichiersRecents[0], QString());
}

// A deleted last object leaves its slot free: the pasted text's new frame
// takes it, and the text still goes in.
TEST_F(ImportDocument, TextPastedOutsideEditingFillsAReusedLastSlot) {
    mod_Fichier::ImporterDocument(QString(), 0, true);
    mod_Fichier::ImporterDocument(QString(), 0, true);
    ASSERT_EQ(D::Objets.size(), 3u);
    // The record is marked unused but stays in the list, so the size is 3 both before and after
    // the paste.
    D::Objets[2].Utilise = 0;
    // Another empty frame is current, so text that went into the current object instead of the new
    // one would show up in slot 1.
    D::ObjetCourant = 1;
    auto* donnees = new QMimeData;
    donnees->setText("colle\nici");
    // The clipboard takes ownership of the data object, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(donnees);
    mod_CouperCopierColler::Coller();
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(Tout(D::Objets[2]), QString("colle") + Marque + "ici");
    EXPECT_TRUE(Tout(D::Objets[1]).isEmpty());
}

TEST_F(ImportDocument, TheClipboardPictureBecomesAnUnnamedPictureInTheNextFreeTemporaryFile) {
    // Both names are taken by files that hold plain words, not pictures. The picture must go to
    // number 3, and the words must still be there afterwards.
    const QString un = D::CheminImageTemp + "1.png", deux = D::CheminImageTemp + "2.png";
    ASSERT_TRUE(WriteTestFile(un, "un"));
    ASSERT_TRUE(WriteTestFile(deux, "deux"));
    QImage image(300, 100, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // Starts from the text tool, so the change to the simple selection tool after the insertion
    // can be seen.
    D::ModeOutil = tool_modes::OutilTexte;
    const int32_t etat = D::DernierEtat;
    mod_Fichier::InsererImagePressePapier(image);
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(o.FichierImage, D::CheminImageTemp + "3.png");
    EXPECT_TRUE(QFile::exists(o.FichierImage));
    EXPECT_EQ(ReadTestFile(un), "un");
    EXPECT_EQ(ReadTestFile(deux), "deux");
    EXPECT_TRUE(o.Nom.isEmpty());
    EXPECT_TRUE(o.FichierSource.isEmpty());
    // 300 by 100 is wider in proportion than the page of 800 by 600, so the width sets the scale
    // and the frame spans 800.
    EXPECT_EQ(o.PointsCadre[1].X - o.PointsCadre[0].X, float(D::PageLargeur)) << "wider than tall: the page's width";
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelectionSimple);
    EXPECT_GT(D::DernierEtat, etat);
    EXPECT_EQ(D::FichiersRecents[0], QString());

    // A picture that cannot be taken: said, and nothing made.
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    // A null image is the failing input. It must bring one message and leave the list at 2
    // records.
    mod_Fichier::InsererImagePressePapier(QImage());
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, "Format non valide.");
    EXPECT_EQ(D::Objets.size(), 2u);
    // Number 4 would be the next free name after the picture saved above, so its absence shows
    // that the failed call left no file behind.
    EXPECT_FALSE(QFile::exists(D::CheminImageTemp + "4.png"));
}

} // namespace
