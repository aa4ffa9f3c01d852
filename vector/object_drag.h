// The drag engine of the vector objects: one pointer step applied to the
// current object or the selection by the handle kind found at the press
// (body: move; nodes, segments, sides and corners: their edits).
//
// Not built yet beyond the move of the body (handle kind PoigneeObjet).
#ifndef VECTOR_OBJECT_DRAG_H
#define VECTOR_OBJECT_DRAG_H

namespace object_drag {

// x, y: the pointer in canvas pixels; the step is taken from the previous
// pointer position (SourisPixelX, SourisPixelY) divided by the zoom.
// Nothing without a current object.
void IsInBezierRegionsMove(float& x, float& y);

} // namespace object_drag

#endif
