// The preferences file when the disk is full or when something else than a
// file stands in its place: the old file is kept, the defaults are used.
#include "app/mod_Ouverture.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "support/full_disk.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PreferencesSpeciales : public ::testing::Test {
protected:
    void SetUp() override {
        mod_Declaration::Preferences = {};
        mod_Declaration::DossierDonnees = qb::CommonAppDataFolder();
        mod_Declaration::DossierDonneesUtilisateur = qb::UserAppDataFolder();
        QDir().mkpath(folder());
        QDir().mkpath(mod_Declaration::DossierDonnees + "/Quillobant");
    }
    void TearDown() override {
        mod_Declaration::Preferences = {};
        mod_Declaration::DossierDonnees.clear();
        mod_Declaration::DossierDonneesUtilisateur.clear();
    }
    QString folder() const { return home.configHome() + "/Quillobant"; }

    TempHome home;
    qb::DialogScript dialogs;
};

} // namespace

// The normal close writes the preferences; on a full disk the file it had
// must stay whole, and the write must say it failed.
TEST_F(PreferencesSpeciales, AFullDiskKeepsTheStoredPreferences) {
    FullDisk disk(folder());
    mod_Ouverture::ApplyDefaultPreferences();
    ASSERT_TRUE(mod_Ouverture::EnregistrerPreferences());
    const QByteArray ancien = ReadTestFile(mod_Ouverture::PreferencesPath());
    ASSERT_EQ(ancien.size(), PreferencesFichier::TailleEnregistrement);
    disk.fill();

    mod_Declaration::Preferences.QualiteJPEG = 12;
    EXPECT_FALSE(mod_Ouverture::EnregistrerPreferences()) << "mounted: " << disk.mounted();
    EXPECT_EQ(ReadTestFile(mod_Ouverture::PreferencesPath()), ancien);
}

// A FIFO would hang the start before the splash goes; /dev/zero used to give
// a record of zeros, whose empty language name ended every start.
TEST_F(PreferencesSpeciales, AFifoOrADeviceInPlaceOfTheFileGivesTheDefaults) {
    const QString path = mod_Ouverture::PreferencesPath();
    for (const char* genre : {"fifo", "/dev/zero", "folder"}) {
        SCOPED_TRACE(genre);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (QByteArray(genre) == "fifo") ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (QByteArray(genre) == "folder") ASSERT_TRUE(QDir().mkpath(path));
        else ASSERT_TRUE(QFile::link(genre, path));
        mod_Declaration::Preferences = {};
        EXPECT_EQ(mod_Ouverture::ReadPreferences(), mod_Ouverture::PreferencesRead::NotRead);
        mod_Ouverture::ApplyDefaultPreferences();
        EXPECT_FALSE(mod_Declaration::Preferences.FichierLangue.trimmed().isEmpty());
    }
}
