// Crash recovery from end to end: a run of the program draws, changes and
// steps back, then is killed; the next start offers to recover, and Yes
// brings back the document exactly as that run last showed it.
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedo.h"
#include "document/state_undo.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>

namespace {

namespace d = mod_Declaration;

const char* const kDossierEnfant = "QB_CRASH_CHILD_DIR";

void Demarrer() {
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    ResetStartupState();
    mod_Ouverture::Main();
}

// The killed run: only when the test below starts this executable for it.
TEST(CrashRecoveryChild, DrawChangeStepBackAndWaitForTheKill) {
    const QString dossier = qEnvironmentVariable(kDossierEnfant);
    if (dossier.isEmpty()) GTEST_SKIP() << "runs only as the crashed program of CrashRecoveryTest";
    qb::DialogScript script;
    Demarrer();
    ASSERT_NE(mod_Ouverture::FenetrePrincipale(), nullptr);
    ASSERT_TRUE(WaitFor([] { return d::OuvertureTerminee; }, 60000));
    mod_Creation::CreerRectangle(100, 100, 200, 120);
    mod_UndoRedo::SauverEtat(true);
    mod_Creation::CreerEllipse(150, 300, 80, 60);
    mod_UndoRedo::SauverEtat(true);
    d::Objets.back().Nom = QStringLiteral("étape trois");
    mod_Creation::CreerRectangle(400, 50, 30, 30);
    mod_UndoRedo::SauverEtat(true);
    mod_UndoRedo::Annuler();
    // The start took the empty page as state 1; the three changes 2 to 4.
    ASSERT_EQ(d::EtatCourant, 3);
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(dossier + "/attendu.qbt", erreur)) << erreur.toStdString();
    // Never outlive the test that waits for this run, whatever happens to it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ASSERT_TRUE(WriteTestFile(dossier + "/pret", "1"));
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    FAIL() << "the test never killed this run";
}

TEST(CrashRecoveryTest, YesBringsBackTheDocumentAsTheKilledRunLastShowedIt) {
    TempHome home;
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDossierEnfant, home.root());
    env.insert("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=CrashRecoveryChild.*"});
    ASSERT_TRUE(enfant.waitForStarted(10000));
    QElapsedTimer attente;
    attente.start();
    while (!QFileInfo::exists(home.root() + "/pret") && enfant.state() == QProcess::Running &&
           attente.elapsed() < 120000)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(home.root() + "/pret")) << "the child run did not get ready";
    ASSERT_EQ(::kill(pid_t(enfant.processId()), SIGKILL), 0);
    ASSERT_TRUE(enfant.waitForFinished(10000));
    EXPECT_EQ(enfant.exitStatus(), QProcess::CrashExit);
    const QByteArray attendu = ReadTestFile(home.root() + "/attendu.qbt");
    ASSERT_FALSE(attendu.isEmpty());

    qb::DialogScript script;
    script.answerMessage(vb::vbYes);
    Demarrer();
    ASSERT_NE(mod_Ouverture::FenetrePrincipale(), nullptr);
    ASSERT_TRUE(WaitFor([] { return d::OuvertureTerminee; }, 60000));
    ASSERT_FALSE(script.asked().empty());
    EXPECT_EQ(script.asked()[0].text, mod_Caption::GetCaption178(17));
    EXPECT_EQ(script.asked()[0].style, vb::vbYesNo);
    EXPECT_EQ(d::Objets.size(), 3u);
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(home.root() + "/recupere.qbt", erreur)) << erreur.toStdString();
    EXPECT_TRUE(ReadTestFile(home.root() + "/recupere.qbt") == attendu);
    // The recovered state is the only one left, ready for a second crash.
    EXPECT_EQ(mod_UndoRedo::EtatARecuperer(d::DossierUndo), d::DossierUndo + "SAVDAT1.dat");
    EXPECT_FALSE(QFileInfo::exists(d::DossierUndo + "SAVDAT3.dat"));
    // The recovered page is the first state of the ring: the next change
    // can be undone back to it.
    EXPECT_EQ(d::DernierEtat, 1);
    mod_Creation::CreerRectangle(10, 10, 20, 20);
    mod_UndoRedo::SauverEtat(true);
    mod_UndoRedo::Annuler();
    EXPECT_EQ(d::Objets.size(), 3u);
    mod_Ouverture::LibererFenetres();
    ResetStartupState();
}

using PageBarrierTest = StartedWindowTest;

TEST_F(PageBarrierTest, APageChangeSaysInTheStatusBarThatTheHistoryRestarts) {
    mod_UndoRedo::BarrierePages();
    qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
    const QString texte = etat.PaneText(etat.FindPane(2)); // the message pane
    EXPECT_EQ(texte, captions_propres::Texte(captions_propres::BarrierePages));
    EXPECT_TRUE(texte.startsWith(QString::fromUtf8("Pages modifiées")));
    EXPECT_EQ(d::DernierEtat, 1);
}

} // namespace
