// The command table of the main window: for each command id of the ribbon,
// menus, galleries and context menus, the handler that routes it, and for
// each id the rule that shows, enables and ticks its controls. Each command
// group registers its rows from its own subsystem (ui/guide_commands.h,
// document/edit_commands.h, ...); the dispatch frame of frm_SVG looks them up.
#ifndef CORE_COMMANDS_H
#define CORE_COMMANDS_H

#include "core/busy_flag.h"
#include "platform/vb_numbers.h"

#include <cstdint>
#include <functional>

namespace qb {
class CommandBarControl;
}

namespace commands {

// How a handler ends: through the common exit (status hint refreshed), or
// stopped early (a refused check, a "No" answer): the hint stays as it was.
enum class Issue { Sortie, ArretAnticipe };

using Gestionnaire = std::function<Issue(qb::CommandBarControl&)>;
using Regle = std::function<void(qb::CommandBarControl&)>;

// Registers (or replaces) the handler of one id; an empty handler removes it.
void EnregistrerCommande(int32_t id, Gestionnaire handler);
// The handler of id, or null when the id has none.
const Gestionnaire* TrouverCommande(int32_t id);

// Registers (or replaces) the state rule of one id; an empty rule removes it.
void EnregistrerRegle(int32_t id, Regle rule);
const Regle* TrouverRegle(int32_t id);

// Holds the busy flag for a scope and gives it back as it was, whatever the
// way out: handlers that need the flag set while they call out use this
// instead of clearing the flag part-way.
using OccupationSauvee = busy_flag::OccupationSauvee;

} // namespace commands

#endif
