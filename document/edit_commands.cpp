#include "document/edit_commands.h"

#include "core/commands.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "platform/command_bars.h"

namespace edit_commands {

using commands::EnregistrerCommande;
using commands::EnregistrerRegle;
using commands::Issue;

void Enregistrer() {
    auto nombreObjets = [] { return mod_Declaration::Objets.empty() ? 0 : int32_t(mod_Declaration::Objets.size()) - 1; };
    EnregistrerCommande(1106, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::SelectionnerTout();
        return Issue::Sortie;
    });
    EnregistrerCommande(1109, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::AfficherRechercher();
        return Issue::Sortie;
    });
    EnregistrerRegle(1106, [nombreObjets](qb::CommandBarControl& control) { control.SetEnabled(nombreObjets() != 0); });
    EnregistrerRegle(1109, [nombreObjets](qb::CommandBarControl& control) {
        const int32_t mode = mod_Declaration::ModeOutil;
        control.SetEnabled(mode != 15 && mode != 16 && nombreObjets() != 0);
    });
}

} // namespace edit_commands
