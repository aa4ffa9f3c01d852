// Commands of the raster brushes and of the picture sub-modes: selection
// restriction, brush-tip and grain options, motif-brush and warp lists,
// mouse-stroke recording and replay, the pressure editor and the painter's
// palette; the sub-mode choice, the motif brush's texture, the motif
// preview, the filter mask and the mask or blend-layer texture options.
#ifndef BRUSHES_BRUSH_COMMANDS_H
#define BRUSHES_BRUSH_COMMANDS_H

namespace brush_commands {
void Enregistrer();
// The overlay of the current sub-mode drawn again after the mask changed.
void RafraichirSurcouche();
} // namespace brush_commands

#endif
