// The layout driver and the tokens of justified text: where fragments and
// paragraph marks go, line breaks, spacing, boxes, and lines past the outline.
#include "text_fixture.h"

using namespace text_tests;

namespace {

class LayoutTest : public TexteTest {};

const QString Marque = QString(QChar(0xA4));

// What a test checks of one fragment.
struct Attendu {
    QString texte;
    int32_t position;
    bool debutLigne;
    bool paragraphe;
};

void Verifier(const std::vector<LigneTexte>& lignes, std::initializer_list<Attendu> attendus) {
    ASSERT_EQ(lignes.size(), attendus.size() + 1);
    size_t k = 0;
    for (const Attendu& a : attendus) {
        const LigneTexte& l = lignes[k];
        EXPECT_EQ(l.Texte, a.texte) << k;
        EXPECT_EQ(l.Position, a.position) << k;
        EXPECT_EQ(vb::IsTrue(l.DebutLigne), a.debutLigne) << k;
        EXPECT_EQ(vb::IsTrue(l.EstParagraphe), a.paragraphe) << k;
        ++k;
    }
}

} // namespace

TEST_F(LayoutTest, JustifiedTextIsCutIntoWordSpaceAndMarkTokens) {
    const int32_t n = Cadre({0, 0, 300, 100}, {{QStringLiteral("Hello  world") + Marque}});
    mod_Texte::DecouperMotsTexte(n);
    const auto& l = Objet(n).Lignes;
    ASSERT_EQ(l.size(), 6U);
    const struct {
        const char* texte;
        int32_t position;
        bool espace, paragraphe;
    } attendus[] = {{"Hello", 0, false, false}, {" ", 5, true, false}, {" ", 6, true, false},
                    {"world", 7, false, false}, {"", 12, false, true}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(l[k].Texte, attendus[k].texte) << k;
        EXPECT_EQ(l[k].Position, attendus[k].position) << k;
        EXPECT_EQ(vb::IsTrue(l[k].EstEspace), attendus[k].espace) << k;
        EXPECT_EQ(vb::IsTrue(l[k].EstParagraphe), attendus[k].paragraphe) << k;
        EXPECT_EQ(vb::IsTrue(l[k].DebutLigne), attendus[k].paragraphe) << k;
    }
    EXPECT_EQ(l[5], LigneTexte{});

    // Measured: a space as wide as ".", a mark as high as its run's line.
    mod_Texte::MesurerMotsTexte(n);
    EXPECT_FLOAT_EQ(l[1].Largeur, float(Boite(n, 0, QStringLiteral(".")).width()));
    EXPECT_FLOAT_EQ(l[0].Largeur, float(Boite(n, 0, QStringLiteral("Hello")).width()));
    EXPECT_FLOAT_EQ(l[4].Hauteur, 18);
    EXPECT_FLOAT_EQ(l[4].Largeur, float(Boite(n, 0, QStringLiteral("A")).width()));
    EXPECT_FLOAT_EQ(l[5].Largeur, 0);
}

TEST_F(LayoutTest, TokensOfMarksRunsAndEmptyTexts) {
    const int32_t marques = Cadre({0, 0, 300, 100}, {{Marque + Marque}});
    mod_Texte::DecouperMotsTexte(marques);
    ASSERT_EQ(Objet(marques).Lignes.size(), 3U);
    EXPECT_EQ(Objet(marques).Lignes[0].Position, 0);
    EXPECT_EQ(Objet(marques).Lignes[1].Position, 1);
    EXPECT_TRUE(vb::IsTrue(Objet(marques).Lignes[1].EstParagraphe));

    // A word cut by a change of format is two tokens, with nothing between.
    const int32_t deux = Cadre({0, 0, 300, 100}, {{QStringLiteral("ab")}, {QStringLiteral("cd")}});
    mod_Texte::DecouperMotsTexte(deux);
    ASSERT_EQ(Objet(deux).Lignes.size(), 3U);
    EXPECT_EQ(Objet(deux).Lignes[1].Run, 1);
    EXPECT_EQ(Objet(deux).Lignes[1].Position, 0);
    EXPECT_EQ(Objet(deux).Lignes[1].Texte, "cd");

    // An empty first run, or no run at all, lays out to one blank element.
    const int32_t vide = Cadre({0, 0, 300, 100}, {{QString(), 12, "Arial", 0, false, false, 3}, {QStringLiteral("x")}});
    MettreEnPage(vide);
    EXPECT_EQ(Objet(vide).Lignes, std::vector<LigneTexte>(1));
    Objet(vide).Runs.clear();
    Objet(vide).Lignes.assign(5, LigneTexte{});
    MettreEnPage(vide);
    EXPECT_EQ(Objet(vide).Lignes, std::vector<LigneTexte>(1));
}

TEST_F(LayoutTest, ParagraphMarksOpenTheirLines) {
    const int32_t debut = Cadre({0, 0, 300, 200}, {{Marque + QStringLiteral("abc")}});
    MettreEnPage(debut);
    Verifier(Objet(debut).Lignes, {{"", 0, true, true}, {"abc", 1, false, false}});
    // The mark stays on the first line, 3 before its start; the text follows on it.
    const auto& l = Objet(debut).Lignes;
    EXPECT_FLOAT_EQ(l[0].Y, l[1].Y);
    EXPECT_FLOAT_EQ(l[1].X - l[0].X, 3);
    EXPECT_FLOAT_EQ(l[0].Largeur, 10);

    const int32_t deux = Cadre({0, 0, 300, 200}, {{QStringLiteral("ab") + Marque + Marque + QStringLiteral("cd")}});
    MettreEnPage(deux);
    Verifier(Objet(deux).Lignes,
             {{"ab", 0, false, false}, {"", 2, true, true}, {"", 3, true, true}, {"cd", 4, false, false}});
    const auto& m = Objet(deux).Lignes;
    EXPECT_FLOAT_EQ(m[2].Y - m[1].Y, 18);
    EXPECT_FLOAT_EQ(m[3].Y, m[2].Y);
    EXPECT_EQ(m.back(), LigneTexte{});
}

TEST_F(LayoutTest, ALineTooNarrowBreaksAfterTheLastSpaceThatFits) {
    const QString texte = QStringLiteral("hello world");
    const int32_t sonde = Cadre({0, 0, 300, 100}, {{texte}});
    // The span runs from the left edge + 2 to the right edge + 4.
    const float largeur = float(Boite(sonde, 0, QStringLiteral("hello")).width()) + 4;
    const int32_t n = Cadre({0, 0, largeur, 200}, {{texte}});
    MettreEnPage(n);
    Verifier(Objet(n).Lignes, {{"hello ", 0, false, false}, {"world", 6, true, false}});
    const auto& l = Objet(n).Lignes;
    EXPECT_FLOAT_EQ(l[0].Largeur, float(Boite(n, 0, QStringLiteral("hello")).width()) + 100);
    EXPECT_FLOAT_EQ(l[1].Y - l[0].Y, 18);
    EXPECT_FLOAT_EQ(l[1].X, l[0].X);
    // Left aligned: the line starts at the span's left end less the bearing.
    EXPECT_FLOAT_EQ(l[0].X, 2 - 0.18F * 18);
}

TEST_F(LayoutTest, LineSpacingSettingAddsBetweenLines) {
    const struct {
        int32_t interligne;
        float ajout;
    } cas[] = {{50, 0}, {100, 5}, {0, -5}, {80, 3}};
    for (const auto& c : cas) {
        const int32_t n = Cadre({0, 0, 300, 200}, {{QStringLiteral("a") + Marque + QStringLiteral("b")}}, c.interligne);
        MettreEnPage(n);
        const auto& l = Objet(n).Lignes;
        ASSERT_EQ(l.size(), 4U);
        EXPECT_FLOAT_EQ(l[2].Y - l[0].Y, 18 + c.ajout) << c.interligne;
    }
}

TEST_F(LayoutTest, RunsOfTwoSizesShareTheLargerLineAndOneBaseline) {
    const int32_t n = Cadre({0, 0, 400, 200}, {{QStringLiteral("Big "), 24}, {QStringLiteral("small"), 12}});
    MettreEnPage(n);
    const auto& l = Objet(n).Lignes;
    ASSERT_EQ(l.size(), 3U);
    EXPECT_FLOAT_EQ(l[0].HauteurLigne, 36);
    EXPECT_FLOAT_EQ(l[1].HauteurLigne, 36);
    // The smaller run comes down by 0.8 of the difference.
    EXPECT_FLOAT_EQ(l[1].Y - l[0].Y, 0.8F * (36 - 18));
}

// Lines wrapped or opened by a paragraph mark alike: the splitting and moving
// of a frame's overflow start at the first line marked past the outline.
TEST_F(LayoutTest, LinesPastTheOutlineSpanTheFrameAndAreMarked) {
    for (const QString& texte : {QStringLiteral("aaaa bbbb cccc dddd eeee"),
                                 QStringLiteral("aa") + Marque + "bb" + Marque + "cc" + Marque + "dd" + Marque + "ee"}) {
        SCOPED_TRACE(texte.toStdString());
        // The outline is 30 high; the frame's corners say 200.
        const int32_t n = Cadre({0, 0, 60, 200}, {{texte}});
        *Objet(n).Chemin = Contour(QRectF(0, 0, 60, 30));
        MettreEnPage(n);
        const auto& l = Objet(n).Lignes;
        ASSERT_GE(l.size(), 4U);
        EXPECT_EQ(l[0].HorsBordure, vb::False);
        // Line 2 is probed at 18 + 10 (inside), line 3 at 36 + 10 (past it).
        int32_t marques = 0;
        for (size_t k = 0; k + 1 < l.size(); ++k) {
            const bool dehors = l[k].Y >= 36 - 1;
            EXPECT_EQ(vb::IsTrue(l[k].HorsBordure), dehors) << k << " at " << l[k].Y;
            marques += dehors;
        }
        EXPECT_GT(marques, 0);
    }
}

TEST_F(LayoutTest, JustifiedTextKeepsItsRunsTrailingSpaces) {
    const int32_t n = Cadre({0, 0, 300, 100}, {{QStringLiteral("Hello "), 12, "Arial", 0, false, false, 3},
                                                {QStringLiteral("world")}});
    MettreEnPage(n);
    EXPECT_EQ(Objet(n).Runs[0].Texte, "Hello ");
    EXPECT_EQ(Objet(n).Lignes.size(), 4U);
}

// Characters given a format of their own one at a time at the end of a
// nearly full line (a pending bold typed on, inserted special characters)
// make runs of one character: one that does not fit whole opens the next
// line, none runs past the frame's right edge and none is left out.
TEST_F(LayoutTest, ARunOfOneCharacterThatDoesNotFitGoesToTheNextLine) {
    const QString debut = QStringLiteral("Quillobant");
    const struct {
        const char* nom;
        QString caractere;
        QString police;
        bool grasUnSurDeux;
    } cas[] = {
        {"typed with bold every other time", QStringLiteral("W"), QStringLiteral("Arial"), true},
        {"inserted in another font", QString(QChar(0x03A9)), QStringLiteral("Times New Roman"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const int32_t sonde = Cadre({0, 0, 300, 100}, {{debut, 36}});
        // Room is left on the first line, but less than any of the characters.
        const float largeur = float(Boite(sonde, 0, debut).width()) + 8;
        const int32_t n = Cadre({0, 0, largeur, 1000}, {{debut, 36}});
        QString texte = debut;
        for (int k = 0; k < 12; ++k) {
            Objet(n).Runs.push_back(EnRun({c.caractere, 36, c.police, 0, c.grasUnSurDeux && k % 2 == 0}));
            mod_Texte::CreerPolicesTexte(n, int32_t(Objet(n).Runs.size()) - 1, false);
            texte += c.caractere;
        }
        MettreEnPage(n);
        const auto& l = Objet(n).Lignes;
        ASSERT_GE(l.size(), 3U);
        EXPECT_EQ(l[0].Texte, debut);
        EXPECT_EQ(l[1].Run, 1);
        EXPECT_TRUE(vb::IsTrue(l[1].DebutLigne));
        EXPECT_GT(l[1].Y, l[0].Y);
        QString place;
        for (size_t k = 0; k + 1 < l.size(); ++k) {
            place += l[k].Texte;
            // The span ends 4 past the frame's right edge.
            EXPECT_LE(l[k].X + l[k].Largeur - 100, largeur + 4) << k;
        }
        EXPECT_EQ(place, texte);
    }
}

// Spaces that end a text take no width: they stay on a full line.
TEST_F(LayoutTest, SpacesAtTheEndOfAFullLineStayOnIt) {
    const QString debut = QStringLiteral("Quillobant");
    const int32_t sonde = Cadre({0, 0, 300, 100}, {{debut, 36}});
    const int32_t n = Cadre({0, 0, float(Boite(sonde, 0, debut).width()), 1000},
                            {{debut, 36}, {QStringLiteral("   "), 36, "Arial", 0, true}});
    MettreEnPage(n);
    Verifier(Objet(n).Lignes, {{debut, 0, false, false}, {"   ", 0, false, false}});
    EXPECT_FLOAT_EQ(Objet(n).Lignes[1].Y, Objet(n).Lignes[0].Y);
}

// In a frame narrower than one character the text is still laid out, one
// character a line, the characters of a new run included.
TEST_F(LayoutTest, AFrameNarrowerThanACharacterHoldsOneCharacterALine) {
    const int32_t n = Cadre({0, 0, 6, 1000}, {{QStringLiteral("Wa"), 36}, {QStringLiteral("b"), 36, "Arial", 0, true}});
    MettreEnPage(n);
    Verifier(Objet(n).Lignes, {{"W", 0, false, false}, {"a", 1, true, false}, {"b", 0, true, false}});
    const auto& l = Objet(n).Lignes;
    EXPECT_GT(l[1].Y, l[0].Y);
    EXPECT_GT(l[2].Y, l[1].Y);
}
