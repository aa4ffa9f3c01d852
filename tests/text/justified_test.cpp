// Justified text placed word by word along the outline: the span of a line,
// words moved whole, words cut over lines, and where paragraph marks end up.
#include "core/state_resources.h"
#include "text_fixture.h"

#include <cmath>

using namespace text_tests;

namespace {

class JustifieTest : public TexteTest {
protected:
    static Morceau Justifie(const QString& texte, float taille = 12) {
        Morceau m{texte, taille};
        m.alignement = 3;
        return m;
    }
    // The measured tokens of a text, as the placement receives them.
    static std::vector<LigneTexte> Jetons(const QString& texte) {
        const int32_t n = Cadre({0, 0, 300, 100}, {Justifie(texte)});
        mod_Texte::DecouperMotsTexte(n);
        mod_Texte::MesurerMotsTexte(n);
        return Objet(n).Lignes;
    }
    // The characters of the words and marks placed, in order.
    static QString Texte(const ObjetDessin& o) {
        QString t;
        for (const LigneTexte& l : o.Lignes) t += vb::IsTrue(l.EstParagraphe) ? QString(QChar(0xA4)) : l.Texte;
        return t;
    }
};

const QString Marque = QString(QChar(0xA4));

} // namespace

TEST_F(JustifieTest, TheSpanRunsFromTheLeftPlusIndentToTheRightLessSix) {
    const auto jetons = Jetons(QStringLiteral("A B"));
    const float hauteur = 18, gauche = 20, retrait = 7;
    const float pen = gauche + 2 + retrait + (jetons[0].Largeur - 0.3F * jetons[0].Hauteur) +
                      (jetons[1].Largeur - 0.3F * jetons[1].Hauteur);
    const float motB = std::max(float(vb::CLng(jetons[2].Largeur)), jetons[2].Largeur);
    for (const bool tient : {true, false}) {
        // The right end of the span is the box's right less 6; "B" fits up to it.
        const float droite = tient ? pen + motB + 6 + 0.01F : pen + float(vb::CLng(jetons[2].Largeur)) + 6 - 0.5F;
        Morceau m = Justifie(QStringLiteral("A B"));
        const int32_t n = Cadre(QRectF(gauche, 10, droite - gauche, 100), {m});
        Objet(n).Runs[0].Retrait = retrait;
        D::MotRenvoyeALaLigne = vb::False;
        MettreEnPage(n);
        const auto& l = Objet(n).Lignes;
        ASSERT_EQ(l.size(), 4U);
        EXPECT_FLOAT_EQ(l[0].X, gauche + 2 + retrait - 0.18F * hauteur);
        EXPECT_FLOAT_EQ(l[0].Y, 10);
        // A word that would cross the limit moves whole; its space stays behind.
        EXPECT_EQ(l[2].Y > l[0].Y, !tient);
        EXPECT_FLOAT_EQ(l[1].Y, l[0].Y);
        EXPECT_EQ(vb::IsTrue(D::MotRenvoyeALaLigne), !tient);
        EXPECT_EQ(l[2].Texte, "B");
    }
}

TEST_F(JustifieTest, TwoMarksInARowGiveAnEmptyLineOfTheFirstMarksHeight) {
    Morceau grand = Justifie(Marque + QStringLiteral("bbb"), 24);
    const int32_t n = Cadre({0, 0, 300, 200}, {Justifie(QStringLiteral("aaa") + Marque), grand});
    MettreEnPage(n);
    const auto& l = Objet(n).Lignes;
    ASSERT_EQ(l.size(), 5U);
    EXPECT_FLOAT_EQ(l[0].Y, 0);
    // aaa's line and the empty line both take run 0's line height, 18.
    EXPECT_FLOAT_EQ(l[3].Y, 36);
    EXPECT_FLOAT_EQ(l[3].HauteurLigne, 36);
    // Each mark shows where the fragment after it begins.
    EXPECT_FLOAT_EQ(l[2].Y, l[3].Y);
    EXPECT_FLOAT_EQ(l[2].X, l[3].X);
}

TEST_F(JustifieTest, MarksAtTheStartAndAtTheEnd) {
    // A text that starts with a mark has no empty first line.
    const int32_t debut = Cadre({0, 0, 300, 200}, {Justifie(Marque + QStringLiteral("abc"))});
    MettreEnPage(debut);
    const auto& l = Objet(debut).Lignes;
    ASSERT_EQ(l.size(), 3U);
    EXPECT_FLOAT_EQ(l[1].Y, 0);
    EXPECT_FLOAT_EQ(l[0].Y, l[1].Y);
    EXPECT_FLOAT_EQ(l[0].X, l[1].X);

    // A final mark takes the end record's rectangle, 60 high for want of one.
    const int32_t fin = Cadre({0, 0, 300, 200}, {Justifie(QStringLiteral("abc") + Marque)});
    MettreEnPage(fin);
    const auto& m = Objet(fin).Lignes;
    ASSERT_EQ(m.size(), 3U);
    EXPECT_FLOAT_EQ(m[1].X, m[2].X);
    EXPECT_FLOAT_EQ(m[1].Y, m[2].Y);
    EXPECT_FLOAT_EQ(m[1].Largeur, m[2].Largeur);
    EXPECT_FLOAT_EQ(m[2].Hauteur, 0);
    EXPECT_FLOAT_EQ(m[1].Hauteur, 60);
    EXPECT_GT(m[1].Y, m[0].Y);
}

TEST_F(JustifieTest, AWordWiderThanTheSpanIsCutOverAsManyLinesAsItNeeds) {
    QString mot;
    for (int k = 0; k < 120; ++k) mot += QChar('a' + k % 26);
    const int32_t n = Cadre({0, 0, 60, 400}, {Justifie(QStringLiteral("x ") + mot)});
    MettreEnPage(n);
    const auto& l = Objet(n).Lignes;
    EXPECT_EQ(Texte(Objet(n)), QStringLiteral("x ") + mot);
    // Each piece opens a line, and its offset follows the pieces before it
    // in the run, the first piece of the word included.
    int32_t position = 2, lignes = 0;
    float y = -1;
    for (size_t k = 2; k + 1 < l.size(); ++k) {
        if (l[k].Texte.isEmpty()) continue;
        EXPECT_EQ(l[k].Position, position) << k;
        position += int32_t(l[k].Texte.size());
        EXPECT_GT(l[k].Y, y) << k;
        y = l[k].Y;
        ++lignes;
    }
    EXPECT_GT(lignes, 10);

    // A word that starts its run: the piece cut off keeps counting from 0.
    const int32_t seul = Cadre({0, 0, 60, 400}, {Justifie(mot)});
    MettreEnPage(seul);
    ASSERT_GT(Objet(seul).Lignes.size(), 2U);
    EXPECT_EQ(Objet(seul).Lignes[1].Position, int32_t(Objet(seul).Lignes[0].Texte.size()));
}

TEST_F(JustifieTest, ACutWhereNothingFitsStillMovesOn) {
    // A run without a font fits nothing and measures the whole measuring box.
    const int32_t n = Cadre({0, 0, 100, 100}, {Justifie(QStringLiteral("abc def"))});
    Objet(n).Runs[0].Police.reset();
    MettreEnPage(n);
    EXPECT_EQ(Texte(Objet(n)), QStringLiteral("abc def"));
}

TEST_F(JustifieTest, AMarkWiderThanItsLineIsPlacedNotCut) {
    // At 200 points "A", the width a mark measures, is wider than this frame.
    const int32_t n = Cadre({0, 0, 60, 400}, {Justifie(Marque + QStringLiteral("ab"), 200)});
    MettreEnPage(n);
    int marques = 0;
    for (const LigneTexte& l : Objet(n).Lignes) marques += vb::IsTrue(l.EstParagraphe);
    EXPECT_EQ(marques, 1);
    EXPECT_EQ(Texte(Objet(n)), Marque + QStringLiteral("ab"));
}
