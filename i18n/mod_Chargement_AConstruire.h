// Builders of the main window's command bars that later work builds: the
// main menu bar, the publication tab bar, the picture-loading bar, the hidden
// command bar, the pagination bar, the status bar's panes and the brush,
// filter and cut-out choosers of the top bar. Until then each makes its bar
// (empty and hidden), so that the bars after it keep their numbers, and
// moves the caption counter by the captions it will take.
#ifndef I18N_MOD_CHARGEMENT_ACONSTRUIRE_H
#define I18N_MOD_CHARGEMENT_ACONSTRUIRE_H

#include <cstdint>

namespace qb {
class CommandBars;
class CommandBar;
} // namespace qb

namespace mod_Chargement {

// Bar 8 with its print tab; Index from 1463 to 1492.
void CreerBarrePublication(int32_t& Index, qb::CommandBars& Barres);
// Bar 13 (fixed captions only).
void CreerBarrePagination(qb::CommandBars& Barres);
// The choosers added to the top bar (fixed captions only).
void CreerMenuPinceaux(qb::CommandBar& Barre);
void CreerMenuFiltres(qb::CommandBar& Barre);
void CreerMenuDetourage(qb::CommandBar& Barre);

} // namespace mod_Chargement

#endif
