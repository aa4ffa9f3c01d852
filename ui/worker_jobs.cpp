#include "ui/worker_jobs.h"

#include "brushes/mod_Correcteur.h"
#include "canvas/mod_Tracer.h"
#include "core/MTConnector.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_preferences.h"
#include "core/state_worker.h"
#include "document/mod_Remplissage.h"
#include "filters/filter_preview.h"
#include "filters/mod_Effet3D.h"
#include "filters/mod_Filtre.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mod_Ombre.h"
#include "pdf/mod_VignettePDF.h"
#include "text/mod_Texte.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Repere.h"
#include "ui/pane_commands.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "vector/mod_Attributs.h"
#include "ui/state_containers.h"
#include "ui/state_tool_options.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_Motif.h"
#include "vector/mod_LPE.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace worker_jobs {

namespace D = mod_Declaration;

namespace {

std::atomic<MTConnector*> connecteur{nullptr};

// Procedures tests put in place of a job; read by the worker, written before
// the post, under the lock either way.
std::mutex verrouRemplacements;
std::map<int32_t, std::function<void()>>& Remplacements() {
    static std::map<int32_t, std::function<void()>> remplacements;
    return remplacements;
}

// The fill's four settings (read on the worker: atomics).
Valeurs ValeursRemplissage() {
    return {D::Seuil.load(), D::RemplissageOpacite.load(), D::NombreMarches.load(), D::Decontamination.load()};
}
// Job 100 runs on the user-interface thread, which alone writes Opacite.
Valeurs ValeursOpacite() { return {D::Opacite, 0, 0, 0}; }
// The shadow build writes the object record: job 110 runs on the
// user-interface thread, which alone writes the shadow sliders' values.
Valeurs ValeursOmbre() { return {D::TailleOmbre.load(), D::TransparenceOmbre.load(), 0, 0}; }
// Job 130 too, which alone writes the line spacing.
Valeurs ValeursInterligne() { return {D::InterligneTexte, 0, 0, 0}; }

void Remplir() { mod_Remplissage::Remplir(true, false); }
void MasqueCirculaire() { mod_Mask::AppliquerMasqueCirculaire(true); }

void BaisserAction() { D::ActionEnCours = false; }
void BaisserMasque() { D::MasqueEnCours = vb::False; }
void BaisserVignettesPDF() { D::VignettesPDFEnDessin = vb::False; }
// The switch to the publication view asked during the torsion waits for it.
void FinTorsion3D() {
    mod_Effet3D::TerminerTorsion3D();
    if (!vb::IsTrue(D::RetourPublicationImage)) return;
    D::RetourPublicationImage = vb::False;
    pane_commands::OngletPublication();
}

using F = Fil;
constexpr Travail kTable[] = {
    {0, F::Porteur, nullptr, 0, nullptr, nullptr},
    {2, F::Travailleur, Remplir, 0, ValeursRemplissage, BaisserAction},
    // The watershed gradient: no command posts it yet.
    {3, F::Travailleur, mod_LPE::CalculerGradient, 0, nullptr, BaisserAction},
    {4, F::Porteur, nullptr, 4, nullptr, nullptr},
    {10, F::Travailleur, mod_Filtre::AppliquerFlouGaussien, 0, nullptr, BaisserAction},
    {11, F::Travailleur, mod_Filtre::AppliquerFlouGaussien99, 0, nullptr, BaisserAction},
    {12, F::Travailleur, mod_Filtre::AppliquerAccentuer, 0, nullptr, BaisserAction},
    {13, F::Travailleur, mod_Filtre::AppliquerDepoussierage, 0, nullptr, BaisserAction},
    {14, F::Travailleur, mod_Filtre::AppliquerAPlat, 0, nullptr, BaisserAction},
    {15, F::Travailleur, mod_Filtre::AppliquerPeinture, 0, nullptr, BaisserAction},
    {16, F::Travailleur, mod_Filtre::AppliquerContour, 0, nullptr, BaisserAction},
    // The fade redraw keeps its own pass loop (the canvas calls it directly too).
    {20, F::Travailleur, mod_Tracer::RedessinerAttenuation, 0, nullptr, BaisserAction},
    // The torsion is installed once the job has returned, never earlier.
    {30, F::Travailleur, mod_Effet3D::CalculerTorsion3D, 0, nullptr, FinTorsion3D},
    {50, F::Porteur, nullptr, 50, nullptr, nullptr},
    {51, F::Porteur, nullptr, 0, nullptr, nullptr},
    {52, F::Travailleur, mod_Filtre::AppliquerBalanceCouleurs, 0, nullptr, BaisserAction},
    // The CIELAB tables computed behind the wait window, which the ending unloads.
    {53, F::Travailleur, mod_Filtre::DefinirDonneesLab, 0, nullptr, mod_Filtre::TerminerDonneesLab},
    {54, F::Travailleur, mod_Filtre::AppliquerVibrance, 0, nullptr, BaisserAction},
    {55, F::Travailleur, mod_Filtre::AppliquerGammaLab, 0, nullptr, BaisserAction},
    {56, F::Travailleur, mod_Filtre::AppliquerReductionBruit, 0, nullptr, BaisserAction},
    {57, F::Travailleur, mod_Filtre::AppliquerNettete, 0, nullptr, BaisserAction},
    {58, F::Travailleur, mod_Filtre::AppliquerPasseHaut, 0, nullptr, BaisserAction},
    {60, F::Porteur, nullptr, 60, nullptr, nullptr},
    {61, F::Porteur, nullptr, 61, nullptr, nullptr},
    {70, F::Porteur, nullptr, 70, nullptr, nullptr},
    {80, F::Porteur, nullptr, 80, nullptr, nullptr},
    {90, F::Porteur, nullptr, 4, nullptr, nullptr},
    {100, F::Interface, mod_Attributs::AppliquerCouleur, 0, ValeursOpacite, BaisserAction},
    {110, F::Interface, mod_Ombre::TracerOmbre, 0, ValeursOmbre, BaisserAction},
    {120, F::Travailleur, mod_Tracer::RedessinerTout, 0, nullptr, frm_Repere::FinRedessinTout},
    {130, F::Interface, mod_Texte::RedessinerTexte, 0, ValeursInterligne, BaisserAction},
    // The masks run under their panel's own busy flag, which their ending
    // lowers on the user-interface thread, also when the pass had nothing to do.
    {140, F::Travailleur, MasqueCirculaire, 0, nullptr, BaisserMasque},
    {150, F::Travailleur, mod_Mask::AppliquerMasque, 0, nullptr, BaisserMasque},
    {200, F::Travailleur, mod_Correcteur::DessinerApercuCorrecteur, 0, nullptr, BaisserAction},
    // The brush window's previews (codes 250 to 252) and the stroke replay
    // (160) draw on the shared canvas, so they have no row: the brush window's
    // timer and the canvas run them on the user-interface thread.
    // The blend draws the working picture and the canvas: no poster uses it
    // (the blend commands run it in place), and it re-reads the level itself.
    {300, F::Interface, mod_Fusion::AppliquerFusion, 0, nullptr, BaisserAction},
    {500, F::Travailleur, mod_PinceauPV_Forme::RecalculerPV, 0, nullptr, BaisserAction},
    {501, F::Travailleur, mod_PinceauPV_Forme::ActualiserFormePV, 0, nullptr, BaisserAction},
    {502, F::Travailleur, mod_PinceauPV_Motif::ActualiserSiModifie, 0, nullptr, BaisserAction},
    {503, F::Travailleur, mod_PinceauPV_Motif::ReinitialiserEtatMotif, 0, nullptr, BaisserAction},
    {600, F::Travailleur, mod_VignettePDF::DessinerVignettes, 0, nullptr, BaisserVignettesPDF},
};

bool Abandon() {
    MTConnector* mtc = connecteur.load();
    return mtc && mtc->AbortRequested();
}

void Procedure(const Travail& t) {
    std::function<void()> remplacement;
    {
        std::lock_guard lock(verrouRemplacements);
        auto it = Remplacements().find(t.code);
        if (it != Remplacements().end()) remplacement = it->second;
    }
    if (remplacement) remplacement();
    else t.executer();
}

// One pass, and again while the values it used moved during it (never
// queued: the pass under way picks the newest values up). Returns the
// values of the last pass.
Valeurs Passer(const Travail& t) {
    if (!t.valeurs) {
        Procedure(t);
        return {};
    }
    Valeurs lues;
    do {
        lues = t.valeurs();
        Procedure(t);
    } while (t.valeurs() != lues && !Abandon());
    return lues;
}

void SurInterface(std::function<void()> f) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

// The ending of a worker pass, on the user-interface thread. A change made
// after the pass last compared its values, while this ending was on its
// way, found the flag still up and was not posted: it is run now, so the
// job always ends on the last values.
void Finir(const Travail& t, const Valeurs& lues) {
    t.fin();
    if (t.valeurs && t.valeurs() != lues) Lancer(t.code);
}

// The holder's job inline: its pass, then its flag.
void PorteurEnLigne(const Travail& t) {
    filter_preview::Executer(t.codePorteur, {});
    D::ActionEnCours = false;
}

} // namespace

std::span<const Travail> Table() { return kTable; }

const Travail* Trouver(int32_t code) {
    const auto it = std::find_if(std::begin(kTable), std::end(kTable), [code](const Travail& t) { return t.code == code; });
    return it == std::end(kTable) ? nullptr : &*it;
}

void DefinirConnecteur(MTConnector* mtc) { connecteur = mtc; }
MTConnector* Connecteur() { return connecteur.load(); }

bool TravailEnCours() {
    const MTConnector* mtc = connecteur.load();
    return mtc && mtc->JobPending();
}

bool ImagesEnTravail() { return D::ActionEnCours || TravailEnCours(); }

void BaisserActionHorsTravail() {
    if (!MTConnector::AnyJobPending()) D::ActionEnCours = false;
}

void Executer(int32_t code) {
    const Travail* t = Trouver(code);
    if (!t) return;
    switch (t->fil) {
    case Fil::Porteur:
        if (MTConnector* mtc = connecteur.load()) frm_Controles::TravailApercu(t->codePorteur, *mtc);
        else SurInterface([t] { D::ActionEnCours = false; });
        return;
    case Fil::Interface:
        SurInterface([t] {
            Passer(*t);
            if (t->fin) t->fin();
        });
        return;
    case Fil::Travailleur: {
        const Valeurs lues = Passer(*t);
        if (t->fin) SurInterface([t, lues] { Finir(*t, lues); });
        return;
    }
    }
}

void RedemarrerTravailleur() {
    if (D::SansThread) return;
    MTConnector* mtc = connecteur.load();
    if (!mtc) return;
    if (D::ActionEnCours) {
        mtc->RequestAbort();
        return;
    }
    mtc->EndThread();
    mtc->StartThread();
}

void ArreterTravail() {
    MTConnector* mtc = connecteur.load();
    if (!mtc || !mtc->JobPending()) return;
    mtc->EndThread();
    mtc->StartThread();
}

void Poster(int32_t code) {
    MTConnector* mtc = connecteur.load();
    if (mtc && mtc->AbortRequested()) {
        // A stop was asked of a job that has ended since: the fresh worker
        // the press wanted starts now (the old one is idle, the join is short).
        mtc->EndThread();
        mtc->StartThread();
    }
    if (!mtc || !mtc->CallThread(code, 0)) D::ActionEnCours = false;
}

bool Lancer(int32_t code) {
    const Travail* t = Trouver(code);
    if (!t || D::ActionEnCours) return false;
    D::ActionEnCours = true;
    if (!D::SansThread) {
        Poster(code);
        return true;
    }
    if (t->fil == Fil::Porteur) {
        PorteurEnLigne(*t);
        return true;
    }
    Passer(*t);
    if (t->fin) t->fin();
    return true;
}

void DefinirProcedure(int32_t code, std::function<void()> procedure) {
    std::lock_guard lock(verrouRemplacements);
    if (procedure) Remplacements()[code] = std::move(procedure);
    else Remplacements().erase(code);
}

} // namespace worker_jobs
