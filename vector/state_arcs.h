// The arc sub-mode of the pen: what its press, release, overlay and finishing
// share beyond the pen's own state (canvas/state_canvas.h: ArcEnCours,
// SensArc, PointFixeX/Y, NoeudsArcs, MesuresArcs, CompteurAideArc).
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef VECTOR_STATE_ARCS_H
#define VECTOR_STATE_ARCS_H

#include "platform/vb_numbers.h"

namespace mod_Declaration {

// Set by each press that places a centre, before the pointer is moved: the
// overlay's next call draws nothing (it would show the pointer's old place).
inline vb::Bool16 SauterDessinArc = vb::False;
// The sweep of the arc as the overlay last drew it (radians, counter-clockwise
// positive); the overlay picks the direction itself only while it is below 0.5.
inline float BalayageArc = 0;
// The pointer's direction about the centre at the overlay's previous
// direction decision (radians). The raw sweep of that decision is kept in
// the angle the raster stroke engines share (AnglePrecedent,
// brushes/state_stroke.h): one variable, declared once.
inline float AnglePrecedentArc = 0;
// Below 2 the overlay shows its hint for going on after an arc; finishing an
// arc construction sets it to 10.
inline int32_t AideArcSuite = 0;

} // namespace mod_Declaration

#endif
