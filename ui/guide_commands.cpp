/*
 * Binds four command ids to the layout-grid dialog and to the functions that add or remove guides,
 * so that a command bar control can start them.
 */
#include "ui/guide_commands.h"

#include "core/commands.h"
#include "core/main_window.h"
#include "document/command_ids.h"
#include "platform/command_bars.h"
#include "ui/frm_Repere.h"
#include "ui/mod_Repere.h"

namespace guide_commands {

using commands::EnregistrerCommande;
using commands::Issue;

void Enregistrer() {
    // Wraps a function without arguments as a command handler: the control is ignored and the
    // result is Issue::Sortie whatever the action did.
    auto ligne = [](void (*action)()) {
        return [action](qb::CommandBarControl&) {
            action();
            return Issue::Sortie;
        };
    };
    EnregistrerCommande(command_ids::LayoutGrid, ligne([] { frm_Repere::AfficherEnfant(main_window::Fenetre()); }));
    EnregistrerCommande(command_ids::AddVerticalGuide, ligne(mod_Repere::AjouterRepereVertical));
    EnregistrerCommande(command_ids::AddHorizontalGuide, ligne(mod_Repere::AjouterRepereHorizontal));
    EnregistrerCommande(command_ids::RemoveAllGuides, ligne(mod_Repere::SupprimerTousReperes));
}

} // namespace guide_commands
