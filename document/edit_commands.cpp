#include "document/edit_commands.h"

#include "core/commands.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"

namespace edit_commands {

using commands::EnregistrerCommande;
using commands::EnregistrerRegle;
using commands::Issue;

void Enregistrer() {
    auto nombreObjets = [] { return mod_Declaration::Objets.empty() ? 0 : int32_t(mod_Declaration::Objets.size()) - 1; };
    EnregistrerCommande(command_ids::SelectAll, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::SelectionnerTout();
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::Search, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::AfficherRechercher();
        return Issue::Sortie;
    });
    EnregistrerRegle(command_ids::SelectAll, [nombreObjets](qb::CommandBarControl& control) { control.SetEnabled(nombreObjets() != 0); });
    EnregistrerRegle(command_ids::Search, [nombreObjets](qb::CommandBarControl& control) {
        const int32_t mode = mod_Declaration::ModeOutil;
        control.SetEnabled(mode != tool_modes::OutilGlyphe && mode != tool_modes::OutilTransformation && nombreObjets() != 0);
    });
}

} // namespace edit_commands
