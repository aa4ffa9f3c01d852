// Where the pointer counts as being during a canvas drag: the position of a
// mouse move, possibly corrected (square or proportioned boxes, fixed
// ratios, axis lock of a moved selection, the pen's snapping, guides), is
// stored into mod_Declaration::SourisX and SourisY, which everything after
// the move step reads instead of the event's position.
#ifndef CANVAS_INPUT_POINTER_CONSTRAINTS_H
#define CANVAS_INPUT_POINTER_CONSTRAINTS_H

#include "ui/mod_Repere.h"

#include <cstdint>

namespace pointer_constraints {

// The ratio (shorter side over longer side) of the ribbon's aspect-ratio
// choice 1 to 5; 0 for any other choice.
double RapportProportion(int32_t choix);

// Stores the constrained pointer of a move at canvas pixels (x, y) with
// modifier mask Shift (1 Shift, 2 Ctrl, 4 Alt, added up). When the guide
// snapping of a magnetised move ran, its marker lines are left in marqueurs
// (largeur and hauteur: the canvas size, the lines' extent) and the result is
// true.
bool ContraindrePointeur(int16_t Shift, float x, float y, mod_Repere::MarqueursAimantation& marqueurs,
                         int largeur, int hauteur);

} // namespace pointer_constraints

#endif
