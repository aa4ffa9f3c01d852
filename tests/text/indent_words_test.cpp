// The indent of the selected text and the tidying at the marker's release,
// the word under a double-click, and the removal of paragraph marks.
#include "text_fixture.h"

#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "text/mod_Texte_Souris.h"

using namespace text_tests;

namespace {

// The paragraph mark the test texts are built with, U+00A4. T() swaps each '|' for it, so a mark
// counts as one character in every offset: in "one|two" the mark is at 3 and "two" starts at 4.
const QString M(QChar(0x00A4));
// Test texts write the paragraph mark as '|'.
QString T(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('|'), M); }

// Every test starts and ends with an empty undo history, and the state limit is raised to 100 in
// between. The helpers build runs, set the selection and read both back as plain values that
// compare in one EXPECT_EQ.
class RetraitMotsTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        maxEtats_ = D::NombreMaxEtatsTexte;
        D::NombreMaxEtatsTexte = 100;
        mod_UndoRedoTexte::InitialiserEtats();
        // Cleared before each test because one test below sets it to True, and mark removal does
        // nothing while it is on.
        D::MultiSelection = vb::False;
    }
    void TearDown() override {
        // The history is emptied while the raised limit still holds; only then does the saved
        // limit come back.
        mod_UndoRedoTexte::InitialiserEtats();
        D::NombreMaxEtatsTexte = maxEtats_;
        D::TypePoignee = 0;
        TexteTest::TearDown();
    }
    // A laid-out frame of runs told apart by their size (12, 13, 14...), current.
    static int32_t Texte(std::initializer_list<const char*> textes) {
        std::vector<Morceau> runs;
        float taille = 12;
        for (const char* t : textes) runs.push_back({T(t), taille++});
        const int32_t n = Cadre(QRectF(0, 0, 400, 200), {});
        for (const Morceau& m : runs) Objet(n).Runs.push_back(EnRun(m));
        // The value 8 is held only while the fonts are created for each run. It returns to 0
        // before the frame is handed over, and several tests check that it is still 0 after the
        // call they make.
        D::OperationTexte = 8;
        for (size_t r = 0; r < Objet(n).Runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        D::OperationTexte = 0;
        D::ObjetCourant = n;
        return n;
    }
    // Start run and offset, then end run and offset. Nothing is ordered or clamped here, so a case
    // can pass a reversed or out-of-range selection on purpose.
    static void Selection(int32_t a, int32_t s, int32_t b, int32_t e) {
        D::SelRunDebut = a;
        D::SelPosDebut = s;
        D::SelRunFin = b;
        D::SelPosFin = e;
    }
    static std::array<int32_t, 4> Sel() { return {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin}; }
    static std::vector<QString> Textes(int32_t n) {
        std::vector<QString> t;
        for (const RunTexte& r : Objet(n).Runs) t.push_back(r.Texte);
        return t;
    }
    static std::vector<float> Retraits(int32_t n) {
        std::vector<float> v;
        for (const RunTexte& r : Objet(n).Runs) v.push_back(r.Retrait);
        return v;
    }
    // True when no two runs hold the same font, brush or format. Null handles are skipped, so runs
    // without one don't count as sharing. A split that gave both halves the same handle would fail
    // here.
    static bool HandlesSeuls(int32_t n) {
        const auto& runs = Objet(n).Runs;
        for (size_t i = 0; i < runs.size(); ++i)
            for (size_t j = i + 1; j < runs.size(); ++j)
                if ((runs[i].Police && runs[i].Police == runs[j].Police) ||
                    (runs[i].Brosse && runs[i].Brosse == runs[j].Brosse) ||
                    (runs[i].Format && runs[i].Format == runs[j].Format))
                    return false;
        return true;
    }

private:
    int32_t maxEtats_ = 0;
};

// One selection and its result: `attendu` and `retraits` run in parallel, one entry per run after
// the split, and `apres` is the selection renumbered for the new runs.
struct CasRetrait {
    const char* nom;
    std::initializer_list<const char*> runs;
    std::array<int32_t, 4> selection;
    std::vector<QString> attendu;
    std::vector<float> retraits;
    std::array<int32_t, 4> apres;
};

TEST_F(RetraitMotsTest, TheSelectionTakesRunsOfItsOwnThatCarryTheIndent) {
    // "strictly inside" cuts "abcdef" at 2 and 4; only "cd" gets 9, and since "ab" is now run 0
    // the selection becomes run 1, 0 to 2. In the reversed case (1,9)-(0,1) is put in order and 9
    // is cut to the length 3; splitting "abc" then moves "def" to run 2, giving (1,0)-(2,3). A
    // selection ending at offset 0 leaves an empty run that carries the indent too.
    const CasRetrait cas[] = {
        {"caret inside a run", {"abcdef", "gh"}, {0, 2, 0, 2}, {"abcdef", "gh"}, {9, 0}, {0, 2, 0, 2}},
        {"whole run", {"abc", "def"}, {1, 0, 1, 3}, {"abc", "def"}, {0, 9}, {1, 0, 1, 3}},
        {"a mark and the rest", {"|abc"}, {0, 1, 0, 4}, {T("|abc")}, {9}, {0, 1, 0, 4}},
        {"strictly inside", {"abcdef"}, {0, 2, 0, 4}, {"ab", "cd", "ef"}, {0, 9, 0}, {1, 0, 1, 2}},
        {"from offset 1 to the end", {"abcdef"}, {0, 1, 0, 6}, {"a", "bcdef"}, {0, 9}, {1, 0, 1, 5}},
        {"head of a run", {"abcdef"}, {0, 0, 0, 2}, {"ab", "cdef"}, {9, 0}, {0, 0, 0, 2}},
        {"ends at offset 0 of a later run", {"abc", "def"}, {0, 0, 1, 0}, {"abc", "", "def"}, {9, 9, 0}, {0, 0, 1, 0}},
        {"across runs, both ends inside", {"abc", "def", "ghi"}, {0, 1, 2, 2},
         {"a", "bc", "def", "gh", "i"}, {0, 9, 9, 9, 0}, {1, 0, 3, 2}},
        {"reversed and out of range", {"abc", "def"}, {1, 9, 0, 1}, {"a", "bc", "def"}, {0, 9, 9}, {1, 0, 2, 3}},
    };
    for (const CasRetrait& c : cas) {
        // A single blank object replaces whatever the previous case left, so cases don't affect
        // each other.
        D::Objets.assign(1, ObjetDessin{});
        const int32_t n = Texte(c.runs);
        Selection(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        float v = 9;
        mod_Texte::AppliquerRetraitSelection(v);
        EXPECT_EQ(Textes(n), c.attendu) << c.nom;
        EXPECT_EQ(Retraits(n), c.retraits) << c.nom;
        EXPECT_EQ(Sel(), c.apres) << c.nom;
        EXPECT_TRUE(HandlesSeuls(n)) << c.nom;
        EXPECT_EQ(D::OperationTexte, 0) << c.nom;
        // The same value again splits nothing more.
        mod_Texte::AppliquerRetraitSelection(v);
        EXPECT_EQ(Textes(n), c.attendu) << c.nom << ", twice";
    }
}

TEST_F(RetraitMotsTest, ACaretKeepsTheRunsHandlesAndANegativeIndentIsStored) {
    const int32_t n = Texte({"abcdef"});
    // A caret indents its whole run without splitting it, so the run must still hold this very
    // font afterwards.
    const FontHandle police = Objet(n).Runs[0].Police;
    Selection(0, 3, 0, 3);
    mod_Texte::AppliquerRetraitSelection(-12.5F);
    EXPECT_EQ(Objet(n).Runs[0].Retrait, -12.5F);
    EXPECT_EQ(Objet(n).Runs[0].Police, police);
    EXPECT_EQ(D::OperationTexte, 0);
}

// The marker stands at the frame's left edge plus the caret run's indent,
// whichever state undo or redo brings back, and a drag starts from there.
TEST_F(RetraitMotsTest, UndoAndRedoPutTheIndentMarkerOverTheIndentTheyBringBack) {
    struct Cas {
        const char* nom;
        bool retablir;
        float retrait; // of the caret's run afterwards
    } cas[] = {{"undo", false, 0}, {"redo", true, 100}};
    for (const Cas& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        mod_UndoRedoTexte::InitialiserEtats();
        D::Zoom = 1;
        const int32_t n = Cadre(QRectF(50, 20, 400, 200), {{T("abc|")}, {T("def")}});
        D::ObjetCourant = n;
        Selection(1, 1, 1, 1);
        // One state is saved with indent 0 and another after the indent becomes 100, so undo goes
        // back to 0 and redo returns to 100.
        mod_UndoRedoTexte::SauverEtat();
        mod_Texte::AppliquerRetraitSelection(100);
        // Places the marker for indent 100, at x = 150, before the undo. A marker left where it
        // was would then miss the expected x = 50.
        mod_CreerPathRegionBorder::CreerRegionsCadre();
        mod_UndoRedoTexte::SauverEtat();
        mod_UndoRedoTexte::AnnulerRetablir(false);
        if (c.retablir) {
            // The same precaution the other way round: the marker is rebuilt at indent 0, so the
            // redo has to move it back to x = 150.
            mod_CreerPathRegionBorder::CreerRegionsCadre();
            mod_UndoRedoTexte::AnnulerRetablir(true);
        }
        ASSERT_EQ(Objet(n).Runs[1].Retrait, c.retrait) << c.nom;
        // The frame's left edge is 50 and its top 20, so x is 50 after undo and 150 after redo.
        // The point lies a quarter of the marker unit above the top edge.
        const QPointF marque(50 + c.retrait, 20 - mod_CreerPathRegionBorder::UniteMarqueur(1) / 4);
        EXPECT_NEAR(Objet(n).PointPoignee3.X, marque.x(), 1e-3) << c.nom;
        ASSERT_TRUE(Objet(n).RegionPoignee3) << c.nom;
        EXPECT_TRUE(Objet(n).RegionPoignee3->IsVisible(marque)) << c.nom;
        // A 10 px drag from the marker adds 10 to the indent shown.
        D::TypePoignee = tool_modes::PoigneeCadreTexte4;
        // With the mouse origin at 0,0 and a zoom of 1, the call with (10, 0) is a 10 px move to
        // the right: the indent ends at 10 after undo and 110 after redo.
        D::SourisPixelX = 0;
        D::SourisPixelY = 0;
        mod_Texte::GlisserRetraitTexte(10, 0);
        EXPECT_NEAR(Objet(n).Runs[1].Retrait, c.retrait + 10, 1e-3) << c.nom;
    }
}

// Runs and selection before the tidying, then the run texts and selection expected after both
// passes.
struct CasNettoyage {
    const char* nom;
    std::initializer_list<const char*> runs;
    std::array<int32_t, 4> selection;
    std::vector<QString> attendu;
    std::array<int32_t, 4> apres;
};

TEST_F(RetraitMotsTest, TheReleaseDropsTheLeadingMarkRunAndFoldsLoneMarksFromTheBack) {
    // In "lone mark folded" the mark joins the front of "def", so a caret at run 2, offset 0
    // becomes run 1, offset 1: one run fewer, one character more before it. A following run that
    // already starts with a mark takes no second one. Empty runs go from the middle but stay at
    // either end.
    const CasNettoyage cas[] = {
        {"leading mark", {"|", "Titre", "|", "Suite"}, {0, 0, 0, 0}, {"Titre", T("|Suite")}, {0, 0, 0, 0}},
        {"from the back", {"Titre", "|", "Suite", "|", ""}, {0, 0, 0, 0}, {"Titre", T("|Suite"), T("|")}, {0, 0, 0, 0}},
        {"empty inner run", {"abc", "", "def"}, {2, 1, 2, 1}, {"abc", "def"}, {1, 1, 1, 1}},
        {"lone mark folded", {"abc", "|", "def"}, {2, 0, 2, 0}, {"abc", T("|def")}, {1, 1, 1, 1}},
        {"next run has a mark", {"abc", "|", "|def"}, {0, 0, 0, 0}, {"abc", T("|"), T("|def")}, {0, 0, 0, 0}},
        {"empty ends stay", {"", "abc", ""}, {0, 0, 0, 0}, {"", "abc", ""}, {0, 0, 0, 0}},
        {"the only run, a mark", {"|"}, {0, 0, 0, 1}, {T("|")}, {0, 0, 0, 1}},
    };
    for (const CasNettoyage& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        const int32_t n = Texte(c.runs);
        Selection(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        // The leading mark run is dropped first, and the folding then works on the runs that
        // remain.
        mod_Texte::SupprimerParagrapheInitial();
        mod_Texte::NettoyerRuns();
        EXPECT_EQ(Textes(n), c.attendu) << c.nom;
        EXPECT_EQ(Sel(), c.apres) << c.nom;
    }
}

// `caret` is an offset in run 0, and `selection` holds the start and end offsets expected in that
// same run.
struct CasMot {
    const char* nom;
    const char* run;
    int32_t caret;
    std::array<int32_t, 2> selection;
};

TEST_F(RetraitMotsTest, ADoubleClickSelectsTheWordInsideItsRun) {
    // In "one two three" a caret at 5 is inside "two", which spans 4 to 7; the blank after it is
    // taken as well, so the end is 8. A mark at 7 is not taken. Right after a blank or a mark, the
    // word ahead is chosen, not the one behind.
    const CasMot cas[] = {
        {"a word and its blank", "one two three", 5, {4, 8}},
        {"before a mark, the word alone", "one two|three four", 5, {4, 7}},
        {"the last word, to the run's end", "one two", 5, {4, 7}},
        {"at offset 0, the word starting there", "one two", 0, {0, 4}},
        {"after a blank, the word that follows", "one two three", 4, {4, 8}},
        {"after a mark, the word that follows", "one|two three", 4, {4, 8}},
    };
    for (const CasMot& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        // The second run shows that the last word stops at its run's end instead of running on
        // into "next".
        const int32_t n = Texte({c.run, "next"});
        (void)n;
        D::TypePoignee = tool_modes::PoigneeCaractere;
        Selection(0, c.caret, 0, c.caret);
        mod_Texte::SelectionnerMot();
        EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, c.selection[0], 0, c.selection[1]})) << c.nom;
    }
    // Only over a character of the edited text.
    D::TypePoignee = tool_modes::PoigneeObjet;
    // Reuses the last case's text, where offset 5 lies inside "two". Only the handle type differs,
    // so the caret must stay as it is.
    Selection(0, 5, 0, 5);
    mod_Texte::SelectionnerMot();
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 5, 0, 5}));
}

struct CasMarques {
    const char* nom;
    std::initializer_list<const char*> runs;
    std::array<int32_t, 4> selection;
    std::vector<QString> attendu;
};

TEST_F(RetraitMotsTest, RemovingMarksJoinsTheLaterRunsAndAHyphenBeforeAMark) {
    // The first run in range keeps its marks: with runs 1 to 2 selected, "|b" is unchanged and
    // "|c" becomes "c". A caret at 0,0 covers the whole text. A final hyphen goes only when the
    // next run starts with a mark, as in "ab-", "|cd|ef".
    const CasMarques cas[] = {
        {"one run unchanged", {"ab|cd"}, {0, 1, 0, 1}, {T("ab|cd")}},
        {"a lone mark becomes empty", {"ab", "|", "cd"}, {0, 0, 0, 0}, {"ab", "", "cd"}},
        {"hyphen before a mark goes", {"ab-", "|cd|ef"}, {0, 0, 0, 0}, {"ab", "cdef"}},
        {"hyphen without a mark stays", {"ab-", "c|d"}, {0, 0, 0, 0}, {"ab-", "cd"}},
        {"only the selected runs", {"a|", "|b", "|c", "|d"}, {1, 0, 2, 1}, {T("a|"), T("|b"), "c", T("|d")}},
    };
    for (const CasMarques& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        mod_UndoRedoTexte::InitialiserEtats();
        const int32_t n = Texte(c.runs);
        Selection(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        // Each case must add two undo states, including the single run whose text does not change.
        const int32_t etats = D::DernierEtatTexte;
        mod_Texte::SupprimerRetoursLigne();
        EXPECT_EQ(Textes(n), c.attendu) << c.nom;
        EXPECT_EQ(D::DernierEtatTexte, etats + 2) << c.nom;
    }
}

TEST_F(RetraitMotsTest, AfterRemovingMarksTheSelectionNamesExistingOffsets) {
    const int32_t n = Texte({"ab", "c|||d"});
    // The end offset 5 is the length of "c|||d". Once the three marks are gone the run has 2
    // characters, so the end must come back to 2.
    Selection(0, 1, 1, 5);
    mod_Texte::SupprimerRetoursLigne();
    EXPECT_EQ(Textes(n), (std::vector<QString>{"ab", "cd"}));
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 1, 2}));
    // Several objects selected: nothing changes, no undo state.
    D::MultiSelection = vb::True;
    // The selection still reaches into run 1, so this new mark would be in range if several
    // objects were not selected.
    Objet(n).Runs[1].Texte = T("x|");
    const int32_t etats = D::DernierEtatTexte;
    mod_Texte::SupprimerRetoursLigne();
    EXPECT_EQ(Objet(n).Runs[1].Texte, T("x|"));
    EXPECT_EQ(D::DernierEtatTexte, etats);
}

} // namespace
