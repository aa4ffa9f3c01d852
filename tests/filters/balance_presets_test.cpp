// The colour-balance presets: their file form, the names the save dialog
// turns into files, the list the folder fills, the replace question, and
// the files that are refused or cannot be written.
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "filters/frm_SaveBalance.h"
#include "filters/mod_Balance.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "support/full_disk.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

namespace B = mod_Balance;
namespace D = mod_Declaration;
namespace C = captions_propres;

// Runs the colour-balance presets against a temporary folder, from the three deltas to a text file
// and back. The ribbon's list is replaced by service callbacks that record its entries, text and
// chosen place in the fixture, and the dialogs are answered by a script. A save therefore goes
// from the typed name through the cleaned file name to the refilled list, and the tests look at
// both ends. Places in the list count from 1, with 0 for no choice. Answers have to be queued
// before the call that opens the dialog.
class PresetsBalance : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        // These are the values a save writes: 12, -5 and 0 become the text \" 12 \\r\\n-5 \\r\\n 0
        // \\r\\n\" that the tests look for in the files.
        D::DeltaL = 12;
        D::DeltaA = -5;
        D::DeltaB = 0;
        ServicesFenetre& s = main_window::Services();
        // Starts from empty services, so no handler set elsewhere stays beside the recording ones.
        s = ServicesFenetre{};
        s.RemplirListeCommande = [this](int32_t barre, int32_t id, const QStringList& entrees, int index1) {
            // Calls meant for another bar or command are dropped, so the record holds the balance
            // list alone.
            if (barre == B::BarreBalance && id == B::ListeBalance) {
                liste_ = entrees;
                index_ = index1;
            }
        };
        s.ModifierTexteCommande = [this](int32_t, int32_t id, const QString& texte) {
            if (id == B::ListeBalance) texte_ = texte;
        };
        s.ModifierListIndexCommande = [this](int32_t, int32_t id, int index1) {
            if (id == B::ListeBalance) index_ = index1;
        };
        s.ListIndexCommande = [this](int32_t, int32_t id) { return id == B::ListeBalance ? index_ : 0; };
    }
    void TearDown() override {
        // The callbacks hold this fixture's address, so they must be gone before it is destroyed.
        main_window::Services() = ServicesFenetre{};
        D::DossierDonnees.clear();
        D::DeltaL = D::DeltaA = D::DeltaB = 0;
        D::GarderNomBalance = vb::False;
    }
    // The save dialog answered with a typed name.
    void Enregistrer(const QString& nom) {
        script_.answerFile(nom);
        frm_SaveBalance::AfficherModal(nullptr);
    }
    QString Fichier(const QString& nom) const { return B::DossierBalance() + nom; }

    TempHome home_;
    qb::DialogScript script_;
    QStringList liste_;
    QString texte_;
    // Starts at -1, which is no place in the list, so a later 0 shows that the code under test set
    // it.
    int index_ = -1;
};

TEST_F(PresetsBalance, AFileHoldsThreePrintedNumbersAndReadsBack) {
    // A number that is not negative has a space where the sign would stand; each number is
    // followed by a space and a CR LF pair.
    const QByteArray attendu(" 12 \r\n-5 \r\n 0 \r\n");
    EXPECT_EQ(B::TexteBalance({12, -5, 0}), attendu);
    const std::optional<B::Deltas> lus = B::LireTexteBalance(attendu);
    ASSERT_TRUE(lus);
    EXPECT_EQ(*lus, (B::Deltas{12, -5, 0}));
}

TEST_F(PresetsBalance, TheReaderRefusesWhatIsNoThreeNumbersAndClampsToTheSliders) {
    struct Cas {
        const char* texte;
        std::optional<B::Deltas> deltas;
        // True when a number lay outside -50 to 50 and was pulled to the nearer end, as 999 to 50
        // and -999 to -50. 99999999999 does not fit in 32 bits and is still clamped, not refused.
        // A decimal or a missing number refuses the whole text and leaves this false.
        bool bornee;
    } const cas[] = {
        {"7\n8\n9", B::Deltas{7, 8, 9}, false},
        {"  -50   50\t0 \r\n", B::Deltas{-50, 50, 0}, false},
        {"999 -999 3", B::Deltas{50, -50, 3}, true},
        {"99999999999 0 0", B::Deltas{50, 0, 0}, true},
        {"abc", std::nullopt, false},
        {"1 2", std::nullopt, false},
        {"1 2.5 3", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        bool bornee = false;
        EXPECT_EQ(B::LireTexteBalance(c.texte, &bornee), c.deltas);
        EXPECT_EQ(bornee, c.bornee);
    }
}

TEST_F(PresetsBalance, TheTypedNameBecomesTheFileAndTheListShowsIt) {
    struct Cas {
        const char* tape;
        // Each forbidden character becomes one underscore, so the eight of the third case give
        // eight. Blanks at both ends are trimmed, while quotes and vertical bars stay.
        const char* fichier;
    } const cas[] = {
        {"a/b:c?", "a_b_c_.txt"},
        {"  x  ", "x.txt"},
        {"*<=>!;,\\", "________.txt"},
        {"Chaud \"doux\" |1|", "Chaud \"doux\" |1|.txt"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        Enregistrer(QString::fromUtf8(c.tape));
        const QString fichier = QString::fromUtf8(c.fichier);
        EXPECT_EQ(ReadTestFile(Fichier(fichier)), QByteArray(" 12 \r\n-5 \r\n 0 \r\n"));
        // The list shows the name without its extension, hence the four characters of \".txt\" cut
        // here.
        EXPECT_TRUE(liste_.contains(fichier.chopped(4)));
        EXPECT_EQ(texte_, fichier.chopped(4));
        EXPECT_EQ(index_, 0) << "no item chosen";
    }
    EXPECT_EQ(script_.unexpected(), 0);
    // One name dialog for each case and no replace question, since the four names give four
    // different files.
    EXPECT_TRUE(script_.asked().size() == 4);
}

TEST_F(PresetsBalance, AnExistingPresetIsReplacedOnlyOnYes) {
    // The old file holds other numbers than the current deltas, so its content tells whether it
    // was replaced.
    ASSERT_TRUE(WriteTestFile(Fichier("x.txt"), " 1 \r\n 2 \r\n 3 \r\n"));
    script_.answerMessage(vb::vbNo);
    Enregistrer("x");
    // Entry 0 is the name prompt and entry 1 the question that follows it.
    ASSERT_EQ(script_.asked().size(), 2u);
    const qb::ScriptedDialog& question = script_.asked()[1];
    EXPECT_EQ(question.text, QStringLiteral("Ce préréglage existe déjà, voulez-vous le remplacer ?"));
    EXPECT_EQ(question.style, vb::vbYesNo);
    EXPECT_EQ(script_.asked()[0].text, QStringLiteral(" Nom du réglage : "));
    EXPECT_EQ(ReadTestFile(Fichier("x.txt")), QByteArray(" 1 \r\n 2 \r\n 3 \r\n"));

    script_.answerMessage(vb::vbYes);
    Enregistrer("x");
    EXPECT_EQ(ReadTestFile(Fichier("x.txt")), QByteArray(" 12 \r\n-5 \r\n 0 \r\n"));
    // The replacement leaves a single file, with no second copy under another name.
    EXPECT_EQ(QDir(B::DossierBalance()).entryList(QDir::Files), QStringList{"x.txt"});
}

TEST_F(PresetsBalance, ANameGivingNoFileShowsAMessageAndAddsNoEntry) {
    struct Cas {
        QString tape;
        // A refused name brings two dialogs, the prompt and then the message. The name \"::\" is
        // cleaned to \"__\" and saved. 300 letters exceed the 255 bytes that common file systems
        // allow for a name.
        bool refuse;
        QString message;
    } const cas[] = {
        {"   ", true, mod_Caption::CaptionOuVide(217)},
        {"::", false, {}}, // a name of cleaned characters is still a name
        {".cache", true, C::Texte(C::NomBalanceInvalide).arg(".cache")},
        {QString(300, 'n'), true, C::Texte(C::NomBalanceInvalide).arg(QString(300, 'n'))},
        {"a\tb", true, C::Texte(C::NomBalanceInvalide).arg("a\tb")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.left(20).toStdString());
        // The accepted name fills the list, so it is emptied before each case; otherwise the next
        // refusal would seem to have added an entry.
        liste_.clear();
        // The script keeps the dialogs of earlier cases, so the check counts from here.
        const size_t avant = script_.asked().size();
        Enregistrer(c.tape);
        if (!c.refuse) {
            EXPECT_TRUE(QFile::exists(Fichier("__.txt")));
            continue;
        }
        ASSERT_EQ(script_.asked().size(), avant + 2);
        EXPECT_EQ(script_.asked().back().text, c.message);
        EXPECT_TRUE(liste_.isEmpty());
    }
    EXPECT_EQ(QDir(B::DossierBalance()).entryList(QDir::Files), QStringList{"__.txt"});
}

TEST_F(PresetsBalance, AFileThatCannotBeWrittenIsSaidAndTheListShowsTheFolder) {
    ASSERT_TRUE(WriteTestFile(Fichier("Ancien.txt"), " 1 \r\n 2 \r\n 3 \r\n"));
    FullDisk disque(B::DossierBalance());
    // Written again now that the helper holds the folder, and before the disk is filled, so one
    // preset is there whatever the helper did with the folder's content.
    ASSERT_TRUE(WriteTestFile(Fichier("Ancien.txt"), " 1 \r\n 2 \r\n 3 \r\n"));
    disque.fill();
    texte_.clear();
    EXPECT_FALSE(B::EnregistrerBalance(Fichier("Neuf.txt")));
    ASSERT_FALSE(script_.asked().empty());
    EXPECT_EQ(script_.asked().back().text, C::Texte(C::BalanceNonEnregistree).arg("Neuf"));
    // The list is refilled from the folder even after the failure, so it shows the preset that
    // exists and not the one that failed.
    EXPECT_EQ(liste_, QStringList{"Ancien"});
    EXPECT_TRUE(texte_.isEmpty()) << "the list does not name the preset";
    EXPECT_FALSE(QFile::exists(Fichier("Neuf.txt")));
}

TEST_F(PresetsBalance, TheListCutsFourCharactersOfEveryFileInNameOrder) {
    for (const char* nom : {"b.txt", "A.txt", "notes.dat", "c"})
        ASSERT_TRUE(WriteTestFile(Fichier(nom), " 0 \r\n 0 \r\n 0 \r\n"));
    B::RemplirListeBalance();
    // The extension is not looked at: \"notes.dat\" becomes \"notes\". The name \"c\" is shorter
    // than four characters and leaves an empty entry, which keeps \"notes\" at the fourth place,
    // where its file stands.
    EXPECT_EQ(liste_, (QStringList{"A", "b", "", "notes"}));
}

TEST_F(PresetsBalance, DeleteRemovesTheChosenPresetAndNothingWithoutAChoice) {
    for (const char* nom : {"a.txt", "b.txt"}) ASSERT_TRUE(WriteTestFile(Fichier(nom), " 0 \r\n 0 \r\n 0 \r\n"));
    // Place 0 means no choice: both files stay and the list shows caption 257.
    index_ = 0;
    texte_.clear();
    B::SupprimerBalance();
    EXPECT_EQ(QDir(B::DossierBalance()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(texte_, mod_Caption::CaptionOuVide(257));
    // Places count from 1 in name order, so 2 is b.txt.
    index_ = 2;
    B::SupprimerBalance();
    EXPECT_EQ(QDir(B::DossierBalance()).entryList(QDir::Files), QStringList{"a.txt"});
    EXPECT_EQ(liste_, QStringList{"a"});
}

TEST_F(PresetsBalance, AnUnreadablePresetIsRefusedAndKeepsTheDeltas) {
    ASSERT_TRUE(WriteTestFile(Fichier("Abc.txt"), "abc\r\n"));
    // Abc.txt is the only file and so stands at place 1. Its text holds no number, so the deltas
    // keep the values of SetUp.
    B::AppliquerBalance(1);
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].text, C::Texte(C::BalanceIllisible).arg("Abc"));
    EXPECT_EQ(D::DeltaL.load(), 12);
    EXPECT_EQ(D::DeltaA.load(), -5);
    B::AppliquerBalance(0);
    B::AppliquerBalance(7);
    EXPECT_EQ(script_.asked().size(), 1u) << "no file at those places";
}

TEST_F(PresetsBalance, TheResetAfterALoadKeepsTheNameOnce) {
    texte_ = "Chaud";
    index_ = 1;
    // The flag covers a single reset. The first call clears it and leaves \"Chaud\" at place 1;
    // the second finds it off and goes back to caption 257 and place 0.
    D::GarderNomBalance = vb::True;
    B::ReinitialiserListeBalance();
    EXPECT_EQ(texte_, "Chaud");
    EXPECT_EQ(index_, 1);
    EXPECT_FALSE(D::GarderNomBalance);
    B::ReinitialiserListeBalance();
    EXPECT_EQ(texte_, mod_Caption::CaptionOuVide(257));
    EXPECT_EQ(index_, 0);
}

} // namespace
