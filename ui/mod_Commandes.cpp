#include "ui/mod_Commandes.h"

#include "app/mod_Declaration.h"
#include "document/command_ids.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "ui/frm_Repere.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Repere.h"

#include <unordered_map>

using namespace tool_modes;

namespace mod_Commandes {

namespace {

std::unordered_map<int32_t, Gestionnaire>& Commandes() {
    static std::unordered_map<int32_t, Gestionnaire> table;
    return table;
}

std::unordered_map<int32_t, Regle>& Regles() {
    static std::unordered_map<int32_t, Regle> table;
    return table;
}

template <class Table, class Value>
void Enregistrer(Table& table, int32_t id, Value value) {
    if (value) table[id] = std::move(value);
    else table.erase(id);
}

template <class Table>
const typename Table::mapped_type* Trouver(const Table& table, int32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

void EnregistrerCommande(int32_t id, Gestionnaire handler) { Enregistrer(Commandes(), id, std::move(handler)); }
const Gestionnaire* TrouverCommande(int32_t id) { return Trouver(Commandes(), id); }
void EnregistrerRegle(int32_t id, Regle rule) { Enregistrer(Regles(), id, std::move(rule)); }
const Regle* TrouverRegle(int32_t id) { return Trouver(Regles(), id); }

void EnregistrerCommandesReperes() {
    auto ligne = [](void (*action)()) {
        return [action](qb::CommandBarControl&) {
            action();
            return Issue::Sortie;
        };
    };
    EnregistrerCommande(command_ids::LayoutGrid, ligne([] { frm_Repere::AfficherEnfant(frm_SVG::Instance()); }));
    EnregistrerCommande(command_ids::AddVerticalGuide, ligne(mod_Repere::AjouterRepereVertical));
    EnregistrerCommande(command_ids::AddHorizontalGuide, ligne(mod_Repere::AjouterRepereHorizontal));
    EnregistrerCommande(command_ids::RemoveAllGuides, ligne(mod_Repere::SupprimerTousReperes));
}

void EnregistrerCommandesEdition() {
    auto nombreObjets = [] { return mod_Declaration::Objets.empty() ? 0 : int32_t(mod_Declaration::Objets.size()) - 1; };
    EnregistrerCommande(command_ids::SelectAll, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::SelectionnerTout();
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::Search, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::AfficherRechercher();
        return Issue::Sortie;
    });
    EnregistrerRegle(command_ids::SelectAll,
                     [nombreObjets](qb::CommandBarControl& control) { control.SetEnabled(nombreObjets() != 0); });
    EnregistrerRegle(command_ids::Search, [nombreObjets](qb::CommandBarControl& control) {
        const int32_t mode = mod_Declaration::ModeOutil;
        control.SetEnabled(mode != OutilGlyphe && mode != OutilTransformation && nombreObjets() != 0);
    });
}

} // namespace mod_Commandes
