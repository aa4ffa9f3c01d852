// What the command tables share: a row (an id or a range of ids and its
// action), their registration, and the steps many rows take (the ribbon
// switch, leaving the tool mode, the caret switched off, a toggle).
#ifndef CORE_COMMAND_ROWS_H
#define CORE_COMMAND_ROWS_H

#include "core/commands.h"
#include "platform/vb_numbers.h"

#include <cstdint>
#include <initializer_list>

namespace command_rows {

// Ids premier to dernier (inclusive) run action; the action reads the id
// from the control when the row covers several.
struct Ligne {
    int32_t premier;
    int32_t dernier;
    commands::Gestionnaire action;
};
inline Ligne Une(int32_t id, commands::Gestionnaire action) { return {id, id, std::move(action)}; }

void EnregistrerLignes(std::initializer_list<Ligne> lignes);

// The action of a row that runs fn and takes the common exit.
template <class F>
commands::Gestionnaire Faire(F fn) {
    return [fn](qb::CommandBarControl&) {
        fn();
        return commands::Issue::Sortie;
    };
}

// The ribbon switch for the current mod_Declaration::ModeOutil (both flags
// false). The switch clears the busy flag when it ends; the rest of the row
// keeps running under the flag it had.
void BasculerRuban();
// ModeOutil = 0, then the ribbon switch.
void QuitterModeOutil();
// The text caret's blink stopped and the caret hidden.
void EteindreCurseurTexte();
// A 16-bit Boolean set to its complement; answers the new value.
inline bool Inverser(vb::Bool16& option) {
    option = option ? vb::False : vb::True;
    return option != 0;
}
inline bool Inverser(bool& option) {
    option = !option;
    return option;
}
// The action of a row that toggles an option and takes the common exit.
inline commands::Gestionnaire Basculer(vb::Bool16& option) {
    return [&option](qb::CommandBarControl&) {
        Inverser(option);
        return commands::Issue::Sortie;
    };
}

} // namespace command_rows

#endif
