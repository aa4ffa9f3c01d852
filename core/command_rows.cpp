/*
 * Expands rows of command ids into single registrations and carries out the ribbon and caret steps
 * that command actions share.
 */
#include "core/command_rows.h"

#include "core/busy_flag.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "ui/state_shell.h"

namespace command_rows {

void EnregistrerLignes(std::initializer_list<Ligne> lignes) {
    for (const Ligne& ligne : lignes)
        for (int32_t id = ligne.premier; id <= ligne.dernier; ++id) commands::EnregistrerCommande(id, ligne.action);
}

void BasculerRuban() {
    // Named so that it lives until ChangeCommandBars has returned and only then gives the busy
    // flag back.
    const busy_flag::OccupationSauvee garde;
    main_window::ChangeCommandBars(false, false);
}

void QuitterModeOutil() {
    mod_Declaration::ModeOutil = 0;
    BasculerRuban();
}

void EteindreCurseurTexte() {
    main_window::ArreterTimerCaret();
    mod_Declaration::CurseurTexteVisible = vb::False;
}

} // namespace command_rows
