// Line alignment on given fragments: centring, right alignment, the two ways
// of spreading a justified line, the baseline, the bearing and the line size.
#include "text_fixture.h"

using namespace text_tests;

namespace {

class AlignementTest : public TexteTest {
protected:
    // Object 1: one run per line height given, aligned `code`; fragments with
    // those texts at x = 100, y = 0, all in run `run`, then the end record.
    int32_t Ligne(uint8_t code, std::initializer_list<QString> textes, float hauteur = 20, int32_t run = 0) {
        ObjetDessin o;
        o.TypeObjet = object_kinds::GenreTexte;
        RunTexte r;
        r.Alignement = code;
        r.HauteurLigne = hauteur;
        o.Runs = {r, r};
        o.Runs[1].HauteurLigne = 30;
        for (const QString& t : textes) {
            LigneTexte l;
            l.Texte = t;
            l.Run = run;
            l.X = 100;
            o.Lignes.push_back(l);
        }
        o.Lignes.emplace_back();
        D::Objets.push_back(o);
        return int32_t(D::Objets.size()) - 1;
    }
    static float Dx(int32_t n, size_t k) { return Objet(n).Lignes[k].X - 100; }
};

} // namespace

TEST_F(AlignementTest, CentredAndRightLinesMoveByTheirSlack) {
    const struct {
        uint8_t code;
        float jeu;
        float decalage;
    } cas[] = {{1, 7, 3}, {1, 5, 2}, {1, 2.5F, 1}, {1, -3, -1}, {1, -7, -3}, {2, 10, 8}, {2, 0, -2}, {0, 50, 0}};
    for (const auto& c : cas) {
        const int32_t n = Ligne(c.code, {"ab", "cd"});
        int32_t premier = 0, compte = 0;
        mod_Texte::AlignerLigne(n, 200, 200 - c.jeu, premier, 1, 20, compte);
        // Every fragment also moves left by its bearing, 0.18 of its run's line height.
        for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(Dx(n, k), c.decalage - 0.18F * 20, 1e-4) << int(c.code) << " " << c.jeu;
        EXPECT_FLOAT_EQ(Objet(n).Lignes[2].X, 0); // the end record
    }
}

TEST_F(AlignementTest, CentringWithLastBeforeFirstMovesOnlyTheLast) {
    const int32_t n = Ligne(1, {"ab", "cd"});
    int32_t premier = 1, compte = 0;
    mod_Texte::AlignerLigne(n, 200, 193, premier, 0, 20, compte);
    EXPECT_NEAR(Dx(n, 0), 3, 1e-4);
    EXPECT_NEAR(Dx(n, 1), 0, 1e-4);
    EXPECT_FLOAT_EQ(Objet(n).Lignes[0].HauteurLigne, 0);
}

TEST_F(AlignementTest, SmallerFragmentsComeDownToTheBaselineOfTheLine) {
    const int32_t n = Ligne(0, {"ab"});
    Objet(n).Lignes.insert(Objet(n).Lignes.begin() + 1, Objet(n).Lignes[0]);
    Objet(n).Lignes[1].Run = 1;
    int32_t premier = 0, compte = 0;
    mod_Texte::AlignerLigne(n, 200, 100, premier, 1, 30, compte);
    EXPECT_FLOAT_EQ(Objet(n).Lignes[0].Y, 8);
    EXPECT_FLOAT_EQ(Objet(n).Lignes[1].Y, 0);
    EXPECT_NEAR(Dx(n, 1), -0.18F * 30, 1e-4);
    EXPECT_FLOAT_EQ(Objet(n).Lignes[0].HauteurLigne, 30);
    EXPECT_FLOAT_EQ(Objet(n).Lignes[1].HauteurLigne, 30);
}

TEST_F(AlignementTest, SpacesAtTheEndOfALineAreCountedBeforeTheLast) {
    const int32_t n = Ligne(3, {"word", " ", " ", "word"});
    const struct {
        int32_t premier, dernier, espaces;
    } cas[] = {{0, 3, 2}, {0, 2, 1}, {1, 3, 1}, {0, 0, 0}, {0, 1, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(mod_Texte::CompterEspacesFinLigne(n, c.premier, c.dernier), c.espaces) << c.premier << c.dernier;
}

TEST_F(AlignementTest, AJustifiedLineWithoutGapsOrWithMuchSlackIsSpreadByItsSize) {
    for (const auto& [compte0, jeu] : {std::pair{1, 50.0F}, std::pair{4, 100.0F}}) {
        // Run 0 justified makes every line justified, whatever its own run says.
        const int32_t n = Ligne(3, {"a", "b", "c", "d", "e"});
        Objet(n).Runs[0].Alignement = 3;
        for (auto& l : Objet(n).Lignes) l.Run = 1;
        Objet(n).Runs[1].Alignement = 0;
        Objet(n).Runs[1].HauteurLigne = 20;
        int32_t premier = 0, compte = compte0;
        mod_Texte::AlignerLigne(n, 200, 200 - jeu, premier, 3, 20, compte);
        const float b = -0.18F * 20;
        EXPECT_NEAR(Dx(n, 0), b, 1e-4);
        EXPECT_NEAR(Dx(n, 1), b, 1e-4);
        EXPECT_NEAR(Dx(n, 2), 0.3F * 20 + b, 1e-4);
        EXPECT_NEAR(Dx(n, 3), 0.4F * 20 + b, 1e-4);
        EXPECT_NEAR(Dx(n, 4), 0, 1e-4); // past the line
    }
}

TEST_F(AlignementTest, AJustifiedLineSharesItsSlackAmongItsGaps) {
    // word, space, word, space, word and the end record: the last word is the
    // text's last, so the gap count gains one; the space before it costs one.
    const struct {
        QString premier;
        int32_t compte;
        float decalages[3]; // fragments 2, 3 and 4, before the bearing
    } cas[] = {
        {"ab", 3, {75, 100, 125}},       // 50 over 3 - 1 gaps
        {"1)", 3, {6, 154, 204}},        // a leading marker: over 3 - 2, first + 2 by 0.3 h
        {"1)", 2, {0, 0, 0}},            // no gap left to share: not spread
    };
    for (const auto& c : cas) {
        const int32_t n = Ligne(3, {c.premier, " ", "word", " ", "word"});
        int32_t premier = 0, compte = c.compte;
        mod_Texte::AlignerLigne(n, 200, 150, premier, 4, 20, compte);
        for (size_t k = 2; k <= 4; ++k)
            EXPECT_NEAR(Dx(n, k), c.decalages[k - 2] - 0.18F * 20, 1e-4) << c.premier.toStdString() << " " << k;
    }
}

TEST_F(AlignementTest, AnEmptyFirstFragmentIsLeftOutOfTheSpread) {
    const int32_t n = Ligne(3, {"", "a", "b", "c"});
    Objet(n).Lignes[0].HauteurLigne = 7;
    int32_t premier = 0, compte = 1;
    mod_Texte::AlignerLigne(n, 200, 50, premier, 3, 20, compte);
    EXPECT_EQ(premier, 1);
    EXPECT_NEAR(Dx(n, 0), 0, 1e-4);
    EXPECT_FLOAT_EQ(Objet(n).Lignes[0].HauteurLigne, 7);
    EXPECT_NEAR(Dx(n, 3), 0.3F * 20 - 0.18F * 20, 1e-4);
}
