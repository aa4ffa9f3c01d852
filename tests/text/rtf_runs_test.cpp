// Rich text into runs: a run wherever the format changes, rows of paragraph
// marks as runs of their own, sizes, alignments and indents as the runs keep
// them.
#include "document/state_clipboard.h"
#include "platform/clipboard.h"
#include "text/mod_Texte.h"

#include <gtest/gtest.h>

namespace {

// The empty first entry of \colortbl is colour 0, the default, so \cf1 is the red one. The runs
// keep red in the low byte, which is why it is printed as c255.
const char* const Tables = "{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}";

// \deff0 makes font 0 the default, so a body that names no font gives Arial runs.
QByteArray Rtf(const char* corps) { return QByteArray("{\\rtf1\\ansi\\deff0") + Tables + corps + "}"; }

// One run as "text/size[b][i][u][cCOLOUR][aALIGN][rINDENT]" with '|' for "¤".
std::string Decrire(const std::vector<RunTexte>& runs) {
    std::string s;
    for (const RunTexte& r : runs) {
        // The cast drops the fraction: a run of 11.5 points is printed as 11, so an expected
        // string cannot tell it from one of 11.
        s += "[" + QString(r.Texte).replace(QChar(0x00A4), u'|').toStdString() + "/" +
             std::to_string(int(r.Taille));
        if (r.Gras) s += "b";
        if (r.Italique) s += "i";
        if (r.Souligne) s += "u";
        if (r.Couleur) s += "c" + std::to_string(r.Couleur);
        if (r.Alignement) s += "a" + std::to_string(r.Alignement);
        // std::to_string writes a float with six decimals, hence "r10.000000" in the table below.
        if (r.Retrait != 0) s += "r" + std::to_string(r.Retrait);
        // Arial is the font of every body that chooses none, so only another family is worth
        // printing.
        if (r.NomPolice != "Arial") s += "f" + r.NomPolice.toStdString();
        s += "]";
    }
    return s;
}

// A refusal becomes a word that no expected string equals, so it shows up as a mismatch with the
// case's name.
std::string Runs(const QByteArray& rtf) {
    std::vector<RunTexte> runs;
    if (!mod_Texte::RunsDepuisRTF(rtf, runs)) return "unreadable";
    return Decrire(runs);
}

TEST(RunsDepuisRTF, CutsAtFormatsAndParagraphMarks) {
    struct Cas {
        const char* quoi;
        const char* corps;
        const char* runs;
    };
    // \fs counts half points: \fs21 is 10.5 and \fs23 is 11.5. A mark rounds to the even
    // neighbour, giving 10 and 12, while the text beside it prints as 10 and 11. \li240 is 240
    // twips, or 12 points, and 12 / 1.2 = 10. Of two closing marks one is kept, inside the text's
    // run. An empty body still gives one run, at the RTF default of 12 points.
    for (const Cas& c : std::vector<Cas>{
             {"one line in one format", "\\fs20 Hello there", "[Hello there/10]"},
             {"bold title, mark, regular body", "\\fs28\\b Title\\par\\b0\\fs20 The body",
              "[Title/14b][|/14b][The body/10]"},
             {"two marks in a row", "\\fs20 First\\par\\par Second", "[First/10][||/10][Second/10]"},
             {"two leading marks", "\\fs20\\par\\par Hello", "[||/10][Hello/10]"},
             {"a final mark", "\\fs20 Hello\\par\\par", "[Hello|/10]"},
             {"red first letter after a mark", "\\fs20 Hi\\par{\\cf1 W}ord",
              "[Hi/10][|/10][W/10c255][ord/10]"},
             {"half sizes: text truncated, marks to even", "\\fs21 ab\\par cd\\fs23 ef\\par gh",
              "[ab/10][|/10][cd/10][ef/11][|/12][gh/11]"},
             {"centred, right, justified keeps the run before's", "\\fs20\\qc ab\\par\\pard\\qr cd\\par\\pard\\qj ef",
              "[ab/10a1][|/10a1][cd/10a2][|/10a2][ef/10a2]"},
             {"indent in points over 1.2", "\\fs20\\li240 ab", "[ab/10r10.000000]"},
             {"styles and fonts", "\\fs20 a{\\i b}{\\ul c}{\\f1 d}", "[a/10][b/10i][c/10u][d/10fTimes New Roman]"},
             {"empty", "", "[/12]"},
         }) {
        EXPECT_EQ(Runs(Rtf(c.corps)), c.runs) << c.quoi;
    }
}

// A CR or LF written as a character (an escaped byte or a \u number) is no
// paragraph mark: only \par and \line make one, so that every CR LF of the
// text has its paragraph.
TEST(RunsDepuisRTF, EscapedLineEndsAreNoParagraphMarks) {
    struct Cas {
        const char* quoi;
        const char* corps;
        const char* runs;
    };
    // The characters 13 and 10 vanish from the text however they are written, and the letters
    // around them join: a, CR, LF, b becomes "ab" in one run.
    for (const Cas& c : std::vector<Cas>{
             {"escaped CR LF alone", "\\'0d\\'0a", "[/12]"},
             {"escaped CR LF inside a word", "\\fs20 a\\'0d\\'0ab", "[ab/10]"},
             {"unicode CR LF between paragraphs", "\\fs20 a\\par\\u13 \\u10 b\\par c", "[a|b|c/10]"},
             {"escaped CR before a mark", "\\fs20 a\\'0d\\par b", "[a|b/10]"},
         }) {
        EXPECT_EQ(Runs(Rtf(c.corps)), c.runs) << c.quoi;
    }
}

TEST(RunsDepuisRTF, PasteOfUnreadableRichTextPastesNothing) {
    namespace D = mod_Declaration;
    // The clipboard runs are global, so they are copied here and put back at the end for the tests
    // that follow.
    const auto avant = D::PressePapierTexte;
    // The first text nests 100000 groups. The second announces 99999 binary bytes but ends after a
    // few.
    for (const QByteArray& rtf : {"{\\rtf1 " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}",
                                  QByteArray("{\\rtf1 a{\\pict\\bin99999 x}}")}) {
        D::PressePapierTexte.assign(1, RunTexte{});
        clipboard::EcrireRTF(rtf);
        mod_Texte::ConvertirRTFEnRuns();
        // An assertion, because the next line reads element 0.
        ASSERT_EQ(D::PressePapierTexte.size(), 1u);
        EXPECT_TRUE(D::PressePapierTexte[0].Texte.isEmpty());
    }
    // A readable text after the two refused ones shows that a refusal does not stop the next
    // paste.
    clipboard::EcrireRTF(Rtf("\\fs20 ab"));
    mod_Texte::ConvertirRTFEnRuns();
    EXPECT_EQ(Decrire(D::PressePapierTexte), "[ab/10]");
    D::PressePapierTexte = avant;
}

} // namespace
