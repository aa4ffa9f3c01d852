#include "core/mod_Bib.h"
#include "core/state_startup.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class AdressesTest : public ::testing::Test {
protected:
    TempHome home;
    QString tutoriels_, bibliotheque_, formes_, svg_, support_;

    void SetUp() override {
        using namespace mod_Declaration;
        tutoriels_ = AdresseTutoriels, bibliotheque_ = AdresseBibliotheque, formes_ = AdresseFormes;
        svg_ = AdresseBibliothequeSVG, support_ = AdresseSupport;
    }
    void TearDown() override {
        using namespace mod_Declaration;
        AdresseTutoriels = tutoriels_, AdresseBibliotheque = bibliotheque_, AdresseFormes = formes_;
        AdresseBibliothequeSVG = svg_, AdresseSupport = support_;
    }
};

// A packager's addresses.ini in the program folder sets the pages; anything
// the program would refuse to open leaves its command without an address.
TEST_F(AdressesTest, PackagerFileSetsOnlyWebPages) {
    using namespace mod_Declaration;
    EXPECT_EQ(mod_Bib::FichierAdresses(), home.programFolder() + "/addresses.ini");
    ASSERT_TRUE(WriteTestFile(mod_Bib::FichierAdresses(),
                              "[addresses]\n"
                              "tutorials = https://tutoriels.quillobant.test/videos\n"
                              "clipart=file:///etc/passwd\n"
                              "shapes=javascript:alert(1)\n"
                              "svg=http://svg.quillobant.test/get?a=1,2\n"
                              "support=support@quillobant.test\n"
                              "contact = \"ecrire@quillobant.test\"\n"));
    AdresseFormes = QStringLiteral("https://left.over.test/");
    mod_Bib::ChargerAdresses(mod_Bib::FichierAdresses());
    EXPECT_EQ(AdresseTutoriels, QStringLiteral("https://tutoriels.quillobant.test/videos"));
    EXPECT_EQ(AdresseBibliotheque, QString());
    EXPECT_EQ(AdresseFormes, QString());
    EXPECT_EQ(AdresseBibliothequeSVG, QStringLiteral("http://svg.quillobant.test/get?a=1,2"));
    EXPECT_EQ(AdresseSupport, QStringLiteral("support@quillobant.test"));
    // The about box's contact address, kept as written; the box decides
    // whether it is a mail address.
    EXPECT_EQ(AdresseContact, QStringLiteral("ecrire@quillobant.test"));
    AdresseContact.clear();
}

TEST_F(AdressesTest, WithoutTheFileEveryAddressIsEmpty) {
    using namespace mod_Declaration;
    AdresseTutoriels = AdresseBibliotheque = AdresseFormes = AdresseBibliothequeSVG = AdresseSupport =
        QStringLiteral("https://left.over.test/");
    mod_Bib::ChargerAdresses(mod_Bib::FichierAdresses());
    for (const QString* adresse :
         {&AdresseTutoriels, &AdresseBibliotheque, &AdresseFormes, &AdresseBibliothequeSVG, &AdresseSupport})
        EXPECT_TRUE(adresse->isEmpty()) << adresse->toStdString();
}

// A FIFO named like the file would hold start-up before any window: it is
// refused without being waited on, and every address keeps its default.
TEST_F(AdressesTest, AFifoInPlaceOfTheFileIsNotWaitedOn) {
    using namespace mod_Declaration;
    ASSERT_TRUE(QDir().mkpath(home.programFolder()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(mod_Bib::FichierAdresses()).constData(), 0600), 0);
    AdresseTutoriels = AdresseSupport = QStringLiteral("https://left.over.test/");
    mod_Bib::ChargerAdresses(mod_Bib::FichierAdresses());
    EXPECT_TRUE(AdresseTutoriels.isEmpty());
    EXPECT_TRUE(AdresseSupport.isEmpty());
}

} // namespace
