// A full composition of the canvas drawn in horizontal bands on several cores.
//
// The composition routines draw through the canvas painter one call after the
// other. Here that painter first draws into a recorder: each call is kept with
// the painter state it was made under (pen, brush, transform, hints, mode).
// The recorded calls are then played again, in order, on every band of the
// back buffer at once, one thread per band: each band's painter works on a
// picture sharing the buffer's pixels, clipped to the band's own rows, and
// skips the calls whose device bounds miss them. Every band has joined before Composer returns,
// so callers keep a synchronous redraw.
//
// The played calls are the same painter calls on the same pixels, only cut by
// the band's edges, so the frame is the one a single painter draws. What the
// recorder cannot keep as it is (text, pictures, points, a clip) makes the
// composition run again the ordinary way: such frames cost the recording more.
#ifndef CANVAS_BAND_COMPOSITION_H
#define CANVAS_BAND_COMPOSITION_H

#include <functional>

class CanvasGraphics;

namespace band_composition {

// Runs the composition on the canvas: in bands when the page allows it, else
// as CanvasGraphics::Composer does. Takes the canvas lock for its length.
void Composer(CanvasGraphics& canvas, const std::function<void()>& dessin);

// How many bands a frame is cut into at most; 1 draws every frame the
// ordinary way (tests compare the two). 0 (the default) picks from the cores.
void DefinirNombreBandes(int nombre);

// What the last Composer did: the number of bands drawn, 0 when it drew the
// ordinary way.
int DernierNombreBandes();

} // namespace band_composition

#endif
