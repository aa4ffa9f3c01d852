// The state rules of the main window's commands, as data: one row per group
// of ids, each cell a small function of the shared state giving the value
// written to Visible, Enabled or Checked (any non-zero value is True), or no
// cell when the row leaves that property alone. CommandBars_Update applies
// the row of a control's id; an id without a row keeps its state.
#ifndef UI_COMMAND_RULES_H
#define UI_COMMAND_RULES_H

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qb {
class CommandBarControl;
}

namespace command_rules {

// A cell: the value of one property for the control of id.
using Valeur = int32_t (*)(int32_t id);

// Order of the assignments, where a row states one: Visible, Enabled,
// Checked by default; Enabled after Checked; Visible after Checked; Visible
// after Enabled.
enum class Ordre : uint8_t { VEC, VCE, CEV, EVC };

struct Ligne {
    std::vector<int32_t> ids;
    Valeur visible = nullptr, enabled = nullptr, checked = nullptr;
    Ordre ordre = Ordre::VEC;
};

// Ids first to last, inclusive.
std::vector<int32_t> Plage(int32_t premier, int32_t dernier);
std::vector<int32_t> Ids(std::initializer_list<int32_t> ids);

// The rows of each command family: files, edit, view, objects, text and
// tools (ids 101 to 2105); pixel mode (3001 to 3926); transformations,
// vector groups, tables, output and picture choices (4000 and above).
const std::vector<Ligne>& LignesDocument();
const std::vector<Ligne>& LignesRetouche();
const std::vector<Ligne>& LignesOptions();

// What a row gives for id: -1 when the property is not assigned, else 0 or 1.
struct Etat {
    int8_t visible = -1, enabled = -1, checked = -1;
};
Etat Evaluer(const Ligne& ligne, int32_t id);
// The row of id, or null.
const Ligne* Trouver(int32_t id);
// Writes the row's values to the control, in the row's order.
void Appliquer(const Ligne& ligne, qb::CommandBarControl& control);

// Registers every row with the command table (after the command groups, so
// that these rows are the ones in force).
void Enregistrer();

} // namespace command_rules

#endif
