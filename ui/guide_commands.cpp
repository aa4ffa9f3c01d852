#include "ui/guide_commands.h"

#include "core/commands.h"
#include "core/main_window.h"
#include "platform/command_bars.h"
#include "ui/frm_Repere.h"
#include "ui/mod_Repere.h"

namespace guide_commands {

using commands::EnregistrerCommande;
using commands::Issue;

void Enregistrer() {
    auto ligne = [](void (*action)()) {
        return [action](qb::CommandBarControl&) {
            action();
            return Issue::Sortie;
        };
    };
    EnregistrerCommande(1221, ligne([] { frm_Repere::AfficherEnfant(main_window::Fenetre()); }));
    EnregistrerCommande(1224, ligne(mod_Repere::AjouterRepereVertical));
    EnregistrerCommande(1225, ligne(mod_Repere::AjouterRepereHorizontal));
    EnregistrerCommande(1226, ligne(mod_Repere::SupprimerTousReperes));
}

} // namespace guide_commands
