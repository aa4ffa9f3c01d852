// Arcs and circles of the pen (its sub-mode 1): the first press places the
// path's start, each later press the centre of the next arc, the drag sweeps
// the arc about that centre from the path's end and the release writes it as
// cubic nodes; a press or a release on the first node closes the figure.
// Positions come in canvas pixels; nodes and centres are in document units.
#ifndef VECTOR_MOD_BEZIERCERCLE_H
#define VECTOR_MOD_BEZIERCERCLE_H

#include "document/ObjetDessin.h"

namespace mod_BezierCercle {

// The press: starts a path (new, or an existing one cut, reversed or
// continued under the pointer), places the next arc's centre and sends the
// pointer onto the path's end, or closes the figure on its first node.
void PlacerNoeudArc(float& x, float& y);
// The drag with the button held: whether the pointer is on the path's first
// node (mod_Declaration::TypePoignee 1), then the quick redraw.
void TesterPremierNoeud(float& x, float& y);
// The release: the arc from the path's end about the placed centre to the
// release direction becomes the path's next nodes; the next centre is
// proposed and the pointer sent there. A release on the first node finishes.
void ConstruireArc(float& x, float& y);
// Stores the arc tool's pointer (mod_Declaration::SourisX, SourisY); with
// angle snapping on, turned about the path's end onto a multiple of 30 or 45
// degrees lying within one degree.
void AimanterAngleCurseur(float& x, float& y);
// The end of the arc the release would write: rotation (radians) about the
// centre, radius, width ratio, sweep (radians, counter-clockwise). (0, 0)
// when there is no arc (zero radius).
PointF CalculerFinArc(float rotation, float cx, float cy, float rayon, float rapport, float balayage);
// The width ratio of the arcs' ellipse for an aspect value v: v / 10 + 1
// from 0 up, 1 / (1 - v / 10) below.
float RapportLargeur(float v);
// The direction of the path's end p seen from the pointer m (radians), as
// the overlay reads it out: a direction within 0.01 of a full turn is 0.
float DirectionPointeur(PointF p, PointF m);
// Draws the overlay of the arc tool over the canvas, under its world transform.
void DessinerPoigneesArc();
// Picks the sweep direction (mod_Declaration::SensArc) from the pointer
// crossing the start direction: start and pointer angles, raw sweep (radians).
void ChoisirSensArc(float debut, float pointeur, float balayage);
// Finishes the path under construction: mirrored, closed or left open, its
// line markers, outline and region, the combination, one undo step.
void TerminerConstructionArc();

} // namespace mod_BezierCercle

#endif
