// The brush kinds that paint into the working picture by regions and pixel
// routines rather than by stamping the tip: the motif region, the two
// transparency brushes, the comb and the mix brushes, and the water-colour
// passes at the end of a stroke. One step each, driven by the stroke engine.
#ifndef BRUSHES_MOD_BROSSEAUTRE_H
#define BRUSHES_MOD_BROSSEAUTRE_H

namespace mod_BrosseAutre {

// The tip ellipse swept from the previous point to the pointer, filled with
// the motif texture (kind 1, motif type 2).
void PeindreRegionBalayee();
// The swept ellipse gathered in the stroke layer; the pixels under it made
// opaque or transparent by the opaque option (kind 2, type 3).
void PeindreOpacite();
// The textured transparency brush (kind 2, types 0 to 2): the mask engine's
// dabs, with the brush pane's dynamics, on the alpha view, whose blue
// becomes the picture's alpha in the step's rectangle.
void PeindreTransparenceTexture();
// The water-colour passes at the end of a stroke (command 3148, brush kinds
// 0, 1 and 8): PassesAquarelle times, the pixels the last pass (the stroke,
// at first) changed are blurred and the canvas shows the pass; with the
// selection limit the colours outside it return to their state before the
// stroke.
void AppliquerAquarelle();
// The mix brushes (kind 4): dabs an eighth of the radius apart, each
// blending the reservoir (the tip's work buffer) into the picture and the
// picture back into it; the first dab on an empty reservoir only loads it.
void AppliquerMelange();
// The comb brush (kind 3): a row of teeth across the stroke, each drawing its
// track in the mix of the paint it carries and the colours it passes over.
// Moves of at most 4 units both ways wait for a longer one.
void AppliquerPeigne();
// The whole canvas in the motif brush's preview, after a view change.
void RedessinerApercuBrosseMotif();

} // namespace mod_BrosseAutre

#endif
