// The program's own messages: numbered after the range of the caption table
// (from 2051 on), loaded with the language, French until a language is loaded.
#include "core/state_preferences.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Chargement.h"
#include "i18n/qt_translations.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kResources = QStringLiteral(QB_SOURCE_RESOURCES);

// Column `colonne` (1 French ... 4 German) of the caption table, by number.
std::map<int, QString> Colonne(int colonne) {
    QFile table(kResources + "/../i18n/captions.tsv");
    EXPECT_TRUE(table.open(QIODevice::ReadOnly));
    std::map<int, QString> textes;
    const QStringList lignes = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype k = 1; k < lignes.size(); ++k) {
        const QStringList champs = lignes[k].split('\t');
        if (champs.size() == 5) textes[champs[0].toInt()] = champs[colonne];
    }
    return textes;
}

} // namespace

TEST(CaptionsPropres, FrenchTextsAreTheTablesAndComeAfterTheCaptionRange) {
    captions_propres::Retenir({});
    const std::map<int, QString> francais = Colonne(1);
    ASSERT_EQ(captions_propres::TextesFrancais().size(),
              size_t(captions_propres::Derniere - captions_propres::Premiere + 1));
    for (int n = captions_propres::Premiere; n <= captions_propres::Derniere; ++n) {
        ASSERT_EQ(francais.count(n), 1u) << n;
        EXPECT_EQ(captions_propres::Texte(n), francais.at(n)) << n;
    }
    EXPECT_TRUE(captions_propres::Texte(captions_propres::Premiere - 1).isEmpty());
    EXPECT_TRUE(captions_propres::Texte(captions_propres::Derniere + 1).isEmpty());
}

TEST(CaptionsPropres, TheRetouchingBlockIsTheTables) {
    captions_propres::Retenir({});
    const std::map<int, QString> francais = Colonne(1);
    ASSERT_EQ(captions_propres::TextesFrancaisRetouche().size(),
              size_t(captions_propres::DerniereRetouche - captions_propres::PremiereRetouche + 1));
    for (int n = captions_propres::PremiereRetouche; n <= captions_propres::DerniereRetouche; ++n) {
        ASSERT_EQ(francais.count(n), 1u) << n;
        EXPECT_EQ(captions_propres::Texte(n), francais.at(n)) << n;
    }
}

TEST(CaptionsPropres, TheLoadedLanguageGivesTheMessages) {
    TempHome home;
    qb::DialogScript dialogs;
    const QString nom = QStringLiteral("Deutsch");
    ASSERT_TRUE(WriteTestFile(home.programFolder() + "/Langue/" + nom + ".txt",
                              ReadTestFile(kResources + "/Langue/" + nom + ".txt")));
    ASSERT_TRUE(mod_Chargement::ChargerLangue(nom));
    ASSERT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad());
    const std::map<int, QString> allemand = Colonne(4);
    EXPECT_EQ(captions_propres::Texte(captions_propres::PageEndommagee), allemand.at(captions_propres::PageEndommagee));

    // A language file older than the messages leaves them in French.
    captions_propres::Retenir(std::vector<QString>(2051, QStringLiteral("x")));
    EXPECT_EQ(captions_propres::Texte(captions_propres::PageEndommagee),
              captions_propres::TextesFrancais()[size_t(captions_propres::PageEndommagee - captions_propres::Premiere)]);

    // A file written before the last message existed ends inside the block:
    // it keeps its texts for the messages it has; the one it lacks and the
    // ones it leaves blank are French.
    auto francais = [](int32_t n) { return captions_propres::TextesFrancais()[size_t(n - captions_propres::Premiere)]; };
    std::vector<QString> ancien(size_t(captions_propres::Derniere), QStringLiteral("x"));
    ancien[size_t(captions_propres::TitreAide)] = QString();
    captions_propres::Retenir(ancien);
    EXPECT_EQ(captions_propres::Texte(captions_propres::PageEndommagee), QStringLiteral("x"));
    EXPECT_EQ(captions_propres::Texte(captions_propres::TitreAide), francais(captions_propres::TitreAide));
    EXPECT_EQ(captions_propres::Texte(captions_propres::Derniere), francais(captions_propres::Derniere));
    mod_Declaration::Captions.clear();
    mod_Declaration::Langue = 0;
    qt_translations::InstallerTraductionsQt(1);
}
