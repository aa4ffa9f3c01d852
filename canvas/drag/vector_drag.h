// The drag engine of the vector objects: one mouse move of a drag that began
// over a node handle, over the curve of a segment, over an object's body or
// over nothing, applied to the document in place. The handle kind, the object
// and the node are the hover answer of the press (TypePoignee, IndexSurvol,
// NoeudSurvol); the step is the pointer's move since the previous event
// (SourisPixelX, SourisPixelY) divided by the zoom. Nothing is redrawn and no
// undo state is taken: the canvas input does both.
//
// Point handles keep their hit regions on their points: each region moves by
// its own point's displacement. An object or node index that the page does
// not hold changes nothing.
#ifndef CANVAS_DRAG_VECTOR_DRAG_H
#define CANVAS_DRAG_VECTOR_DRAG_H

#include <cstdint>

namespace vector_drag {

// One mouse move. Outside picture mode x and y come back as the constrained
// pointer (SourisX, SourisY), which the caller keeps as the next step's base;
// in picture mode the move goes to retouch_drag::IsInBezierRegionsRetoucheMove
// with x and y as they came.
void IsInBezierRegionsMove(float& x, float& y);

// What one move works on: object i, node j, the object's last node n, and the
// step in document units.
struct Prise {
    int32_t i = 0;
    int32_t j = 0;
    int32_t n = -1;
    float dX = 0;
    float dY = 0;
};

// The handle steps, for this engine and the picture-mode one. Each sets the
// handle pointer, edits object i and ends with its outline rebuilt (and a
// text object's frame bounds). The caller checks that i and j exist.
// Start anchor (kind 1): stars, rounded rectangles and ellipses are reshaped;
// any other object moves the anchor with its outgoing control point, joins
// the arriving segment's end to it and carries that segment's incoming
// control point (across the closing joint of a closed figure only with linked
// tangents). With propagation the move is spread over the nodes instead.
void GlisserPointDebut(const Prise& p, bool propagation);
// First / second control point (kinds 2, 3): the point moves; with linked
// tangents the facing control point at the same anchor turns to stay opposite.
void GlisserControle1(const Prise& p);
void GlisserControle2(const Prise& p);
// End anchor (kind 4): the free end of an open figure moves, with its incoming
// control point at the object's last node; a rounded rectangle is reshaped.
void GlisserPointFin(const Prise& p, bool propagation);
// The curve of segment j (kind 11): both control points move by weights of
// the step that depend on where the curve was grabbed; with linked tangents
// the facing control points at both anchors turn. Only in the node-editing
// modes, or in the freehand and pen tools while a vector brush is shown along
// the stroke; otherwise the outline is only rebuilt.
void PlierSegment(const Prise& p);
// The body (kind 13): object i, or every selected object with the
// multi-selection, translated by the step.
void DeplacerObjets(const Prise& p);

// Weights of a bend grabbed at distances `debut` and `fin` from the segment's
// anchors: w1 = 3 - 3.2 debut / (debut + fin) for the first control point,
// w2 = 3 - 3.2 fin / (debut + fin) for the second (they add up to 2.8).
struct Poids {
    double w1 = 0;
    double w2 = 0;
};
Poids PoidsSaisie(float debut, float fin);

} // namespace vector_drag

#endif
