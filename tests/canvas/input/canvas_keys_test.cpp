// The canvas keys handed on by key-down: typing into text objects and cells
// with the French typing rules, the quick accesses, and key-up's letters.
#include "canvas/input/canvas_keys.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/input/typing_rules.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "support/temp_home.h"
#include "ui/quick_commands.h"
#include "canvas/state_canvas.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "document/state_retouche.h"

#include <QImage>
#include <QKeyEvent>
#include "i18n/mod_Caption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace D = mod_Declaration;
using namespace canvas_keys;

// The ligatures in lower and upper case. Each is a single character, so a text where one replaces
// two typed letters is one character shorter than the keys pressed.
const QString Oe = QString(QChar(0x0153)), OE = QString(QChar(0x0152));
// Each guillemet carries its inner plain space, so one press of the quote key puts two characters
// in the text.
const QString Ouvrant = QString(QChar(0x00AB)) + " ", Fermant = QString(" ") + QChar(0x00BB);

// One key pressed as the keyboard adapter sees it: its Qt key, modifiers and
// the layout's text.
struct Touche {
    int key;
    // What the layout makes of the key, empty for dead, arrow and function keys. It can disagree
    // with the key: AltGr+E has the key E and the text of the euro sign.
    QString texte;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

// Builds the press of an ASCII letter: 'U' gives Key_A + 20, which is Key_U, with the text "U" and
// Shift. The offset from 'A' has no meaning for other characters, so quotes, Enter and dead keys
// are written out as Touche values.
Touche Lettre(char c) {
    const QChar q = QLatin1Char(c);
    const bool majuscule = q.isUpper();
    return {Qt::Key_A + (q.toUpper().unicode() - 'A'), QString(q), majuscule ? Qt::ShiftModifier : Qt::NoModifier};
}

class TypingTest : public ::testing::Test {
protected:
    // Lays out object 1 as an empty text and object 2 as a table of two cells, with one empty run
    // in the text and in each cell. Index 0 is a filler, since 0 as the current object means none.
    // Tests that loop over cases call this again to start each case from an empty text.
    void SetUp() override {
        Remettre();
        D::Objets.assign(2, ObjetDessin());
        D::Objets[1].TypeObjet = 6;
        D::Objets[1].Runs.assign(1, RunTexte());
        ObjetDessin tableau;
        tableau.TypeObjet = 11;
        tableau.Cellules.assign(2, CelluleTableau());
        for (CelluleTableau& c : tableau.Cellules) c.Caracteres.assign(1, RunTexte());
        D::Objets.push_back(tableau);
        D::ObjetCourant = 1;
        D::ModeOutil = tool_modes::OutilTexte;
        main_window::Services() = ServicesFenetre{};
    }
    void TearDown() override {
        Remettre();
        D::Objets.clear();
        // A test may have installed a callback that captures one of its locals by reference, so
        // the services are dropped before the next test.
        main_window::Services() = ServicesFenetre{};
    }
    // Clears what one key leaves for the next: selection, pending accents and ligature letters,
    // word and paragraph flags, and the keystroke count. The objects are left alone. Langue 0 is
    // the value under which the French rules apply.
    static void Remettre() {
        D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
        D::AccentCirconflexe = D::AccentTrema = D::LigatureO = D::LigatureOMajuscule = vb::False;
        D::LigatureOe = D::LigatureOeMajuscule = D::MotEnCours = D::DebutParagraphe = D::ApresEffacement = vb::False;
        D::ToucheEnfoncee = D::FormatEnAttente = vb::False;
        D::NombreFrappes = 0;
        D::Langue = 0;
        D::CelluleCourante = 0;
        D::Occupe = false;
    }
    // Presses the key through the adapter, then the routine key-down hands it to.
    void Taper(const Touche& t, bool cellule = false) {
        const QKeyEvent event(QEvent::KeyPress, t.key, t.mods, t.texte);
        // The adapter has to run before each routine. Only the key code and the mask are passed on
        // below, so the layout's text reaches the routine through what the adapter keeps from the
        // event.
        const pointer_input::ArgumentsClavier a = pointer_input::DepuisClavier(event);
        if (cellule) ToucheCellule(a.KeyCode, a.Shift);
        else ToucheTexte(a.KeyCode, a.Shift);
    }
    void TaperMot(const char* lettres, bool cellule = false) {
        // One press per letter, with the typing state carried from one to the next; the ligature
        // and guillemet rules depend on that memory.
        for (const char* c = lettres; *c; ++c) Taper(Lettre(*c), cellule);
    }
    // Reads the first run of the text object. What is typed into a table cell does not show here.
    static QString Texte() { return D::Objets[1].Runs[0].Texte; }
};

TEST_F(TypingTest, TheOeLigatureFollowsTheLetters) {
    struct Cas {
        const char* lettres;
        QString attendu;
    };
    // The letter after "oe" decides: u and s join the pair, r leaves it apart. An x between o and
    // e breaks the pair, and in "ooeu" only the second o takes part. The case of the ligature
    // follows the typed letters.
    const Cas cas[] = {
        {"oeu", Oe + "u"}, {"OeU", OE + "U"}, {"oer", "oer"}, {"oes", Oe + "s"}, {"oxeu", "oxeu"}, {"ooeu", "o" + Oe + "u"},
    };
    for (const Cas& c : cas) {
        // The framework calls SetUp once per test, so each case calls it again; otherwise the text
        // and the pending letters of the case before would stay.
        SetUp();
        TaperMot(c.lettres);
        EXPECT_EQ(Texte(), c.attendu) << c.lettres;
        // For "oeu" three keys are pressed but the caret must end at 2, so joining the letters
        // also has to pull the caret back by one.
        EXPECT_EQ(D::SelPosDebut, c.attendu.size()) << c.lettres << ": the caret ends after the last letter";
        EXPECT_EQ(D::SelPosFin, D::SelPosDebut);
    }
}

TEST_F(TypingTest, TheLigatureNeedsTheFrenchInterfaceInTexts) {
    // Any pending state is already clear from SetUp, so the language is the one difference from
    // the "oeu" case above, which gives the ligature.
    D::Langue = 1;
    TaperMot("oeu");
    EXPECT_EQ(Texte(), "oeu");
}

TEST_F(TypingTest, TheDoubleQuoteKeyGivesGuillemets) {
    // French layout: the key of the digit 3 types a double quote.
    const Touche guillemet{Qt::Key_QuoteDbl, "\""};
    const Touche entree{Qt::Key_Return, "\r"};
    Taper(entree);
    Taper(guillemet);
    TaperMot("mot");
    Taper(guillemet);
    const QString marque(typing_rules::MarqueParagraphe);
    // The first quote follows a paragraph mark and opens, the second follows the word "mot" and
    // closes. After the marks come 2 + 3 + 2 characters.
    EXPECT_EQ(Texte(), marque + marque + Ouvrant + "mot" + Fermant) << "Enter in an empty text doubles the mark";
    EXPECT_EQ(D::SelPosDebut, Texte().size()) << "the caret moves past both characters";

    // After a word and a backspace, the character before the caret decides.
    SetUp();
    TaperMot("ab");
    // Set by hand to keep the text at "ab". A real Backspace sets the same flag but would also
    // remove the b.
    D::ApresEffacement = vb::True;
    Taper(guillemet);
    EXPECT_EQ(Texte(), "ab" + Fermant);
    SetUp();
    Taper(guillemet);
    EXPECT_EQ(Texte(), Ouvrant) << "at the start of a text the guillemet opens";
}

TEST_F(TypingTest, TheDeadKeyComposesOnlyTheFiveLowerCaseVowels) {
    // A dead key has no text of its own; the accent waits in a flag until the next letter arrives.
    const Touche circonflexe{Qt::Key_Dead_Circumflex, QString()};
    const Touche trema{Qt::Key_Dead_Diaeresis, QString(), Qt::ShiftModifier};
    struct Cas {
        Touche morte;
        const char* lettre;
        QString attendu;
    };
    // The circumflex turns a into U+00E2, while A and x come out unchanged: a letter that cannot
    // take the accent is still typed, without it.
    const Cas cas[] = {
        {circonflexe, "a", QString(QChar(0xE2))}, {circonflexe, "A", "A"}, {circonflexe, "x", "x"},
        {trema, "e", QString(QChar(0xEB))},       {trema, "u", QString(QChar(0xFC))},
    };
    for (const Cas& c : cas) {
        SetUp();
        Taper(c.morte);
        EXPECT_EQ(Texte(), "") << "the dead key types nothing";
        TaperMot(c.lettre);
        EXPECT_EQ(Texte(), c.attendu) << c.lettre;
        // The flag falls even after A or x, where nothing was composed, so the accent cannot land
        // on a later vowel.
        EXPECT_FALSE(D::AccentCirconflexe || D::AccentTrema) << "the accent is used once";
    }
}

TEST_F(TypingTest, EscapeAndKeysWithoutTextInsertNothing) {
    TaperMot("ab");
    // Taken after "ab", so that the comparison below shows whether Escape or F6 was counted as a
    // keystroke.
    const int32_t frappes = D::NombreFrappes;
    // Escape does carry a text, the control character 27, so checking for an empty text would not
    // be enough to keep it out. F6 covers the empty case.
    Taper({Qt::Key_Escape, QString(QChar(27))});
    Taper({Qt::Key_F6, QString()});
    EXPECT_EQ(Texte(), "ab");
    EXPECT_EQ(D::NombreFrappes, frappes);
    Taper({Qt::Key_Tab, "\t"});
    EXPECT_EQ(Texte(), "ab") << "Tab never inserts a tab";
}

TEST_F(TypingTest, AltGrCharactersAreTypedFromTheLayoutText) {
    // AltGr+E on a French layout types the euro sign.
    Taper({Qt::Key_E, QString(QChar(0x20AC)), Qt::GroupSwitchModifier});
    // The key code is that of E, so an "e" here would mean the character was taken from the key
    // and not from the layout's text.
    EXPECT_EQ(Texte(), QString(QChar(0x20AC)));
}

// The euro sign, U+20AC, is accepted and the a with macron, U+0101, is refused although its code
// is lower. The limit is therefore a set of characters and not a highest code.
TEST_F(TypingTest, ACharacterTheStoredTextCannotHoldIsRefusedWithAWord) {
    QString etat;
    main_window::Services().AfficherTexteEtat = [&](const QString& t) { etat = t; };
    Taper({Qt::Key_E, QString(QChar(0x20AC)), Qt::GroupSwitchModifier});
    // An accepted character must leave the status text alone; otherwise the message checked below
    // could come from the euro sign.
    EXPECT_TRUE(etat.isEmpty());
    Taper({Qt::Key_A, QString(QChar(0x0101))});
    EXPECT_EQ(Texte(), QString(QChar(0x20AC))) << "the a with macron is not typed";
    EXPECT_TRUE(etat.contains(QChar(0x0101))) << etat.toStdString();
}

TEST_F(TypingTest, CaretAndDeletionKeysGoToTheirRoutines) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the calls are observed through the not-built journal";
#endif
    std::vector<std::string> journal;
    // The journal collects the names of routines that are called but not built, which is how the
    // test sees where a key was sent. It points to a local vector and must be detached before that
    // vector goes away.
    qb::SetNotBuiltJournal(&journal);
    struct Cas {
        Touche touche;
        bool cellule;
        std::vector<std::string> appels;
    };
    // In a cell, Tab reaches the table's text routine, whereas in a text object it inserts
    // nothing.
    const Cas cas[] = {
        {{Qt::Key_Up, QString()}, true, {"mod_TableauTexte::DeplacerInsertionHaut"}},
        {{Qt::Key_Tab, "\t"}, true, {"mod_TableauTexte::RecalculerTexteTableau"}},
    };
    for (const Cas& c : cas) {
        // Object 2 is the table from SetUp and object 1 the text; the current object has to match
        // the routine the key is sent to.
        D::ObjetCourant = c.cellule ? 2 : 1;
        // Cleared before each key, so that a True afterwards comes from this key and not from the
        // one before.
        D::CaretDeplace = vb::False;
        journal.clear();
        Taper(c.touche, c.cellule);
        EXPECT_EQ(journal, c.appels) << c.touche.key;
        EXPECT_TRUE(D::CaretDeplace) << c.touche.key;
    }
    qb::SetNotBuiltJournal(nullptr);
    D::ObjetCourant = 1;
    // In a text object: Home, Shift+Right (Shift adds nothing), Backspace,
    // and Delete, which needs a selection.
    TaperMot("abc");
    struct CasTexte {
        Touche touche;
        QString texte;
        int32_t caret;
    };
    // The rows form one sequence, each starting where the last ended: caret 3 after "abc", Home to
    // 0, Right to 1, Backspace removes the a and returns to 0, and Delete finds no selection.
    // Reordering them changes the expected values.
    const CasTexte casTexte[] = {
        {{Qt::Key_Home, QString()}, "abc", 0},
        {{Qt::Key_Right, QString(), Qt::ShiftModifier}, "abc", 1},
        {{Qt::Key_Backspace, "\b"}, "bc", 0},
        {{Qt::Key_Delete, QString()}, "bc", 0},
    };
    for (const CasTexte& c : casTexte) {
        D::CaretDeplace = vb::False;
        Taper(c.touche);
        EXPECT_EQ(Texte(), c.texte) << c.touche.key;
        EXPECT_EQ(D::SelPosDebut, c.caret) << c.touche.key;
        // This holds for Delete too, which changes neither the text nor the caret position here.
        EXPECT_TRUE(D::CaretDeplace) << c.touche.key;
    }
    // The caret is at 0, so Backspace has no character to remove. The pending accent and ligature
    // must be dropped all the same.
    D::LigatureO = D::AccentTrema = vb::True;
    Taper({Qt::Key_Backspace, "\b"});
    EXPECT_TRUE(D::ApresEffacement);
    EXPECT_FALSE(D::LigatureO || D::AccentTrema) << "Backspace drops the pending accent and ligature";
}

TEST(TypingRulesTest, Composition) {
    // With both accents pending, o gives U+00F4, the circumflex form, and not the one with a
    // diaeresis.
    EXPECT_EQ(typing_rules::Composer("o", true, true), QString(QChar(0xF4))) << "the circumflex goes first";
    EXPECT_EQ(typing_rules::Composer("i", false, true), QString(QChar(0xEF)));
    EXPECT_EQ(typing_rules::Composer("o", false, false), "o");
    // The test ignores case at least for D, and the refusal of r is what leaves "oer" unjoined in
    // the typing test.
    EXPECT_TRUE(typing_rules::LettreLigature("D"));
    EXPECT_FALSE(typing_rules::LettreLigature("r"));
    EXPECT_TRUE(typing_rules::EstCaractereControle(QString(QChar(27))));
    // The paragraph mark must not count as a control character, unlike Escape, because Enter
    // writes it into the text.
    EXPECT_FALSE(typing_rules::EstCaractereControle(QString(typing_rules::MarqueParagraphe)));
}

// ---- Quick accesses ---------------------------------------------------------

class QuickAccessTest : public ::testing::Test {
protected:
    void SetUp() override { Remettre(); }
    void TearDown() override { Remettre(); }
    // The starting values differ from what the accesses set, so an untouched field can be told
    // from a written one: brush 31 against 8, filter 9 against 2, family 4 against 0.
    static void Remettre() {
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = 0;
        D::ModePinceau = 0;
        D::TaillePinceau = 31;
        D::RayonPinceau = 15;
        D::FamilleFiltre = 4;
        D::FiltreCourant = 9;
        main_window::Services() = ServicesFenetre{};
    }
};

TEST_F(QuickAccessTest, FiveIsTheFineBrushWithItsOwnTip) {
    quick_commands::AccesRapide(5);
    EXPECT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    EXPECT_EQ(D::ModePinceau, 7);
    EXPECT_EQ(D::TaillePinceau, 8);
    // Size and radius have to change together: 8 / 2 = 4, just as the fixture's 31 / 2 gives 15
    // rounded down.
    EXPECT_EQ(D::RayonPinceau, 4);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRetouche) << "the tool mode is not changed";
}

TEST_F(QuickAccessTest, NumbersOutsideTheTableChangeNothing) {
    // 0 and 16 are out of range at either end, and -1 shows that a negative number is not used as
    // an index.
    for (int32_t n : {0, 16, -1}) {
        quick_commands::AccesRapide(n);
        EXPECT_EQ(D::SousModeOutil, 0) << n;
        EXPECT_EQ(D::ModePinceau, 0) << n;
        EXPECT_EQ(D::TaillePinceau, 31) << n;
        EXPECT_EQ(D::RayonPinceau, 15) << n;
        EXPECT_EQ(D::FiltreCourant, 9) << n;
    }
}

TEST_F(QuickAccessTest, OneToThreeChooseTheFirstFilters) {
    quick_commands::AccesRapide(3);
    EXPECT_EQ(D::SousModeOutil, tool_modes::RetoucheFiltre);
    EXPECT_EQ(D::FamilleFiltre, 0);
    // Filters count from 0 while accesses count from 1, so access 3 gives filter 2. The family
    // also goes back from 4 to 0.
    EXPECT_EQ(D::FiltreCourant, 2);
}

TEST_F(QuickAccessTest, TextSmoothingSetsTheContrast) {
    // The fixture does not reset this preference, so the test saves it and puts it back at the
    // end.
    const vb::Bool16 avant = D::LissageTexte;
    // The flag is set before each call because ModifierLissage derives the surface settings from
    // it: smoothing on gives contrast 0 and no grid, smoothing off gives contrast 4 and text
    // fitted to the grid.
    D::LissageTexte = vb::True;
    quick_commands::ModifierLissage();
    EXPECT_EQ(D::SurfaceCanvas.ContrasteTexte, 0);
    EXPECT_FALSE(D::SurfaceCanvas.TexteCaleSurGrille);
    D::LissageTexte = vb::False;
    quick_commands::ModifierLissage();
    EXPECT_EQ(D::SurfaceCanvas.ContrasteTexte, 4);
    EXPECT_TRUE(D::SurfaceCanvas.TexteCaleSurGrille);
    D::LissageTexte = avant;
}

// ---- Key-up letters ---------------------------------------------------------

class KeyUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rectangle tool is neither of the tools that S and T choose, so a wrong switch is
        // visible.
        D::ModeOutil = tool_modes::OutilRectangle;
        D::ObjetCourant = 0;
        D::MultiSelection = vb::False;
        D::ActionEnCours = false;
        D::ConstructionEnCours = vb::False;
        // Presses remembered from an earlier test could make a plain letter look like part of a
        // shortcut when it is released.
        std::fill(std::begin(D::MasqueEnfoncement), std::end(D::MasqueEnfoncement), int16_t(0));
        D::RelachementRepete = false;
        main_window::Services() = ServicesFenetre{};
        main_window::Services().ChangeCommandBars = [this](bool, bool) { ++bascules; };
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture and must not outlive it.
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = 0;
    }
    // Down then up through the adapter, as the window's key events go.
    void Relacher(int key, Qt::KeyboardModifiers downMods, Qt::KeyboardModifiers upMods, bool repete = false) {
        const QKeyEvent down(QEvent::KeyPress, key, downMods, QString());
        // The result is dropped, but the press has to be sent: when Ctrl goes up before S, the
        // release alone no longer shows that the letter belonged to a shortcut.
        pointer_input::DepuisClavier(down);
        const QKeyEvent up(QEvent::KeyRelease, key, upMods, QString(), repete);
        const pointer_input::ArgumentsClavier a = pointer_input::DepuisClavier(up);
        // Key-up runs in two halves, and a false from the first stops the second. The tool letters
        // act in the second half.
        if (RelachementAvantPanneaux(a.Shift)) RelachementApresPanneaux(a.KeyCode, a.Shift);
    }
    int bascules = 0;
};

TEST_F(KeyUpTest, ReleasingALetterSwitchesTheTool) {
    Relacher(Qt::Key_S, Qt::NoModifier, Qt::NoModifier);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    Relacher(Qt::Key_T, Qt::NoModifier, Qt::NoModifier);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilTexte);
    // One call for each switch, so the command bars are refreshed once per letter.
    EXPECT_EQ(bascules, 2);
}

TEST_F(KeyUpTest, TheLetterOfACtrlOrAltShortcutDoesNothingAtItsRelease) {
    // Ctrl+S saves; releasing S (Ctrl still held or already up) must not
    // leave the tool.
    Relacher(Qt::Key_S, Qt::ControlModifier, Qt::ControlModifier);
    // Ctrl is already up here, so the release carries no modifier and looks like that of a plain
    // S. Only the remembered press can stop the switch.
    Relacher(Qt::Key_S, Qt::ControlModifier, Qt::NoModifier);
    Relacher(Qt::Key_T, Qt::AltModifier, Qt::NoModifier);
    // Nor does a letter typed with AltGr, which made another character.
    Relacher(Qt::Key_S, Qt::GroupSwitchModifier, Qt::GroupSwitchModifier);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRectangle);
    EXPECT_EQ(bascules, 0);
}

TEST_F(KeyUpTest, AutoRepeatReleasesDoNothing) {
    // A key held down sends repeated releases while it is still pressed; they must not count as
    // the key going up.
    Relacher(Qt::Key_S, Qt::NoModifier, Qt::NoModifier, true);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRectangle);
}

TEST_F(KeyUpTest, ShiftInTheBlendSubModeLeavesTheFlags) {
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetoucheFusion;
    D::CtrlEnfonce = vb::True;
    // Shift, mask 1, in this sub-mode makes the first half return false before it clears the Ctrl
    // flag. With mask 0 the same call returns true and clears it.
    EXPECT_FALSE(RelachementAvantPanneaux(1));
    EXPECT_TRUE(D::CtrlEnfonce);
    EXPECT_TRUE(RelachementAvantPanneaux(0));
    EXPECT_FALSE(D::CtrlEnfonce);
    // TearDown resets the tool mode but not the sub-mode.
    D::SousModeOutil = 0;
}


// ---- Modifier tables --------------------------------------------------------

class ModifierTableTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef QB_RELEASE
        GTEST_SKIP() << "the calls are observed through the not-built journal";
#endif
        main_window::Services() = ServicesFenetre{};
        ServicesFenetre& s = main_window::Services();
        // Records the mode in force at the moment of the call, so "ChangeCommandBars 18" also
        // proves that the mode was changed before the bars were.
        s.ChangeCommandBars = [this](bool, bool) { journal.push_back("ChangeCommandBars " + std::to_string(D::ModeOutil)); };
        s.Fermer = [this] { journal.push_back("Fermer"); };
        s.ArreterTimerCaret = [this] { journal.push_back("ArreterTimerCaret"); };
        s.ShowRectangleSave = [this] { journal.push_back("ShowRectangleSave"); };
        D::ObjetCourant = 0;
        D::MultiSelection = vb::False;
        // Service calls and not-built calls share one journal, which keeps their relative order
        // and lets a test check which came first.
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::Objets.clear();
    }
    // The calls one key makes in a mode.
    std::vector<std::string> Appels(int32_t mode, int16_t key, int16_t masque) {
        D::ModeOutil = mode;
        journal.clear();
        // The mask adds 1 for Shift, 2 for Ctrl and 4 for Alt: 3 is Ctrl+Shift and 6 is Ctrl+Alt.
        ToucheModificateur(key, masque);
        return journal;
    }
    std::vector<std::string> journal;
    qb::DialogScript script;
};

TEST_F(ModifierTableTest, UndoAndRedoByMode) {
    using V = std::vector<std::string>;
    // The pen takes back the last node of its construction.
    D::Objets.assign(2, ObjetDessin{});
    // Two nodes, so that one remains after the undo. The current object is still 0, so the node is
    // not found through the selection.
    D::Objets[1].Noeuds.resize(2);
    D::DernierObjetCree = 1;
    D::ConstructionEnCours = vb::True;
    Appels(tool_modes::OutilBezier, 'Z', 2);
    EXPECT_EQ(D::Objets[1].Noeuds.size(), 1u) << "the pen takes back its last node";
    // The construction is ended before its object is removed on the next line, so that no later
    // key works on an object that is gone.
    D::ConstructionEnCours = D::NoeudRelache = vb::False;
    D::Objets.resize(1);
    EXPECT_EQ(Appels(tool_modes::OutilBezier, 'Y', 2), V{}) << "and has no redo";
    EXPECT_EQ(Appels(tool_modes::OutilTransformation, 'Z', 2), V{});
    EXPECT_EQ(Appels(tool_modes::OutilGlyphe, 'Z', 2), V{});
}

TEST_F(ModifierTableTest, CtrlSInTheShapeModeSavesAShape) {
    // The shape save starts: with no current object it says so.
    D::ObjetCourant = 0;
    // The answer has to be queued before the key is sent, because the message is asked during the
    // call.
    script.answerMessage(vb::vbOK);
    Appels(tool_modes::OutilForme, 'S', 2);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, mod_Caption::CaptionOuVide(1028));
    EXPECT_EQ(Appels(tool_modes::OutilTransformation, 'S', 2), std::vector<std::string>{});
    // Still one question: in the envelope mode Ctrl+S asks nothing.
    EXPECT_EQ(script.asked().size(), 1u);
}

// Ctrl+S in picture mode writes the working picture back before saving, as
// the menu's save does: the object then names a new picture holding the edit.
TEST_F(ModifierTableTest, CtrlSInThePictureModeSavesTheEditInProgress) {
    TempHome home;
    D::CheminImageTemp = home.dataHome() + "/Temp_";
    ObjetDessin image;
    image.TypeObjet = 10;
    // This name does not start with the temporary prefix, so the prefix found later proves that
    // the object was given a new picture.
    image.FichierImage = home.dataHome() + "/avant.png";
    D::Objets = {ObjetDessin{}, image};
    D::ObjetCourant = 1;
    D::curImage = QImage(4, 4, QImage::Format_ARGB32);
    D::curImage.fill(Qt::red);
    D::SousModeOutil = tool_modes::RetouchePinceau;
    script.answerFile(QString()); // the save dialog cancelled
    Appels(tool_modes::OutilRetouche, 'S', 2);
    // The write-back comes before the dialog, so it stays even though the save was cancelled.
    EXPECT_TRUE(D::Objets[1].FichierImage.startsWith(D::CheminImageTemp));
    // Reads the file back from disk: the new name must lead to a picture that really holds the red
    // edit.
    EXPECT_EQ(QImage(D::Objets[1].FichierImage).pixel(1, 1), qRgb(255, 0, 0));
    // TearDown does not cover the working picture or the temporary path, so both are emptied here.
    D::curImage = QImage();
    D::CheminImageTemp.clear();
}

TEST_F(ModifierTableTest, CtrlEnterAndCtrlRGoToThePictureMode) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Appels(tool_modes::OutilSelection, VK_RETURN, 2), (V{"ChangeCommandBars 18", "ArreterTimerCaret"}))
        << "Ctrl+Enter enters the picture mode even without a current object";
    EXPECT_EQ(Appels(tool_modes::OutilRetouche, VK_RETURN, 2), V{"ChangeCommandBars 0"}) << "and leaves it";
    EXPECT_EQ(Appels(tool_modes::OutilSelection, 'R', 2), V{}) << "Ctrl+R needs a current object";
    D::ObjetCourant = 1;
    EXPECT_EQ(Appels(tool_modes::OutilSelection, 'R', 2), (V{"ChangeCommandBars 18", "ArreterTimerCaret"}));
}

TEST_F(ModifierTableTest, CombinationsAndAltKeys) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Appels(tool_modes::OutilSelection, 'E', 6), V{}) << "an exclusion needs two selected shapes";
    // The combination of the selection starts by freezing the canvas.
    D::MultiSelection = vb::True;
    // Only the first call is checked, so the rest of the combination can change without touching
    // this test.
    const V combiner = Appels(tool_modes::OutilSelection, 'G', 6);
    EXPECT_FALSE(combiner.empty());
    EXPECT_EQ(combiner.front(), "ShowRectangleSave");
    EXPECT_EQ(Appels(tool_modes::OutilRetouche, 'G', 6), V{}) << "nothing with Ctrl+Alt in the picture mode";
    EXPECT_EQ(Appels(tool_modes::OutilTransformation, 'G', 6).front(), "ChangeCommandBars 0")
        << "Ctrl+Alt+G leaves the envelope mode first";
    D::MultiSelection = vb::False;
    EXPECT_EQ(Appels(tool_modes::OutilSelection, 'Q', 4), V{"Fermer"});
    EXPECT_EQ(Appels(tool_modes::OutilRetouche, 'I', 3), V{}) << "nothing with Ctrl+Shift in the picture mode";
    script.answerFile(QString()); // the insert-file dialog, cancelled
    EXPECT_EQ(Appels(tool_modes::OutilTransformation, 'I', 3).front(), "ChangeCommandBars 0")
        << "Ctrl+Shift+I leaves the envelope mode first";
    // Every dialog opened along the way must have had its answer prepared.
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
