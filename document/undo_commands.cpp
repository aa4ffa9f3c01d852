#include "document/undo_commands.h"

#include "core/commands.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_UndoRedo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"

namespace undo_commands {

using commands::EnregistrerCommande;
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
    // Their state rule is a row of the command-state table (ui/command_rules),
    // which reads mod_UndoRedo::CommandePossible.
}

} // namespace undo_commands
