// The Bezier pen: the object slots every stroke tool shares; the rest is not
// built yet (only what the canvas input and the tool switch call).
#ifndef VECTOR_MOD_BEZIER_H
#define VECTOR_MOD_BEZIER_H

#include <cstdint>

namespace mod_Bezier {

// Appends one blank record to mod_Declaration::Objets (one node, one run,
// line, character region and mask byte, one empty table cell) and makes it
// DernierObjetCree, with DernierNoeud 0. A free last record is not reused:
// the callers that may take one over test it first.
void AjouterObjetVide();
// Drops the last record of mod_Declaration::Objets (never element 0) after
// releasing its handles; the new last record becomes DernierObjetCree and
// DernierNoeud the upper bound of its nodes.
void SupprimerDernierObjet();

// Takes back the last node of the curve being drawn with the pen.
void SupprimerDernierNoeud();

// Runs the pen-construction command of a digit key code (48 to 51).
void ExecuterCommandeBezier(int32_t KeyCode);
// Stores the pen's pending pointer (mod_Declaration::SourisX, SourisY),
// snapped to nodes or axes. Not built: stores the pointer as it is.
void AjusterPositionCurseur(float& x, float& y);
// Stores the pointer with the pen's angle snapping. Not built: as it is.
void AimanterAngleCurseur(float& x, float& y);
// Draws the nodes and handles of the path under construction over the
// canvas, under its world transform. Not built.
void DessinerConstruction();
// Ends the pen construction and commits the path into its object. Not built.
void TerminerConstruction();

// Node propagation (mod_Bezier_Propagation.cpp), while ribbon command 4030
// is on: spreads the move (dX, dY) of the anchor of node `noeud` that the
// drag of handle kind TypePoignee grabbed (1 a start anchor, 4 the end
// anchor of the last node) over the object's nodes: a closed shape (Ferme)
// over the figure of the node, any other object over all its nodes as one
// open chain. Moves points only; the caller rebuilds the outline and keeps
// the hit regions on them. An object or node index outside the arrays
// changes nothing.
void PropagerDeplacementNoeud(int16_t index, int32_t noeud, float dX, float dY);
// The closed-figure walk; with ribbon command 4031 on, the variant below.
void PropagerDeplacementFigure(int16_t index, int32_t noeud, float dX, float dY);
// The closed-figure walk whose handles move rigidly with their anchors.
void PropagerDeplacementFigureVariante(int16_t index, int32_t noeud, float dX, float dY);

} // namespace mod_Bezier

#endif
