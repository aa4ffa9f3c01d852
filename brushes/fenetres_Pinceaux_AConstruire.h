// Windows of the brushes that later work builds, as the command rows open
// them. Each shows nothing yet: a modeless one is made a child of `owner`
// and shown, a modal one is shown and waits.
#ifndef BRUSHES_FENETRES_PINCEAUX_ACONSTRUIRE_H
#define BRUSHES_FENETRES_PINCEAUX_ACONSTRUIRE_H

#include "brushes/frm_Pression.h"

#include <cstdint>

class QWidget;

// The replay tip (modal); the pressure profile editor is brushes/frm_Pression
// and the mixing palette brushes/frm_Palette.
namespace frm_TipPlay { void AfficherModal(QWidget* owner); }
// The tips of the correction brush and of the oil variant (modal).
namespace frm_TipCorrecteur { void AfficherModal(); }
namespace frm_TipHuile { void AfficherModal(); }

#endif
