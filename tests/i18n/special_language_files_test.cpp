// The language chosen for the interface reaches Qt's own buttons, and a
// language file that is a FIFO or a device is refused instead of read.
#include "app/mod_Ouverture.h"
#include "core/state_preferences.h"
#include "i18n/mod_Chargement.h"
#include "i18n/qt_translations.h"
#include "i18n/state_captions.h"
#include "platform/ansi_codec.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Joins the texts c0 to c(count-1) with CR LF and encodes them as ANSI; no break follows the last
// one, so the file holds exactly `count` lines.
QByteArray Captions(int count) {
    QStringList lines;
    for (int n = 0; n < count; ++n) lines << QStringLiteral("c%1").arg(n);
    return qb::ToAnsi(lines.join(QStringLiteral("\r\n")));
}

class LangueTest : public ::testing::Test {
protected:
    TempHome home;
    qb::DialogScript dialogs;

    // ChargerLangue leaves its results in globals of mod_Declaration, so each test starts from
    // cleared ones. The Langue folder has to exist beforehand, because neither mkfifo nor a
    // symbolic link creates its parent folder.
    void SetUp() override {
        mod_Declaration::Captions.clear();
        mod_Declaration::Langue = 0;
        mod_Declaration::Preferences = {};
        mod_Declaration::DossierDonneesUtilisateur = home.configHome();
        QDir().mkpath(home.configHome() + "/Quillobant");
        QDir().mkpath(home.programFolder() + "/Langue");
    }
    void TearDown() override {
        qt_translations::InstallerTraductionsQt(1);
        mod_Declaration::Captions.clear();
        mod_Declaration::Langue = 0;
        mod_Declaration::Preferences = {};
        mod_Declaration::DossierDonneesUtilisateur.clear();
    }
    QString LanguePath(const QString& nom) const { return home.programFolder() + "/Langue/" + nom + ".txt"; }
};

// The box is never shown. A new one is built at each call so that its button takes the text of the
// translation in force at that moment; the expected texts include the & of the shortcut.
QString YesText() {
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}
QString NoText() {
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::No)->text();
}

} // namespace

TEST_F(LangueTest, StandardButtonsFollowTheInterfaceLanguage) {
    struct Cas {
        const char* nom;
        const char* oui;
        const char* non;
    };
    for (const Cas& c : {Cas{"Français", "&Oui", "&Non"}, Cas{"Deutsch", "&Ja", "&Nein"},
                         Cas{"Spanish", "&Sí", "&No"}, Cas{"English", "&Yes", "&No"}}) {
        const QString nom = QString::fromUtf8(c.nom);
        SCOPED_TRACE(c.nom);
        // The same 1951 lines serve all four languages, so the button texts can't come from the
        // file's content.
        ASSERT_TRUE(WriteTestFile(LanguePath(nom), Captions(1951)));
        ASSERT_TRUE(mod_Chargement::ChargerLangue(nom));
        EXPECT_EQ(YesText(), QString::fromUtf8(c.oui));
        EXPECT_EQ(NoText(), QString::fromUtf8(c.non));
    }
}

// A FIFO would block the start for good and /dev/zero would feed it without
// end: the language is refused with its message, as a file too short is.
TEST_F(LangueTest, AFifoOrADeviceAsTheLanguageFileIsRefused) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(LanguePath("English")).constData(), 0600), 0);
    // The link bears an ordinary .txt name, so the refusal must rest on what it leads to.
    ASSERT_TRUE(QFile::link("/dev/zero", LanguePath("Deutsch")));
    for (const char* nom : {"English", "Deutsch"}) {
        SCOPED_TRACE(nom);
        // A new script for each name starts with nothing asked, so a size of 1 means one message
        // for this file.
        qb::DialogScript script;
        EXPECT_FALSE(mod_Chargement::ChargerLangue(QString::fromUtf8(nom)));
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_TRUE(script.asked()[0].text.startsWith(QStringLiteral("Impossibe de charger le ficher langue")));
    }
}
