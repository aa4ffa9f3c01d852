// Handles of the fill gradient (tool mode 13) and of the transparency
// gradient (tool mode 14) on the canvas: squares on the control points,
// lines from the centre point, hit regions in yellow or red, or a
// cross-hair on the centre while the gradient is off-centred.
#ifndef CANVAS_GRADIENT_OVERLAY_H
#define CANVAS_GRADIENT_OVERLAY_H

namespace gradient_overlay {

// Side of a gradient handle square in document units: 5 pixels on the
// screen at every zoom.
float CoteCarre(float zoom);

} // namespace gradient_overlay

#endif
