// Object geometry.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef DOCUMENT_STATE_GEOMETRY_H
#define DOCUMENT_STATE_GEOMETRY_H

#include "platform/vb_numbers.h"

#include <cstdint>

namespace mod_Declaration {

// Object geometry
// True while an ellipse handle drag holds its start state: rebuilding the
// ellipse's paths then leaves its second path (the drag's reference) alone.
inline vb::Bool16 DeformationEllipseEnCours = vb::False;
// Point count that the stroke-edge fittings pass (points 0 to count - 1).
inline int32_t NombrePointsBords = 0;

} // namespace mod_Declaration

#endif
