// The light and dark bar of the canvas margin: a grey ramp with the dark and
// light markers of the light/dark filter, and which marker is under the
// pointer.
#ifndef FILTERS_MOD_CLAIRFONCE_H
#define FILTERS_MOD_CLAIRFONCE_H

namespace mod_ClairFonce {

// Draws the bar into mod_Declaration::SurfaceMarge: the ramp grey 50, 140 at
// the dark marker, 180 at the light marker, white at the right end; the red
// hatched band between the markers; the dark marker (black, red under the
// pointer) and the light one (white, red under the pointer). Nothing without
// the surface that start-up makes.
void DessinerBarreClairFonce();
// Which marker lies under the pointer (x, y in the bar's pixels), then the
// bar drawn again.
void TesterMarqueurs(int x, int y);

} // namespace mod_ClairFonce

#endif
