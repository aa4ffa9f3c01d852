// Placing top-level windows on the screen.
#ifndef PLATFORM_WINDOW_PLACE_H
#define PLATFORM_WINDOW_PLACE_H

class QWidget;

namespace qb {

// Moves the window, at its present size, to the centre of the free area (the
// screen less its task bars) of its screen, or of the primary screen when it
// has none yet. Call it once the window has the size it shows at.
void CentrerSurEcran(QWidget& fenetre);

// Gives the window the free area of its screen (of the primary screen when it
// has none yet), then asks the window system to maximise it: a window that
// lays itself out for a maximised size is whole also where no window manager
// acts on the request.
void Maximiser(QWidget& fenetre);

// Shows the window above the others and makes it the active one. Typed keys
// are then for the window, not the canvas's tool letters: where no window
// manager hands it the focus, showing alone leaves the focus elsewhere.
void MontrerActive(QWidget& fenetre);

} // namespace qb

#endif
