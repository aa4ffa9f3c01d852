// State of the raster stroke engines between the steps of one stroke, and
// what the stroke start prepares for them.
#ifndef BRUSHES_STATE_STROKE_H
#define BRUSHES_STATE_STROKE_H

#include "platform/vb_numbers.h"

#include <QImage>

namespace mod_Declaration {

// The brush pane's "opacity follows the pressure" option.
inline vb::Bool16 OpacitePression = vb::False;
// The raw stroke direction (radians) kept from an earlier step; the pen's
// arc overlay keeps in it the raw sweep of its previous direction decision.
inline double AnglePrecedent = 0;
// Alpha scale (0 to 1) at which the stroke layer is shown and composed while
// the brush opacity is below 255: the opacity at the stroke start, scaled by
// the opacity pressure factor for the brush types 1 to 5.
inline double AttributsOpacitePinceau = 1;
// The canvas with the working picture drawn over it, as it was when the
// stroke began: each step redraws its rectangle from it.
extern QImage VueImageEnCache;
// The paint mask now held was built for the outside of the selection.
inline vb::Bool16 MasqueSelectionInverse = vb::False;
// The correction brush's angle when a turn of its tip began.
inline float AngleCorrecteurDepart = 0;

} // namespace mod_Declaration

#endif
