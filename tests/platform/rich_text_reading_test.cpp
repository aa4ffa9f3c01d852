// Reading RTF into the rich-text box: characters in their encodings, the
// destinations that hold no text, formats, and input that is cut off or
// built to exhaust the reader.
#include "platform/rich_text.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Lu {
    QString texte;
    bool ok = false;
};

// Reads into a new box each time and returns the text even when the reading failed, so a caller
// that cares must look at ok.
Lu Lire(const QByteArray& rtf) {
    rich_text::Boite boite;
    const bool ok = boite.LireRTF(rtf);
    return {boite.Texte(), ok};
}

TEST(RichTextReading, TextOfEveryEncodingAndDestination) {
    struct Cas {
        const char* quoi;
        const char* rtf;
        const char* texte; // UTF-8
    };
    for (const Cas& c : std::vector<Cas>{
             {"plain words", "{\\rtf1\\ansi Hello world}", "Hello world"},
             {"code page bytes", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80}", "caf\xc3\xa9 \xe2\x82\xac"},
             {"unicode with its stand-in skipped", "{\\rtf1 a\\u8364?b\\u-3937?c}", "a\xe2\x82\xac" "b\xef\x82\x9f" "c"},
             {"\\uc0 skips nothing", "{\\rtf1\\uc0 \\u233 x}", "\xc3\xa9x"},
             {"\\uc2 skips two", "{\\rtf1\\uc2 \\u233\\'e9\\'e9x}", "\xc3\xa9x"},
             {"escapes", "{\\rtf1 \\{a\\}\\\\}", "{a}\\"},
             {"paragraphs and tabs", "{\\rtf1 a\\par b\\tab c}", "a\r\nb\tc"},
             {"the last \\par is no mark", "{\\rtf1 a\\par}", "a"},
             {"an empty last paragraph is one", "{\\rtf1 a\\par\\par}", "a\r\n"},
             {"tables, starred and picture groups skipped",
              "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\*\\generator X;}"
              "{\\info{\\title T}}{\\pict\\pngblip 89504e47}{\\stylesheet{\\s0 Normal;}}ok}",
              "ok"},
             {"\\bin bytes skipped", "{\\rtf1 a{\\pict\\bin3 }}{}b}", "ab"},
         }) {
        const Lu lu = Lire(c.rtf);
        EXPECT_TRUE(lu.ok) << c.quoi;
        EXPECT_EQ(lu.texte, QString::fromUtf8(c.texte)) << c.quoi;
    }
}

TEST(RichTextReading, FormatsOfCharactersAndParagraphs) {
    rich_text::Boite boite;
    // \fs counts half points (21 is 10.5) and \li twentieths of a point (240 is 12). Closing the
    // group around "A" brings back the format before it, so "B" has the \deff1 font, Arial, at the
    // default 12 points. The second \pard clears the indent.
    ASSERT_TRUE(boite.LireRTF("{\\rtf1\\deff1{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f1 Arial;}}"
                              "{\\colortbl;\\red255\\green0\\blue0;}"
                              "\\pard\\qc\\li240 {\\f0\\fs21\\b\\i\\ul\\cf1 A}B\\par\\pard\\qr {\\ul0 C}\\plain D}"));
    ASSERT_EQ(boite.Texte(), QStringLiteral("AB\r\nCD"));
    const rich_text::FormatCaractere a = boite.FormatA(0), b = boite.FormatA(1);
    EXPECT_EQ(a, (rich_text::FormatCaractere{"Times New Roman", 10.5, true, true, true, 0x0000FF}));
    EXPECT_EQ(b, (rich_text::FormatCaractere{"Arial", 12, false, false, false, 0}));
    EXPECT_EQ(boite.FormatA(4), b);
    ASSERT_EQ(boite.Paragraphes().size(), 2u);
    EXPECT_EQ(boite.Paragraphes()[0], (rich_text::FormatParagraphe{rich_text::AligneCentre, 12}));
    EXPECT_EQ(boite.Paragraphes()[1], (rich_text::FormatParagraphe{rich_text::AligneDroite, 0}));
}

TEST(RichTextReading, HostileInputLeavesTheBoxEmpty) {
    // Deep enough to exhaust the stack of a reader that calls itself for each group; the nesting
    // has to be refused instead.
    const QByteArray profond = QByteArray(100000, '{') + "x" + QByteArray(100000, '}');
    struct Cas {
        const char* quoi;
        QByteArray rtf;
    };
    for (const Cas& c : std::vector<Cas>{
             {"groups nested 100 000 deep", "{\\rtf1 " + profond + "}"},
             {"\\bin longer than the input", "{\\rtf1 a{\\pict\\bin999999 xy}}"},
             {"\\bin of a negative length", "{\\rtf1 a\\bin-5 xy}"},
             {"a group never closed", "{\\rtf1 abc"},
         }) {
        rich_text::Boite boite;
        // The old text makes the check mean something: a refused RTF must clear the box, whereas a
        // refused Word file leaves it untouched.
        boite.DefinirTexte("old");
        EXPECT_FALSE(boite.LireRTF(c.rtf)) << c.quoi;
        EXPECT_TRUE(boite.Texte().isEmpty()) << c.quoi;
    }
    // Parameters beyond 32 bits and words cut at the end stay harmless.
    EXPECT_TRUE(Lire("{\\rtf1\\fs99999999999999 a\\u99999999999\\'}").ok);
    // Fails because the input ends inside the group, after a single hex digit, and not because of
    // the negative colour and font numbers.
    EXPECT_FALSE(Lire("{\\rtf1\\cf-7\\f-1 a\\'4").ok);
}

TEST(RichTextReading, WhatTheWriterWritesReadsBack) {
    rich_text::Boite boite;
    // Mixes characters that RTF must escape, one the code page holds (the euro sign) and one
    // beyond it. The final CR LF makes an empty last paragraph, which has to survive although a
    // last \par alone is no mark.
    boite.DefinirTexte(QString::fromUtf8("Ti{t}le\r\nbody \xe2\x82\xac\xe3\x83\x84\r\n"));
    boite.Selectionner(0, 7);
    boite.DefinirGras(true);
    boite.DefinirTaille(15);
    // Three different bytes, so a swap of red and blue on the way would show.
    boite.DefinirCouleur(0x123456);
    boite.DefinirAlignement(rich_text::AligneCentre);
    // The title takes 0 to 6 and its CR LF 7 and 8; position 9 starts "body", and three characters
    // select "bod".
    boite.Selectionner(9, 3);
    boite.DefinirPolice("Times New Roman");
    boite.DefinirRetrait(12);
    rich_text::Boite relue;
    ASSERT_TRUE(relue.LireRTF(boite.TexteRTF()));
    EXPECT_EQ(relue.Texte(), boite.Texte());
    // Characters of line ends are left out: their own format is not part of what must come back.
    for (int32_t k = 0; k < boite.Texte().size(); ++k)
        if (boite.Texte().at(k) != u'\r' && boite.Texte().at(k) != u'\n') {
            EXPECT_EQ(relue.FormatA(k), boite.FormatA(k)) << k;
        }
    EXPECT_EQ(relue.Paragraphes(), boite.Paragraphes());
}

} // namespace

namespace {

// The fuzz target's seed files read as a paste would.
TEST(RichTextReading, SeedFiles) {
    struct Cas {
        const char* fichier;
        const char* texte; // UTF-8
    };
    for (const Cas& c : std::vector<Cas>{
             {"formats.rtf", "Title\r\nbody caf\xc3\xa9 \xe2\x82\xac\tend"},
             {"destinations.rtf", "a\r\n\r\nb\r\nc\xc2\xa0" "d-e\xe2\x80\x94\xe2\x80\x99"},
         }) {
        QFile f(QStringLiteral(QB_TEST_DATA_DIR "/rtf/") + QLatin1String(c.fichier));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.fichier;
        // Compares the text alone; whether the reader reported success is not checked here.
        EXPECT_EQ(Lire(f.readAll()).texte, QString::fromUtf8(c.texte)) << c.fichier;
    }
}

} // namespace
