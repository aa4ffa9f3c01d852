// Canvas input: the pointer constraints of a drag, the magnetised move and
// the position panel closed for a while by a tool.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CANVAS_INPUT_STATE_INPUT_H
#define CANVAS_INPUT_STATE_INPUT_H

#include "platform/vb_numbers.h"

#include <QSizeF>
#include <cstdint>

namespace mod_Declaration {

// Canvas input
// Aspect-ratio choice of the ribbon for new boxes: 0 free, 1 to 5 the ratios
// of pointer_constraints::RapportProportion.
inline int32_t ProportionForme = 0;
// The library shape keeps its own proportions without Shift; with Shift its
// box becomes a square instead of keeping them.
inline vb::Bool16 GarderProportionsForme = vb::False;
inline vb::Bool16 FormeDeformable = vb::False;
// Width and height of the library shape chosen for the shape tool.
inline QSizeF TailleFormeOutil;
// The pen's last node was released: the next segment follows the pointer.
inline vb::Bool16 NoeudRelache = vb::False;
// Pointer minus the moved frame's top-left corner (canvas pixels) plus one,
// taken at the press that starts a magnetised move.
inline float DecalageSaisieX = 0, DecalageSaisieY = 0;
// The position panel was closed by a tool and is to be reopened by the next
// selection or path tool.
inline vb::Bool16 PanneauLTWHFerme = vb::False;
// The focus reset through the blank window was done for the text tool.
inline vb::Bool16 FocusRetabli = vb::False;

} // namespace mod_Declaration

#endif
