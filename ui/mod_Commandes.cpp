/*
 * Keeps two tables keyed by command id, one of handlers and one of state rules, and registers the
 * rows for guides and editing. Both tables go through the same two templates, so they treat an
 * empty function and an unknown id alike. The busy flag's scope guard is also defined here.
 */
#include "ui/mod_Commandes.h"

#include "app/mod_Declaration.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_UndoRedo.h"
#include "platform/command_bars.h"
#include "ui/frm_Repere.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Repere.h"

#include <unordered_map>

namespace mod_Commandes {

namespace {

// The table is built on first use, so a registration made during static initialisation already
// finds it constructed.
std::unordered_map<int32_t, Gestionnaire>& Commandes() {
    static std::unordered_map<int32_t, Gestionnaire> table;
    return table;
}

std::unordered_map<int32_t, Regle>& Regles() {
    static std::unordered_map<int32_t, Regle> table;
    return table;
}

// An empty std::function tests false and its row is erased, so Trouver does not hand out a
// function that cannot be called.
template <class Table, class Value>
void Enregistrer(Table& table, int32_t id, Value value) {
    if (value) table[id] = std::move(value);
    else table.erase(id);
}

// The pointer leads into the table itself. It survives the registration of other ids, but not the
// removal of its own.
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
    EnregistrerCommande(1221, ligne([] { frm_Repere::AfficherEnfant(frm_SVG::Instance()); }));
    EnregistrerCommande(1224, ligne(mod_Repere::AjouterRepereVertical));
    EnregistrerCommande(1225, ligne(mod_Repere::AjouterRepereHorizontal));
    EnregistrerCommande(1226, ligne(mod_Repere::SupprimerTousReperes));
}

void EnregistrerCommandesEdition() {
    // Index 0 does not count as an object, so a size of 1 means none. The empty case is tested
    // apart because 0 - 1 = -1 would differ from 0 and enable the commands.
    auto nombreObjets = [] { return mod_Declaration::Objets.empty() ? 0 : int32_t(mod_Declaration::Objets.size()) - 1; };
    EnregistrerCommande(1106, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::SelectionnerTout();
        return Issue::Sortie;
    });
    EnregistrerCommande(1109, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::AfficherRechercher();
        return Issue::Sortie;
    });
    // Undo and redo reach the store of the tool mode; hidden in the publication mode.
    EnregistrerCommande(1101, [](qb::CommandBarControl&) {
        mod_UndoRedo::Annuler();
        return Issue::Sortie;
    });
    EnregistrerCommande(1102, [](qb::CommandBarControl&) {
        mod_UndoRedo::Retablir();
        return Issue::Sortie;
    });
    for (const int32_t id : {1101, 1102}) {
        EnregistrerRegle(id, [id](qb::CommandBarControl& control) {
            // One rule serves both ids: the argument is false for undo (1101) and true for redo
            // (1102).
            control.SetEnabled(mod_UndoRedo::CommandePossible(id == 1102));
            control.SetVisible(mod_Declaration::ModeOutil != 19);
        });
    }
    EnregistrerRegle(1106, [nombreObjets](qb::CommandBarControl& control) { control.SetEnabled(nombreObjets() != 0); });
    EnregistrerRegle(1109, [nombreObjets](qb::CommandBarControl& control) {
        const int32_t mode = mod_Declaration::ModeOutil;
        control.SetEnabled(mode != 15 && mode != 16 && nombreObjets() != 0);
    });
}

// The old value is saved before the flag is set. In nested scopes the inner one finds true and
// gives back true, so the flag falls only when the outermost ends.
OccupationSauvee::OccupationSauvee() : avant_(mod_Declaration::Occupe ? vb::True : vb::False) {
    mod_Declaration::Occupe = true;
}

OccupationSauvee::~OccupationSauvee() { mod_Declaration::Occupe = avant_ != 0; }

} // namespace mod_Commandes
