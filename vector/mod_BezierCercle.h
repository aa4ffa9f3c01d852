// Arcs and circles of the pen. Not built yet: only what the canvas input and
// the tool switch call.
#ifndef VECTOR_MOD_BEZIERCERCLE_H
#define VECTOR_MOD_BEZIERCERCLE_H

namespace mod_BezierCercle {

// Stores the arc tool's pointer (mod_Declaration::SourisX, SourisY) with its
// angle snapping. Not built: stores the pointer as it is.
void AimanterAngleCurseur(float& x, float& y);
// Draws the handles of the arc under construction over the canvas, under its
// world transform. Not built.
void DessinerPoigneesArc();
// Finishes the arc or circle under construction. Not built.
void TerminerConstructionArc();
// The pen's press, drag and release in the arc sub-mode (canvas pixels). Not built.
void PlacerArc(float& X, float& Y);
void DeplacerArc(float& X, float& Y);
void RelacherArc(float& X, float& Y);

} // namespace mod_BezierCercle

#endif
