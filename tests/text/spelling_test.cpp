// Spell checking: the saved language, the dictionary pointers, the words the
// checker rejects and the window that lists them and replaces one.
#include "text_fixture.h"

#include "core/state_preferences.h"
#include "document/mod_UndoRedoTexte.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/spell_checker.h"
#include "support/temp_home.h"
#include "text/frm_Spell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

using namespace text_tests;

namespace {

QStringList Elements(const QListWidget* l) {
    QStringList s;
    for (int k = 0; k < l->count(); ++k) s << l->item(k)->text();
    return s;
}

class OrthographeTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        // The folder and the language are global: they are kept here and put back in TearDown. The
        // user folder then becomes the temporary one, so the language file and the dictionary
        // pointers are written there.
        dossier_ = D::DossierDonneesUtilisateur;
        langue_ = D::Langue;
        D::DossierDonneesUtilisateur = home_.root();
        mod_UndoRedoTexte::InitialiserEtats();
    }
    void TearDown() override {
        // The window goes first, and the events still waiting are handled, while the temporary
        // folder and the test's language are in place.
        frm_Spell::Decharger();
        QCoreApplication::processEvents();
        D::DossierDonneesUtilisateur = dossier_;
        D::Langue = langue_;
        mod_UndoRedoTexte::InitialiserEtats();
        TexteTest::TearDown();
    }
    static int32_t Texte(const std::vector<QString>& runs) {
        const int32_t n = Cadre(QRectF(10, 10, 600, 300), {});
        // The runs come after Cadre, so it has built no fonts for them. The loop below does, with
        // code 8, which leaves each run its own attributes.
        for (const QString& r : runs) Objet(n).Runs.push_back(EnRun({r}));
        D::OperationTexte = 8;
        for (size_t r = 0; r < runs.size(); ++r) mod_Texte::CreerPolicesTexte(n, int32_t(r), false);
        mod_Texte::CalculerPositionsRuns(n);
        D::ObjetCourant = n;
        return n;
    }
    QString Lex(const char* code) const { return frm_Spell::DossierDictionnaires() + "/Spell" + code + ".lex"; }
    TempHome home_;

private:
    QString dossier_;
    int32_t langue_ = 0;
};

TEST_F(OrthographeTest, TheSavedLanguage) {
    // With nothing saved yet, the code follows the program's language; a number outside 0 to 3
    // gives an empty code.
    for (const auto& [langue, code] : std::vector<std::pair<int32_t, const char*>>{
             {0, "FRA"}, {1, "US"}, {2, "ESP"}, {3, "GER"}, {4, ""}}) {
        D::Langue = langue;
        EXPECT_EQ(frm_Spell::GetDico(), code) << langue;
    }
    // The language is still 4 from the last turn, which alone gives an empty code, so the "US"
    // read back below can only come from the file. It is stored with a CR LF that GetDico leaves
    // out.
    frm_Spell::SaveDico("US");
    EXPECT_EQ(ReadTestFile(frm_Spell::FichierLangue()), "US\r\n");
    EXPECT_EQ(frm_Spell::GetDico(), "US");
}

TEST_F(OrthographeTest, PointersNameOnlyInstalledDictionaries) {
    ASSERT_TRUE(QDir().mkpath(frm_Spell::DossierDictionnaires()));
    spell_checker::EcrirePointeurs(frm_Spell::DossierDictionnaires());
    // Pointers are written for installed dictionaries only, so this and the rest of the test need
    // en_US on the machine.
    ASSERT_EQ(ReadTestFile(Lex("US")), "en_US\r\n");
    EXPECT_EQ(spell_checker::BaseDictionnaire(Lex("US")), "en_US");
    spell_checker::Verificateur v;
    // A pointer holds the bare base name of a dictionary. A relative or absolute path, a name with
    // its extension, a name with no dictionary behind it and an empty file are all refused.
    for (const char* contenu : {"../hunspell/en_US", "/usr/share/hunspell/en_US", "en_US.dic", "xx_YY", ""}) {
        ASSERT_TRUE(WriteTestFile(Lex("XX"), contenu));
        EXPECT_TRUE(spell_checker::BaseDictionnaire(Lex("XX")).isEmpty()) << contenu;
        EXPECT_FALSE(v.Charger(Lex("XX"))) << contenu;
        // A refused pointer adds no dictionary, so the same checker can still load a good one as
        // number 1 below.
        EXPECT_EQ(v.NombreCharges(), 0);
    }
    ASSERT_TRUE(v.Charger(Lex("US")));
    EXPECT_EQ(v.NomCharge(1), "en_US");
    // A known word is its own first suggestion, a capitalised one too.
    EXPECT_EQ(v.Suggestion(1, "word"), "word");
    EXPECT_EQ(v.Suggestion(1, "london"), "London");
    EXPECT_GT(v.NombreSuggestions("wrod"), 0);
    // The rank of a suggestion depends on the dictionary, so "word" may be any of the first three.
    // The numbering starts at 1.
    EXPECT_TRUE(QStringList({v.Suggestion(1, "wrod"), v.Suggestion(2, "wrod"), v.Suggestion(3, "wrod")}).contains("word"));
}

TEST_F(OrthographeTest, TheWordsTheCheckerRejects) {
    ASSERT_TRUE(QDir().mkpath(frm_Spell::DossierDictionnaires()));
    spell_checker::EcrirePointeurs(frm_Spell::DossierDictionnaires());
    spell_checker::Verificateur v;
    ASSERT_TRUE(v.Charger(Lex("US")));
    // The literal is cut before "errro" because its 'e' would otherwise be read as part of the hex
    // escape before it.
    const int32_t n = Texte({QString::fromUtf8("Teh wrod is here, wrod, Wrod ab xq. well-knwon don't l\xe2\x80\x99" "errro\xc2\xa4" "ghost "),
                             "the speling", "mistake"});
    // Short words, known words, a second "wrod" in capitals, a word split
    // over two runs: not listed; the comma makes an entry of its own.
    EXPECT_EQ(frm_Spell::MotsDouteux(Objet(n), v),
              QStringList({"Teh", "wrod", "wrod,", "knwon", "errro", "speling"}));
}

TEST_F(OrthographeTest, TheWindowListsSuggestsAndReplaces) {
    // The language is saved before the window opens, because the window chooses its dictionary
    // from it. The test writes no pointers itself: opening the window does that.
    frm_Spell::SaveDico("US");
    const int32_t n = Texte({"Teh wrod is here. Teh end."});
    frm_Spell::Afficher(nullptr);
    frm_Spell* f = frm_Spell::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cmbLangue->currentText(), "US");
    // "Teh" occurs twice in the text but is listed once.
    ASSERT_EQ(Elements(f->List1), QStringList({"Teh", "wrod"}));
    // The first entry is chosen and selected in the text.
    EXPECT_EQ(D::SelPosDebut, 0);
    // The end is the position after the last letter: "Teh" covers 0 to 3, and "wrod" begins at 4
    // after the space.
    EXPECT_EQ(D::SelPosFin, 3);

    f->List1->setCurrentRow(1);
    // The handlers are called directly, as a click would call them, after the row has been set.
    f->List1_Click();
    EXPECT_EQ(D::SelPosDebut, 4);
    const QList<QListWidgetItem*> word = f->List2->findItems("word", Qt::MatchExactly);
    ASSERT_EQ(word.size(), 1);
    f->List2->setCurrentItem(word[0]);
    f->List2_DblClick();
    EXPECT_EQ(Objet(n).Runs[0].Texte, "Teh word is here. Teh end.");

    // Opened again: no new check; Reset checks.
    frm_Spell::Afficher(nullptr);
    // The replaced "wrod" is still listed, which shows that opening the window again keeps the old
    // list.
    EXPECT_EQ(Elements(f->List1), QStringList({"Teh", "wrod"}));
    f->cmdReset_Click();
    EXPECT_EQ(Elements(f->List1), QStringList({"Teh"}));
}

// The title is the program's own caption, kept from the language file when
// it loads: the caption table is cut by the time the window opens.
TEST_F(OrthographeTest, TheTitleFollowsTheLoadedLanguage) {
    // Just long enough for the title's index to be valid; all other captions stay empty.
    std::vector<QString> allemand(size_t(captions_propres::TitreOrthographe) + 1);
    allemand[size_t(captions_propres::TitreOrthographe)] = QStringLiteral("Rechtschreibprüfung");
    // The caption has to be kept before the window opens, since the title is read from there.
    captions_propres::Retenir(allemand);
    frm_Spell::Afficher(nullptr);
    ASSERT_NE(frm_Spell::Instance(), nullptr);
    EXPECT_EQ(frm_Spell::Instance()->windowTitle(), QStringLiteral("Rechtschreibprüfung"));
    // The kept captions are global, so the German one is dropped again for the tests that follow.
    captions_propres::Retenir({});
}

TEST_F(OrthographeTest, ALanguageWithoutItsDictionaryListsNothingAndSaysSo) {
    ASSERT_TRUE(QDir().mkpath(frm_Spell::DossierDictionnaires()));
    // The pointer exists, so XX is offered in the language box, but its content is a path and not
    // a bare name, so no dictionary loads from it.
    ASSERT_TRUE(WriteTestFile(Lex("XX"), "../../etc/passwd"));
    frm_Spell::SaveDico("XX");
    Texte({"Teh wrod"});
    qb::DialogScript dialogs;
    dialogs.answerMessage(vb::vbOK);
    frm_Spell::Afficher(nullptr);
    frm_Spell* f = frm_Spell::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->cmbLangue->findText("XX"), -1);
    // US is offered too, though this test wrote no pointer for it: opening the window adds those
    // of the installed dictionaries.
    EXPECT_NE(f->cmbLangue->findText("US"), -1);
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(f->List2->count(), 0);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    // A code that only contains a listed one picks none.
    frm_Spell::Decharger();
    QCoreApplication::processEvents();
    frm_Spell::SaveDico("USA");
    frm_Spell::Afficher(nullptr);
    // "USA" contains "US", but the code must match an entry as a whole; otherwise nothing is
    // selected and no word is listed.
    EXPECT_EQ(frm_Spell::Instance()->cmbLangue->currentIndex(), -1);
    EXPECT_EQ(frm_Spell::Instance()->List1->count(), 0);
}

} // namespace
