/*
 * Looks up and applies the state rows supplied by three rule tables. Index flattens those tables
 * into one map by id, which Trouver reads for single lookups and Enregistrer walks to register one
 * callback per id. Each callback ends in Appliquer, which writes to a control, while Evaluer gives
 * the same results as plain values without touching one.
 */
#include "ui/command_rules.h"

#include "core/commands.h"
#include "platform/command_bars.h"

#include <unordered_map>

namespace command_rules {

std::vector<int32_t> Plage(int32_t premier, int32_t dernier) {
    std::vector<int32_t> ids;
    for (int32_t id = premier; id <= dernier; ++id) ids.push_back(id);
    return ids;
}

std::vector<int32_t> Ids(std::initializer_list<int32_t> ids) { return ids; }

namespace {

// A missing cell gives -1; a flag that is itself -1 is reduced to 1 first, so the two cannot be
// confused.
int8_t Valeur01(Valeur cellule, int32_t id) { return cellule ? int8_t(cellule(id) != 0) : int8_t(-1); }

// Every row by id, built once: the rows of the three families have fixed
// addresses from their first use on.
const std::unordered_map<int32_t, const Ligne*>& Index() {
    static const std::unordered_map<int32_t, const Ligne*> index = [] {
        std::unordered_map<int32_t, const Ligne*> table;
        // A later row overwrites an earlier one with the same id, and the options family comes
        // last.
        for (const auto* famille : {&LignesDocument(), &LignesRetouche(), &LignesOptions()})
            for (const Ligne& ligne : *famille)
                for (const int32_t id : ligne.ids) table[id] = &ligne;
        return table;
    }();
    return index;
}

} // namespace

Etat Evaluer(const Ligne& ligne, int32_t id) {
    return {Valeur01(ligne.visible, id), Valeur01(ligne.enabled, id), Valeur01(ligne.checked, id)};
}

const Ligne* Trouver(int32_t id) {
    const auto& index = Index();
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

void Appliquer(const Ligne& ligne, qb::CommandBarControl& control) {
    const int32_t id = control.Id();
    auto visible = [&] {
        if (ligne.visible) control.SetVisible(ligne.visible(id) != 0);
    };
    auto enabled = [&] {
        if (ligne.enabled) control.SetEnabled(ligne.enabled(id) != 0);
    };
    auto checked = [&] {
        if (ligne.checked) control.SetChecked(ligne.checked(id) != 0);
    };
    // Each cell is evaluated just before its own write, not all three up front.
    switch (ligne.ordre) {
    case Ordre::VEC: visible(), enabled(), checked(); break;
    case Ordre::VCE: visible(), checked(), enabled(); break;
    case Ordre::CEV: checked(), enabled(), visible(); break;
    case Ordre::EVC: enabled(), visible(), checked(); break;
    }
}

void Enregistrer() {
    // The callback keeps its own copy of the row pointer, so it does not depend on the loop
    // variable.
    for (const auto& [id, ligne] : Index())
        commands::EnregistrerRegle(id, [ligne = ligne](qb::CommandBarControl& control) { Appliquer(*ligne, control); });
}

} // namespace command_rules
