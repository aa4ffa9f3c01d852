// Typing into a text frame: strings put in at the caret or over the
// selection, the selection and the character before the caret deleted, and
// the caret keys. Every edit must leave each font, format and brush with one
// run only.
#include "text_fixture.h"

#include "canvas/input/state_input.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/state_undo.h"
#include "ui/state_shell.h"

#include <set>
#include <vector>

using namespace text_tests;

namespace {

using Runs = std::vector<QString>;

// Test texts write the paragraph mark as '|'.
QString T(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('|'), QChar(0x00A4)); }

// Both the input runs and the expected runs go through T, so '|' in either stands for the same
// mark character and the two compare directly.
Runs Textes(std::initializer_list<const char*> l) {
    Runs r;
    for (const char* s : l) r.push_back(T(s));
    return r;
}

// A place in the text: index of the run, then a position between characters in it, from 0 to the
// run's length. After the last letter of "abc" is {0, 3}. The defaulted equality lets EXPECT_EQ
// compare both numbers at once.
struct Paire {
    int32_t r = 0, p = 0;
    bool operator==(const Paire&) const = default;
};

// The caret, the ligature flags, the goal column and the text undo history are globals, so the
// fixture resets them around each test. The helpers build a frame, place the selection and read
// both back as plain values.
class SaisieTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        D::Zoom = 1;
        // The previous limit is kept so that TearDown can put it back. The insertion test runs 16
        // cases without resetting the history and counts one new state for each, so the limit has
        // to be well above that.
        maxEtats_ = D::NombreMaxEtatsTexte;
        D::NombreMaxEtatsTexte = 100;
        // Starts the history at state 0. Tests that expect an absolute state number, 0 or 1,
        // depend on this.
        mod_UndoRedoTexte::InitialiserEtats();
        D::LigatureO = D::LigatureOMajuscule = D::LigatureOe = D::LigatureOeMajuscule = vb::False;
        D::ColonneInsertion = 0;
    }
    void TearDown() override {
        mod_UndoRedoTexte::InitialiserEtats();
        D::LigatureO = D::LigatureOMajuscule = D::LigatureOe = D::LigatureOeMajuscule = vb::False;
        D::ColonneInsertion = 0;
        D::NombreMaxEtatsTexte = maxEtats_;
        TexteTest::TearDown();
    }
    int32_t maxEtats_ = 0;
    // A wide frame holding the runs (sizes 12, 13, 14... so that each run's
    // attributes can be told apart), laid out and measured, and made current.
    static int32_t Texte(const Runs& runs) {
        // The frame starts without runs and they are appended directly, so building a text records
        // no undo state and the first edit of a test is number 1.
        const int32_t n = Cadre(QRectF(10, 10, 600, 300), {});
        float taille = 12;
        for (const QString& t : runs) {
            // The size grows by one per run: the third run has 14, the value later tests look for
            // to learn which run's attributes survived an edit.
            RunTexte run = EnRun({t, taille++});
            Objet(n).Runs.push_back(run);
        }
        D::OperationTexte = 8;
        // The order matters: each run gets its font first, the layout then works on complete runs,
        // and the character regions are computed from the finished layout.
        for (size_t r = 0; r < runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        MettreEnPage(n);
        mod_Texte::CalculerRegionsCaracteres(n);
        D::ObjetCourant = n;
        return n;
    }
    // Empty runs are kept in the list, so a comparison checks where the text is split as well as
    // its characters: {"ax", "", "g"} is not equal to {"ax", "g"}.
    static Runs TextesDe(int32_t n) {
        Runs r;
        for (const RunTexte& run : Objet(n).Runs) r.push_back(run.Texte);
        return r;
    }
    // Writes the pairs as given, without ordering or checking them. Tests use this to set a
    // backwards selection or a run that does not exist. A bare caret is the same pair passed
    // twice.
    static void Selection(Paire a, Paire b) {
        D::SelRunDebut = a.r;
        D::SelPosDebut = a.p;
        D::SelRunFin = b.r;
        D::SelPosFin = b.p;
    }
    static Paire Debut() { return {D::SelRunDebut, D::SelPosDebut}; }
    static Paire Fin() { return {D::SelRunFin, D::SelPosFin}; }
    // Every font, format and brush of the object is held by exactly one run.
    static void ExpectProprietaireUnique(int32_t n) {
        // One set takes the addresses of all three kinds. Null handles are skipped, otherwise two
        // runs that both lack one would count as sharing it.
        std::set<const void*> vus;
        for (const RunTexte& run : Objet(n).Runs)
            for (const void* h : {static_cast<const void*>(run.Police.get()), static_cast<const void*>(run.Format.get()),
                                  static_cast<const void*>(run.Brosse.get())})
                if (h) {
                    // insert().second is false when the address was already in the set, which
                    // means that an earlier run holds the same handle.
                    EXPECT_TRUE(vus.insert(h).second) << "a handle is shared by two runs";
                }
    }
};

// ---- Insertion ----

struct CasInsertion {
    Runs runs;
    // Equal pairs mean a bare caret, and the test then calls a different method than for a
    // selection.
    Paire debut, fin;
    const char* s;
    Runs attendu;
    Paire caret;
};

TEST_F(SaisieTest, InsertionAtTheCaretAndOverTheSelection) {
    // A mark typed at the very start is doubled: "abc" becomes "||abc" with the caret at 2. A
    // character typed at 0 or 1 of such a pair takes the place of one mark, giving "x|abc". A mark
    // put over a selection at the start is not doubled: "|def". The string "« " adds two
    // characters, but the caret is expected only one further, at 2.
    const std::vector<CasInsertion> cas = {
        {Textes({""}), {0, 0}, {0, 0}, "a", Textes({"a"}), {0, 1}},
        {Textes({""}), {0, 0}, {0, 0}, "|", Textes({"||"}), {0, 2}},
        {Textes({"abc"}), {0, 0}, {0, 0}, "|", Textes({"||abc"}), {0, 2}},
        {Textes({"abc"}), {0, 1}, {0, 1}, "x", Textes({"axbc"}), {0, 2}},
        {Textes({"abc"}), {0, 3}, {0, 3}, "d", Textes({"abcd"}), {0, 4}},
        {Textes({"||abc"}), {0, 1}, {0, 1}, "x", Textes({"x|abc"}), {0, 1}},
        {Textes({"||abc"}), {0, 0}, {0, 0}, "x", Textes({"x|abc"}), {0, 1}},
        {Textes({"||abc"}), {0, 1}, {0, 1}, "|", Textes({"|||abc"}), {0, 2}},
        {Textes({"||"}), {0, 2}, {0, 2}, "|", Textes({"|||"}), {0, 3}},
        {Textes({"abc"}), {0, 1}, {0, 1}, "« ", Textes({"a« bc"}), {0, 2}},
        {Textes({"abcdef"}), {0, 1}, {0, 4}, "x", Textes({"axef"}), {0, 2}},
        {Textes({"abc", "def", "ghi"}), {0, 1}, {2, 1}, "x", Textes({"ax", "hi"}), {0, 2}},
        // The emptied end run stays; the layout then drops an empty last run.
        {Textes({"abc", "def"}), {0, 1}, {1, 3}, "x", Textes({"ax"}), {0, 2}},
        {Textes({"abc", "def", "g"}), {0, 1}, {1, 3}, "x", Textes({"ax", "", "g"}), {0, 2}},
        {Textes({"abcdef"}), {0, 0}, {0, 3}, "|", Textes({"|def"}), {0, 1}},
        // The cut: the caret stays where the selection began.
        {Textes({"abcdef"}), {0, 1}, {0, 4}, "", Textes({"aef"}), {0, 1}},
    };
    for (const CasInsertion& c : cas) {
        SCOPED_TRACE((c.runs.front() + QStringLiteral(" + ") + T(c.s)).toStdString());
        const int32_t n = Texte(c.runs);
        Selection(c.debut, c.fin);
        // The history is not reset between these cases, so the check below is relative to the
        // state number before the edit.
        const int32_t etats = D::DernierEtatTexte;
        // A caret goes through the paragraph insertion, a real selection through the replacing
        // one. An empty string over a selection is the cut.
        if (c.debut == c.fin) mod_Texte::InsererChaineParagraphe(n, T(c.s), false);
        else mod_Texte::InsererChaine(n, T(c.s));
        EXPECT_EQ(TextesDe(n), c.attendu);
        EXPECT_EQ(Debut(), c.caret);
        EXPECT_EQ(Fin(), c.caret);
        EXPECT_EQ(D::DernierEtatTexte, etats + 1);
        // The total must agree with the last run's start plus its length, so an edit has to bring
        // the offsets of the later runs up to date as well.
        EXPECT_EQ(Objet(n).NbCaracteres, Objet(n).Runs.back().Debut + Objet(n).Runs.back().Longueur);
        ExpectProprietaireUnique(n);
        // Cuts the object list back to its first entry so that frames do not pile up from case to
        // case. The index n must not be used after this.
        D::Objets.resize(1);
    }
}

TEST_F(SaisieTest, ReplacingAcrossRunsKeepsTheEndRunsAttributesWithNewHandles) {
    const int32_t n = Texte(Textes({"abc", "def", "ghi"}));
    // These are copies of the shared pointers. They keep the old fonts alive through the edit, so
    // a new font cannot land on a freed address and look like the old one.
    const auto premiere = Objet(n).Runs[0].Police, troisieme = Objet(n).Runs[2].Police;
    Selection({0, 1}, {2, 1});
    mod_Texte::InsererChaine(n, T("x"));
    // An ASSERT, because run 1 is read next. "abc" keeps "a" and gains "x", "def" disappears, and
    // "hi" moves from index 2 to index 1.
    ASSERT_EQ(Objet(n).Runs.size(), 2u);
    EXPECT_EQ(Objet(n).Runs[0].Police, premiere);
    // 14 is the size given to the third run, so the remaining "hi" kept its own attributes
    // although its font object is a new one.
    EXPECT_EQ(Objet(n).Runs[1].Taille, 14.0F);
    EXPECT_NE(Objet(n).Runs[1].Police, troisieme);
    EXPECT_TRUE(Objet(n).Runs[1].Police && Objet(n).Runs[1].Brosse && Objet(n).Runs[1].Format);
    // The edit must leave the value set by the Texte helper as it was.
    EXPECT_EQ(D::OperationTexte, 8);
}

TEST_F(SaisieTest, ARunJustAppendedWithAMarkTakesTheCharacterAfterIt) {
    const int32_t n = Texte(Textes({"ab", "|"}));
    // The run's text already holds the mark while its length says 0. The caret comes in at
    // position 0, yet "x" has to land behind the mark, and the caret ends at 1, not 2.
    Objet(n).Runs[1].Longueur = 0; // as the caller leaves it
    Selection({1, 0}, {1, 0});
    mod_Texte::InsererChaineParagraphe(n, T("x"), false);
    EXPECT_EQ(TextesDe(n), Textes({"ab", "|x"}));
    EXPECT_EQ(Debut(), (Paire{1, 1}));
}

TEST_F(SaisieTest, TheLigatureReplacesOAndEAndClearsTheFlags) {
    struct Cas {
        const char* texte;
        int32_t p;
        // Chooses which of the two Oe flags is set: the lowercase one when true, the uppercase one
        // when false.
        bool oe;
        const char* s;
        const char* attendu;
        int32_t caret;
    };
    // In "coe" the two letters before the caret become one and "u" follows: 3 - 2 + 1 = 2
    // characters, then 3, so the caret stays at 3. "c" is too short to hold both letters and "xyz"
    // has other ones, so there the character is simply added.
    for (const Cas& c : {Cas{"coe", 3, true, "u", "cœu", 3}, Cas{"COE", 3, false, "U", "CŒU", 3},
                         Cas{"c", 1, true, "u", "cu", 2}, Cas{"xyz", 3, true, "u", "xyzu", 4}}) {
        SCOPED_TRACE(c.texte);
        const int32_t n = Texte(Textes({c.texte}));
        Selection({0, c.p}, {0, c.p});
        // Both O flags are set in every case, so only the Oe flags tell the lowercase case from
        // the uppercase one.
        D::LigatureO = D::LigatureOMajuscule = vb::True;
        D::LigatureOe = vb::ToBool16(c.oe);
        D::LigatureOeMajuscule = vb::ToBool16(!c.oe);
        mod_Texte::InsererChaineParagraphe(n, T(c.s), true);
        EXPECT_EQ(TextesDe(n), Textes({c.attendu}));
        EXPECT_EQ(Debut(), (Paire{0, c.caret}));
        // The flags must be cleared even when no ligature was made, or they would still be set for
        // the next character typed.
        EXPECT_FALSE(D::LigatureO || D::LigatureOMajuscule || D::LigatureOe || D::LigatureOeMajuscule);
        D::Objets.resize(1);
    }
}

// ---- What changes nothing ----

TEST_F(SaisieTest, AnObjectThatIsNotTextOrACaretOnAMissingRunChangesNothing) {
    const int32_t n = Texte(Textes({"abc"}));
    using Edition = void (*)(int32_t);
    // Lambdas without captures convert to plain function pointers, so they share one list with the
    // two methods that already have this signature. The indexes 1 and 3 used below depend on this
    // order.
    const std::vector<Edition> editions = {
        [](int32_t i) { mod_Texte::InsererChaineParagraphe(i, QStringLiteral("x"), false); },
        [](int32_t i) { mod_Texte::InsererChaine(i, QStringLiteral("x")); }, mod_Texte::SupprimerCaractereAvant,
        mod_Texte::SupprimerSelectionTexte};
    for (const Edition e : editions) {
        // The selection {0, 1} to {0, 2} is valid here, so the object's kind is the only thing
        // that can stop the edit. The kind is restored before the checks on runs.
        Objet(n).TypeObjet = object_kinds::GenreRectangle;
        Selection({0, 1}, {0, 2});
        e(n);
        Objet(n).TypeObjet = object_kinds::GenreTexte;
        // The text has a single run, index 0, so runs 5 and 7 do not exist.
        Selection({5, 1}, {5, 1});
        e(n);
        // Only the start is out of range here. Its end is valid, so an edit that checked the end
        // alone would go ahead.
        Selection({7, 0}, {0, 1});
        e(n);
        Selection({0, 1}, {7, 0});
        // Backspace and the insertion at the caret read the start pair only.
        if (e == editions[1] || e == editions[3]) e(n);
        EXPECT_EQ(TextesDe(n), Textes({"abc"}));
        // A refused edit must not leave an undo step either. The history is not reset between the
        // edits, so a state added by one of them would show here.
        EXPECT_EQ(D::DernierEtatTexte, 0);
    }
}

// ---- Deleting the selection ----

struct CasEffacement {
    Runs runs;
    Paire debut, fin;
    Runs attendu;
    Paire caret;
};

TEST_F(SaisieTest, DeletingTheSelection) {
    // What is left never starts with a single mark: "|def" becomes "||def" with the caret at 1. A
    // run emptied in the middle stays as "", but a deletion from the very start drops the runs it
    // covers completely. When the selection starts at position 0 of a later run, the caret goes to
    // the end of the run before: {1, 0} becomes {0, 2} after "ab", or {1, 0} after an empty run 1.
    const std::vector<CasEffacement> cas = {
        {Textes({"abcdef"}), {0, 1}, {0, 4}, Textes({"aef"}), {0, 1}},
        {Textes({"abc|def"}), {0, 0}, {0, 3}, Textes({"||def"}), {0, 1}},
        {Textes({"||abc"}), {0, 0}, {0, 1}, Textes({"||abc"}), {0, 1}},
        {Textes({"ab|cd"}), {0, 1}, {0, 4}, Textes({"ad"}), {0, 1}},
        {Textes({"ab", "cd", "ef"}), {0, 1}, {2, 1}, Textes({"a", "f"}), {0, 1}},
        {Textes({"ab", "cd", "ef"}), {1, 0}, {1, 2}, Textes({"ab", "", "ef"}), {0, 2}},
        {Textes({"ab", "", "ef"}), {2, 0}, {2, 1}, Textes({"ab", "", "f"}), {1, 0}},
        {Textes({"ab", "cd", "ef"}), {0, 0}, {2, 2}, Textes({""}), {0, 0}},
        {Textes({"ab", "cd", "ef"}), {0, 0}, {1, 2}, Textes({"ef"}), {0, 0}},
        {Textes({"ab", "cd"}), {0, 0}, {0, 2}, Textes({"cd"}), {0, 0}},
        {Textes({"||ab", "cd"}), {0, 1}, {1, 1}, Textes({"||", "d"}), {0, 2}},
        {Textes({"x", "ab"}), {1, 0}, {1, 1}, Textes({"x", "b"}), {0, 1}},
        // A backwards drag still under way: put in order, nothing else lost.
        {Textes({"abcdef"}), {0, 4}, {0, 1}, Textes({"aef"}), {0, 1}},
    };
    for (const CasEffacement& c : cas) {
        SCOPED_TRACE(c.runs.front().toStdString());
        const int32_t n = Texte(c.runs);
        Selection(c.debut, c.fin);
        mod_Texte::SupprimerSelectionTexte(n);
        EXPECT_EQ(TextesDe(n), c.attendu);
        EXPECT_EQ(Debut(), c.caret);
        EXPECT_EQ(Fin(), c.caret);
        // One deletion is one undo step, however many runs it crosses. The number is absolute
        // because the history is reset at the end of each case.
        EXPECT_EQ(D::DernierEtatTexte, 1);
        ExpectProprietaireUnique(n);
        D::Objets.resize(1);
        mod_UndoRedoTexte::InitialiserEtats();
    }
}

TEST_F(SaisieTest, DeletingAcrossRunsRebuildsOnlyTheRunsAfterTheStart) {
    int32_t n = Texte(Textes({"ab", "cd", "ef"}));
    // Copies again, so that both old fonts outlive the edit and the pointer comparisons cannot be
    // fooled by a reused address.
    const auto premiere = Objet(n).Runs[0].Police, derniere = Objet(n).Runs[2].Police;
    Selection({0, 1}, {2, 1});
    mod_Texte::SupprimerSelectionTexte(n);
    EXPECT_EQ(Objet(n).Runs[0].Police, premiere);
    // Run 1 is the former run 2, because "cd" lay wholly inside the selection and was removed.
    EXPECT_NE(Objet(n).Runs[1].Police, derniere);
    EXPECT_TRUE(Objet(n).Runs[1].Police && Objet(n).Runs[1].Brosse && Objet(n).Runs[1].Format);

    // The whole text: one empty run, with the attributes of the run where
    // the selection ended.
    D::Objets.resize(1);
    n = Texte(Textes({"ab", "cd", "ef"}));
    Selection({0, 0}, {2, 2});
    mod_Texte::SupprimerSelectionTexte(n);
    ASSERT_EQ(Objet(n).Runs.size(), 1u);
    // 14 is the third run's size; the run where the selection began had 12.
    EXPECT_EQ(Objet(n).Runs[0].Taille, 14.0F);
    EXPECT_TRUE(Objet(n).Runs[0].Police);
}

// ---- Backspace ----

TEST_F(SaisieTest, BackspaceRemovesTheCharacterBeforeTheCaret) {
    struct Cas {
        Runs runs;
        Paire caret;
        Runs attendu;
        Paire apres;
    };
    // A run emptied by the deletion is removed, and the caret moves to the start of the run that
    // takes its index: "X" deleted from {"ab", "X", "cd"} gives {1, 0}, before "cd". From {1, 0}
    // the deleted character is the last one of run 0. An empty run before the caret is removed
    // without losing a character. Deleting at 2 in "||abc" takes both leading marks, while
    // "X||abc" becomes "|||abc".
    const std::vector<Cas> cas = {
        {Textes({"abc"}), {0, 0}, Textes({"abc"}), {0, 0}},
        {Textes({""}), {0, 0}, Textes({""}), {0, 0}},
        {Textes({"abc"}), {0, 2}, Textes({"ac"}), {0, 1}},
        {Textes({"abc", "def"}), {1, 0}, Textes({"ab", "def"}), {0, 2}},
        {Textes({"ab", "X", "cd"}), {1, 1}, Textes({"ab", "cd"}), {1, 0}},
        {Textes({"ab", "", "cd"}), {2, 0}, Textes({"ab", "cd"}), {1, 0}},
        {Textes({"ab|cd"}), {0, 3}, Textes({"abcd"}), {0, 2}},
        {Textes({"X||abc"}), {0, 1}, Textes({"|||abc"}), {0, 0}},
        {Textes({"||abc"}), {0, 2}, Textes({"abc"}), {0, 0}},
        {Textes({"||abc"}), {0, 1}, Textes({"||abc"}), {0, 0}},
        {Textes({"X|"}), {0, 1}, Textes({""}), {0, 0}},
        {Textes({"||", "abc"}), {1, 0}, Textes({"abc"}), {0, 0}},
        {Textes({"X"}), {0, 1}, Textes({""}), {0, 0}},
        // The last run emptied and removed: the caret goes to the text's end.
        {Textes({"ab", "X"}), {1, 1}, Textes({"ab"}), {0, 2}},
        // A lone leading mark removed while the caret is in a later run: the
        // caret stays on its character.
        {Textes({"|", "ab", "cd"}), {2, 1}, Textes({"ab", "d"}), {1, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.runs.front().toStdString());
        const int32_t n = Texte(c.runs);
        Selection(c.caret, c.caret);
        std::vector<std::shared_ptr<QFont>> polices;
        for (const RunTexte& run : Objet(n).Runs) polices.push_back(run.Police);
        mod_Texte::SupprimerCaractereAvant(n);
        EXPECT_EQ(TextesDe(n), c.attendu);
        EXPECT_EQ(Debut(), c.apres);
        EXPECT_EQ(Fin(), c.apres);
        // A state is recorded even in the first two cases, where nothing stands before the caret
        // and the text stays the same.
        EXPECT_EQ(D::DernierEtatTexte, 1);
        ExpectProprietaireUnique(n);
        D::Objets.resize(1);
        mod_UndoRedoTexte::InitialiserEtats();
    }
}

TEST_F(SaisieTest, BackspaceThatEmptiesTheTextRebuildsTheRegionsAtOnce) {
    const int32_t n = Texte(Textes({"X|"}));
    Selection({0, 1}, {0, 1});
    mod_Texte::SupprimerCaractereAvant(n);
    // "X|" without its "X" is a lone mark, which is removed too. The regions must already match
    // the empty text, since the test does not ask for them again: one entry, and that entry is
    // null.
    ASSERT_EQ(Objet(n).RegionsCaracteres.size(), 1u);
    EXPECT_FALSE(Objet(n).RegionsCaracteres[0]);
    // The empty run still needs a font, as the next character typed goes into it.
    EXPECT_TRUE(Objet(n).Runs[0].Police);
}

// ---- Caret keys ----

TEST_F(SaisieTest, RightAndLeftCrossRunBoundariesAndCollapseTheSelection) {
    int32_t n = Texte(Textes({"abc", "defg"}));
    Selection({0, 3}, {0, 3});
    // {0, 3} and {1, 0} are the same place in the text, so a move has to pass a character and not
    // just the boundary: right from {0, 3} goes behind "d", to {1, 1}.
    mod_Texte::DeplacerInsertionDroite(n);
    EXPECT_EQ(Debut(), (Paire{1, 1}));
    EXPECT_EQ(Fin(), (Paire{1, 1}));
    Selection({1, 0}, {1, 0});
    // The same in the other direction: left from {1, 0} passes "c" and gives {0, 2}, not {0, 3}.
    mod_Texte::DeplacerInsertionGauche(n);
    EXPECT_EQ(Debut(), (Paire{0, 2}));
    // At the ends nothing moves.
    Selection({1, 4}, {1, 4});
    mod_Texte::DeplacerInsertionDroite(n);
    EXPECT_EQ(Debut(), (Paire{1, 4}));
    Selection({0, 0}, {0, 0});
    mod_Texte::DeplacerInsertionGauche(n);
    EXPECT_EQ(Debut(), (Paire{0, 0}));

    D::Objets.resize(1);
    n = Texte(Textes({"abc", "def", "ghi"}));
    Selection({0, 1}, {2, 2});
    // The move starts from the beginning of the selection, not its end: {0, 1} plus one character
    // is {0, 2}, and both pairs take that value.
    mod_Texte::DeplacerInsertionDroite(n);
    EXPECT_EQ(Debut(), (Paire{0, 2}));
    EXPECT_EQ(Fin(), (Paire{0, 2}));
}

TEST_F(SaisieTest, RightOverAParagraphMarkGivesColumnZero) {
    const int32_t n = Texte(Textes({"Hello world|again"}));
    // A value other than 0, so that the final check proves the key wrote the column. The mark is
    // character 11, and 12 is the first place of the second line.
    D::ColonneInsertion = 7;
    Selection({0, 11}, {0, 11});
    mod_Texte::DeplacerInsertionDroite(n);
    EXPECT_EQ(Debut(), (Paire{0, 12}));
    EXPECT_EQ(D::ColonneInsertion, 0);
}

TEST_F(SaisieTest, WordMovesAndExtensions) {
    // With a leading space, the next word starts at 1, so the move stops there and not at the end
    // of the word.
    int32_t n = Texte(Textes({" abc"}));
    Selection({0, 0}, {0, 0});
    mod_Texte::DeplacerInsertionMotDroite(n);
    EXPECT_EQ(Debut(), (Paire{0, 1}));

    D::Objets.resize(1);
    // The words start at 0, 4 and 8, and the text ends at 13. Extending right moves only the end,
    // first to 8 and then to 13 as no word follows. Extending left moves only the start, from 4 to
    // 0.
    n = Texte(Textes({"one two three"}));
    Selection({0, 4}, {0, 4});
    mod_Texte::EtendreSelectionMotDroite(n);
    EXPECT_EQ(Fin(), (Paire{0, 8}));
    mod_Texte::EtendreSelectionMotDroite(n);
    EXPECT_EQ(Fin(), (Paire{0, 13}));
    EXPECT_EQ(Debut(), (Paire{0, 4}));
    mod_Texte::EtendreSelectionMotGauche(n);
    EXPECT_EQ(Debut(), (Paire{0, 0}));
    EXPECT_EQ(Fin(), (Paire{0, 13}));

    Selection({0, 13}, {0, 13});
    // Unlike the extensions, this moves both ends together, to the start of "three".
    mod_Texte::DeplacerInsertionMotGauche(n);
    EXPECT_EQ(Debut(), (Paire{0, 8}));
    EXPECT_EQ(Fin(), (Paire{0, 8}));
}

TEST_F(SaisieTest, UpAndDownKeepTheGoalColumn) {
    // The first line has 11 letters and its mark, so the second starts at 12 and the text ends at
    // 17. Column 4 of the second line is therefore 12 + 4 = 16.
    int32_t n = Texte(Textes({"Hello world|again"}));
    // Up on the first line, Down on the last: nothing changes.
    Selection({0, 3}, {0, 3});
    // The caret is really at column 3. The different value shows that a key which cannot move
    // leaves the goal column alone too.
    D::ColonneInsertion = 5;
    mod_Texte::DeplacerInsertionHaut(n);
    EXPECT_EQ(Debut(), (Paire{0, 3}));
    EXPECT_EQ(D::ColonneInsertion, 5);
    Selection({0, 13}, {0, 13});
    D::ColonneInsertion = 1;
    mod_Texte::DeplacerInsertionBas(n);
    EXPECT_EQ(Debut(), (Paire{0, 13}));
    EXPECT_EQ(D::ColonneInsertion, 1);
    // Down from column 4 of the first line, and up again.
    Selection({0, 4}, {0, 4});
    D::ColonneInsertion = 4;
    mod_Texte::DeplacerInsertionBas(n);
    EXPECT_EQ(Debut(), (Paire{0, 16}));
    mod_Texte::DeplacerInsertionHaut(n);
    EXPECT_EQ(Debut(), (Paire{0, 4}));
    // Down just before the last character: the end of the text.
    Selection({0, 16}, {0, 16});
    // Down on the last line left the caret at 13 earlier, but from 16, one short of the end, it
    // goes to 17.
    mod_Texte::DeplacerInsertionBas(n);
    EXPECT_EQ(Debut(), (Paire{0, 17}));
    EXPECT_EQ(Fin(), (Paire{0, 17}));

    // Up onto a shorter line: just before its last character (its mark).
    D::Objets.resize(1);
    // The second line starts at 3, so position 8 is column 5. The first line is too short for
    // that, and the caret stops at 2, before the mark and not behind it.
    n = Texte(Textes({"ab|cdefgh"}));
    Selection({0, 8}, {0, 8});
    D::ColonneInsertion = 5;
    mod_Texte::DeplacerInsertionHaut(n);
    EXPECT_EQ(Debut(), (Paire{0, 2}));
}

TEST_F(SaisieTest, HomeAndEndGoToTheEndsOfTheWholeTextAndKeepTheColumn) {
    const int32_t n = Texte(Textes({"ab|cd", "efg"}));
    Selection({0, 4}, {0, 4});
    D::ColonneInsertion = 3;
    // From the second line of run 0 the caret goes to the end of the last run, not to the end of
    // its own line or run.
    mod_Texte::DeplacerInsertionFin(n);
    EXPECT_EQ(Debut(), (Paire{1, 3}));
    EXPECT_EQ(Fin(), (Paire{1, 3}));
    mod_Texte::DeplacerInsertionDebut(n);
    EXPECT_EQ(Debut(), (Paire{0, 0}));
    EXPECT_EQ(Fin(), (Paire{0, 0}));
    EXPECT_EQ(D::ColonneInsertion, 3);
}

TEST_F(SaisieTest, NoKeyMovesTheCaretInAnEmptyText) {
    const int32_t n = Texte(Textes({""}));
    using Touche = void (*)(int32_t);
    // The casts give all entries one pointer type. In an empty text {0, 0} is the only valid
    // place, so the four word keys must find no word and stay there as well.
    for (const Touche t : {Touche(mod_Texte::DeplacerInsertionDroite), Touche(mod_Texte::DeplacerInsertionGauche),
                           Touche(mod_Texte::DeplacerInsertionHaut), Touche(mod_Texte::DeplacerInsertionBas),
                           Touche(mod_Texte::DeplacerInsertionDebut), Touche(mod_Texte::DeplacerInsertionFin),
                           Touche(mod_Texte::DeplacerInsertionMotDroite), Touche(mod_Texte::DeplacerInsertionMotGauche),
                           Touche(mod_Texte::EtendreSelectionMotDroite), Touche(mod_Texte::EtendreSelectionMotGauche)}) {
        Selection({0, 0}, {0, 0});
        t(n);
        EXPECT_EQ(Debut(), (Paire{0, 0}));
        EXPECT_EQ(Fin(), (Paire{0, 0}));
    }
}

} // namespace
