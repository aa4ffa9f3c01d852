// Handles of the envelope tool (tool mode 16): the nodes of the two
// envelope guides, the hover highlight, and for the arc envelope its side
// lines and four arc handles.
#ifndef CANVAS_ENVELOPE_HANDLES_H
#define CANVAS_ENVELOPE_HANDLES_H

namespace envelope_handles {

// Side of a node square (and diameter of a control circle) in document
// units: 8 / (zoom + 0.5). Arc-handle circles are twice as wide.
float CoteNoeud(float zoom);

} // namespace envelope_handles

#endif
