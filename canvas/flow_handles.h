// Text-flow handles of text objects: the start handle (the tab above the
// frame) and the end handle (the tab below), which carry text between text
// objects when dragged onto another one.
#ifndef CANVAS_FLOW_HANDLES_H
#define CANVAS_FLOW_HANDLES_H

namespace flow_handles {

// Diameter of a handle's disc in document units: (50 / (zoom + 0.5)) / 3.
float DiametreDisque(float zoom);

} // namespace flow_handles

#endif
