// Brush strokes of picture retouching. Not built yet.
#ifndef BRUSHES_MOD_PINCEAU_H
#define BRUSHES_MOD_PINCEAU_H

namespace mod_Pinceau {

// Recreates the stroke layer of the brushes over the working picture.
void InitialiserCalquePinceau();

// Validates the pending stroke and takes its undo snapshot (not built yet).
void ValiderPinceau();

// Ends the brush work of the correction tip (not built yet).
void TerminerPinceau();
// Services later work builds; each does nothing yet.
// Applies the raster brush at the pointer (the motif preview of the brush sub-mode).
void AppliquerPinceau();
// Sizes the tip buffer to the tip diameter.
void DimensionnerCurseur();

} // namespace mod_Pinceau

#endif
