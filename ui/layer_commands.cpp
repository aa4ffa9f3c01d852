/*
 * Gives each of four stacking commands a handler that passes its distance from BringToFront to
 * mod_Vignette.
 */
#include "ui/layer_commands.h"

#include "core/commands.h"
#include "document/command_ids.h"
#include "platform/command_bars.h"
#include "ui/mod_Vignette.h"

namespace layer_commands {

void Enregistrer() {
    for (int32_t id : {command_ids::BringToFront, command_ids::BringForward, command_ids::SendBackward,
                       command_ids::SendToBack}) {
        commands::EnregistrerCommande(id, [id](qb::CommandBarControl&) {
            // The four ids must stay consecutive: 1403 - 1401 = 2 stands for backward.
            mod_Vignette::ChangerOrdreCalque(int16_t(id - command_ids::BringToFront));
            return commands::Issue::Sortie;
        });
    }
}

} // namespace layer_commands
