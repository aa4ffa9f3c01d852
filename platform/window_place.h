// Placing top-level windows on the screen.
#ifndef PLATFORM_WINDOW_PLACE_H
#define PLATFORM_WINDOW_PLACE_H

class QWidget;

namespace qb {

// Moves the window, at its present size, to the centre of the free area (the
// screen less its task bars) of its screen, or of the primary screen when it
// has none yet. Call it once the window has the size it shows at.
void CentrerSurEcran(QWidget& fenetre);

} // namespace qb

#endif
