// The command table of the main window: for each command id of the ribbon,
// menus, galleries and context menus, the handler that routes it, and for
// each id the rule that shows, enables and ticks its controls. Each command
// group registers its rows here; the dispatch frame of frm_SVG looks them up.
#ifndef UI_MOD_COMMANDES_H
#define UI_MOD_COMMANDES_H

#include "platform/vb_numbers.h"

#include <cstdint>
#include <functional>

namespace qb {
class CommandBarControl;
}

namespace mod_Commandes {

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

// The rows of the guide and layout-grid commands: 1221 the layout-grid
// dialog (a child of the main window), 1224 and 1225 a vertical or horizontal
// guide in the middle of the reference canvas, 1226 every guide removed.
void EnregistrerCommandesReperes();
// The rows of select all (1106) and search (1109, the text search while a
// text is edited, else the object search), with their state rules: both
// are enabled only when the page holds objects, search not while glyphs
// are typed or an envelope is edited (modes 15 and 16). Also undo (1101)
// and redo (1102), which reach the undo store of the tool mode.
void EnregistrerCommandesEdition();

// Holds the busy flag for a scope and gives it back as it was, whatever the
// way out: handlers that need the flag set while they call out use this
// instead of clearing the flag part-way.
class OccupationSauvee {
public:
    OccupationSauvee();
    ~OccupationSauvee();
    OccupationSauvee(const OccupationSauvee&) = delete;
    OccupationSauvee& operator=(const OccupationSauvee&) = delete;

private:
    vb::Bool16 avant_;
};

} // namespace mod_Commandes

#endif
