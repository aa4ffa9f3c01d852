// The paint, comb, mix and motif-region brushes and the water-colour passes.
// Not built yet.
#ifndef BRUSHES_MOD_BROSSEAUTRE_H
#define BRUSHES_MOD_BROSSEAUTRE_H

namespace mod_BrosseAutre {

// Stroke engines (one step each).
void RemplirRegionMotif();
void TracerPeintureOpaque();
void TracerPeinture();
void TracerPeigne();
void TracerMelange();
// The water-colour passes at the end of a stroke (command 3148).
void AppliquerAqua();

} // namespace mod_BrosseAutre

#endif
