// Find and replace in the text being edited: occurrences inside one run, the
// two passes with their wrap, the case boxes of the two windows, and what
// each replacement leaves selected and on the undo stack.
#include "text_fixture.h"

#include "document/mod_UndoRedoTexte.h"
#include "document/state_undo.h"
#include "i18n/captions_propres.h"
#include "text/frm_RechercherTexte.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <functional>
#include <vector>

using namespace text_tests;

namespace {

// Test texts write the paragraph mark as '|'.
QString T(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('|'), QChar(0x00A4)); }

// Run and offset of the start, then of the end. The defaulted comparison lets EXPECT_EQ take all
// four at once, so a failure prints the whole selection through the operator below, as in
// (0,1)-(0,2).
struct Sel {
    int32_t rd, pd, rf, pf;
    bool operator==(const Sel&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Sel& s) {
    return o << "(" << s.rd << "," << s.pd << ")-(" << s.rf << "," << s.pf << ")";
}

// The text state is global, so what a test changes here, the undo limit, the status callback and
// the two windows, is put back after it.
class RechercheTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        maxEtats_ = D::NombreMaxEtatsTexte;
        D::NombreMaxEtatsTexte = 100;
        mod_UndoRedoTexte::InitialiserEtats();
        // Messages are appended, so one said twice does not equal the single message expected. The
        // lambda holds this fixture, hence the reset to nullptr in TearDown before the fixture is
        // destroyed.
        main_window::Services().AfficherTexteEtat = [this](const QString& s) { etat_ += s; };
    }
    void TearDown() override {
        main_window::Services().AfficherTexteEtat = nullptr;
        // Both windows are closed after each test, since a case box left ticked would change the
        // searches of the next one.
        frm_RechercherTexte::Decharger();
        frm_RemplacerTexte::Decharger();
        QCoreApplication::processEvents();
        mod_UndoRedoTexte::InitialiserEtats();
        D::NombreMaxEtatsTexte = maxEtats_;
        TexteTest::TearDown();
    }
    // The current text frame holding one run per text.
    static int32_t Texte(const std::vector<const char*>& runs) {
        // Slot 0 stays and earlier frames go, so a table test can call this for each row and get a
        // page with one frame.
        D::Objets.resize(1);
        const int32_t n = Cadre(QRectF(10, 10, 600, 300), {});
        for (const char* r : runs) Objet(n).Runs.push_back(EnRun({T(r)}));
        // Under operation 8 fonts are built from the attributes of each run, not from the current
        // ones. They are made before the frame is laid out.
        D::OperationTexte = 8;
        for (size_t r = 0; r < Objet(n).Runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        MettreEnPage(n);
        D::ObjetCourant = n;
        Selectionner({0, 0, 0, 0});
        return n;
    }
    static void Selectionner(Sel s) {
        D::SelRunDebut = s.rd;
        D::SelPosDebut = s.pd;
        D::SelRunFin = s.rf;
        D::SelPosFin = s.pf;
    }
    static Sel Selection() { return {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin}; }
    static std::vector<QString> Textes() {
        std::vector<QString> v;
        for (const RunTexte& r : Objet(D::ObjetCourant).Runs) v.push_back(r.Texte);
        return v;
    }
    static std::vector<QString> Textes(const std::vector<const char*>& runs) {
        std::vector<QString> v;
        for (const char* r : runs) v.push_back(T(r));
        return v;
    }
    // The case box of a window, opened for the occasion.
    static void Casse(bool remplacer, bool coche) {
        // The window is opened first, then its box is set through Instance. It is left open for
        // the calls that follow in the test, because a closed window counts as case ignored.
        if (remplacer) {
            frm_RemplacerTexte::Afficher(nullptr);
            frm_RemplacerTexte::Instance()->chkCasse->setChecked(coche);
        } else {
            frm_RechercherTexte::Afficher(nullptr);
            frm_RechercherTexte::Instance()->chkCasse->setChecked(coche);
        }
    }

    QString etat_; // what the status bar was told

private:
    int32_t maxEtats_ = 0;
};

TEST_F(RechercheTest, FindSelectsEachOccurrenceInsideOneRunAndWraps) {
    Texte({"xaxaxax"});
    // Nothing moves the selection between calls, so each search goes on from the one before: the
    // matches at 1, 3 and 5, then back to 1 by the wrap.
    for (int32_t p : {1, 3, 5, 1}) {
        mod_Texte::RechercherSuivant("a", false);
        EXPECT_EQ(Selection(), (Sel{0, p, 0, p + 1}));
    }
    // From the start whatever the caret; a single occurrence is found again.
    Selectionner({0, 6, 0, 6});
    mod_Texte::RechercherSuivant("xa", true);
    EXPECT_EQ(Selection(), (Sel{0, 0, 0, 2}));

    struct Cas {
        const char* quoi;
        std::vector<const char*> runs;
        Sel avant;
        const char* cherche;
        Sel apres;
    };
    // A search without the from-start flag begins at SelPosFin in SelRunDebut. For the selection
    // (0,0)-(1,2) over "abab" that is offset 2 of run 0, so the b at 3 is found and not the one at
    // 1. Offset 9 in "ab" is past both characters, which sends the search on to run 1, where the b
    // of "xb" stands at 1. With no match inside a single run the result is the caret at (0,0),
    // even if something was selected before.
    for (const Cas& c : std::vector<Cas>{
             {"split across two runs", {"ab", "cd"}, {0, 0, 0, 0}, "bc", {0, 0, 0, 0}},
             {"absent: the caret at the start", {"abc", "def"}, {1, 1, 1, 2}, "zz", {0, 0, 0, 0}},
             {"in a later run", {"abc", "xbz"}, {0, 2, 0, 2}, "b", {1, 1, 1, 2}},
             {"a user's selection over runs: after SelPosFin in SelRunDebut", {"abab", "ab"}, {0, 0, 1, 2}, "b",
              {0, 3, 0, 4}},
             {"paragraph marks found", {"ab|cd"}, {0, 0, 0, 0}, "|c", {0, 2, 0, 4}},
             {"an offset beyond its run finds nothing there", {"ab", "xb"}, {0, 9, 0, 9}, "b", {1, 1, 1, 2}},
             {"a run beyond the last wraps", {"ab"}, {5, 0, 5, 0}, "b", {0, 1, 0, 2}},
         }) {
        Texte(c.runs);
        Selectionner(c.avant);
        mod_Texte::RechercherSuivant(T(c.cherche), false);
        EXPECT_EQ(Selection(), c.apres) << c.quoi;
    }
}

TEST_F(RechercheTest, AnEmptySearchTextChangesNothing) {
    Texte({"abc"});
    const Sel s{0, 1, 0, 2};
    const int32_t etats = D::DernierEtatTexte;
    for (auto appel : std::vector<std::function<void()>>{
             [] { mod_Texte::RechercherSuivant({}, true); }, [] { mod_Texte::RechercherSuivantRemplacement({}); },
             [] { mod_Texte::RemplacerTexte({}, "x"); }, [] { mod_Texte::RemplacerToutTexte({}, "x"); }}) {
        Selectionner(s);
        appel();
        EXPECT_EQ(Selection(), s);
        EXPECT_EQ(Textes(), Textes({"abc"}));
        EXPECT_EQ(D::DernierEtatTexte, etats);
    }
}

TEST_F(RechercheTest, CaseBoxesOfTheTwoWindows) {
    // Off (or no window): capitals found and a capitalised selection replaced.
    Texte({"one ONE"});
    // From offset 1 the "one" at 0 is behind the caret, so the match at 4 to 7 can only be the
    // capitals.
    Selectionner({0, 1, 0, 1});
    mod_Texte::RechercherSuivant("one", false);
    EXPECT_EQ(Selection(), (Sel{0, 4, 0, 7}));
    mod_Texte::RemplacerTexte("one", "two");
    EXPECT_EQ(Textes(), Textes({"one two"}));

    // On: neither; the find window's box does not count for the replace window.
    Texte({"one ONE"});
    Casse(false, true);
    Selectionner({0, 1, 0, 1});
    mod_Texte::RechercherSuivant("ONE", false);
    EXPECT_EQ(Selection(), (Sel{0, 4, 0, 7}));
    // The search for "ONE" left 4 to 7 selected. With the box ticked "One" matches neither word,
    // so the wrap finds nothing either and the caret goes to the start.
    Selectionner({0, 1, 0, 1});
    mod_Texte::RechercherSuivant("One", false);
    EXPECT_EQ(Selection(), (Sel{0, 0, 0, 0}));
    Selectionner({0, 4, 0, 7});
    mod_Texte::RemplacerTexte("one", "two");
    EXPECT_EQ(Textes(), Textes({"one two"})) << "the replace window is closed: case ignored";

    Texte({"one ONE"});
    Casse(true, true);
    // The capitals are selected but differ from "one" under the ticked box, so nothing is
    // replaced; the search goes on from 7 and wraps to 0 to 3. Replace all then changes that exact
    // match and leaves the capitals.
    Selectionner({0, 4, 0, 7});
    mod_Texte::RemplacerTexte("one", "two");
    EXPECT_EQ(Textes(), Textes({"one ONE"}));
    EXPECT_EQ(Selection(), (Sel{0, 0, 0, 3})) << "the search after it wraps to the exact match";
    mod_Texte::RemplacerToutTexte("one", "x");
    EXPECT_EQ(Textes(), Textes({"x ONE"}));
}

TEST_F(RechercheTest, ReplaceActsOnTheSelectionThenFindsTheNext) {
    // A selection that is no occurrence: unchanged text, an undo state, the next one selected.
    Texte({"cat dog cat"});
    // Offsets 4 to 7 hold "dog". The undo state is added although the text stays, and the search
    // goes on from 7 to the second "cat" at 8.
    Selectionner({0, 4, 0, 7});
    const int32_t etats = D::DernierEtatTexte;
    mod_Texte::RemplacerTexte("cat", "cow");
    EXPECT_EQ(Textes(), Textes({"cat dog cat"}));
    EXPECT_EQ(D::DernierEtatTexte, etats + 1);
    EXPECT_EQ(Selection(), (Sel{0, 8, 0, 11}));

    // A replacement ending with the search text: the next search starts at
    // the old end, inside the inserted text.
    Texte({"cat dog"});
    // The old end is 3, and in "tomcat" the letters from 3 to 6 are "cat", so the match lies in
    // what was just inserted.
    Selectionner({0, 0, 0, 3});
    mod_Texte::RemplacerTexte("cat", "tomcat");
    EXPECT_EQ(Textes(), Textes({"tomcat dog"}));
    EXPECT_EQ(Selection(), (Sel{0, 3, 0, 6}));
}

TEST_F(RechercheTest, ReplaceAllReplacesEveryOccurrenceOfEveryRun) {
    struct Cas {
        const char* quoi;
        std::vector<const char*> runs;
        const char* cherche;
        const char* remplacement;
        std::vector<const char*> apres;
    };
    // In "aaa" the first two letters become "aaa" and the scan goes on after them; the single a
    // left is no match, which gives "aaaa". Runs that lose their whole text are kept empty, so run
    // numbers do not shift.
    for (const Cas& c : std::vector<Cas>{
             {"every run, left to right", {"aXa", "Xa"}, "a", "bb", {"bbXbb", "Xbb"}},
             {"no overlap, the inserted text not searched again", {"aaa"}, "aa", "aaa", {"aaaa"}}, 
             {"empty replacement deletes; an emptied run stays", {"ab", "ab", "cab"}, "ab", "", {"", "", "c"}},
             {"split across runs left alone", {"xa", "bx"}, "ab", "Z", {"xa", "bx"}},
             {"absent: unchanged", {"abc"}, "zz", "y", {"abc"}},
             {"case ignored", {"Teh teh TEH"}, "teh", "the", {"the the the"}},
         }) {
        Texte(c.runs);
        // A selection away from the start shows that replace all resets it to (0,0), also where
        // nothing is found. One undo state is added per call, not one per match or per run, and
        // the absent text adds one too.
        Selectionner({0, 1, 0, 2});
        const int32_t etats = D::DernierEtatTexte;
        mod_Texte::RemplacerToutTexte(T(c.cherche), T(c.remplacement));
        std::vector<QString> attendu;
        for (const char* r : c.apres) attendu.push_back(T(r));
        EXPECT_EQ(Textes(), attendu) << c.quoi;
        EXPECT_EQ(Selection(), (Sel{0, 0, 0, 0})) << c.quoi;
        EXPECT_EQ(D::DernierEtatTexte, etats + 1) << c.quoi;
    }
}

TEST_F(RechercheTest, ReplacementHoldsWhatTheFileKeeps) {
    // What shows after a replacement is what a saved file gives back; a loss is said.
    struct Cas {
        const char* quoi;
        bool tout;
        const char* avant;
        const char* remplacement;
        const char* apres;
        bool dit;
    };
    const QString message = captions_propres::Texte(captions_propres::CaracteresRemplaces);
    for (const Cas& c : std::vector<Cas>{
             {"replace all: greek letters and an arrow", true, "des erreurs", "αβγ→", "des ????", true},
             {"replace the selection: a greek letter", false, "des erreurs", "α", "des ?", true},
             {"replace all: letters of the code page", true, "des erreurs", "é œ € «»", "des é œ € «»", false},
             {"replace the selection: letters of the code page", false, "des erreurs", "é", "des é", false},
             {"replace all, nothing found: nothing said", true, "des fautes", "α", "des fautes", false},
         }) {
        SCOPED_TRACE(c.quoi);
        etat_.clear();
        Texte({c.avant});
        // Offsets 4 to 11 are exactly "erreurs", which the single replacement needs in order to
        // act.
        Selectionner({0, 4, 0, 11});
        if (c.tout) mod_Texte::RemplacerToutTexte("erreurs", T(c.remplacement));
        else mod_Texte::RemplacerTexte("erreurs", T(c.remplacement));
        const QString texte = Objet(D::ObjetCourant).Runs[0].Texte;
        EXPECT_EQ(texte, T(c.apres));
        EXPECT_EQ(texte, TexteRelu(texte));
        EXPECT_EQ(etat_, c.dit ? message : QString());
    }
}

} // namespace
