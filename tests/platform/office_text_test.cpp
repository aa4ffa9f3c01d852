// The text of office documents read from their packages: an OpenDocument
// text's paragraphs, spaces, tabs and breaks without its notes; a Word
// document's runs with their formats and its paragraph alignments; the
// packages that give nothing.
#include "platform/office_text.h"
#include "support/temp_home.h"
#include "support/zip_package.h"

#include <gtest/gtest.h>

namespace {

// The root element stays open here, so whoever appends to this must close it with
// </office:document-content>. Only the office and text prefixes are declared; a body that uses
// another prefix needs its declaration added first.
const QByteArray EnteteODT = "<?xml version=\"1.0\"?><office:document-content "
                             "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">";

// Wraps the body's inner XML into a whole main part, with the w and mc prefixes declared. The
// caller's piece must be balanced by itself, since the closing tags follow it directly.
QByteArray DocumentWord(const QByteArray& corps) {
    return "<?xml version=\"1.0\"?><w:document "
           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><w:body>" +
           corps + "</w:body></w:document>";
}

class OfficeText : public ::testing::Test {
protected:
    // Writes the bytes under the test's home and returns the full path. The same name overwrites
    // the file before it, which lets the loops reuse one name for case after case. The check is an
    // EXPECT because a gtest ASSERT cannot stand in a function that returns a value; a failed
    // write is thus reported and the path still comes back.
    QString Fichier(const char* nom, const QByteArray& octets) {
        const QString chemin = home_.root() + "/" + nom;
        EXPECT_TRUE(WriteTestFile(chemin, octets));
        return chemin;
    }
    // gtest builds a new fixture for each test, so the files of one test are not those of the
    // next.
    TempHome home_;
};

TEST_F(OfficeText, OpenDocumentBodyAsPlainText) {
    struct Cas {
        const char* nom;
        QByteArray corps;
        QString texte;
    };
    // Paragraphs are joined by CR LF with none after the last, so the empty third paragraph of the
    // first case shows only as the final "\r\n". In the second, text:c="3" gives three spaces and
    // a line break gives CR LF, while the literal run "d   e\n f" shrinks to "d e f". A note or an
    // annotation is dropped with its inner paragraphs, yet the "y" behind it is still read. White
    // space outside a paragraph counts for nothing.
    const Cas cas[] = {
        {"paragraphes", "<text:h>Titre</text:h><text:p>un <text:span>deux</text:span></text:p><text:p/>",
         "Titre\r\nun deux\r\n"},
        {"espaces", "<text:p>a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/>d   e\n f</text:p>",
         "a   b\tc\r\nd e f"},
        {"notes", "<text:p>x<text:note><text:note-body><text:p>note</text:p></text:note-body></text:note>"
                  "<office:annotation><text:p>avis</text:p></office:annotation>y</text:p>",
         "xy"},
        {"hors paragraphe", "<text:sequence-decls>\n  </text:sequence-decls><text:p>seul</text:p>", "seul"},
        {"vide", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The word "style" lies outside office:text and appears in no expected text, so each case
        // also proves that the styles are left out.
        const QByteArray contenu = EnteteODT + "<office:automatic-styles>style</office:automatic-styles>"
                                               "<office:body><office:text>" +
                                   c.corps + "</office:text></office:body></office:document-content>";
        const QString chemin = Fichier("doc.odt", qbtest::PaquetZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                                                                    {"content.xml", contenu}}));
        const std::optional<QString> texte = office_text::TexteOpenDocument(chemin);
        // A body without paragraphs is still a document: the "vide" case must give an empty
        // string, not an absent value.
        ASSERT_TRUE(texte.has_value());
        EXPECT_EQ(*texte, c.texte);
    }
}

TEST_F(OfficeText, WordRunsGiveTheCharactersTheDocumentShows) {
    struct Cas {
        const char* nom;
        QByteArray corps;
        QString texte;
    };
    // A no-break hyphen becomes a plain "-", a soft hyphen nothing. The w:char value is
    // hexadecimal: 03A9 gives U+03A9, while a lone surrogate (D800), a value just past the last
    // code point 10FFFF (110000) and a non-number (zz) are dropped without failing the document.
    // w:vanish hides its whole run, tab and break included, unless its value is "0" or "false".
    const Cas cas[] = {
        {"trait insécable", "<w:p><w:r><w:t>avant</w:t><w:noBreakHyphen/><w:t>apres</w:t></w:r></w:p>", "avant-apres"},
        {"césure possible", "<w:p><w:r><w:t>coupe</w:t><w:softHyphen/><w:t>ment</w:t></w:r></w:p>", "coupement"},
        {"symbole", "<w:p><w:r><w:t>a</w:t><w:sym w:font=\"Symbol\" w:char=\"03A9\"/><w:t>b</w:t></w:r></w:p>",
         QString("a") + QChar(0x03A9) + "b"},
        {"symbole hors Unicode",
         "<w:p><w:r><w:t>a</w:t><w:sym w:char=\"D800\"/><w:sym w:char=\"110000\"/><w:sym w:char=\"zz\"/>"
         "<w:t>b</w:t></w:r></w:p>",
         "ab"},
        {"texte masqué",
         "<w:p><w:r><w:t>vu </w:t></w:r><w:r><w:rPr><w:vanish/></w:rPr><w:t>caché</w:t><w:tab/><w:br/>"
         "<w:noBreakHyphen/></w:r><w:r><w:t>encore</w:t></w:r></w:p>",
         "vu encore"},
        {"masque levé",
         "<w:p><w:r><w:rPr><w:vanish w:val=\"0\"/></w:rPr><w:t>un </w:t></w:r>"
         "<w:r><w:rPr><w:vanish w:val=\"false\"/></w:rPr><w:t>deux</w:t></w:r></w:p>",
         "un deux"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = Fichier("doc.docx", qbtest::PaquetZip({{"word/document.xml", DocumentWord(c.corps)}}));
        // A new box for each case, so no text can be left from the one before.
        rich_text::Boite boite;
        ASSERT_TRUE(office_text::LireWord(chemin, boite));
        EXPECT_EQ(boite.Texte(), c.texte);
    }
}

TEST_F(OfficeText, WordRunsKeepTheirFormatsAndParagraphsTheirAlignment) {
    // Holds elements a careless reader would take for content: the w:tab inside w:tabs defines a
    // tab stop and is no character, the w:rPr inside w:pPr belongs to the paragraph mark, the one
    // inside w:rPrChange is the former format, and w:del holds deleted text. The "!" stands in
    // both the Choice and the Fallback, of which one alone may be read.
    const QByteArray corps =
        "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs><w:rPr><w:b/></w:rPr></w:pPr>"
        "<w:r><w:t xml:space=\"preserve\">Hello </w:t></w:r>"
        "<w:r><w:rPr><w:rFonts w:ascii=\"Liberation Sans\"/><w:b/><w:color w:val=\"FF0000\"/><w:sz w:val=\"28\"/>"
        "<w:rPrChange><w:rPr><w:i/></w:rPr></w:rPrChange></w:rPr><w:t>world</w:t></w:r>"
        "<w:del><w:r><w:delText>gone</w:delText></w:r></w:del></w:p>"
        "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:i/><w:u w:val=\"single\"/><w:b w:val=\"0\"/>"
        "</w:rPr><w:t>Fin</w:t><w:tab/><w:t>x</w:t></w:r>"
        "<mc:AlternateContent><mc:Choice><w:r><w:t>!</w:t></w:r></mc:Choice>"
        "<mc:Fallback><w:r><w:t>!</w:t></w:r></mc:Fallback></mc:AlternateContent></w:p>"
        "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:t>a</w:t><w:br/><w:t>b</w:t></w:r></w:p>";
    const QString chemin = Fichier("doc.docx", qbtest::PaquetZip({{"word/document.xml", DocumentWord(corps)}}));
    rich_text::Boite boite;
    ASSERT_TRUE(office_text::LireWord(chemin, boite));
    EXPECT_EQ(boite.Texte(), "Hello world\r\nFin\tx!\r\na\r\nb");
    const rich_text::FormatCaractere simple = boite.FormatA(0);
    EXPECT_FALSE(simple.gras) << "the paragraph mark's format is not the runs'";
    EXPECT_EQ(simple.couleur, 0u);
    // "Hello " fills positions 0 to 5, so 6 is the "w" of the bold run.
    const rich_text::FormatCaractere monde = boite.FormatA(6);
    EXPECT_TRUE(monde.gras);
    EXPECT_FALSE(monde.italique) << "the format before a recorded change is not taken";
    // The document writes red first, as FF0000; the box keeps red in the lowest byte, hence
    // 0x0000FF.
    EXPECT_EQ(monde.couleur, 0x0000FFu);
    // w:sz counts half points, so 28 is 14 points.
    EXPECT_EQ(monde.taille, 14);
    EXPECT_EQ(monde.police, "Liberation Sans");
    // "Hello world" ends at 10 and its CR and LF take 11 and 12, which puts the "F" of "Fin" at
    // 13.
    const rich_text::FormatCaractere fin = boite.FormatA(13);
    EXPECT_TRUE(fin.italique);
    EXPECT_TRUE(fin.souligne);
    EXPECT_FALSE(fin.gras);
    // Three w:p give four paragraphs, because the w:br in the last one splits it as a paragraph
    // end would.
    ASSERT_EQ(boite.Paragraphes().size(), 4u);
    EXPECT_EQ(boite.Paragraphes()[0].alignement, rich_text::AligneGauche);
    EXPECT_EQ(boite.Paragraphes()[1].alignement, rich_text::AligneCentre);
    EXPECT_EQ(boite.Paragraphes()[2].alignement, rich_text::AligneDroite);
    EXPECT_EQ(boite.Paragraphes()[3].alignement, rich_text::AligneDroite) << "a break keeps its paragraph's alignment";
}

TEST_F(OfficeText, PackagesThatGiveNothing) {
    struct Cas {
        const char* nom;
        QByteArray octets;
    };
    // Readable when whole, so the cut package below is refused for the cut and not for its
    // content.
    const QByteArray odt = EnteteODT + "<office:body><office:text><text:p>a</text:p></office:text></office:body>"
                                       "</office:document-content>";
    // Each file goes to both readers, which is why the cut and the broken packages carry an entry
    // for each. Sixty bytes keep only the start of the package and lose the directory that a zip
    // holds at its end.
    const Cas cas[] = {
        {"pas un paquet", "{\\rtf1 texte}"},
        {"paquet coupé", qbtest::PaquetZip({{"content.xml", odt}, {"word/document.xml", DocumentWord("")}}).left(60)},
        {"sans contenu", qbtest::PaquetZip({{"autre.xml", "<a/>"}})},
        {"xml cassé", qbtest::PaquetZip({{"content.xml", "<office:body><text:p>a"},
                                         {"word/document.xml", "<w:document><w:body><w:p>"}})},
        {"doc binaire", QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(512, '\0')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The name has no extension, so the refusal has to come from the bytes.
        const QString chemin = Fichier("doc", c.octets);
        EXPECT_FALSE(office_text::TexteOpenDocument(chemin).has_value());
        rich_text::Boite boite;
        // Text put in beforehand shows that a failed Word read leaves the box as it was.
        boite.DefinirTexte("avant");
        EXPECT_FALSE(office_text::LireWord(chemin, boite));
        EXPECT_EQ(boite.Texte(), "avant");
    }
    EXPECT_FALSE(office_text::TexteOpenDocument(home_.root() + "/absent.odt").has_value());
    EXPECT_FALSE(office_text::TexteOpenDocument(home_.root()).has_value()) << "a folder";

    // An entry that unpacks beyond the cap is refused.
    const QByteArray paquet = qbtest::PaquetZip({{"content.xml", QByteArray(5000, 'x')}});
    // The cap is inclusive: 5000 bytes pass a cap of 5000 and fail one of 4999.
    EXPECT_TRUE(office_text::EntreeZip(paquet, "content.xml", 5000).has_value());
    EXPECT_FALSE(office_text::EntreeZip(paquet, "content.xml", 4999).has_value());
}

} // namespace
