// A full composition of the canvas drawn in parts on several cores.
//
// The composition routines draw through the canvas painter one call after the
// other. Here that painter first draws into a recorder: each call is kept with
// the painter state it was made under (pen, brush, transform, hints, mode).
// The frame is cut into tiles (bands across and down), and the recorded calls
// are played again, in order, on every tile at once on the threads of Qt's
// pool, each tile skipping the calls whose device bounds miss it and writing
// only its own pixels of the back buffer. The tiles start with the first
// batch of calls: a frame of fewer calls is played by one painter. Every
// tile has joined before Composer returns, so callers keep a synchronous
// redraw.
//
// The played calls are the same painter calls, so the frame has the very
// pixels a single painter draws (see DessinerTuile for how clips are kept from
// changing them). At the first call the recorder cannot keep (text, pictures,
// points) the tiles finish what came before, and one painter draws the rest
// of the frame straight on the buffer. A clip makes the composition run again
// from its start the ordinary way, so a composition given here draws the
// whole frame.
#ifndef CANVAS_BAND_COMPOSITION_H
#define CANVAS_BAND_COMPOSITION_H

#include <functional>

class CanvasGraphics;
class QImage;

namespace band_composition {

// Runs the composition on the canvas: in bands when the page allows it, else
// as CanvasGraphics::Composer does. Takes the canvas lock for its length.
void Composer(CanvasGraphics& canvas, const std::function<void()>& dessin);

// Makes `destination` a copy of `source` (pixels, size, format, resolution
// and colour space), its rows copied on the pool. Keeps the storage of
// `destination` when it has the size and format and shares it with no other
// picture.
void CopierPixels(const QImage& source, QImage& destination);

// About how many tiles a frame is cut into; 1 draws every frame the ordinary
// way (tests compare the two). 0 (the default) picks from the cores.
void DefinirNombreTuiles(int nombre);

// What the last Composer did: the number of tiles drawn, 0 when it drew the
// ordinary way or by one painter.
int DernierNombreTuiles();

} // namespace band_composition

#endif
