// The pressure profile of replayed strokes, set by the pressure editor
// (brushes/frm_Pression) and read by the replay of converted curves.
// Part of the shared module-level state (namespace mod_Declaration); see
// docs/NAMES.md before adding one.
#ifndef BRUSHES_STATE_PRESSION_H
#define BRUSHES_STATE_PRESSION_H

namespace mod_Declaration {

// The fraction of the points over which the pressure rises, the fraction
// after which it falls, the pressure at the first and at the last point.
// In memory only: not saved between sessions.
inline float LongueurEntree = 0, LongueurSortie = 1, NiveauEntree = 0, NiveauSortie = 0;

} // namespace mod_Declaration

#endif
