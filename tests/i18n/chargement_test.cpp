/*
 * Checks the path from a stored language preference to a numbered caption table: the name is taken
 * from the preference, the file is read and its line ends settled, the text is cut into captions,
 * and the late captions are moved down. A load is accepted from 1951 captions up; a refusal shows
 * one message and makes French the stored language. The calls under test share the global state in
 * mod_Declaration, so the fixture resets it before and after each test. Language files are written
 * under a temporary program folder, and a scripted dialog object records the messages.
 */
#include "app/mod_InitialisationDestruction.h"
#include "app/mod_Ouverture.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "platform/ansi_codec.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Compared as part of the whole message text, so it has to match the program's wording letter for
// letter. The quoted file name is added by the tests that expect one.
const QString kShortFile = QStringLiteral("Impossibe de charger le ficher langue");

// "c0", "c1", ... joined by CR LF, with or without a final line break.
QByteArray NumberedCaptions(int count, bool finalBreak = false) {
    QStringList lines;
    for (int n = 0; n < count; ++n) lines << QStringLiteral("c%1").arg(n);
    // Each caption spells its own position, so a shifted table shows up as a wrong text. A final
    // break gives one more, empty caption: 1950 lines with it count as 1951.
    return qb::ToAnsi(lines.join(kCrLf) + (finalBreak ? kCrLf : QString()));
}

class ChargementTest : public ::testing::Test {
protected:
    TempHome home;
    qb::DialogScript dialogs;

    void SetUp() override {
        mod_Declaration::Captions.clear();
        mod_Declaration::Langue = 0;
        mod_Declaration::Preferences = {};
        // Starts on a language other than French, so that a refusal's switch to "Français" can be
        // seen.
        mod_Declaration::Preferences.FichierLangue = QStringLiteral("English.txt");
        mod_Declaration::DossierDonneesUtilisateur = home.configHome();
        QDir().mkpath(home.configHome() + "/Quillobant");
    }
    void TearDown() override {
        mod_Declaration::Captions.clear();
        mod_Declaration::Langue = 0;
        mod_Declaration::Preferences = {};
        mod_Declaration::DossierDonneesUtilisateur.clear();
    }

    QString LanguePath(const QString& nom) const { return home.programFolder() + "/Langue/" + nom + ".txt"; }
    void WriteLangue(const QString& nom, const QByteArray& bytes) {
        ASSERT_TRUE(WriteTestFile(LanguePath(nom), bytes));
    }
    void WriteFallback(const QByteArray& bytes) {
        ASSERT_TRUE(WriteTestFile(home.programFolder() + "/francais.txt", bytes));
    }

    // The refusal that ends the start: one message, French stored and written.
    void ExpectRefused(const QString& message) {
        // Stops here if no message was recorded, because the next lines index the first one.
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, message);
        EXPECT_EQ(dialogs.asked()[0].style, vb::vbOKOnly);
        EXPECT_EQ(mod_Declaration::Preferences.FichierLangue.trimmed(), QStringLiteral("Français"));
        PreferencesFichier written;
        ASSERT_TRUE(mod_Ouverture::DecodePreferences(ReadTestFile(mod_Ouverture::PreferencesPath()), written));
        // The name is written as a field of 20 characters: the 8 of "Français" and 12 spaces. The
        // stored preference is compared trimmed above, so its padding does not matter there.
        EXPECT_EQ(written.FichierLangue, QStringLiteral("Français").leftJustified(20, QLatin1Char(' ')));
    }
};

TEST_F(ChargementTest, FileSizeDecidesWhetherTheLanguageLoads) {
    struct Case {
        int lines;
        bool finalBreak;
        bool accepted;
    };
    // The limit lies between 1950 lines without a final break (1950 captions, refused) and the
    // same lines with one (1951, accepted).
    const Case cases[] = {
        {0, false, false},    {924, false, false},  {924, true, false},   {925, false, false},
        {1500, true, false},  {1950, false, false}, {1950, true, true},   {1951, false, true},
        {2051, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, final break " << c.finalBreak);
        // A new script for each case, so that the message count starts again from zero.
        qb::DialogScript script;
        // A refused case leaves "Français" here and a preferences file on disk. Both are undone
        // before the next load, or an accepted case would fail its checks that the name is
        // unchanged and no file was written.
        mod_Declaration::Preferences.FichierLangue = QStringLiteral("English.txt");
        QFile::remove(mod_Ouverture::PreferencesPath());
        WriteLangue(QStringLiteral("English"), NumberedCaptions(c.lines, c.finalBreak));

        EXPECT_EQ(mod_Chargement::ChargerLangue(QStringLiteral("English")), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(script.asked().empty());
            EXPECT_EQ(mod_Declaration::Preferences.FichierLangue, QStringLiteral("English.txt"));
            EXPECT_FALSE(QFile::exists(mod_Ouverture::PreferencesPath()));
            ASSERT_GE(mod_Declaration::Captions.size(), 1951u);
            // The last written line still sits at its own file position: loading alone does not
            // renumber the captions.
            EXPECT_EQ(mod_Declaration::Captions[size_t(c.lines - 1)], QStringLiteral("c%1").arg(c.lines - 1));
            EXPECT_EQ(mod_Declaration::Langue, 1);
        } else {
            ASSERT_EQ(script.asked().size(), 1u);
            EXPECT_EQ(script.asked()[0].text, kShortFile + QStringLiteral(" \"English\"."));
            EXPECT_EQ(mod_Declaration::Preferences.FichierLangue, QStringLiteral("Français"));
            PreferencesFichier written;
            ASSERT_TRUE(mod_Ouverture::DecodePreferences(ReadTestFile(mod_Ouverture::PreferencesPath()), written));
            EXPECT_EQ(written.FichierLangue.trimmed(), QStringLiteral("Français"));
        }
    }
}

TEST_F(ChargementTest, EmptyNameIsRefusedWithItsOwnMessage) {
    // A file long enough to load is present, so the refusal comes from the empty name and not from
    // a missing or short file.
    WriteLangue(QStringLiteral("English"), NumberedCaptions(2051));
    EXPECT_FALSE(mod_Chargement::ChargerLangue(QString()));
    ExpectRefused(QStringLiteral("Problème de chargement du ficher langue"));
}

TEST_F(ChargementTest, NameOfNulCharactersIsRefused) {
    EXPECT_FALSE(mod_Chargement::ChargerLangue(QString(3, QChar(0))));
    // A name made of NUL characters gets the short-file message without a quoted name, unlike the
    // empty name, which has its own message.
    ExpectRefused(kShortFile);
}

TEST_F(ChargementTest, MissingFileWithoutFallbackIsRefusedAsShort) {
    EXPECT_FALSE(mod_Chargement::ChargerLangue(QStringLiteral("English")));
    ExpectRefused(kShortFile + QStringLiteral(" \"English\"."));
}

TEST_F(ChargementTest, FallbackFileIsReadAsFrench) {
    WriteFallback(NumberedCaptions(2051));
    // Starts from a code other than French, to show that reading the fallback sets it to 0 even
    // though "English" was asked for. The stored preference stays as it was.
    mod_Declaration::Langue = 2;
    EXPECT_TRUE(mod_Chargement::ChargerLangue(QStringLiteral("English")));
    EXPECT_EQ(mod_Declaration::Langue, 0);
    EXPECT_EQ(mod_Declaration::Preferences.FichierLangue, QStringLiteral("English.txt"));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(ChargementTest, NameCannotReachOutsideTheLanguageFolder) {
    // Placed exactly where "../secret" would lead from the Langue folder, so following the name
    // would return "outside" instead of the fallback text.
    ASSERT_TRUE(WriteTestFile(home.programFolder() + "/secret.txt", "outside"));
    WriteFallback("fallback");
    EXPECT_EQ(mod_Chargement::LireFichierLangue(QStringLiteral("../secret")), QStringLiteral("fallback"));
    EXPECT_EQ(mod_Chargement::LireFichierLangue(QStringLiteral("English") + QChar(0)), QStringLiteral("fallback"));
}

TEST_F(ChargementTest, LanguageCodeFollowsTheName) {
    struct Case {
        const char16_t* nom;
        int before;
        int after;
    };
    // Names match with their case. An unknown name leaves the code alone: "deutsch" keeps 1 and
    // "Italiano" keeps 2, while "Français" must bring 3 back to 0.
    const Case cases[] = {
        {u"Français", 3, 0}, {u"English", 0, 1}, {u"Spanish", 0, 2},
        {u"Deutsch", 0, 3},  {u"deutsch", 1, 1}, {u"Italiano", 2, 2},
    };
    for (const Case& c : cases) {
        const QString nom = QString::fromUtf16(c.nom);
        WriteLangue(nom, "x");
        mod_Declaration::Langue = c.before;
        mod_Chargement::LireFichierLangue(nom);
        EXPECT_EQ(mod_Declaration::Langue, c.after) << nom.toStdString();
    }
}

TEST_F(ChargementTest, LineEndsDependOnTheLanguage) {
    struct Case {
        const char* nom;
        QByteArray file;
        QString text;
    };
    // In the line-by-line languages an LF right after a CR belongs to that break, while a lone LF
    // stays in the text. A last line without a break gains one, but an empty file stays empty.
    const Case cases[] = {
        // French and English: byte for byte.
        {"English", "a\rb\rc", QStringLiteral("a\rb\rc")},
        {"English", "a\r\nb", QStringLiteral("a\r\nb")},
        {"English", "a\nb", QStringLiteral("a\nb")},
        // Spanish and German: a CR ends a line, every line gets CR LF.
        {"Spanish", "a\rb\rc", QStringLiteral("a\r\nb\r\nc\r\n")},
        {"Deutsch", "a\r\nb", QStringLiteral("a\r\nb\r\n")},
        {"Deutsch", "a\r\nb\r\n", QStringLiteral("a\r\nb\r\n")},
        {"Spanish", "a\nb\r\n\r\nc", QStringLiteral("a\nb\r\n\r\nc\r\n")},
        {"Spanish", "", QString()},
        // Windows-1252, not Latin-1.
        {"Deutsch", "\x80\xe7\xdf", QStringLiteral("€çß\r\n")},
        {"English", "\x80\xe7", QStringLiteral("€ç")},
    };
    for (const Case& c : cases) {
        WriteLangue(QLatin1String(c.nom), c.file);
        EXPECT_EQ(mod_Chargement::LireFichierLangue(QLatin1String(c.nom)), c.text) << c.nom << " " << c.file.toHex().constData();
    }
}

TEST_F(ChargementTest, BlankLinesFoldBeforeTheTextIsCut) {
    struct Case {
        QString text;
        std::vector<QString> captions;
    };
    // Pairs of CR LF become one in a single pass from the left, and the text is cut afterwards.
    // Five breaks give two pairs and one left over, so three breaks and two blank captions. A
    // single blank line disappears and moves the later captions up by one; it takes three breaks
    // in a row to keep a blank caption.
    const Case cases[] = {
        {QString(), {}},
        {"a", {"a"}},
        {"a\r\n", {"a", ""}},
        {"a\r\n\r\nb", {"a", "b"}},
        {"a\r\n\r\n\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\n\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\n\r\n\r\nb", {"a", "", "", "b"}},
        {" a \r\nb\nc\rd", {" a ", "b\nc\rd"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mod_Chargement::CaptionsFromText(c.text), c.captions) << c.text.toStdString();
}

TEST_F(ChargementTest, CrOnlyFileLoadsOnlyInSpanishAndGerman) {
    // Read byte for byte, this file holds no CR LF and is one single caption, far below the limit.
    // Read line by line, each of its 2051 lines gains a CR LF and the load succeeds.
    const QByteArray crOnly = NumberedCaptions(2051).replace("\r\n", "\r");
    for (const char* nom : {"Français", "English", "Spanish", "Deutsch"}) {
        const QString name = QString::fromUtf8(nom);
        WriteLangue(name, crOnly);
        const bool lineByLine = name == "Spanish" || name == "Deutsch";
        qb::DialogScript script;
        EXPECT_EQ(mod_Chargement::ChargerLangue(name), lineByLine) << nom;
    }
}

TEST_F(ChargementTest, RenumberingMovesTheLateCaptionsDown) {
    // Captions 1700 to 1950 move down by 800 to 900 to 1150, replacing what stood there, and the
    // table ends after them. Caption 1150 comes from 1950, which is why at least 1951 captions are
    // needed.
    mod_Declaration::Captions = mod_Chargement::CaptionsFromText(qb::FromAnsi(NumberedCaptions(2051)));
    ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad());
    EXPECT_EQ(mod_Declaration::Captions.size(), 1151u);
    EXPECT_EQ(mod_Caption::TryCaption(899).value_or(QString()), QStringLiteral("c899"));
    EXPECT_EQ(mod_Caption::TryCaption(900).value_or(QString()), QStringLiteral("c1700"));
    EXPECT_EQ(mod_Caption::TryCaption(1000).value_or(QString()), QStringLiteral("c1800"));
    EXPECT_EQ(mod_Caption::TryCaption(1150).value_or(QString()), QStringLiteral("c1950"));
    EXPECT_FALSE(mod_Caption::TryCaption(1151).has_value());

    // One caption too few: the call reports failure and the table keeps its size.
    mod_Declaration::Captions = mod_Chargement::CaptionsFromText(qb::FromAnsi(NumberedCaptions(1950)));
    EXPECT_FALSE(mod_Chargement::RenumberCaptionsAfterLoad());
    EXPECT_EQ(mod_Declaration::Captions.size(), 1950u);
}

TEST_F(ChargementTest, LanguageNameComesFromThePreferences) {
    struct Case {
        QString stored;
        QString name;
    };
    // Outer spaces go, as does ".txt" in lower case, even when repeated. ".TXT" stays part of the
    // name.
    const Case cases[] = {
        {"English.txt         ", "English"},
        {"Français", "Français"},
        {"Deutsch.TXT", "Deutsch.TXT"},
        {"a.txt.txt", "a"},
        {"  Spanish.txt  ", "Spanish"},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        mod_Declaration::Preferences.FichierLangue = c.stored;
        EXPECT_EQ(mod_InitialisationDestruction::LireNomLangue(), c.name) << c.stored.toStdString();
    }
}

} // namespace
