// Page operations killed at any point: the next start offers to recover and
// brings back the document as the killed run showed it, before the operation
// or after it, with every page once, the page shown and its unsaved change
// included; the page files agree with it, and nothing of the operation is
// left in the page store.
#include "app/mod_Ouverture.h"
#include "core/main_window.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_UndoRedo.h"
#include "document/page_journal.h"
#include "document/project_codecs.h"
#include "document/undo_fixture.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/save_file.h"
#include "support/document_fixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <map>
#include <sys/prctl.h>
#include <sys/types.h>

namespace {

namespace D = mod_Declaration;
using project_codecs::BlocPage;

// What the user sees of a document: the page count, the page shown and the
// names of every page's objects (the page shown as in memory).
struct Document {
    int32_t Nombre = 0;
    int32_t Courante = 0;
    std::vector<QStringList> Pages;
    bool operator==(const Document&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Document& d) {
    os << d.Nombre << " pages, page " << d.Courante << " shown:";
    for (const QStringList& p : d.Pages) os << " [" << p.join(",").toStdString() << "]";
    return os;
}

QStringList NomsObjets(const std::vector<ObjetDessin>& objets) {
    QStringList noms;
    for (size_t i = 1; i < objets.size(); ++i) noms << objets[i].Nom;
    return noms;
}

Document DocumentMontre() {
    Document d{D::NombrePages, D::PageCourante, {}};
    for (int32_t k = 1; k <= D::NombrePages; ++k) {
        BlocPage bloc;
        if (k == D::PageCourante) d.Pages.push_back(NomsObjets(D::Objets));
        else if (mod_Pages::LireFichierPage(mod_Pages::CheminPage(k), bloc)) d.Pages.push_back(NomsObjets(bloc.Objets));
        else d.Pages.push_back({"(no file)"});
    }
    return d;
}

// The same, after the user went to another page and back: each change of
// page writes the page left to its file and reads the page count back from
// the thumbnails file.
Document DocumentApresAllerRetour() {
    const int32_t courante = D::PageCourante;
    mod_Pages::AllerPage(courante == 1 ? D::NombrePages : 1, true, true);
    mod_Pages::AllerPage(courante, true, true);
    return DocumentMontre();
}

// The files of a folder tree, by path from its root.
using Fichiers = std::map<QString, QByteArray>;

Fichiers Lire(const QString& racine) {
    Fichiers fichiers;
    QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        fichiers[QDir(racine).relativeFilePath(chemin)] = ReadTestFile(chemin);
    }
    return fichiers;
}

void Remettre(const QString& racine, const Fichiers& fichiers) {
    QDir(racine).removeRecursively();
    for (const auto& [chemin, octets] : fichiers) ASSERT_TRUE(WriteTestFile(racine + "/" + chemin, octets));
}

// The page store holds the pages of the document and its thumbnails, nothing else.
void VerifierMagasin(int32_t nombre) {
    QStringList attendus{"PageVignettes.dat"};
    for (int32_t k = 1; k <= nombre; ++k) attendus << QString("Page%1.dat").arg(k);
    QStringList presents = QDir(mod_Pages::DossierPages()).entryList(QDir::Files | QDir::Hidden);
    attendus.sort();
    presents.sort();
    EXPECT_EQ(presents, attendus);
    QByteArray octets = ReadTestFile(mod_Pages::CheminVignettes());
    qb::BinaryReader in(std::move(octets));
    int32_t compte = 0;
    std::vector<EntreePage> pages;
    ASSERT_TRUE(project_codecs::ReadListePages(in, compte, pages));
    EXPECT_EQ(compte, nombre);
}

class PageCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerAnneauUndo(home);
        // The folders are kept in memory when the system offers it: these
        // tests sync files and folders thousands of times.
        D::DossierDonnees = memoire.isValid() ? memoire.path() : home.dataHome();
        D::DossierUndo = D::DossierDonnees + "/Quillobant/UndoRedo/";
        D::CheminImageTemp = D::DossierDonnees + "/Quillobant/ProjetTemporaire/Temp_";
        D::PaginationEnEdition = vb::False;
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::PageLargeur = 960;
        D::PageHauteur = 720;
        main_window::Services() = ServicesFenetre{};
    }
    void TearDown() override {
        qb::OnDiskChange(nullptr);
        main_window::Services() = ServicesFenetre{};
        LibererAnneauUndo();
    }

    QString Racine() const { return D::DossierDonnees + "/Quillobant"; }

    // A fresh run: nothing in memory, the folders as a killed run left them.
    void NouveauDemarrage(const Fichiers& disque) {
        mod_Fichier::NouveauProjet(false);
        D::DernierEtat = D::EtatCourant = 0;
        D::AnnulerPossible = D::RetablirPossible = vb::False;
        D::PageModifiee = vb::False;
        Remettre(Racine(), disque);
    }

    // Pages 1..n, page k holding one shape named "k"; page `courante` shown,
    // its shape renamed and the change in the undo ring only (its file still
    // holds the name before).
    void Preparer(int32_t n, int32_t courante) {
        mod_Fichier::NouveauProjet(false);
        EcrirePagesNumerotees(n);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(mod_Pages::EcrireVignettes());
        mod_Pages::ChargerPage(1, false);
        D::PageCourante = 1;
        mod_UndoRedo::InitialiserEtats();
        mod_Pages::AllerPage(courante, true, true);
        ASSERT_EQ(D::PageCourante, courante);
        D::Objets[1].Nom = QString("%1 changé").arg(courante);
        mod_UndoRedo::SauverEtat(true);
    }

    // Starts as after a kill and answers Yes to the recovery offer: it must
    // be offered, ask nothing else, and leave the document and the store
    // whole.
    Document Recuperer() {
        qb::DialogScript script;
        script.answerMessage(vb::vbYes);
        mod_Ouverture::ProposerRecuperation();
        EXPECT_EQ(script.unexpected(), 0);
        EXPECT_EQ(script.asked().size(), 1u);
        if (!script.asked().empty()) {
            EXPECT_EQ(script.asked()[0].text, mod_Caption::GetCaption178(17));
        }
        const Document d = DocumentMontre();
        VerifierMagasin(d.Nombre);
        return d;
    }

    TempHome home;
    QTemporaryDir memoire{"/dev/shm/qb-pages-XXXXXX"};
};

Document Deplace(Document d, int32_t source, int32_t cible) {
    const QStringList page = d.Pages[size_t(source - 1)];
    d.Pages.erase(d.Pages.begin() + (source - 1));
    d.Pages.insert(d.Pages.begin() + (cible - 1), page);
    d.Courante = cible;
    return d;
}

} // namespace

// Each page operation is stopped after each of its steps on disk (every
// rename, every file written or deleted, the undo barrier's steps included):
// recovery brings back the document shown before the operation, or after it
// once the operation is over.
TEST_F(PageCrashTest, EveryOperationStoppedAfterEachStepRecoversTheDocumentShown) {
    struct Cas {
        const char* nom;
        int32_t courante;
        std::function<void()> operation;
        bool question; // the deletion asks first
    };
    const Cas cas[] = {
        {"move page 4 before page 2, page 3 shown", 3, [] { mod_Pages::DeplacerPageAvant(4, 2); }, false},
        {"move the page shown, 2 after 5", 2, [] { mod_Pages::DeplacerPageApres(2, 5); }, false},
        {"delete page 2", 2, [] { mod_Pages::SupprimerPage(); }, true},
        {"delete the last page", 5, [] { mod_Pages::SupprimerPage(); }, true},
        {"add a page", 3, [] { mod_Pages::AjouterPage(); }, false},
        {"duplicate page 3", 3, [] { mod_Pages::DupliquerPage(); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preparer(5, c.courante);
        const Document avant = DocumentMontre();

        // The disk after each step, and whether the operation's journal was
        // still there (or not yet written) at that step.
        std::vector<Fichiers> disques;
        std::vector<bool> finie;
        bool journalVu = false;
        qb::OnDiskChange([&] {
            const bool journal = page_journal::Present();
            journalVu = journalVu || journal;
            disques.push_back(Lire(Racine()));
            finie.push_back(journalVu && !journal);
        });
        {
            qb::DialogScript script;
            if (c.question) script.answerMessage(vb::vbYes);
            c.operation();
            EXPECT_EQ(script.unexpected(), 0);
        }
        qb::OnDiskChange(nullptr);
        const Document apres = DocumentMontre();
        ASSERT_NE(apres, avant);
        ASSERT_TRUE(journalVu);
        ASSERT_GE(disques.size(), 5u);

        for (size_t etape = 0; etape < disques.size(); ++etape) {
            SCOPED_TRACE("stopped after step " + std::to_string(etape + 1) + " of " + std::to_string(disques.size()));
            NouveauDemarrage(disques[etape]);
            const Document attendu = finie[etape] ? apres : avant;
            EXPECT_EQ(Recuperer(), attendu);
            EXPECT_EQ(DocumentApresAllerRetour(), attendu);
        }
    }
}

// The killed run: only when the test below starts this executable for it,
// with its markers' folder and its data folder. It recovers the document
// prepared for it, then moves page 28 to place 2
// while page 5 is shown; it stops after the disk step QB_PAGE_KILL_STEP (0:
// it runs on) until the test kills it.
TEST(PageKillChild, MoveThirtyPagesUntilKilled) {
    const QString dossier = qEnvironmentVariable("QB_PAGE_KILL_DIR");
    if (dossier.isEmpty()) GTEST_SKIP() << "runs only as the killed run of PageKillTest";
    // Never outlive the test that waits for this run, whatever happens to it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int arret = qEnvironmentVariableIntValue("QB_PAGE_KILL_STEP");
    D::DossierDonnees = qEnvironmentVariable("QB_PAGE_KILL_DATA");
    D::DossierUndo = D::DossierDonnees + "/Quillobant/UndoRedo/";
    D::PaginationEnEdition = vb::False;
    D::PageGauche = 100;
    D::PageHaut = 50;
    D::PageLargeur = 960;
    D::PageHauteur = 720;
    D::NombreMaxEtats = 100;
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbYes);
        mod_Ouverture::ProposerRecuperation();
    }
    ASSERT_EQ(D::NombrePages, 30);
    int etapes = 0;
    qb::OnDiskChange([&] {
        if (++etapes != arret) return;
        WriteTestFile(dossier + "/arret", "1");
        for (;;) QThread::msleep(50);
    });
    ASSERT_TRUE(WriteTestFile(dossier + "/pret", "1"));
    mod_Pages::DeplacerPageAvant(28, 2);
    qb::OnDiskChange(nullptr);
    ASSERT_TRUE(WriteTestFile(dossier + "/fini", "1"));
    for (;;) QThread::msleep(50);
}

// A run killed (SIGKILL) while it moves one page of 30, at many moments: each
// time the next start brings back the document before the move or after it.
TEST_F(PageCrashTest, ARunKilledDuringAMoveOfThirtyPagesRecoversEachTime) {
    Preparer(30, 5);
    const Document avant = DocumentMontre();
    const Fichiers disque = Lire(Racine());
    const Document apres = Deplace(avant, 28, 2);

    // Stopped after a step (the journal, the page shown written, the parking,
    // the first shifts, the last ones, the return of the parked page, the
    // thumbnails, the barrier, the end of the journal, the end of the move),
    // or killed while running, some milliseconds after it started.
    struct Arret {
        int etape;
        int delaiMs;
    };
    const Arret arrets[] = {{1, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {15, 0}, {31, 0}, {32, 0}, {33, 0},
                            {35, 0}, {36, 0}, {38, 0}, {39, 0}, {60, 0}, {0, 0},  {0, 5},  {0, 25}};
    int avantVu = 0, apresVu = 0;
    for (const Arret& a : arrets) {
        SCOPED_TRACE("step " + std::to_string(a.etape) + ", delay " + std::to_string(a.delaiMs) + " ms");
        Remettre(Racine(), disque);
        for (const char* marque : {"/pret", "/arret", "/fini"}) QFile::remove(home.root() + marque);
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QB_PAGE_KILL_DIR", home.root());
        env.insert("QB_PAGE_KILL_DATA", D::DossierDonnees);
        env.insert("QB_PAGE_KILL_STEP", QString::number(a.etape));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        enfant.setProcessEnvironment(env);
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PageKillChild.*"});
        ASSERT_TRUE(enfant.waitForStarted(10000));
        const QString attendue = home.root() + (a.etape > 0 ? "/arret" : "/pret");
        QElapsedTimer attente;
        attente.start();
        while (!QFileInfo::exists(attendue) && !QFileInfo::exists(home.root() + "/fini") &&
               enfant.state() == QProcess::Running && attente.elapsed() < 60000)
            QThread::usleep(200);
        ASSERT_EQ(enfant.state(), QProcess::Running) << "the child run ended by itself";
        if (a.delaiMs > 0) QThread::msleep(a.delaiMs);
        ASSERT_EQ(::kill(pid_t(enfant.processId()), SIGKILL), 0);
        ASSERT_TRUE(enfant.waitForFinished(10000));

        NouveauDemarrage(Lire(Racine()));
        const Document recupere = Recuperer();
        EXPECT_TRUE(recupere == avant || recupere == apres) << recupere;
        avantVu += recupere == avant;
        apresVu += recupere == apres;
        EXPECT_EQ(DocumentApresAllerRetour(), recupere);
    }
    // The kills fell both before the move was over and after.
    EXPECT_GT(avantVu, 0);
    EXPECT_GT(apresVu, 0);
}
