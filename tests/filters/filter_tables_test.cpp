// The filters' look-up tables and their cache files, filled by a filler the
// test puts in place of the pixel engine (the big tables are never computed).
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "filters/filter_tables.h"
#include "filters/frm_Lab.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "core/MTConnector.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "support/temp_home.h"
#include "ui/worker_jobs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include <atomic>
#include <cstring>
#include <map>
#include <string>

namespace {

namespace D = mod_Declaration;
namespace T = filter_tables;

// Tests run against a temporary data home and swap in a filler that only counts its calls by file
// name, so a count of 0 means the table came from its file and 1 means it was computed. The
// tables, the loaded flag, the filler and the window services are global state that outlives a
// test, which is why SetUp and TearDown both reset them.
class TablesFiltre : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        QDir().mkpath(T::Dossier());
        // The warning about an unwritable folder is given once, so it is forgotten here; otherwise
        // the message count would depend on which test ran earlier.
        T::OublierAvertissement();
        T::DefinirRemplisseur([this](const T::FichierTable& f, void* table, int32_t*) {
            ++remplis_[f.nom];
            // Only whole floats are filled: 31712227 bytes become 31712224, 65537 become 65536.
            std::memset(table, 7, size_t(f.octets) / 4 * 4);
        });
        main_window::Services() = ServicesFenetre{};
        main_window::Services().AfficherTexteEtat = [this](const QString& t) { messages_.push_back(t); };
    }
    void TearDown() override {
        // The filler and the services hold lambdas that capture this fixture, so they are taken
        // out before it is destroyed.
        T::DefinirRemplisseur({});
        main_window::Services() = ServicesFenetre{};
        D::TableCourbesGamma.clear(), D::TableCloche.clear(), D::TableGammaFixe1.clear();
        D::TableGammaFixe2.clear(), D::TableGammaFixe5.clear();
        D::TablesFiltreChargees = vb::False;
        D::DossierDonnees.clear();
    }

    // The name is appended without a separator, so T::Dossier() has to end with one.
    QString Chemin(const char* nom) const { return T::Dossier() + nom; }
    // A file where the folder should be: computed tables are not written.
    void BloquerDossier() const {
        // The folder has to go first, as a directory of that name could not be opened for writing.
        // The empty file stays behind when bloque closes at the end of the function.
        QDir(T::Dossier()).removeRecursively();
        QFile bloque(home_.dataHome() + "/Quillobant/Data");
        ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    }
    // The main window's bar, progress timer and canvas freeze, recorded.
    void ServicesDeChargement() {
        ServicesFenetre& s = main_window::Services();
        s.BarreProgression = [this] { return &barre_; };
        s.ActiverTimerProgression = [this](bool actif) { timer_ = actif; };
        s.FigerCanevas = [this](bool figer) { fige_ = figer; };
    }
    // TearDown does not clear these nine tables, so tests that load them call this at their end.
    // TableL alone holds 16777217 floats, about 64 MB.
    static void LibererJeux() {
        D::TableL.clear(), D::TableA.clear(), D::TableB.clear();
        D::TableRouge.clear(), D::TableVert.clear(), D::TableBleu.clear();
        D::TablePuissanceCourbe.clear(), D::TableSaturation.clear(), D::TableGammaSimple.clear();
    }
    // Opening for writing truncates, so a second call for a name replaces the earlier file. A
    // non-zero octet is really written, for tests that look at the content; 0 only sets the
    // length, which keeps the files of tens of megabytes cheap.
    void Creer(const char* nom, int64_t octets, char octet = 0) const {
        QFile f(Chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (octet) f.write(QByteArray(octets, octet));
        else ASSERT_TRUE(f.resize(octets)); // sparse: nothing written
    }

    TempHome home_;
    std::map<std::string, int> remplis_;
    std::vector<QString> messages_;
    QProgressBar barre_;
    // Last values handed to the timer and canvas services.
    bool timer_ = false, fige_ = false;
};

TEST_F(TablesFiltre, FileSizesAreTheTablesRawLengths) {
    // For the float tables the entry count is the length over four: 67108868 gives 16777217,
    // 103428 gives 25857, 40004 gives 10001 and 1024 gives 256, the sizes the other tests expect
    // in memory.
    const std::map<std::string, int64_t> attendu = {
        {"DataL.dat", 67108868},   {"DataA.dat", 67108868},     {"DataB.dat", 67108868},  {"DataRed.dat", 31712227},
        {"DataGreen.dat", 31712227}, {"DataBlue.dat", 31712227}, {"DataC.dat", 65537},     {"DataS.dat", 523268},
        {"DataG.dat", 103428},     {"DataGS.dat", 103428},      {"DataGF06.dat", 40004},  {"DataGF1.dat", 40004},
        {"DataGF2.dat", 40004},    {"DataGF5.dat", 40004},      {"DataCloche.dat", 1024},
    };
    // The maps are compared whole, so a file added to the list or dropped from it fails as well as
    // a changed length.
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
    // The file holds bytes of 1, so a float read from it has four such bytes. Looking at the last
    // entry, 25856, shows that the read went to the end.
    float un;
    std::memset(&un, 1, 4);
    EXPECT_EQ(D::TableCourbesGamma[25856], un);
    // Short or long: computed again and written at the exact length.
    for (int64_t octets : {int64_t(100000), int64_t(103429), int64_t(0)}) {
        // The table is still in memory from the call before, yet each call judges the file again.
        // The lengths are too short, one byte too long and empty.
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
    // Green and blue stay right, so red alone decides. The lengths near the real one, down to a
    // single byte less, show that no tolerance is allowed.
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
    // Raising the flag by hand is enough: the preparation goes by it and does not look at whether
    // the tables are filled.
    D::TablesFiltreChargees = vb::True;
    mod_Filtre::PreparerTablesFiltre();
    EXPECT_TRUE(remplis_.empty()) << "already loaded";
    D::TableCloche.assign(256, 1.0f);
    mod_Filtre::LibererTablesFiltre();
    EXPECT_TRUE(D::TableCloche.empty());
    EXPECT_EQ(D::TablesFiltreChargees, vb::False);
    // The first release lowered the flag. The table filled again here is a marker: it survives
    // because a release with the flag down returns without clearing.
    D::TableCloche.assign(256, 1.0f);
    mod_Filtre::LibererTablesFiltre();
    EXPECT_EQ(D::TableCloche.size(), 256u) << "the second release does nothing";
}

TEST_F(TablesFiltre, FixedGammasLoadOneTwoFiveAndReleaseThose) {
    mod_Filtre::DefinirGammasFixes();
    // Comparing the whole map also shows that DataGF06.dat, though in the file list, is not loaded
    // here.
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
    // Two tables failed to be written, but only the first failure gives a message.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains("Quillobant")) << messages_[0].toStdString();
}

// The wait window stands while a colour set is computed, and only then.
TEST_F(TablesFiltre, TheWaitWindowStandsWhileAColourSetIsComputed) {
    // Finds the visible wait window among the top-level widgets, or gives null. The cast on the
    // last return is needed so that both returns deduce the same type.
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
    // Replaces the fixture's filler and looks for the window from inside the computation, the only
    // moment at which it should stand. The table is left as it is, since its content is not
    // tested.
    T::DefinirRemplisseur([&](const T::FichierTable&, void*, int32_t*) {
        if (frm_Lab* f = fenetre()) {
            ++vues;
            texte = f->Label1->text();
        }
    });
    mod_Filtre::DefinirDonneesRGB();
    // One call covers the three colours: a set is filled in a single go.
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(texte.count(QStringLiteral("\r\n")), 2) << "captions 876, 877 and 878, one a line";
    EXPECT_EQ(fenetre(), nullptr) << "gone once the tables are ready";
    D::TableRouge.clear(), D::TableVert.clear(), D::TableBleu.clear();
}

TEST_F(TablesFiltre, TheRgbStepsReachTheBarAsAPercentage) {
    // The percentage is of 544 steps, rounded: 5 / 544 is 0.92 and gives 1, while 1 / 544 is 0.18
    // and gives 0. Step 545 is held at 100.
    const struct {
        int32_t etape, pourcent;
    } cas[] = {{0, 0}, {1, 0}, {5, 1}, {272, 50}, {544, 100}, {545, 100}};
    for (const auto& c : cas) EXPECT_EQ(T::PourcentEtapesRGB(c.etape), c.pourcent) << c.etape;
}

// While the tables load, the canvas stays frozen under the bar at 0 and the
// progress timer runs; the load gives all of it back, and a second
// preparation loads nothing.
TEST_F(TablesFiltre, PreparingFreezesTheCanvasUnderTheBarUntilTheTablesAreIn) {
    BloquerDossier();
    ServicesDeChargement();
    // The bar starts hidden and at 40, so the load itself has to show it and set it to 0.
    barre_.setValue(40);
    barre_.hide();
    std::map<std::string, bool> pendant;
    T::DefinirRemplisseur([&](const T::FichierTable& f, void*, int32_t*) {
        ++remplis_[f.nom];
        // Samples the services while a table is being filled; looking after the call would only
        // see the state already given back.
        pendant[f.nom] = fige_ && timer_ && !barre_.isHidden() && barre_.value() == 0;
    });
    mod_Filtre::PreparerTablesFiltre();
    // Six fillings, not ten: the CIELAB and RGB sets are each filled in one call, made under the
    // name of their first file.
    EXPECT_EQ(pendant, (std::map<std::string, bool>{{"DataC.dat", true}, {"DataS.dat", true}, {"DataG.dat", true},
                                                    {"DataGS.dat", true}, {"DataL.dat", true}, {"DataRed.dat", true}}));
    EXPECT_FALSE(fige_);
    EXPECT_FALSE(timer_);
    EXPECT_TRUE(barre_.isHidden());
    EXPECT_EQ(D::TablesFiltreChargees, vb::True);
    remplis_.clear();
    mod_Filtre::PreparerTablesFiltre();
    EXPECT_TRUE(remplis_.empty());
    LibererJeux();
}

// Job 53 computes the CIELAB set on the worker behind the wait window; its
// ending, on the user-interface thread, unloads the window, gives the bar,
// the timer and the canvas back and lowers the busy flag last.
TEST_F(TablesFiltre, TheCielabJobComputesOnTheWorkerBehindTheWaitWindow) {
    BloquerDossier();
    ServicesDeChargement();
    // Receives the connector's call on the worker thread and runs the job whose number comes as
    // the reason. Declared before mtc, which is built on it, so it is destroyed after it.
    struct Fil : MTConnectorEvents {
        void MTC_ThreadCallUs(int32_t raison, int32_t) override { worker_jobs::Executer(raison); }
    } fil;
    MTConnector mtc(fil);
    ASSERT_TRUE(mtc.StartThread());
    worker_jobs::DefinirConnecteur(&mtc);
    D::SansThread = false;
    // Atomic because one thread writes them while the other reads.
    std::atomic<bool> fenetreVue{false}, surTravailleur{false};
    QThread* interface = QThread::currentThread();
    T::DefinirRemplisseur([&](const T::FichierTable&, void* table, int32_t* progression) {
        surTravailleur = QThread::currentThread() != interface;
        QElapsedTimer h;
        // The filler holds the job until the window has been seen, otherwise it could end before
        // the loop below looks. The 5 seconds keep a window that never shows from blocking the
        // worker for good.
        h.start();
        while (!fenetreVue && h.elapsed() < 5000) QThread::msleep(2);
        static_cast<float*>(table)[0] = 1.0f;
        *progression = 100;
    });
    barre_.show();
    // Put by hand in the state of a running load, so that the job's ending has something to give
    // back.
    fige_ = timer_ = true;
    ASSERT_TRUE(worker_jobs::Lancer(53));
    QElapsedTimer h;
    h.start();
    // The events have to be pumped here, as the window and the job's ending need this thread. The
    // busy flag falls last, so the rest is in place when the loop ends. The limit of 10 seconds
    // outlasts the filler's 5.
    while (D::ActionEnCours && h.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (frm_Lab::Instance() && frm_Lab::Instance()->isVisible()) fenetreVue = true;
    }
    // The connector is detached and the thread ended before the checks, so a failed ASSERT cannot
    // leave the jobs pointing at a local object.
    worker_jobs::DefinirConnecteur(nullptr);
    mtc.EndThread();
    ASSERT_FALSE(D::ActionEnCours);
    EXPECT_TRUE(surTravailleur);
    EXPECT_TRUE(fenetreVue);
    EXPECT_EQ(frm_Lab::Instance(), nullptr);
    EXPECT_EQ(D::TableL.size(), 16777217u);
    // The 1 written by the filler shows that its buffer ended up in the global table.
    EXPECT_EQ(D::TableL[0], 1.0f);
    EXPECT_TRUE(barre_.isHidden());
    EXPECT_FALSE(timer_);
    EXPECT_FALSE(fige_);
    LibererJeux();
}

} // namespace
