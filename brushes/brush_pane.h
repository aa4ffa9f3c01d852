// What the ribbon and the tool switch ask of the brush pane: its opacity
// slider set to a position (1 to 255), whose handler writes the brush's or,
// with the correction brush, the correction's opacity.
#ifndef BRUSHES_BRUSH_PANE_H
#define BRUSHES_BRUSH_PANE_H

namespace brush_pane {

void DefinirOpacite(double position);
// The last position asked for (-1 before any).
double OpaciteDemandee();

} // namespace brush_pane

#endif
