// The dispatcher of the current filter: which routine a choice runs, and how
// the worker way starts it (inline with SansThread, or on a worker).
#include "filters/filter_jobs_fixture.h"

#include "core/MTConnector.h"
#include "filters/mod_Filtre.h"
#include "filters/morphology/mod_Morphologie.h"
#include "tarnwick/tarnwick.h"
#include "ui/worker_jobs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {

using namespace filter_jobs_fixture;

// Looks up routes with TrouverRoute, then sets the family and selector fields and calls
// AppliquerFiltre to see which pass runs. With SansThread raised by the fixture, the pass has
// ended when AppliquerFiltre returns, so pixels, commands and counters can be read at once. The
// last test lowers SansThread, connects a worker thread and waits in the event loop until
// ActionEnCours falls. ActionEnCours is the state shared by all of this: it marks a running job,
// and the pass's ending lowers it.
TEST(RoutesFiltres, EachChoiceHasItsRoutineAndWay) {
    // Choices driven by their own sliders and dialogs have no route.
    for (int32_t s : {2, 6, 7, 11, 12, 13, 14}) EXPECT_EQ(mod_Filtre::TrouverRoute(0, s), nullptr) << s;
    EXPECT_EQ(mod_Filtre::TrouverRoute(8, -1), nullptr);
    EXPECT_EQ(mod_Filtre::TrouverRoute(1, 4), nullptr);
    const struct {
        int32_t famille, selecteur, commande, raison;
        void (*routine)();
        bool arret;
    } cas[] = {
        {6, 5, 40055, -1, mod_Morphologie::Distance, false},
        {7, 5, 40067, 58, mod_Filtre::AppliquerPasseHaut, false},
        {7, 6, 40065, -1, mod_Filtre::AppliquerNoirBlanc, false},
        {7, 7, 40066, -1, mod_Filtre::AppliquerHSB, false},
        {0, 3, 40023, -1, mod_Filtre::AppliquerBrillanceContraste, false},
        {0, 8, 40028, 56, mod_Filtre::AppliquerReductionBruit, true},
        {1, 2, 40042, 14, mod_Filtre::AppliquerAPlat, true},
        {3, -1, 40004, 13, mod_Filtre::AppliquerDepoussierage, true},
        {4, -1, 40005, 16, mod_Filtre::AppliquerContour, true},
        {7, 3, 40063, 15, mod_Filtre::AppliquerPeinture, true},
        {1, 3, 40043, -1, mod_Filtre::AppliquerFlou, false},
    };
    // A raison of -1 marks a route that runs directly, and another value is the job number given
    // to the worker. The rows that have arret set also have a job number, but the reverse does not
    // hold: 40067 has job 58 and no stop flag.
    for (const auto& c : cas) {
        const mod_Filtre::Route* r = mod_Filtre::TrouverRoute(c.famille, c.selecteur);
        // Has to be an ASSERT, because r is dereferenced just below.
        ASSERT_NE(r, nullptr) << c.commande;
        EXPECT_EQ(r->commande, c.commande);
        EXPECT_EQ(r->raison, c.raison) << c.commande;
        EXPECT_EQ(r->routine, c.routine) << c.commande;
        EXPECT_EQ(r->arret, c.arret) << c.commande;
    }
}

class Aiguillage : public TravauxFiltre {};

TEST_F(Aiguillage, ChoicesWithoutARouteTouchNothing) {
    for (int32_t s : {2, 6, 7, 11, 12, 13}) {
        D::FamilleFiltre = 0;
        D::FiltreCourant = s;
        mod_Filtre::AppliquerFiltre();
    }
    // Family 9 has no route whatever the selectors hold, so the value left in FiltreCourant by the
    // loop does not matter.
    D::FamilleFiltre = 9;
    mod_Filtre::AppliquerFiltre();
    EXPECT_TRUE(commandes_.empty());
    EXPECT_TRUE(timers_.empty());
    EXPECT_TRUE(nonConstruits_.empty());
    // The fixture's reset() leaves the bar at its minimum less one, which is -1. Any progress
    // written by a pass would show here.
    EXPECT_EQ(barre_->value(), -1);
    EXPECT_EQ(Pixels(), Intacts());
}

TEST_F(Aiguillage, DistanceRunsDirectly) {
    D::FamilleFiltre = 6;
    D::FiltreMorphologie = 5;
    // A direct route does not wait for a running job: the flag is up beforehand, the pass still
    // runs, and its ending lowers the flag. A worker route in the same state runs nothing.
    D::ActionEnCours = true;
    std::vector<uint8_t> attendu = Intacts();
    const std::vector<uint8_t> source = Intacts();
    int32_t progression = 0;
    // The expected bytes come from calling the same kernel on copies, so the test checks the
    // dispatch and the copying back rather than the distance formula.
    FA_Distance(attendu.data(), source.data(), nullptr, 16, 12, 0, &progression);
    ASSERT_NE(attendu, source);
    mod_Filtre::AppliquerFiltre();
    EXPECT_EQ(Pixels(), attendu);
    EXPECT_TRUE(nonConstruits_.empty());
    EXPECT_NE(std::find(commandes_.begin(), commandes_.end(), std::pair<int32_t, bool>{3570, true}), commandes_.end());
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_TRUE(vb::IsTrue(D::FiltreApplique));
    // The picture undo snapshot is armed, as for the other filters of the family.
    EXPECT_EQ(annulations_, 1);
}

TEST_F(Aiguillage, InterruptibleRouteStartsWithTheStopFlagDownAfterAnEarlierEscape) {
    D::FamilleFiltre = 3;
    D::RayonDepous = 1;
    // Stands for a stop left by an earlier pass. The dispatcher must lower it before the routine
    // starts, or the pass would stop early and leave rows unfiltered.
    D::ArretFiltre = 1;
    mod_Filtre::AppliquerFiltre();
    EXPECT_EQ(D::ArretFiltre.load(), 0);
    EXPECT_NE(Pixels(), Intacts()) << "the dust removal ran to its end";
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_EQ(annulations_, 1);
    EXPECT_NE(std::find(commandes_.begin(), commandes_.end(), std::pair<int32_t, bool>{40000, false}), commandes_.end());
    // The last command recorded must be the re-enabling. Finding both calls somewhere in the
    // journal would not show that the menu ends up usable.
    EXPECT_EQ(commandes_.back(), (std::pair<int32_t, bool>{40000, true}));
}

TEST_F(Aiguillage, AWorkerRouteChosenWhileAJobRunsRunsNothing) {
    D::FamilleFiltre = 3;
    D::RayonDepous = 1;
    D::ActionEnCours = true;
    mod_Filtre::AppliquerFiltre();
    EXPECT_EQ(Pixels(), Intacts());
    EXPECT_TRUE(D::ActionEnCours) << "the running job's own ending lowers it";
    // The bar has gone from the fixture's -1 to 0, so it is prepared before the running job turns
    // the choice away. The untouched pixels show that no pass followed.
    EXPECT_EQ(barre_->value(), 0);
    EXPECT_EQ(annulations_, 0);
}

// The main window's worker: the job table runs the reason.
class FilEssai : public MTConnectorEvents {
public:
    void MTC_ThreadCallUs(int32_t Reason, int32_t) override { worker_jobs::Executer(Reason); }
};

template <class Condition>
bool Attendre(Condition fini) {
    // Pumps the event loop instead of just sleeping, so that calls queued for this thread can run
    // during the wait. It gives up after 5000 ms, and the condition is read once more at the end
    // so a success on the last round counts.
    QElapsedTimer horloge;
    horloge.start();
    while (!fini() && horloge.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return fini();
}

TEST_F(Aiguillage, InlineAndWorkerRunsGiveTheSameBytes) {
    D::FamilleFiltre = 7;
    D::FiltreEffet = 5;
    D::Option3593 = vb::False;
    D::RayonFlouHP = 2;
    mod_Filtre::AppliquerFiltre();
    const std::vector<uint8_t> enLigne = Pixels();
    ASSERT_NE(enLigne, Intacts());

    // Called by hand to bring back the starting pixels and empty the journals between the two
    // runs. It leaves RayonFlouHP and Option3593 alone, so both runs use the same settings.
    SetUp();
    D::FamilleFiltre = 7;
    D::FiltreEffet = 5;
    D::SansThread = false;
    // Declared before mtc, which refers to it, so that it is destroyed after it.
    FilEssai fil;
    MTConnector mtc(fil);
    ASSERT_TRUE(mtc.StartThread());
    worker_jobs::DefinirConnecteur(&mtc);
    mod_Filtre::AppliquerFiltre();
    EXPECT_TRUE(D::ActionEnCours);
    EXPECT_TRUE(Attendre([] { return !D::ActionEnCours; }));
    EXPECT_EQ(Pixels(), enLigne);
    EXPECT_EQ(timers_.front(), true);
    EXPECT_EQ(timers_.back(), false) << "the ending stops the progress timer";
    EXPECT_EQ(annulations_, 1);
    // The connector is a local, so the job table must drop its pointer before mtc goes out of
    // scope.
    worker_jobs::DefinirConnecteur(nullptr);
    mtc.EndThread();
    // The fixture does not restore this option, so the test does it itself.
    D::Option3593 = vb::True;
}

} // namespace
