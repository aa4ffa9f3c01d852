// Windows of the filters that later work builds, as the command rows open
// them. Each shows nothing yet.
#ifndef FILTERS_FENETRES_FILTRES_ACONSTRUIRE_H
#define FILTERS_FENETRES_FILTRES_ACONSTRUIRE_H

// The colour-balance tip (modal).
namespace frm_TipBalance { void AfficherModal(); }

#endif
