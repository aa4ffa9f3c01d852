// Text passed between frames by their tabs: the overflow split into a new
// frame at the pointer, moved before or after another frame's text, and two
// frames joined. Laid-out lines are given by hand (one fragment per line) so
// that each case names its split point.
#include "text_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "document/state_undo.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QTransform>

using namespace text_tests;

namespace {

// One laid-out line given by hand: the run it starts in, its offset inside that run, and whether
// it lies beyond the frame's border.
struct L {
    int32_t run = 0, pos = 0;
    bool hors = false;
};

class CadresTexteTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        SetNumberedCaptions();
        // Undo states are stored under the test's temporary home, in a folder made before the
        // first test body runs. DernierEtat then tells how many were stored, which is how the
        // tests see that a refused operation left no undo step.
        D::DossierUndo = home_.dataHome() + "/Quillobant/UndoRedo/";
        QDir().mkpath(D::DossierUndo);
        D::DernierEtat = D::EtatCourant = 0;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::SourisX = D::SourisY = 0;
        D::Opacite = 255;
        D::AvecBordure = vb::True;
        D::IndexSurvol = 0;
    }
    void TearDown() override {
        D::DossierUndo.clear();
        D::DernierEtat = D::EtatCourant = 0;
        D::IndexSurvol = 0;
        D::AvecBordure = vb::True;
        EXPECT_EQ(script_.unexpected(), 0);
        TexteTest::TearDown();
    }

    // A frame of 100.4 x 40.4 stored size holding the runs, current.
    int32_t Source(std::initializer_list<Morceau> runs) {
        const int32_t n = Cadre(QRectF(0, 0, 100, 40), runs);
        Objet(n).Largeur = 100.4F;
        Objet(n).Hauteur = 40.4F;
        D::ObjetCourant = n;
        return n;
    }
    // Replaces the layout of frame n. As each entry is marked as a line start, a fragment's index
    // is also its line number. The text "x" is a filler: the split point comes from the run and
    // offset alone.
    static void Lignes(int32_t n, std::initializer_list<L> lignes) {
        auto& fragments = Objet(n).Lignes;
        fragments.clear();
        for (const L& l : lignes) {
            LigneTexte f;
            f.Run = l.run;
            f.Position = l.pos;
            f.HorsBordure = vb::ToBool16(l.hors);
            f.DebutLigne = vb::True;
            f.Texte = QStringLiteral("x");
            fragments.push_back(f);
        }
    }
    static std::vector<QString> Textes(int32_t n) {
        std::vector<QString> t;
        for (const RunTexte& r : Objet(n).Runs) t.push_back(r.Texte);
        return t;
    }
    // True only if both runs have a font and share neither font, format nor brush. The handles
    // themselves are compared, so two equal fonts held separately count as separate.
    static bool Seuls(const RunTexte& a, const RunTexte& b) {
        return a.Police && b.Police && a.Police != b.Police && a.Format != b.Format && a.Brosse != b.Brosse;
    }

    TempHome home_;
    qb::DialogScript script_;
};

TEST_F(CadresTexteTest, NoSplitWhenNothingOverflowsFromTheThirdLineOrTheTextWouldBeEmptied) {
    struct Cas {
        const char* nom;
        std::initializer_list<L> lignes;
    };
    const Cas cas[] = {
        {"all lines fit", {{0, 0}, {0, 4}, {0, 8}}},
        {"only lines 0 and 1 out", {{0, 0, true}, {0, 4, true}, {0, 8}}},
        {"the line starts the text", {{0, 0}, {0, 4}, {0, 0, true}}},
    };
    for (const Cas& c : cas) {
        // With only slot 0 left, the source gets index 1, and a size of 2 afterwards means that no
        // frame was added.
        D::Objets.assign(1, ObjetDessin{});
        const int32_t s = Source({{QStringLiteral("one two three")}});
        Lignes(s, c.lignes);
        // Both flags are raised first to show that a refused split lowers them as well.
        D::Occupe = true;
        D::SourisEnfoncee = vb::True;
        mod_Texte::ScinderTexte();
        EXPECT_EQ(D::Objets.size(), 2u) << c.nom;
        EXPECT_EQ(Textes(s), std::vector<QString>{QStringLiteral("one two three")}) << c.nom;
        EXPECT_EQ(D::DernierEtat, 0) << c.nom;
        EXPECT_FALSE(D::Occupe) << c.nom;
        EXPECT_FALSE(vb::IsTrue(D::SourisEnfoncee)) << c.nom;
    }
}

TEST_F(CadresTexteTest, SplitAtARunStartMovesWholeRunsWithTheirHandles) {
    const int32_t s = Source({{QStringLiteral("aaaa")}, {QStringLiteral("bbbb"), 14}, {QStringLiteral("cccc"), 16}});
    const FontHandle police = Objet(s).Runs[1].Police;
    const FontHandle gardee = Objet(s).Runs[0].Police;
    Lignes(s, {{0, 0}, {0, 2}, {1, 0, true}, {2, 0, true}});
    // A caret in the last run, which is about to leave the source. The split must put all four
    // values back to 0, since the new frame becomes current.
    D::SelRunDebut = D::SelRunFin = 2;
    D::SelPosDebut = D::SelPosFin = 3;
    mod_Texte::ScinderTexte();
    ASSERT_EQ(D::Objets.size(), 3u);
    const int32_t n = 2;
    EXPECT_EQ(D::ObjetCourant, n);
    EXPECT_EQ(Textes(s), std::vector<QString>{QStringLiteral("aaaa")});
    EXPECT_EQ(Textes(n), (std::vector<QString>{QStringLiteral("bbbb"), QStringLiteral("cccc")}));
    EXPECT_EQ(Objet(n).Runs[0].Police, police) << "a whole run takes its own font along";
    EXPECT_EQ(Objet(s).Runs[0].Police, gardee);
    EXPECT_EQ(D::DernierEtat, 1);
    EXPECT_EQ(D::SelRunDebut + D::SelPosDebut + D::SelRunFin + D::SelPosFin, 0);
    EXPECT_FALSE(vb::IsTrue(Objet(n).AvecBordure)) << "no outline although the border option is on";
    EXPECT_EQ(Objet(n).TypeObjet, object_kinds::GenreTexte);
}

TEST_F(CadresTexteTest, SplitInsideARunDividesItAndTheNewHalfHasItsOwnHandles) {
    // The third line starts at offset 6 of run 0, so "Hello world" is cut into "Hello " and
    // "world". The blank stays on the left, and the following run "x" moves whole.
    const int32_t s = Source({{QStringLiteral("Hello world"), 13, QStringLiteral("Arial"), 0x112233, true, true, 2},
                              {QStringLiteral("x")}});
    Objet(s).Runs[0].Retrait = 7;
    Lignes(s, {{0, 0}, {0, 2}, {0, 6, true}});
    mod_Texte::ScinderTexte();
    ASSERT_EQ(D::Objets.size(), 3u);
    // Taken after the split, because adding a frame to D::Objets can move the objects and leave
    // earlier references dangling.
    const RunTexte& gauche = Objet(s).Runs[0];
    const RunTexte& droite = Objet(2).Runs[0];
    EXPECT_EQ(Textes(s), std::vector<QString>{QStringLiteral("Hello ")});
    EXPECT_EQ(Textes(2), (std::vector<QString>{QStringLiteral("world"), QStringLiteral("x")}));
    EXPECT_TRUE(Seuls(gauche, droite));
    EXPECT_EQ(*gauche.Police, *droite.Police);
    for (const RunTexte* r : {&gauche, &droite}) {
        EXPECT_EQ(r->Taille, 13);
        EXPECT_EQ(r->Couleur, 0x112233);
        EXPECT_TRUE(vb::IsTrue(r->Gras));
        EXPECT_TRUE(vb::IsTrue(r->Souligne));
        EXPECT_EQ(r->Alignement, 2);
        EXPECT_EQ(r->Retrait, 7);
    }
}

TEST_F(CadresTexteTest, TheNewFrameLiesAtThePointerRoundedDownUnrotatedWithTheStoredSizeRounded) {
    struct Cas {
        float sourisX, sourisY, decalage, zoom, largeur, hauteur;
        float gauche, haut, w, h;
    };
    // The corner is the pointer less the offset, divided by the zoom and rounded down: (110 - 10)
    // / 3 = 33.3 gives 33, and 9.5 - 10 = -0.5 gives -1, not 0. Sizes round to the nearest whole
    // number with halves going to the even one: 100.5 gives 100, but 101.5 gives 102.
    const Cas cas[] = {
        {110, 60, 10, 2, 100.5F, 40.5F, 50, 25, 100, 40},
        {110, 60, 10, 3, 101.5F, 41.5F, 33, 16, 102, 42},
        {9.5F, 10, 10, 1, 100.4F, 40.6F, -1, 0, 100, 41},
    };
    for (const Cas& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        const int32_t s = Source({{QStringLiteral("one two three")}});
        Objet(s).Largeur = c.largeur;
        Objet(s).Hauteur = c.hauteur;
        *Objet(s).Matrice = QTransform().rotate(30).scale(2, 2);
        Lignes(s, {{0, 0}, {0, 4}, {0, 8, true}});
        D::SourisX = c.sourisX;
        D::SourisY = c.sourisY;
        D::DecalageX = D::DecalageY = c.decalage;
        D::Zoom = c.zoom;
        mod_Texte::ScinderTexte();
        ASSERT_EQ(D::Objets.size(), 3u);
        const ObjetDessin& n = Objet(2);
        EXPECT_EQ(n.Gauche, c.gauche);
        EXPECT_EQ(n.Haut, c.haut);
        EXPECT_EQ(n.Largeur, c.w);
        EXPECT_EQ(n.Hauteur, c.h);
        ASSERT_TRUE(n.Matrice);
        // The source is turned by 30 degrees and scaled by 2. Neither reaches the new frame, whose
        // size comes from the stored one.
        EXPECT_TRUE(n.Matrice->isIdentity());
    }
}

TEST_F(CadresTexteTest, AFreeLastSlotIsReusedAndAFullPageIsRefusedWithOneMessage) {
    const int32_t s = Source({{QStringLiteral("one two three")}});
    Lignes(s, {{0, 0}, {0, 4}, {0, 8, true}});
    // An unused object after the source: the split fills it as index 2 and the size stays 3.
    D::Objets.emplace_back();
    mod_Texte::ScinderTexte();
    EXPECT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(Textes(2), std::vector<QString>{QStringLiteral("three")});

    D::Objets.assign(1, ObjetDessin{});
    const int32_t plein = Source({{QStringLiteral("one two three")}});
    Lignes(plein, {{0, 0}, {0, 4}, {0, 8, true}});
    ObjetDessin occupe;
    occupe.Utilise = vb::True;
    // Slots 0 to 32767 are now filled, the last index a signed 16-bit number can hold. The added
    // slots are copies marked as used, so the last one cannot be taken over as in the first half.
    D::Objets.resize(32768, occupe);
    script_.answerMessage(vb::vbOK);
    mod_Texte::ScinderTexte();
    EXPECT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(D::Objets.size(), 32768u);
    EXPECT_EQ(Textes(plein), std::vector<QString>{QStringLiteral("one two three")});
    // Still the state stored by the first split. The refused one adds none.
    EXPECT_EQ(D::DernierEtat, 1);
}

// The overflow of "one two three four" from its third word, after or before
// a target of one run.
struct CasDeplacement {
    const char* nom;
    bool apres;
    float tailleCible;
    const char* cible;
    std::vector<QString> attendu;
};

TEST_F(CadresTexteTest, MovedOverflowStartsWithTheBreakingBlankAndJoinsTheSeamByFormat) {
    // The third line starts at offset 8, on "three", and the blank at offset 7 goes along with the
    // overflow, leaving "one two". With size 12 on both sides the runs at the seam become one;
    // with 14 they stay two.
    const CasDeplacement cas[] = {
        {"after, same format", true, 12, "Target", {QStringLiteral("Target three four")}},
        {"after a final mark", true, 12, "Target\u00A4", {QStringLiteral("Target\u00A4 three four")}},
        {"after, other size", true, 14, "Target", {QStringLiteral("Target"), QStringLiteral(" three four")}},
        {"before, same format", false, 12, "Target", {QStringLiteral(" three fourTarget")}},
        {"before, other size", false, 14, "Target", {QStringLiteral(" three four"), QStringLiteral("Target")}},
    };
    for (const CasDeplacement& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        D::DernierEtat = D::EtatCourant = 0;
        const int32_t s = Source({{QStringLiteral("one two three four")}});
        int32_t t = Cadre(QRectF(0, 100, 100, 40), {{QString::fromUtf8(c.cible), c.tailleCible}});
        Lignes(s, {{0, 0}, {0, 4}, {0, 8, true}});
        if (c.apres) mod_Texte::DeplacerTexteApres(t);
        else mod_Texte::DeplacerTexteAvant(t);
        EXPECT_EQ(Textes(s), std::vector<QString>{QStringLiteral("one two")}) << c.nom;
        EXPECT_EQ(Textes(t), c.attendu) << c.nom;
        EXPECT_EQ(D::ObjetCourant, t) << c.nom;
        EXPECT_EQ(D::DernierEtat, 1) << c.nom;
        // Moved text must not go on using the font handle of the run it was cut from.
        for (const RunTexte& r : Objet(t).Runs) EXPECT_NE(r.Police, Objet(s).Runs[0].Police) << c.nom;
    }
}

TEST_F(CadresTexteTest, ReleasingOnTheOwnTabOrWithoutOverflowMovesNothing) {
    const int32_t s = Source({{QStringLiteral("one two three four")}});
    int32_t t = Cadre(QRectF(0, 100, 100, 40), {{QStringLiteral("Target")}});
    Lignes(s, {{0, 0}, {0, 4}, {0, 8, true}});
    int32_t propre = s;
    mod_Texte::DeplacerTexteApres(propre);
    mod_Texte::FusionnerTexteAvant(propre);
    Lignes(s, {{0, 0, true}, {0, 4, true}, {0, 8}});
    mod_Texte::DeplacerTexteAvant(t);
    EXPECT_EQ(Textes(s), std::vector<QString>{QStringLiteral("one two three four")});
    EXPECT_EQ(Textes(t), std::vector<QString>{QStringLiteral("Target")});
    EXPECT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::DernierEtat, 0);
}

TEST_F(CadresTexteTest, JoiningDeletesTheSourceAndLowersATargetThatLayAfterIt) {
    // Source [a][b] whose last run matches the target's first: before the
    // target, it grows by the source's run count minus one.
    const int32_t s = Source({{QStringLiteral("a"), 14}, {QStringLiteral("b")}});
    const int32_t t = Cadre(QRectF(0, 100, 100, 40), {{QStringLiteral("c")}, {QStringLiteral("d"), 16}});
    // Run 7 exists in neither frame, so the caret has to be placed anew: the joined text ends
    // after "d", in run 2 at offset 1.
    D::SelRunDebut = D::SelRunFin = 7;
    D::SelPosDebut = D::SelPosFin = 9;
    D::IndexSurvol = t;
    // The hover index itself is passed because the join writes to its argument. Deleting the
    // source at index 1 moves the target from 2 to 1, and the target's runs grow from two to three
    // as "b" and "c" merge.
    mod_Texte::FusionnerTexteAvant(D::IndexSurvol);
    EXPECT_EQ(D::IndexSurvol, t - 1);
    EXPECT_EQ(D::ObjetCourant, t - 1);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(Textes(1), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("bc"), QStringLiteral("d")}));
    EXPECT_EQ(D::DernierEtat, 1);
    EXPECT_EQ(D::SelRunDebut, 2) << "a caret naming no run of the target goes to its end";
    EXPECT_EQ(D::SelPosDebut, 1);
    EXPECT_EQ(D::SelPosFin, 1);
    (void)s;

    // After the target, the target lying first: its index stays.
    const int32_t s2 = Cadre(QRectF(0, 200, 100, 40), {{QStringLiteral("e"), 16}});
    D::ObjetCourant = s2;
    int32_t cible = 1;
    mod_Texte::FusionnerTexteApres(cible);
    EXPECT_EQ(cible, 1);
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(Textes(1), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("bc"), QStringLiteral("de")}));
}

} // namespace
