// The drag engine of the envelope tool (tool mode 16): one mouse move of a
// drag that began over one of the ring's four handles, or over a point, a
// control point, the curve or the body of one of the two guides. The handle
// kind, the guide and the node are the hover answer of the press
// (TypePoignee, IndexSurvol, NoeudSurvol); the step is the pointer's move
// since the previous event (SourisPixelX, SourisPixelY) divided by the zoom.
// Nothing is redrawn and the participants are not mapped: the canvas input
// calls mod_TransformationNonLineaire::ActualiserTNL after each move.
//
// Only the guides are ever edited: an object that is not one of them, or a
// node that the guide does not hold, changes nothing. Each point handle's
// hit region follows its own point.
#ifndef CANVAS_DRAG_ENVELOPE_DRAG_H
#define CANVAS_DRAG_ENVELOPE_DRAG_H

#include <cstdint>

namespace envelope_drag {

// Object i is one of the two guides of the page.
bool EstGuide(int32_t i);

// One mouse move at (x, y), canvas pixels.
void IsInBezierRegionsMoveTNL(float x, float y);

} // namespace envelope_drag

#endif
