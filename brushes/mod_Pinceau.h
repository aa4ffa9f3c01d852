// Brush strokes of picture retouching: the start of a stroke prepares the
// buffers its brush kind needs, each pointer step goes to the engine of the
// kind and variant, the end lays the stroke layer into the working picture,
// and the validation lays the stroke over the backup copy at the fade's
// percent with an undo snapshot.
//
// Brush kind is mod_Declaration::ModePinceau, the standard brush's variant
// TypePinceau. Kinds 0 (variants 0 to 5) and 1 paint into the stroke layer
// curImageTemp, a transparent picture of the picture's size; the other kinds
// paint straight into the working picture.
#ifndef BRUSHES_MOD_PINCEAU_H
#define BRUSHES_MOD_PINCEAU_H

namespace mod_Pinceau {

// Whether the current kind and variant paint into the stroke layer (kinds 0,
// variants 0 to 5, and 1, in the brush sub-mode); the others, and the eraser,
// paint straight into the working picture, and their fade and validation lay
// the working picture.
bool PeintDansCalque();

// Start of a stroke (canvas press).
void DebutPinceau();
// One stroke step: the engine of the brush kind and variant, once; nothing
// while strokes are recorded without painting.
void AppliquerPinceau();
// End of a stroke (canvas release): the stroke layer laid in, the fade
// slider moved to the brush opacity, the stroke left to validate.
void TerminerPinceau();
// Validation of the pending stroke, then an undo snapshot and a redraw.
void ValiderPinceau();
// Validation of the kinds that paint into the working picture (tint, comb,
// correction): no redraw.
void ValiderPinceauDirect();
// The stroke layer, or the working picture, laid over the backup copy at
// the fade's percent (mod_Declaration::Attenuation).
void ComposerCalqueTrait();
void ComposerImageTrait();
// Drops the stroke that waited for its validation, once the picture it was
// laid on has been replaced (an undo or redo): nothing waits any more, and
// the stroke layer is emptied, so that no fade or validation lays it again.
void AbandonnerTrait();
// Recreates the drawing surfaces after the working picture was replaced.
void InitialiserCalquePinceau();
// Sizes the tip buffer to the tip diameter.
void DimensionnerCurseur();

} // namespace mod_Pinceau

#endif
