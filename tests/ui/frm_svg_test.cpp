// The main window's life cycle: the whole start-up, the close and the tear-down.
#include "app/mod_Ouverture.h"
#include "canvas/CanvasView.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "support/window_fixture.h"
#include "ui/frm_Ouverture.h"
#include "ui/frm_SVG.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <atomic>
#include <gtest/gtest.h>

namespace {

class StartupCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped language files.
        qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
        ResetStartupState();
    }
    void TearDown() override {
        mod_Ouverture::LibererFenetres();
        ResetStartupState();
    }
    QString data(const char* path) const { return home.dataHome() + "/Quillobant/" + path; }
    QString preferences() const { return home.configHome() + "/Quillobant/Preference.txt"; }
    static int fileCount(const QString& path) { return int(QDir(path).entryList(QDir::Files).size()); }

    // Runs the whole start-up, the welcome step included.
    frm_SVG* start() {
        mod_Ouverture::Main();
        frm_SVG* window = mod_Ouverture::FenetrePrincipale();
        if (window) WaitFor([] { return mod_Declaration::OuvertureTerminee; });
        return window;
    }
    // Closes as the user does once the window has been open a while.
    static void close(frm_SVG* window) {
        mod_Declaration::DelaiOuvertureEcoule = true;
        window->close();
    }

    TempHome home;
};

TEST_F(StartupCycleTest, StartsThenClosesAndCleansUp) {
    qb::DialogScript script;
    frm_SVG* window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(frm_Ouverture::Instance(), nullptr) << "the splash goes when the main window shows";
    EXPECT_TRUE(mod_Declaration::ThreadDemarre);
    EXPECT_TRUE(mod_Declaration::DemarrageTermine);
    EXPECT_FALSE(mod_Declaration::Occupe);
    EXPECT_FALSE(mod_Declaration::FichierLigneCommande);
    EXPECT_EQ(mod_Declaration::VersionProjet, 3);
    // Recovery and the page store live in the user's own private folder.
    EXPECT_EQ(QDir::cleanPath(mod_Declaration::DossierUndo), QDir::cleanPath(data("UndoRedo")));
    EXPECT_EQ(QFileInfo(data("")).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(script.asked().empty());

    // Left-overs of this run, which a normal close removes.
    ASSERT_TRUE(WriteTestFile(data("UndoRedo/SAVDAT1.dat"), "s"));
    ASSERT_TRUE(WriteTestFile(data("Pages/Page1.dat"), "p"));
    close(window);
    EXPECT_TRUE(window->Decharge());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->MTC, nullptr);
    EXPECT_TRUE(QFileInfo::exists(preferences()));
    EXPECT_EQ(fileCount(data("UndoRedo")), 0);
    EXPECT_EQ(fileCount(data("Pages")), 0);
}

TEST_F(StartupCycleTest, SnapshotsLeftByACrashAreOfferedAtTheNextStart) {
    ASSERT_TRUE(WriteTestFile(data("UndoRedo/SAVDAT1.dat"), "s"));
    ASSERT_TRUE(WriteTestFile(data("UndoRedo/SAVDAT2.dat"), "s"));
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    frm_SVG* window = start();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].style, vb::vbYesNo);
    // The crashed run's snapshots are gone; the empty document is snapshot 1.
    EXPECT_FALSE(QFileInfo::exists(data("UndoRedo/SAVDAT2.dat")));
    EXPECT_NE(ReadTestFile(data("UndoRedo/SAVDAT1.dat")), QByteArray("s"));
    close(window);
}

TEST_F(StartupCycleTest, AnOversizedStoredPageStartsOnceWithDefaultsAndIsRewritten) {
    mod_Declaration::DossierDonneesUtilisateur = home.configHome();
    PreferencesFichier stored;
    stored.LargeurDocument = 12000;
    stored.HauteurDocument = 800;
    stored.FichierLangue = "Français.txt";
    ASSERT_TRUE(WriteTestFile(preferences(), mod_Ouverture::EncodePreferences(stored)));
    // An installed copy whose packager gave a support address.
    const QString langue = QStringLiteral("/Langue/Français.txt");
    ASSERT_TRUE(WriteTestFile(home.programFolder() + langue, ReadTestFile(QB_SOURCE_RESOURCES + langue)));
    ASSERT_TRUE(WriteTestFile(home.programFolder() + "/addresses.ini", "[addresses]\nsupport=aide@quillobant.test\n"));
    qputenv("QB_PROGRAM_FOLDER", home.programFolder().toLocal8Bit());

    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    frm_SVG* window = start();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].title, QString("Problème d'ouverture"));
    EXPECT_TRUE(script.asked()[0].text.startsWith("Redémarrez l'ordinateur et essayez d'ouvrir à nouveau le logiciel.\n"
                                                  "Si le problème persiste, contactez-nous à "));
    EXPECT_TRUE(script.asked()[0].text.endsWith("aide@quillobant.test"));
    EXPECT_EQ(script.asked()[0].style, vb::vbInformation);
    EXPECT_EQ(mod_Declaration::DocLargeur, 2048.0f);
    // Until the next write the file still holds the old record.
    PreferencesFichier onDisk;
    ASSERT_TRUE(mod_Ouverture::DecodePreferences(ReadTestFile(preferences()), onDisk));
    EXPECT_EQ(onDisk.LargeurDocument, 12000.0f);

    close(window);
    ASSERT_TRUE(mod_Ouverture::DecodePreferences(ReadTestFile(preferences()), onDisk));
    EXPECT_EQ(onDisk.LargeurDocument, 2048.0f);
    EXPECT_EQ(onDisk.HauteurDocument, 1536.0f);
}

// Nothing draws on the canvas between the main window's first frame and the
// user's first step: it waits on the presented picture alone, and the first
// drawing takes its pixels back.
TEST_F(StartupCycleTest, TheCanvasRestsOnceTheMainWindowIsShown) {
    qb::DialogScript script;
    mod_Ouverture::Main();
    frm_SVG* window = mod_Ouverture::FenetrePrincipale();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(mod_Declaration::GraphicsCanvas.EnRepos());
    const QImage presentee = mod_Tracer::ImagePresentee();
    EXPECT_EQ(presentee.size(), window->picDraw->size());

    ASSERT_TRUE(WaitFor([] { return mod_Declaration::OuvertureTerminee; }));
    mod_Tracer::Redessiner(false);
    EXPECT_FALSE(mod_Declaration::GraphicsCanvas.EnRepos());
    EXPECT_FALSE(mod_Declaration::GraphicsCanvas.Tampon().isNull());
    close(window);
}

TEST_F(StartupCycleTest, TimersHaveTheirIntervals) {
    frm_SVG* window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TimerFinOuverture.interval(), 400);
    EXPECT_FALSE(window->TimerFinOuverture.isActive()) << "the second stage runs once";
    EXPECT_EQ(window->TimerInfoTime.interval(), 3000);
    EXPECT_EQ(window->TimerUnLoadLast.interval(), 4000);
    close(window);
}

// A window whose one job runs until it is asked to stop.
class WindowWithJob : public frm_SVG {
public:
    void MTC_ThreadCallUs(int32_t, int32_t) override {
        running = true;
        while (!MTC->AbortRequested()) QThread::msleep(1);
        QThread::msleep(20); // the job's own clean-up
        finished = true;
    }
    std::atomic<bool> running{false};
    std::atomic<bool> finished{false};
};

TEST_F(StartupCycleTest, ACloseWhileBusyWaitsThenEndsTheWorkerBeforeTheTearDown) {
    mod_Declaration::DossierDonnees = home.dataHome();
    mod_Declaration::DossierDonneesUtilisateur = home.configHome();
    mod_Ouverture::CreerDossiers();
    mod_Ouverture::ApplyDefaultPreferences();
    WindowWithJob window;
    ASSERT_TRUE(window.Form_Load());
    mod_Declaration::DemarrageTermine = true;
    mod_Declaration::DelaiOuvertureEcoule = true;
    mod_Declaration::Occupe = true;
    ASSERT_TRUE(window.MTC->CallThread(1, 0));
    ASSERT_TRUE(WaitFor([&] { return window.running.load(); }));

    window.close();
    EXPECT_TRUE(window.isVisible()) << "the close waits while the window is busy";
    EXPECT_FALSE(window.lblFin->isVisible()) << "no closing notice while the close waits";
    EXPECT_TRUE(window.TimerUnLoad.isActive());
    EXPECT_TRUE(window.TimerUnLoadLast.isActive());

    // The 4-second limit: the job is stopped and waited for, then the window goes.
    window.TimerUnLoadLast_Timer();
    EXPECT_TRUE(window.finished);
    EXPECT_TRUE(window.Decharge());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartupCycleTest, ACloseWhileBusyCompletesByItselfWhenTheWorkEnds) {
    frm_SVG* window = start();
    ASSERT_NE(window, nullptr);
    mod_Declaration::Occupe = true;
    close(window);
    EXPECT_TRUE(window->isVisible());
    mod_Declaration::Occupe = false;
    EXPECT_TRUE(WaitFor([&] { return window->Decharge(); }, 2000));
}

// ---------------------------------------------------------------------------
// Splash
// ---------------------------------------------------------------------------

TEST(SplashTest, KeepsItsPixelSizeAndWrapsItsProgress) {
    frm_Ouverture splash;
    EXPECT_EQ(frm_Ouverture::Instance(), &splash);
    EXPECT_EQ(splash.size(), QSize(515, 319));
    EXPECT_EQ(splash.ProgressBar->geometry(), QRect(360, 287, 137, 2));
    EXPECT_EQ(splash.lblVersion->text(), QString("Version : 7.05"));
    for (int i = 0; i < 11; ++i) splash.AvancerProgression();
    EXPECT_EQ(splash.ProgressBar->value(), 10);
}

// A step of the load shows at once, before the event loop runs again: the
// screen then holds the whole splash at the bar's new value, as painting it
// afresh gives it.
TEST(SplashTest, EachStepIsOnTheScreenAtOnce) {
    frm_Ouverture splash;
    splash.Montrer();
    ASSERT_TRUE(splash.windowHandle()->isExposed());
    for (int step = 1; step <= 10; ++step) {
        splash.AvancerProgression();
        const QImage aLEcran = splash.screen()->grabWindow(splash.winId()).toImage();
        const QImage repeinte = splash.grab().toImage();
        ASSERT_EQ(aLEcran.size(), repeinte.size());
        EXPECT_EQ(aLEcran.convertToFormat(QImage::Format_RGB32), repeinte.convertToFormat(QImage::Format_RGB32))
            << "after step " << step;
    }
}

// ---------------------------------------------------------------------------
// One running program
// ---------------------------------------------------------------------------

#ifdef QB_QUILLOBANT_BINARY
// The environment of the built program started from a test: offscreen, with
// the shipped resources and its private run folder in `home`.
QProcessEnvironment EnvironnementProgramme(const TempHome& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    env.insert("XDG_RUNTIME_DIR", home.root() + "/run");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QDir().mkpath(home.root() + "/run");
    QFile::setPermissions(home.root() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}
#endif

TEST(SingleInstanceTest, ASecondStartEndsAtOnce) {
#ifndef QB_QUILLOBANT_BINARY
    GTEST_SKIP() << "the program is not built";
#else
    if (!QFileInfo::exists(QB_QUILLOBANT_BINARY)) GTEST_SKIP() << "the program is not built";
    TempHome home;
    const QProcessEnvironment env = EnvironnementProgramme(home);

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QB_QUILLOBANT_BINARY, {});
    ASSERT_TRUE(first.waitForStarted());
    // Up once its main window has created the app-data folders.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(home.dataHome() + "/Quillobant/UndoRedo"); }, 15000));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QB_QUILLOBANT_BINARY, {});
    EXPECT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
#endif
}

// The start-up reads only pictures of its own, whose kind it knows: the
// image-format plug-ins (and the libraries they bring) stay unloaded until
// the user opens a picture. The loader's own record of the libraries it
// loads tells.
TEST(StartupLibrariesTest, NoImageFormatPlugInIsLoadedAtStart) {
#ifndef QB_QUILLOBANT_BINARY
    GTEST_SKIP() << "the program is not built";
#else
    if (!QFileInfo::exists(QB_QUILLOBANT_BINARY)) GTEST_SKIP() << "the program is not built";
    TempHome home;
    QProcessEnvironment env = EnvironnementProgramme(home);
    env.insert("QB_QUIT_AFTER_START", "1");
    env.insert("LD_DEBUG", "files");

    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.start(QB_QUILLOBANT_BINARY, {});
    ASSERT_TRUE(programme.waitForFinished(30000));
    const QString journal = QString::fromLocal8Bit(programme.readAllStandardError());
    ASSERT_TRUE(journal.contains(QStringLiteral("libQt6Gui"))) << "the loader's record is read";
    EXPECT_FALSE(journal.contains(QStringLiteral("/imageformats/")));
#endif
}

} // namespace
