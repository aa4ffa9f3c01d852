// What the ribbon asks of the brush pane, which is not built yet: its
// opacity slider set to a position (20 to 255).
#ifndef BRUSHES_BRUSH_PANE_H
#define BRUSHES_BRUSH_PANE_H

namespace brush_pane {

void DefinirOpacite(double position);
// The last position asked for (-1 before any).
double OpaciteDemandee();

} // namespace brush_pane

#endif
