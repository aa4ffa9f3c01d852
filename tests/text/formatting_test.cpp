// Formatting the selected characters of a text frame: runs split where an
// end of the selection falls inside one, merged where they end with one
// style, the selection kept on the same characters, and every font, format
// and brush held by one run afterwards; and the style comparisons the merges
// rest on.
#include "text_fixture.h"

#include "document/mod_UndoRedoTexte.h"
#include "document/state_undo.h"

#include <QStringList>
#include <vector>

using namespace text_tests;

namespace {

// One end of a selection, as run and offset within that run; the comparison lets a whole end be
// checked at once.
struct Paire {
    int32_t r = 0, p = 0;
    bool operator==(const Paire&) const = default;
};

// A run written "text/flags": b bold, i italic, u underline, r red, g green,
// T Times New Roman, s size 14, R indent 11 (one unit off), h indent 10.5;
// runs without R or h are indented by 10. '|' is the paragraph mark.
RunTexte Lire(const char* ecrit) {
    const QString s = QString::fromUtf8(ecrit);
    // The last slash splits text from flags, so the text may hold one itself. Each entry needs its
    // slash, even without flags: lacking one, the whole string would be taken both as text and as
    // flags.
    const qsizetype barre = s.lastIndexOf(QLatin1Char('/'));
    const QString drapeaux = s.mid(barre + 1);
    RunTexte run = EnRun({s.left(barre).replace(QLatin1Char('|'), QChar(0xA4))});
    // Case counts: r is the colour, R the indent.
    auto a = [&](char c) { return drapeaux.contains(QLatin1Char(c)); };
    run.Gras = vb::ToBool16(a('b'));
    run.Italique = vb::ToBool16(a('i'));
    run.Souligne = vb::ToBool16(a('u'));
    run.Couleur = a('r') ? 0x0000FF : a('g') ? 0x00FF00 : 0;
    if (a('T')) run.NomPolice = QStringLiteral("Times New Roman");
    if (a('s')) run.Taille = 14;
    run.Retrait = a('R') ? 11.0F : a('h') ? 10.5F : 10.0F;
    return run;
}

// The reverse of Lire for the tables. Flags come out in the fixed order b, i, u, r, g, T, s, R, h,
// so expected strings must follow it: "br", not "rb". A value without a letter, such as another
// colour, shows as nothing.
QString Ecrire(const RunTexte& run) {
    QString f;
    if (run.Gras) f += 'b';
    if (run.Italique) f += 'i';
    if (run.Souligne) f += 'u';
    if (run.Couleur == 0x0000FF) f += 'r';
    if (run.Couleur == 0x00FF00) f += 'g';
    if (run.NomPolice == QStringLiteral("Times New Roman")) f += 'T';
    if (run.Taille == 14) f += 's';
    if (run.Retrait == 11.0F) f += 'R';
    if (run.Retrait == 10.5F) f += 'h';
    return QString(run.Texte).replace(QChar(0xA4), QLatin1Char('|')) + '/' + f;
}

QStringList Attendus(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << QString::fromUtf8(s);
    return r;
}

// Runs the format calls on frames written in the short notation. What to change comes from
// D::OperationTexte and the new value from the current attributes: in the split and merge tables 0
// applies them all, 2 the colour, 5 bold and 6 italic.
class FormatTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        D::Zoom = 1;
        maxEtats_ = D::NombreMaxEtatsTexte;
        D::NombreMaxEtatsTexte = 100;
        mod_UndoRedoTexte::InitialiserEtats();
        // The current attributes: a pending format gives bold, italic, green.
        D::PoliceCourante = QStringLiteral("Arial");
        D::TailleCourante = 12;
        D::AlignementCourant = 0;
        D::CouleurRemplissage = 0x00FF00;
        // Bold and italic are on and underline off, so operation 5 adds bold in these tests and
        // does not remove it, and operation 0 turns a plain run into "/big".
        D::GrasCourant = D::ItaliqueCourant = vb::True;
        D::SouligneCourant = vb::False;
    }
    void TearDown() override {
        mod_UndoRedoTexte::InitialiserEtats();
        D::NombreMaxEtatsTexte = maxEtats_;
        D::CouleurRemplissage = 0;
        D::GrasCourant = D::ItaliqueCourant = D::SouligneCourant = vb::False;
        TexteTest::TearDown();
    }
    int32_t maxEtats_ = 0;

    // A wide frame holding the runs, fonts built and positions counted, current.
    static int32_t Texte(const std::vector<const char*>& runs) {
        // Earlier frames are not dropped, so tests that build several call D::Objets.resize(1)
        // between them. The operation is 8 on return, so the caller sets its own after this.
        const int32_t n = Cadre(QRectF(10, 10, 600, 300), {});
        for (const char* r : runs) Objet(n).Runs.push_back(Lire(r));
        D::OperationTexte = 8;
        for (size_t r = 0; r < runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        mod_Texte::CalculerPositionsRuns(n);
        D::ObjetCourant = n;
        return n;
    }
    static QStringList Ecrits(int32_t n) {
        QStringList r;
        for (const RunTexte& run : Objet(n).Runs) r << Ecrire(run);
        return r;
    }
    static void Selection(Paire a, Paire b) {
        D::SelRunDebut = a.r;
        D::SelPosDebut = a.p;
        D::SelRunFin = b.r;
        D::SelPosFin = b.p;
    }
    static Paire Debut() { return {D::SelRunDebut, D::SelPosDebut}; }
    static Paire Fin() { return {D::SelRunFin, D::SelPosFin}; }
    // Every run has a font, a format and a brush, each held by that run alone.
    static void ExpectUnSeulProprietaire(int32_t n) {
        for (size_t r = 0; r < Objet(n).Runs.size(); ++r) {
            // A reference, since a copy of the run would share the three handles and raise each
            // count to 2.
            const RunTexte& run = Objet(n).Runs[r];
            SCOPED_TRACE(r);
            ASSERT_TRUE(run.Police && run.Format && run.Brosse);
            EXPECT_EQ(run.Police.use_count(), 1);
            EXPECT_EQ(run.Format.use_count(), 1);
            EXPECT_EQ(run.Brosse.use_count(), 1);
        }
    }

    struct Cas {
        const char* quoi;
        std::vector<const char*> avant;
        int32_t operation;
        Paire debut, fin;
        std::vector<const char*> apres;
        Paire selDebut, selFin;
    };
    // The function is a parameter so that the same checks serve the run splitting alone,
    // AppliquerFormatRuns, and the whole call, AppliquerSelectionTexte.
    void Verifier(const std::vector<Cas>& cas, void (*appliquer)(int32_t)) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            const int32_t n = Texte(c.avant);
            Selection(c.debut, c.fin);
            D::OperationTexte = c.operation;
            appliquer(n);
            QStringList attendu;
            for (const char* r : c.apres) attendu << QString::fromUtf8(r);
            EXPECT_EQ(Ecrits(n), attendu);
            EXPECT_EQ(Debut(), c.selDebut);
            EXPECT_EQ(Fin(), c.selFin);
            ExpectUnSeulProprietaire(n);
            D::Objets.resize(1);
        }
    }
};

// Lengths 6, 4 and 6, the paragraph mark counted as a character; only the middle run is bold.
const std::vector<const char*> Hello = {"Hello /", "big /b", "world|/"};

// The selection follows its characters through splits and merges. From (0,2) to (1,4) the first
// run splits into "He" and "llo ", the second part joins "big " under one style, and the eight
// selected characters become run 1, offsets 0 to 8. With a caret alone, operation 0 opens an empty
// run for the pending format, except where the run itself is empty and takes the format.
TEST_F(FormatTest, TheCasesOfOneAndSeveralRunsSplitMergeAndMoveTheSelection) {
    // Merging needs equal styles after the change and stays inside the selected runs: "x" and "y"
    // keep apart from "abcd" though all are bold. An end run that already has the wanted style and
    // can join is not split, so "big world|" is one run while the selection still ends at 4 + 2 =
    // 6. A selection inside a single run splits it even when the attribute changes nothing.
    // Joining an indent of 10.5 to one of 10 keeps 10, the first run's.
    Verifier(
        {
            {"bold on whole runs merges them", Hello, 5, {0, 0}, {1, 4}, {"Hello big /b", "world|/"}, {0, 0}, {0, 10}},
            {"whole runs in another font are only rebuilt",
             {"Hello /", "big /bT", "world|/"},
             5,
             {0, 0},
             {1, 4},
             {"Hello /b", "big /bT", "world|/"},
             {0, 0},
             {1, 4}},
            {"start inside, end at a run end", Hello, 5, {0, 2}, {1, 4}, {"He/", "llo big /b", "world|/"}, {1, 0}, {1, 8}},
            {"start at a run start, end inside", Hello, 5, {1, 0}, {2, 2}, {"Hello /", "big wo/b", "rld|/"}, {1, 0}, {1, 6}},
            {"the end run already bold is absorbed whole",
             {"Hello /", "big /b", "world|/b"},
             5,
             {1, 0},
             {2, 2},
             {"Hello /", "big world|/b"},
             {1, 0},
             {1, 6}},
            {"middle of a run", Hello, 6, {0, 1}, {0, 4}, {"H/", "ell/i", "o /", "big /b", "world|/"}, {1, 0}, {1, 3}},
            {"head of a run", Hello, 2, {0, 0}, {0, 2}, {"He/g", "llo /", "big /b", "world|/"}, {0, 0}, {0, 2}},
            {"tail of a run", Hello, 5, {2, 2}, {2, 6}, {"Hello /", "big /b", "wo/", "rld|/b"}, {3, 0}, {3, 4}},
            {"pending format inside a run",
             Hello,
             0,
             {0, 3},
             {0, 3},
             {"Hel/", "/big", "lo /", "big /b", "world|/"},
             {1, 0},
             {1, 0}},
            {"pending format at a run end", Hello, 0, {0, 6}, {0, 6}, {"Hello /", "/big", "big /b", "world|/"}, {1, 0}, {1, 0}},
            {"pending format at a run start",
             Hello,
             0,
             {1, 0},
             {1, 0},
             {"Hello /", "/big", "big /b", "world|/"},
             {1, 0},
             {1, 0}},
            {"an empty first run takes the format itself", {"/"}, 0, {0, 0}, {0, 0}, {"/big"}, {0, 0}, {0, 0}},
            {"a whole run changes alone", Hello, 6, {1, 0}, {1, 4}, {"Hello /", "big /bi", "world|/"}, {1, 0}, {1, 4}},
            {"part of a bold run still splits", {"abcd/b"}, 5, {0, 1}, {0, 4}, {"a/b", "bcd/b"}, {1, 0}, {1, 3}},
            {"sizes differ", {"ab/", "cd/s"}, 5, {0, 0}, {1, 2}, {"ab/b", "cd/bs"}, {0, 0}, {1, 2}},
            {"colours differ", {"ab/", "cd/r"}, 5, {0, 0}, {1, 2}, {"ab/b", "cd/br"}, {0, 0}, {1, 2}},
            {"indents one unit apart", {"ab/", "cd/R"}, 5, {0, 0}, {1, 2}, {"ab/b", "cd/bR"}, {0, 0}, {1, 2}},
            {"indents half a unit apart", {"ab/", "cd/h"}, 5, {0, 0}, {1, 2}, {"abcd/b"}, {0, 0}, {0, 4}},
            {"never the runs before or after",
             {"x/b", "ab/", "cd/", "y/b"},
             5,
             {1, 0},
             {2, 2},
             {"x/b", "abcd/b", "y/b"},
             {1, 0},
             {1, 4}},
            {"all current attributes on whole runs", {"ab/", "cd/r", "ef/T"}, 0, {0, 0}, {2, 2}, {"abcdef/big"}, {0, 0}, {0, 6}},
        },
        mod_Texte::AppliquerFormatRuns);
}

// Bold from b to h over «abc», «def», «ghi»; these go through the whole
// call, whose layout leaves texts without spaces as they are.
TEST_F(FormatTest, BothEndsInsideRunsAsTheTableGivesThem) {
    const Paire b{0, 1}, h{2, 2};
    // An end run that is already bold stays whole if it joins its neighbour: with "abc" bold the
    // result is "abcdefgh", selected from 1 to 3 + 3 + 2 = 8. A red run between stops both joins;
    // "abc" is still not split, but "ghi" becomes "gh" and "i". An end lying on a run's edge,
    // offset 3 of "abc" or 0 of "ghi", selects no character there, yet an empty formatted run is
    // made for it and holds that end of the selection.
    Verifier(
        {
            {"all plain", {"abc/", "def/", "ghi/"}, 5, b, h, {"a/", "bcdefgh/b", "i/"}, {1, 0}, {1, 7}},
            {"start bold", {"abc/b", "def/", "ghi/"}, 5, b, h, {"abcdefgh/b", "i/"}, {0, 1}, {0, 8}},
            {"start and end bold", {"abc/b", "def/", "ghi/b"}, 5, b, h, {"abcdefghi/b"}, {0, 1}, {0, 8}},
            {"run between red",
             {"abc/b", "def/r", "ghi/b"},
             5,
             b,
             h,
             {"abc/b", "def/br", "gh/b", "i/b"},
             {0, 1},
             {2, 2}},
            {"end red", {"abc/b", "def/", "ghi/r"}, 5, b, h, {"abcdef/b", "gh/br", "i/r"}, {0, 1}, {1, 2}},
            {"end bold", {"abc/", "def/", "ghi/b"}, 5, b, h, {"a/", "bcdefghi/b"}, {1, 0}, {1, 7}},
            {"all bold", {"abc/b", "def/b", "ghi/b"}, 5, b, h, {"abcdefghi/b"}, {0, 1}, {0, 8}},
            {"start offset at the start run's end",
             {"abc/", "def/", "ghi/r"},
             5,
             {0, 3},
             h,
             {"abc/", "/b", "def/b", "gh/br", "i/r"},
             {1, 0},
             {3, 2}},
            {"end offset 0", {"abc/", "def/", "ghi/r"}, 5, b, {2, 0}, {"a/", "bc/b", "def/b", "/br", "ghi/r"}, {1, 0}, {3, 0}},
            {"adjacent end runs", {"ab/b", "cd/r"}, 5, {0, 1}, {1, 1}, {"ab/b", "c/br", "d/r"}, {0, 1}, {1, 1}},
            {"end run the last, start carries", {"ab/b", "cd/", "ef/b"}, 5, {0, 1}, {2, 1}, {"abcdef/b"}, {0, 1}, {0, 5}},
        },
        mod_Texte::AppliquerSelectionTexte);
}

TEST_F(FormatTest, SplitsKeepTheOldHandlesOnTheUnchangedPartAndGiveNewOnesElsewhere) {
    // Tail: the head keeps the run's handles.
    int32_t n = Texte(Hello);
    // This copy keeps the old font alive, so a new font cannot get its address and the inequality
    // below is a true one. It also raises the use count, which rules out ExpectUnSeulProprietaire
    // here.
    auto police = Objet(n).Runs[2].Police;
    Selection({2, 2}, {2, 6});
    D::OperationTexte = 5;
    mod_Texte::AppliquerFormatRuns(n);
    EXPECT_EQ(Objet(n).Runs[2].Police, police);
    EXPECT_NE(Objet(n).Runs[3].Police, police);
    D::Objets.resize(1);

    // Middle: the run after the split has handles of its own, built from
    // its own attributes; the operation is 8 until the ending.
    n = Texte(Hello);
    police = Objet(n).Runs[0].Police;
    Selection({0, 1}, {0, 4});
    D::OperationTexte = 6;
    mod_Texte::AppliquerFormatRuns(n);
    EXPECT_EQ(Objet(n).Runs[0].Police, police);
    EXPECT_NE(Objet(n).Runs[2].Police, police);
    // The current italic is on, so a tail font built from the current attributes would fail here.
    EXPECT_FALSE(Objet(n).Runs[2].Police->italic());
    EXPECT_TRUE(Objet(n).Runs[1].Police->italic());
    // AppliquerFormatRuns alone leaves 8; the next test checks that the operation is 0 after
    // AppliquerSelectionTexte.
    EXPECT_EQ(D::OperationTexte, 8);
}

TEST_F(FormatTest, TheEndingLeavesNoOperationAndOneUndoStateAndOtherObjectsAreLeftAlone) {
    const int32_t n = Texte({"abc/", "def/"});
    // A selection naming a missing run changes no run but still ends.
    Selection({5, 0}, {5, 1});
    D::OperationTexte = 5;
    int32_t etats = D::DernierEtatTexte;
    mod_Texte::AppliquerSelectionTexte(n);
    EXPECT_EQ(Ecrits(n), Attendus({"abc/", "def/"}));
    EXPECT_EQ(D::DernierEtatTexte, etats + 1);
    EXPECT_EQ(D::OperationTexte, 0);

    // A bold change records the runs in its undo state.
    Selection({0, 1}, {0, 2});
    D::OperationTexte = 5;
    etats = D::DernierEtatTexte;
    mod_Texte::AppliquerSelectionTexte(n);
    EXPECT_EQ(D::DernierEtatTexte, etats + 1);
    EXPECT_EQ(D::OperationTexte, 0);
    // Splitting adds no characters: 3 + 3 are still counted as 6. The lines exist because the
    // whole call also lays the text out.
    EXPECT_EQ(Objet(n).NbCaracteres, 6);
    EXPECT_FALSE(Objet(n).Lignes.empty());

    // Not a text object: nothing, not even the operation, changes.
    Objet(n).TypeObjet = object_kinds::GenreRectangle;
    const std::vector<RunTexte> runs = Objet(n).Runs;
    D::OperationTexte = 5;
    etats = D::DernierEtatTexte;
    mod_Texte::AppliquerSelectionTexte(n);
    EXPECT_EQ(Objet(n).Runs, runs);
    EXPECT_EQ(D::OperationTexte, 5);
    EXPECT_EQ(D::DernierEtatTexte, etats);
}

TEST_F(FormatTest, TheNextTypedCharacterGoesIntoTheRunAPendingFormatOpens) {
    const int32_t n = Texte({"abcdef/"});
    Selection({0, 3}, {0, 3});
    D::OperationTexte = 0;
    // The caret ends at (1,0) in the new empty run, so InsererChaineParagraphe puts the x there
    // and moves to (1,1). No empty run is left behind.
    mod_Texte::AppliquerSelectionTexte(n);
    mod_Texte::InsererChaineParagraphe(n, QStringLiteral("x"), false);
    EXPECT_EQ(Ecrits(n), Attendus({"abc/", "x/big", "def/"}));
    EXPECT_EQ(Debut(), (Paire{1, 1}));
    ExpectUnSeulProprietaire(n);
}

// ---- The comparisons ----

TEST_F(FormatTest, StyleComparisonsWithAndWithoutTheChangedAttribute) {
    struct Cas {
        const char* quoi;
        void (*changer)(RunTexte&);
        bool tous;               // ComparerStylesRuns and ComparerRunsParIndice
        const char* horsOperation; // ComparerStylesRunsHorsOperation under 1 to 7
    };
    // Both runs start as "Hello " in bold italic, black, indent 10, and the row alters the second.
    // In the string the letter at place op - 1 is T where leaving out the attribute of op makes
    // the runs equal: 1 alignment, 2 colour, 3 font, 4 size, 5 bold, 6 italic, 7 underline. One
    // operation cannot hide two differences. Size and font name are compared exactly and bold by
    // its stored number, while an indent less than one unit away counts as equal; a full unit is
    // hidden by no operation.
    const std::vector<Cas> cas = {
        {"identical", [](RunTexte&) {}, true, "TTTTTTT"},
        {"text, start and length",
         [](RunTexte& r) {
             r.Texte = QStringLiteral("autre|");
             r.Debut = 40;
             r.Longueur = 6;
         },
         true, "TTTTTTT"},
        {"alignment", [](RunTexte& r) { r.Alignement = 2; }, false, "TFFFFFF"},
        {"colour", [](RunTexte& r) { r.Couleur = 0x0000FF; }, false, "FTFFFFF"},
        {"colour and bold",
         [](RunTexte& r) {
             r.Couleur = 0x0000FF;
             r.Gras = vb::False;
         },
         false, "FFFFFFF"},
        {"font name case", [](RunTexte& r) { r.NomPolice = QStringLiteral("arial"); }, false, "FFTFFFF"},
        {"size 12.01", [](RunTexte& r) { r.Taille = 12.01F; }, false, "FFFTFFF"},
        {"size 12.0001", [](RunTexte& r) { r.Taille = 12.0001F; }, false, "FFFTFFF"},
        {"bold 1 against -1", [](RunTexte& r) { r.Gras = 1; }, false, "FFFFTFF"},
        {"italic", [](RunTexte& r) { r.Italique = vb::False; }, false, "FFFFFTF"},
        {"underline", [](RunTexte& r) { r.Souligne = vb::True; }, false, "FFFFFFT"},
        {"indent 10.99", [](RunTexte& r) { r.Retrait = 10.99F; }, true, "TTTTTTT"},
        {"indent 10.9", [](RunTexte& r) { r.Retrait = 10.9F; }, true, "TTTTTTT"},
        {"indent 11", [](RunTexte& r) { r.Retrait = 11.0F; }, false, "FFFFFFF"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int32_t n = Texte({"Hello /bi", "Hello /bi"});
        c.changer(Objet(n).Runs[1]);
        D::CouleurRemplissage = 0;
        // Taken before the calls, since a comparison must leave the runs, the selection and the
        // operation as they were.
        const std::vector<RunTexte> avant = Objet(n).Runs;
        Selection({0, 1}, {1, 2});
        EXPECT_EQ(mod_Texte::ComparerStylesRuns(Objet(n).Runs[0], Objet(n).Runs[1]), c.tous);
        EXPECT_EQ(mod_Texte::ComparerRunsParIndice(n, 1, 0), c.tous);
        for (int32_t op = 0; op <= 8; ++op) {
            D::OperationTexte = op;
            // The loop goes one past each end of 1 to 7, and under 0 and 8 the answer is true
            // whatever the runs. Testing op first also keeps op - 1 inside the seven letters.
            const bool attendu = op < 1 || op > 7 || c.horsOperation[op - 1] == 'T';
            EXPECT_EQ(mod_Texte::ComparerStylesRunsHorsOperation(n, 1, 0), attendu) << op;
            EXPECT_TRUE(mod_Texte::ComparerStylesRunsHorsOperation(n, 1, 1)) << op;
            EXPECT_EQ(D::OperationTexte, op);
        }
        EXPECT_EQ(Objet(n).Runs, avant);
        EXPECT_EQ(Debut(), (Paire{0, 1}));
        EXPECT_EQ(Fin(), (Paire{1, 2}));
        D::Objets.resize(1);
    }
}

TEST_F(FormatTest, TheCurrentAttributeTest) {
    const int32_t n = Texte({"a/", "b/"});
    // Falls short of the current size by a thousandth, which is enough for operation 4 to answer
    // false on run 1.
    Objet(n).Runs[1].Taille = 11.999F;
    D::TailleCourante = 12.0F;
    struct Cas {
        int32_t operation, run;
        bool attendu;
    };
    // Run 0 passes for size and font but not for bold or colour, as the current attributes are
    // bold and green. Operations 0 and 8 name no single attribute and give false. Run 7 does not
    // exist and gives true under 4, yet false under 0, so operation 0 outweighs the missing run.
    for (const Cas& c : {Cas{4, 0, true}, Cas{4, 1, false}, Cas{0, 0, false}, Cas{8, 0, false}, Cas{4, 7, true},
                         Cas{0, 7, false}, Cas{3, 0, true}, Cas{5, 0, false}, Cas{2, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.operation << " run " << c.run);
        D::OperationTexte = c.operation;
        EXPECT_EQ(mod_Texte::TesterAttributCourant(n, c.run), c.attendu);
    }
    EXPECT_TRUE(mod_Texte::ComparerRunsParIndice(n, 7, 0));
    D::PoliceCourante = QStringLiteral("arial");
    // The font name is compared with its case, so "arial" no longer matches the run that passed
    // under operation 3 above.
    D::OperationTexte = 3;
    EXPECT_FALSE(mod_Texte::TesterAttributCourant(n, 0));
}

} // namespace
