#include "document/undo_commands.h"

#include "core/commands.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_UndoRedo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"

namespace undo_commands {

using commands::EnregistrerCommande;
using commands::EnregistrerRegle;
using commands::Issue;

void Enregistrer() {
    EnregistrerCommande(command_ids::Undo, [](qb::CommandBarControl&) {
        mod_UndoRedo::Annuler();
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::Redo, [](qb::CommandBarControl&) {
        mod_UndoRedo::Retablir();
        return Issue::Sortie;
    });
    for (const int32_t id : {command_ids::Undo, command_ids::Redo}) {
        EnregistrerRegle(id, [id](qb::CommandBarControl& control) {
            control.SetEnabled(mod_UndoRedo::CommandePossible(id == command_ids::Redo));
            control.SetVisible(mod_Declaration::ModeOutil != tool_modes::OutilPublication);
        });
    }
}

} // namespace undo_commands
