/*
 * Runs a preview job as a loop: read the parameters, run the pass of the code, read again, and
 * repeat until both readings agree. The pass comes from a table of replacements guarded by a mutex
 * or, when the code has none, from a switch onto the mod_Filtre procedures. The parameters are
 * atomics, so they can move while a pass runs.
 */
#include "filters/filter_preview.h"

#include "canvas/state_view.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "ui/state_containers.h"

#include <map>
#include <mutex>

namespace filter_preview {

namespace D = mod_Declaration;

namespace {

std::mutex& Verrou() {
    static std::mutex m;
    return m;
}

std::map<int32_t, Passe>& Passes() {
    static std::map<int32_t, Passe> passes;
    return passes;
}

// These procedures take no argument: the snapshot held by Executer does not reach them and serves
// only to decide on another pass. An unknown code does nothing.
void PasseParDefaut(int32_t code) {
    switch (code) {
    case JobFiltre:
    case JobVibrance:
        mod_Filtre::AppliquerFiltre();
        break;
    case JobFlou:
        mod_Filtre::AppliquerFlou();
        break;
    case JobClairFonce:
        mod_Filtre::AppliquerClairFonce();
        break;
    case JobEgaliseur:
        mod_Filtre::AppliquerEgaliseur();
        break;
    case JobDetail:
        mod_Filtre::AppliquerDetail();
        break;
    case JobEtirement:
        mod_Filtre::AppliquerEtirement();
        break;
    case JobLentille:
        mod_Filtre::AppliquerLentille();
        break;
    default:
        break;
    }
}

} // namespace

// The two bounds share one element as low x 256 + high: 10 and 200 give 2760. Different pairs stay
// distinct while the high bound is within 0 to 255.
Parametres Lire() {
    return Parametres{{D::NiveauClair.load(), D::NiveauFonce.load(), D::DetailClairFonce.load(),
                       D::PenteClairFonce.load(), D::VibranceClairFonce.load(), D::NiveauSeuillage.load(),
                       D::NiveauEgaliseur.load(), D::NiveauEtirement.load(), D::NiveauLentille.load(),
                       int32_t(D::NiveauFlou.load()), D::NiveauDetail.load(), D::NiveauRock.load(),
                       D::NiveauEmboss.load(), D::TailleMosaique.load(), D::NiveauVibrance.load(),
                       D::BorneClairFonceBas.load() * 256 + D::BorneClairFonceHaut.load()}};
}

bool EstJobApercu(int32_t code) {
    switch (code) {
    case JobFiltre:
    case JobFlou:
    case JobClairFonce:
    case JobVibrance:
    case JobEgaliseur:
    case JobDetail:
    case JobEtirement:
    case JobLentille:
        return true;
    default:
        return false;
    }
}

void DefinirPasse(int32_t code, Passe passe) {
    std::lock_guard lock(Verrou());
    if (passe) Passes()[code] = std::move(passe);
    else Passes().erase(code);
}

Parametres Executer(int32_t code, const std::function<bool()>& abandon) {
    Passe passe;
    {
        // The function is copied under the lock and called outside it, so a long pass does not
        // block DefinirPasse. A replacement made meanwhile takes effect at the next job.
        std::lock_guard lock(Verrou());
        const auto it = Passes().find(code);
        if (it != Passes().end()) passe = it->second;
    }
    Parametres lus = Lire();
    for (;;) {
        if (passe) passe(lus);
        else PasseParDefaut(code);
        // Tested after the pass, so at least one pass runs even when the job is already abandoned.
        // An empty abandon means the loop ends only on stable parameters.
        if (abandon && abandon()) break;
        const Parametres maintenant = Lire();
        if (maintenant == lus) break;
        lus = maintenant;
    }
    return lus;
}

} // namespace filter_preview
