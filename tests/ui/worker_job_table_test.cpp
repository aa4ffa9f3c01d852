// The main window's worker job table and the posting protocol: which job a
// code runs, the inline form, and a drag that keeps changing a value while a
// pass runs (nothing more is posted, the pass repeats with the last values).
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/state_preferences.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "filters/filter_preview.h"
#include "platform/not_built.h"
#include "support/window_fixture.h"
#include "ui/frm_SVG.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "ui/worker_jobs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <QProgressBar>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace D = mod_Declaration;

// The main window in miniature: its worker runs the table, and counts the posts.
class Proprietaire : public MTConnectorEvents {
public:
    std::atomic<int> appels{0};
    void MTC_ThreadCallUs(int32_t Reason, int32_t) override {
        ++appels;
        worker_jobs::Executer(Reason);
    }
};

bool Attendre(const std::function<bool()>& fait, int ms = 10000) {
    QElapsedTimer horloge;
    horloge.start();
    while (!fait() && horloge.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return fait();
}

class WorkerJobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::ActionEnCours = false;
        D::SansThread = false;
        mtc.StartThread();
        worker_jobs::DefinirConnecteur(&mtc);
    }
    void TearDown() override {
        mtc.EndThread();
        worker_jobs::DefinirConnecteur(nullptr);
        worker_jobs::DefinirProcedure(2, {});
        qb::SetNotBuiltJournal(nullptr);
        QCoreApplication::processEvents();
        D::ActionEnCours = false;
        D::SansThread = false;
        D::Seuil = 18;
    }
    Proprietaire proprietaire;
    MTConnector mtc{proprietaire};
};

TEST_F(WorkerJobsTest, ACodeWithoutARowRunsNothingAndLeavesEveryFlag) {
    EXPECT_EQ(worker_jobs::Trouver(999), nullptr);
    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    D::ActionEnCours = true;
    D::Effet3DEnCours = vb::True;
    ASSERT_TRUE(mtc.CallThread(999, 0));
    ASSERT_TRUE(Attendre([&] { return proprietaire.appels == 1; }));
    mtc.EndThread(); // the call has returned: nothing of it is left to come
    QCoreApplication::processEvents();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(D::ActionEnCours);
    EXPECT_EQ(D::Effet3DEnCours, vb::True);
    D::Effet3DEnCours = vb::False;
    // Nor does a poster start it.
    D::ActionEnCours = false;
    EXPECT_FALSE(worker_jobs::Lancer(999));
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(WorkerJobsTest, PairedCodesRunTheSameJob) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "counts calls of not-built services, which optimised builds do not record";
#endif
    D::SansThread = true;
    // The dispatcher's and the blur's passes journal themselves.
    filter_preview::DefinirPasse(filter_preview::JobFiltre, [](const filter_preview::Parametres&) {
        qb::JournalNotBuilt("passe du filtre");
    });
    filter_preview::DefinirPasse(filter_preview::JobFlou, [](const filter_preview::Parametres&) {
        qb::JournalNotBuilt("passe du flou");
    });
    for (auto [a, b] : {std::pair{0, 51}, std::pair{4, 90}}) {
        std::vector<std::string> premier, second;
        qb::SetNotBuiltJournal(&premier);
        EXPECT_TRUE(worker_jobs::Lancer(a));
        qb::SetNotBuiltJournal(&second);
        EXPECT_TRUE(worker_jobs::Lancer(b));
        qb::SetNotBuiltJournal(nullptr);
        EXPECT_FALSE(premier.empty()) << a;
        EXPECT_EQ(premier, second) << a << " and " << b;
        EXPECT_FALSE(D::ActionEnCours);
    }
    filter_preview::DefinirPasse(filter_preview::JobFiltre, {});
    filter_preview::DefinirPasse(filter_preview::JobFlou, {});
}

TEST_F(WorkerJobsTest, EveryRowRunsOnItsThreadAndEndsItsFlag) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "counts calls of not-built services, which optimised builds do not record";
#endif
    // Rows that change objects run on the user-interface thread.
    for (int32_t code : {100, 130}) EXPECT_EQ(worker_jobs::Trouver(code)->fil, worker_jobs::Fil::Interface) << code;
    // The brush window's previews and the stroke replay draw on the shared
    // canvas: they run outside the table, never on the worker.
    for (int32_t code : {160, 250, 251, 252}) EXPECT_EQ(worker_jobs::Trouver(code), nullptr) << code;
    for (int32_t code : {0, 4, 50, 51, 60, 61, 70, 80, 90})
        EXPECT_EQ(worker_jobs::Trouver(code)->fil, worker_jobs::Fil::Porteur) << code;
    // The torsion has an ending that installs its result once the job has
    // returned; the masks' endings lower their panel's flag and leave
    // ActionEnCours alone.
    EXPECT_NE(worker_jobs::Trouver(30)->fin, nullptr);
    for (int32_t code : {140, 150}) {
        D::ActionEnCours = true;
        D::MasqueEnCours = vb::True;
        worker_jobs::Trouver(code)->fin();
        EXPECT_EQ(D::MasqueEnCours, vb::False) << code;
        EXPECT_TRUE(D::ActionEnCours) << code;
        D::ActionEnCours = false;
    }
    // A job of a subsystem not built yet still gives the flag back, on this thread.
    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    for (int32_t code : {200, 100, 500}) {
        ASSERT_TRUE(worker_jobs::Lancer(code)) << code;
        ASSERT_TRUE(Attendre([] { return !D::ActionEnCours; })) << code;
    }
    mtc.EndThread();
    // Jobs 100 (the opacity pass) and 200 (the correction tip preview) are built and record nothing.
    const std::vector<std::string> attendu = {"mod_PinceauPV_Forme::RecalculerPV"};
    EXPECT_EQ(journal, attendu);
}

TEST_F(WorkerJobsTest, WithoutThreadEachChangeRunsInlineOnlyWhileTheFlagIsDown) {
    D::SansThread = true;
    std::thread::id fil;
    int passes = 0;
    worker_jobs::DefinirProcedure(2, [&] {
        ++passes;
        fil = std::this_thread::get_id();
    });
    for (int i = 0; i < 3; ++i) {
        D::Seuil = int16_t(20 + i);
        EXPECT_TRUE(worker_jobs::Lancer(2));
    }
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(fil, std::this_thread::get_id());
    D::ActionEnCours = true;
    EXPECT_FALSE(worker_jobs::Lancer(2));
    EXPECT_EQ(passes, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(proprietaire.appels, 0);
}

// The line-spacing slider moved while the text is laid out: one more pass
// on the newest spacing; moved away and back, none.
TEST_F(WorkerJobsTest, ALineSpacingChangedDuringATextPassCausesOneMorePass) {
    D::SansThread = true;
    const int32_t interligne = D::InterligneTexte;
    struct Cas {
        std::vector<int32_t> pendant; // spacings set during the first pass
        int passes;
        int32_t derniere;
    };
    const Cas cas[] = {{{60, 70}, 2, 70}, {{60, 50}, 1, 50}};
    for (const Cas& c : cas) {
        D::InterligneTexte = 50;
        std::vector<int32_t> vues;
        worker_jobs::DefinirProcedure(130, [&] {
            vues.push_back(D::InterligneTexte);
            if (vues.size() == 1)
                for (int32_t v : c.pendant) D::InterligneTexte = v;
        });
        EXPECT_TRUE(worker_jobs::Lancer(130));
        EXPECT_EQ(int(vues.size()), c.passes);
        EXPECT_EQ(vues.back(), c.derniere);
        EXPECT_FALSE(D::ActionEnCours);
    }
    worker_jobs::DefinirProcedure(130, {});
    D::InterligneTexte = interligne;
}

TEST_F(WorkerJobsTest, ADragDuringAFillPassPostsNothingMoreAndThePassEndsOnTheLastValues) {
    std::atomic<int> passes{0}, enCours{0}, maximum{0};
    std::atomic<int32_t> dernier{-1};
    worker_jobs::DefinirProcedure(2, [&] {
        const int n = ++enCours;
        maximum = std::max(maximum.load(), n);
        dernier = D::Seuil.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        ++passes;
        --enCours;
    });
    D::Seuil = 10;
    ASSERT_TRUE(worker_jobs::Lancer(2));
    int refuses = 0;
    for (int v = 11; v <= 40; ++v) {
        D::Seuil = int16_t(v);
        if (!worker_jobs::Lancer(2)) ++refuses;
        if (v % 5 == 0) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Attendre([] { return !D::ActionEnCours; }));
    // Changes made while a pass ran were stored, not posted.
    EXPECT_GT(refuses, 0);
    EXPECT_LT(proprietaire.appels, 31);
    EXPECT_EQ(maximum, 1);
    EXPECT_EQ(dernier, 40);
    EXPECT_GE(passes, 2);
}

} // namespace

namespace {

class ProgressionTordreTest : public StartedWindowTest {
protected:
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        D::ValeurProgression = 0;
        D::Effet3DEnCours = vb::False;
        StartedWindowTest::TearDown();
    }
};

// The torsion routine passes 100 while it still works: the tick only shows
// the progress, and the job's own ending installs the result.
TEST_F(ProgressionTordreTest, TheTickThatSeesAHundredEndsNothing) {
    D::Effet3DEnCours = vb::True;
    D::ActionEnCours = true;
    window->ProgressBar->show();
    window->TimerProgression.start();
    for (const int32_t progression : {99, 100, 130}) {
        D::ValeurProgression = progression;
        window->TimerProgression_Timer();
        EXPECT_TRUE(window->ProgressBar->isVisible()) << progression;
        EXPECT_EQ(window->ProgressBar->value(), std::min(progression, 100));
        EXPECT_TRUE(window->TimerProgression.isActive());
        EXPECT_EQ(D::Effet3DEnCours, vb::True);
        EXPECT_TRUE(D::ActionEnCours);
    }
    window->TimerProgression.stop();
    D::ActionEnCours = false;
}

} // namespace
