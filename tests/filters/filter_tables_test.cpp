// The filters' look-up tables and their cache files, filled by a filler the
// test puts in place of the pixel engine (the big tables are never computed).
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "filters/filter_tables.h"
#include "filters/frm_Lab.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <cstring>
#include <map>
#include <string>

namespace {

namespace D = mod_Declaration;
namespace T = filter_tables;

class TablesFiltre : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        QDir().mkpath(T::Dossier());
        T::OublierAvertissement();
        T::DefinirRemplisseur([this](const T::FichierTable& f, void* table, int32_t*) {
            ++remplis_[f.nom];
            std::memset(table, 7, size_t(f.octets) / 4 * 4);
        });
        main_window::Services() = ServicesFenetre{};
        main_window::Services().AfficherTexteEtat = [this](const QString& t) { messages_.push_back(t); };
    }
    void TearDown() override {
        T::DefinirRemplisseur({});
        main_window::Services() = ServicesFenetre{};
        D::TableCourbesGamma.clear(), D::TableCloche.clear(), D::TableGammaFixe1.clear();
        D::TableGammaFixe2.clear(), D::TableGammaFixe5.clear();
        D::TablesFiltreChargees = vb::False;
        D::DossierDonnees.clear();
    }

    QString Chemin(const char* nom) const { return T::Dossier() + nom; }
    void Creer(const char* nom, int64_t octets, char octet = 0) const {
        QFile f(Chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (octet) f.write(QByteArray(octets, octet));
        else ASSERT_TRUE(f.resize(octets)); // sparse: nothing written
    }

    TempHome home_;
    std::map<std::string, int> remplis_;
    std::vector<QString> messages_;
};

TEST_F(TablesFiltre, FileSizesAreTheTablesRawLengths) {
    const std::map<std::string, int64_t> attendu = {
        {"DataL.dat", 67108868},   {"DataA.dat", 67108868},     {"DataB.dat", 67108868},  {"DataRed.dat", 31712227},
        {"DataGreen.dat", 31712227}, {"DataBlue.dat", 31712227}, {"DataC.dat", 65537},     {"DataS.dat", 523268},
        {"DataG.dat", 103428},     {"DataGS.dat", 103428},      {"DataGF06.dat", 40004},  {"DataGF1.dat", 40004},
        {"DataGF2.dat", 40004},    {"DataGF5.dat", 40004},      {"DataCloche.dat", 1024},
    };
    std::map<std::string, int64_t> vus;
    for (const T::FichierTable& f : T::Fichiers()) vus[f.nom] = f.octets;
    EXPECT_EQ(vus, attendu);
}

TEST_F(TablesFiltre, AFileOfTheExactLengthIsReadAnyOtherIsRebuilt) {
    // Exact: read, no computation.
    Creer("DataG.dat", 103428, 1);
    mod_Filtre::DefinirDonneesGamma();
    EXPECT_EQ(remplis_["DataG.dat"], 0);
    ASSERT_EQ(D::TableCourbesGamma.size(), 25857u);
    float un;
    std::memset(&un, 1, 4);
    EXPECT_EQ(D::TableCourbesGamma[25856], un);
    // Short or long: computed again and written at the exact length.
    for (int64_t octets : {int64_t(100000), int64_t(103429), int64_t(0)}) {
        Creer("DataG.dat", octets, 1);
        mod_Filtre::DefinirDonneesGamma();
        EXPECT_EQ(remplis_["DataG.dat"], 1) << octets;
        EXPECT_EQ(QFileInfo(Chemin("DataG.dat")).size(), 103428) << octets;
        remplis_.clear();
    }
    // Missing: computed and written.
    mod_Filtre::DefinirDonneesCloche();
    EXPECT_EQ(remplis_["DataCloche.dat"], 1);
    EXPECT_EQ(QFileInfo(Chemin("DataCloche.dat")).size(), 1024);
}

TEST_F(TablesFiltre, ASetIsValidOnlyWithEveryMemberAtItsLength) {
    const struct {
        const char* nom;
        int64_t rouge;
        bool valide;
    } cas[] = {{"exact", 31712227, true}, {"31000000", 31000000, false}, {"32000000", 32000000, false},
               {"one byte short", 31712226, false}};
    for (const auto& c : cas) {
        Creer("DataRed.dat", c.rouge);
        Creer("DataGreen.dat", 31712227);
        Creer("DataBlue.dat", 31712227);
        EXPECT_EQ(T::JeuValide(T::JeuRGB()), c.valide) << c.nom;
    }
    // A set whose red is right but whose green is missing is not valid either.
    Creer("DataRed.dat", 31712227);
    QFile::remove(Chemin("DataGreen.dat"));
    EXPECT_FALSE(T::JeuValide(T::JeuRGB()));
    // The L* file alone does not make the CIELAB set.
    Creer("DataL.dat", 67108868);
    EXPECT_FALSE(T::JeuValide(T::JeuLab()));
}

TEST_F(TablesFiltre, PreparingTwiceLoadsOnceAndReleasingTwiceReleasesOnce) {
    D::TablesFiltreChargees = vb::True;
    mod_Filtre::PreparerTablesFiltre();
    EXPECT_TRUE(remplis_.empty()) << "already loaded";
    D::TableCloche.assign(256, 1.0f);
    mod_Filtre::LibererTablesFiltre();
    EXPECT_TRUE(D::TableCloche.empty());
    EXPECT_EQ(D::TablesFiltreChargees, vb::False);
    D::TableCloche.assign(256, 1.0f);
    mod_Filtre::LibererTablesFiltre();
    EXPECT_EQ(D::TableCloche.size(), 256u) << "the second release does nothing";
}

TEST_F(TablesFiltre, FixedGammasLoadOneTwoFiveAndReleaseThose) {
    mod_Filtre::DefinirGammasFixes();
    EXPECT_EQ(remplis_, (std::map<std::string, int>{{"DataGF1.dat", 1}, {"DataGF2.dat", 1}, {"DataGF5.dat", 1}}));
    EXPECT_EQ(D::TableGammaFixe5.size(), 10001u);
    mod_Filtre::LibererGammasFixes();
    EXPECT_TRUE(D::TableGammaFixe1.empty() && D::TableGammaFixe2.empty() && D::TableGammaFixe5.empty());
}

TEST_F(TablesFiltre, AFolderThatCannotBeWrittenKeepsTheTablesAndSaysSoOnce) {
    // A file where the folder should be.
    QDir(T::Dossier()).removeRecursively();
    QFile bloque(home_.dataHome() + "/Quillobant/Data");
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    mod_Filtre::DefinirDonneesGamma();
    mod_Filtre::DefinirDonneesCloche();
    EXPECT_EQ(D::TableCourbesGamma.size(), 25857u);
    EXPECT_EQ(D::TableCloche.size(), 256u);
    EXPECT_EQ(remplis_["DataG.dat"], 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains("Quillobant")) << messages_[0].toStdString();
}

// The wait window stands while a colour set is computed, and only then.
TEST_F(TablesFiltre, TheWaitWindowStandsWhileAColourSetIsComputed) {
    const auto fenetre = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<frm_Lab*>(w); f && f->isVisible()) return f;
        return static_cast<frm_Lab*>(nullptr);
    };
    // A file where the folder should be: the computed set is not written.
    QDir(T::Dossier()).removeRecursively();
    QFile bloque(home_.dataHome() + "/Quillobant/Data");
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    QString texte;
    int vues = 0;
    T::DefinirRemplisseur([&](const T::FichierTable&, void*, int32_t*) {
        if (frm_Lab* f = fenetre()) {
            ++vues;
            texte = f->Label1->text();
        }
    });
    mod_Filtre::DefinirDonneesRGB();
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(texte.count(QStringLiteral("\r\n")), 2) << "captions 876, 877 and 878, one a line";
    EXPECT_EQ(fenetre(), nullptr) << "gone once the tables are ready";
    D::TableRouge.clear(), D::TableVert.clear(), D::TableBleu.clear();
}

} // namespace
