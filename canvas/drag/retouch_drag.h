// The drag engine in picture mode: the node drags of the vector engine
// without node propagation and without segment bending, and a drag on an
// object's body moves what the picture tool edits (its selections, its
// brush motif or its mask) instead of the object. The pointer comes as the
// mouse event gave it, so the step follows the events without the axis
// constraint of the vector tools.
#ifndef CANVAS_DRAG_RETOUCH_DRAG_H
#define CANVAS_DRAG_RETOUCH_DRAG_H

namespace retouch_drag {

// One mouse move; x and y are left as they came. An object or node index
// that the page does not hold changes nothing.
void IsInBezierRegionsRetoucheMove(float& x, float& y);

} // namespace retouch_drag

#endif
