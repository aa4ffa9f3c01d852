// The canvas context menu as data: which ribbon commands it lists for the
// tool mode, the picture sub-mode and the current object, in which order,
// grouping and nesting. The entries carry the ribbon controls' ids, so a
// chosen entry runs the same command as the ribbon. The main window shows it
// (frm_SVG::AfficherMenu); captions come from the ribbon controls of the
// same ids along the path of CheminCaption.
#ifndef UI_CONTEXT_MENUS_H
#define UI_CONTEXT_MENUS_H

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace context_menus {

struct Entree {
    // 1 a command, 4 an entry that opens its sub-menu, 7 a hosted window.
    int Type = 1;
    int32_t Id = 0;
    QString Caption;
    // A separator line above the entry.
    bool DebutGroupe = false;
    std::vector<Entree> Enfants;
};

struct Menu {
    std::vector<Entree> Entrees;
    // The menu is the brush window (one hosted entry, id 100).
    bool FenetrePinceau = false;
};

// The ids from the top-level control down to the control of `id` whose
// caption names it; empty for an id outside the table.
std::vector<int32_t> CheminCaption(int32_t id);

// The caption of a ribbon control by id: nullopt when a control on its path
// is missing, "" for an id outside the table.
using Libelle = std::function<std::optional<QString>(int32_t)>;

// The menu of the current tool mode and object; nullopt where the mode has
// none. An entry whose caption cannot be found is left out.
std::optional<Menu> Construire(const Libelle& libelle);

} // namespace context_menus

#endif
