/*
 * Two maps keyed by command id, one for handlers and one for state rules, share a pair of
 * templates that store and find entries.
 */
#include "core/commands.h"

#include "core/state_startup.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"

#include <unordered_map>

namespace commands {

namespace {

std::unordered_map<int32_t, Gestionnaire>& Commandes() {
    // Built at the first call, so rows registered while another source file's statics are
    // initialised still find a table.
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
    // The pointer survives later insertions, as unordered_map does not move its elements, but not
    // the removal of its own id.
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

void EnregistrerCommande(int32_t id, Gestionnaire handler) { Enregistrer(Commandes(), id, std::move(handler)); }
const Gestionnaire* TrouverCommande(int32_t id) { return Trouver(Commandes(), id); }
void EnregistrerRegle(int32_t id, Regle rule) { Enregistrer(Regles(), id, std::move(rule)); }
const Regle* TrouverRegle(int32_t id) { return Trouver(Regles(), id); }

} // namespace commands
