// The dispatcher of the current filter: one table of routes, by family and
// selector, run directly or as a worker job.
#include "filters/mod_Filtre.h"

#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "filters/filter_frame.h"
#include "filters/morphology/mod_Morphologie.h"
#include "platform/spin_edit.h"
#include "platform/slider.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QProgressBar>

#include <algorithm>
#include <iterator>

namespace mod_Filtre {

namespace D = mod_Declaration;

namespace {

constexpr int32_t kDirect = -1;
constexpr int32_t kSans = -1;

// The rows whose routine is none (filters driven by their own sliders and
// dialogs) are left out: choosing them runs nothing.
constexpr Route kRoutes[] = {
    {0, 0, 40020, AppliquerBrillanceContraste, kDirect, 0, false},
    {0, 1, 40021, AppliquerBalanceCouleurs, kDirect, 0, false},
    {0, 3, 40023, AppliquerBrillanceContraste, kDirect, 0, false},
    {0, 4, 40024, AppliquerSaturation, kDirect, 0, false},
    {0, 5, 40025, AppliquerVibrance, kDirect, 0, false},
    {0, 8, 40028, AppliquerReductionBruit, 56, 1, true},
    {0, 9, 40029, AppliquerNettete, 57, 0, false},
    {0, 10, 40030, AppliquerDetail, kDirect, 0, false},
    {1, 0, 40040, AppliquerFlouGaussien, 10, 0, false},
    {1, 1, 40041, AppliquerFlouGaussien99, 11, 0, false},
    {1, 2, 40042, AppliquerAPlat, 14, 2, true},
    {1, 3, 40043, AppliquerFlou, kDirect, 0, false},
    {2, kSans, 40003, AppliquerAccentuer, 12, 0, false},
    {3, kSans, 40004, AppliquerDepoussierage, 13, 0, true},
    {4, kSans, 40005, AppliquerContour, 16, 3, true},
    {5, kSans, 40006, AppliquerSeuil, kDirect, 0, false},
    {6, 0, 40050, AppliquerErosion, kDirect, 0, false},
    {6, 1, 40051, AppliquerDilatation, kDirect, 0, false},
    {6, 2, 40052, AppliquerAmincissement, kDirect, 0, false},
    {6, 3, 40053, AppliquerAmincissementInverse, kDirect, 0, false},
    {6, 4, 40054, AppliquerInversion, kDirect, 0, false},
    {6, 5, 40055, mod_Morphologie::Distance, kDirect, 0, false},
    {7, 0, 40060, AppliquerMosaique, kDirect, 0, false},
    {7, 1, 40061, AppliquerRoche, kDirect, 0, false},
    {7, 2, 40062, AppliquerRelief, kDirect, 0, false},
    {7, 3, 40063, AppliquerPeinture, 15, 4, true},
    {7, 4, 40064, AppliquerReductionCouleurs, kDirect, 0, false},
    {7, 5, 40067, AppliquerPasseHaut, 58, 0, false},
    {7, 6, 40065, AppliquerNoirBlanc, kDirect, 0, false},
    {7, 7, 40066, AppliquerHSB, kDirect, 0, false},
};

int32_t Selecteur(int32_t famille) {
    switch (famille) {
    case 0: return D::FiltreCourant;
    case 1: return D::FiltreFlou;
    case 6: return D::FiltreMorphologie;
    case 7: return D::FiltreEffet;
    default: return kSans;
    }
}

void MontrerBarre(int32_t valeur) {
    if (QProgressBar* barre = main_window::BarreProgression()) {
        barre->setValue(valeur);
        barre->show();
    }
}

// The worker way. The busy flag is tested and set here, on the
// user-interface thread: a route chosen while a job runs posts nothing, and
// the running job's own ending gives the controls back.
void LancerTravail(const Route& r) {
    main_window::ActiverCommande(40000, false);
    ActiverSaisies(r.saisies, false);
    MontrerBarre(0);
    if (r.arret) D::ArretFiltre = 0;
    if (D::ActionEnCours) return;
    D::ActionEnCours = true;
    D::ValeurProgression = 0;
    if (D::SansThread) {
        r.routine();
        return;
    }
    MTConnector* mtc = worker_jobs::Connecteur();
    if (mtc) {
        mtc->EndThread();
        mtc->StartThread();
    }
    MontrerBarre(0);
    main_window::ActiverTimerProgression(true);
    worker_jobs::Poster(r.raison);
}

} // namespace

void ActiverSaisies(int32_t saisies, bool actif) {
    frm_Controles* c = frm_Controles::Instance();
    if (!c || saisies == 0) return;
    qb::SpinEdit* liste[2] = {nullptr, nullptr};
    switch (saisies) {
    case 1: liste[0] = c->SpinRayonNoise, liste[1] = c->SpinSenseNoise; break;
    case 2: liste[0] = c->SpinRayonFiltre, liste[1] = c->SpinSenseFiltre; break;
    case 3: liste[0] = c->SpinContourFiltre; break;
    case 4: liste[0] = c->spinPeintureSize, liste[1] = c->spinPeintureDoux; break;
    default: break;
    }
    for (qb::SpinEdit* s : liste)
        if (s) s->setEnabled(actif);
}

const Route* TrouverRoute(int32_t famille, int32_t selecteur) {
    const auto it = std::find_if(std::begin(kRoutes), std::end(kRoutes), [&](const Route& r) {
        return r.famille == famille && r.selecteur == selecteur;
    });
    return it == std::end(kRoutes) ? nullptr : &*it;
}

const Route* RouteCourante() {
    const int32_t famille = D::FamilleFiltre;
    return TrouverRoute(famille, Selecteur(famille));
}

void AppliquerFiltre() {
    const Route* r = RouteCourante();
    if (!r) return;
    if (r->raison == kDirect) {
        r->routine();
        return;
    }
    // A worker route reached from a pass on the worker (reasons 0 and 51)
    // runs in place: the controls and the connector are the user-interface
    // thread's.
    if (!filter_frame::SurInterface()) {
        r->routine();
        return;
    }
    LancerTravail(*r);
}

} // namespace mod_Filtre
