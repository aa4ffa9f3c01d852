// The tip's angle and roundness set on the canvas: a Ctrl drag turns the
// tip, a Ctrl+Shift drag flattens or rounds it, both measured from the
// press point (returning there restores the start value); the tip outline
// with its axis and arrow stays drawn at the press point meanwhile.
#ifndef BRUSHES_MOD_PINCEAUANGLE_H
#define BRUSHES_MOD_PINCEAUANGLE_H

#include <QPainterPath>

namespace mod_PinceauAngle {

void DebuterRotationCurseur();
void DebuterEllipseCurseur();
void DeplacerRotationCurseur();
void DeplacerEllipseCurseur();
void TerminerRotationCurseur();
void TerminerEllipseCurseur();

// The outline in tip units: the ellipse of the tip square and its axis,
// 20 units longer on each side, with an arrow head at its right end.
QPainterPath ContourAxe(int32_t diametre);

} // namespace mod_PinceauAngle

#endif
