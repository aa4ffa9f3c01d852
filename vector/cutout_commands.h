// Commands of the cut-out selection and of the fill sub-mode: the selection
// options, shrinking and growing, channel, fill mode and fill type, the
// selection's conversions, the brush pane's groups; and the colour of the
// outlines drawn around cut-out selections, masks and frozen objects.
#ifndef VECTOR_CUTOUT_COMMANDS_H
#define VECTOR_CUTOUT_COMMANDS_H

#include <QColor>
#include <QImage>
#include <cstdint>

namespace cutout_commands {

void Enregistrer();

// Makes outline colour index (0 to 5) current: the swatch of command 1399,
// the outline pen, and the pixel view drawn again. An index outside 0 to 5
// is taken as the nearest one.
void SetDetourColor(int32_t index);
// The swatch of command 1399 as last made (empty before the first change).
const QImage& IconeCouleurDetour();
// Fills icone with couleur from x = 1 to the right edge over its whole
// height; column 0 keeps the picture it had.
void DessinerPastille(QImage& icone, const QColor& couleur);

} // namespace cutout_commands

#endif
