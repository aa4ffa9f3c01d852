// The rich-text box and its RTF: stretches of one format, paragraphs with
// their alignment and indent, and the characters escaped as RTF wants them.
#include "platform/rich_text.h"

#include <gtest/gtest.h>

namespace {

TEST(RichText, WritesStretchesParagraphsAndEscapes) {
    rich_text::Boite boite;
    boite.DefinirTexte(QString::fromUtf8("a{b}\\c\r\n\xc3\xa9\xe2\x82\xac\xe3\x83\x84\tz"));
    boite.Selectionner(0, 2);
    boite.DefinirPolice("Times New Roman");
    boite.DefinirTaille(11);
    boite.DefinirGras(true);
    boite.DefinirCouleur(0x0000FF);
    boite.Selectionner(8, 1);
    boite.DefinirItalique(true);
    boite.DefinirSouligne(true);
    boite.DefinirAlignement(rich_text::AligneDroite);
    boite.DefinirRetrait(12.5);
    const QByteArray rtf = boite.TexteRTF();
    struct Cas {
        const char* quoi;
        const char* morceau;
    };
    for (const Cas& c : std::vector<Cas>{
             {"header", "{\\rtf1\\ansi\\ansicpg1252"},
             {"font table", "{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f1\\fnil Arial;}}"},
             {"colour table", "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}"},
             {"first stretch", "\\pard\\ql {\\f0\\fs22\\b\\cf1 a\\{}"},
             {"escaped braces and backslash", "{\\f1\\fs20\\cf2 b\\}\\\\c}\\par"},
             {"second paragraph", "\\pard\\qr\\li250 {\\f1\\fs20\\i\\ul\\cf2 \\'e9}"},
             {"code page and beyond", "{\\f1\\fs20\\cf2 \\'80\\u12484?\\tab z}\\par\n}"},
         }) {
        EXPECT_TRUE(rtf.contains(c.morceau)) << c.quoi << "\n" << rtf.constData();
    }
    EXPECT_EQ(boite.Paragraphes().size(), 2u);
}

TEST(RichText, SelectionsReachTheParagraphsTheyTouch) {
    rich_text::Boite boite;
    boite.DefinirTexte("ab\r\ncd\r\nef");
    // The LF of a pair belongs to the paragraph it ends.
    boite.Selectionner(3, 1);
    boite.DefinirAlignement(rich_text::AligneCentre);
    EXPECT_EQ(boite.Paragraphes()[0].alignement, rich_text::AligneCentre);
    EXPECT_EQ(boite.Paragraphes()[1].alignement, rich_text::AligneGauche);
    // A stretch over two paragraphs indents both; past the end is the last.
    boite.Selectionner(5, 4);
    boite.DefinirRetrait(6);
    EXPECT_EQ(boite.Paragraphes()[1].retrait, 6);
    EXPECT_EQ(boite.Paragraphes()[2].retrait, 6);
    EXPECT_EQ(boite.Paragraphes()[0].retrait, 0);
    boite.Selectionner(40, 1);
    boite.DefinirAlignement(rich_text::AligneDroite);
    EXPECT_EQ(boite.Paragraphes()[2].alignement, rich_text::AligneDroite);
    // An empty box writes no paragraph.
    boite.DefinirTexte(QString());
    EXPECT_FALSE(boite.TexteRTF().contains("\\par"));
    EXPECT_EQ(rich_text::RetraitEnTwips(10 * 1.2), 240);
}

} // namespace
