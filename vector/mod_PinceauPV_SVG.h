// The SVG vector brush. Not built yet: each service does nothing.
#ifndef VECTOR_MOD_PINCEAUPV_SVG_H
#define VECTOR_MOD_PINCEAUPV_SVG_H

#include <cstdint>

namespace mod_PinceauPV_SVG {

// Re-stamps the SVG brush along the stroke (loading it when none is loaded).
void RafraichirPinceauPV();
// Empties the brush shapes and their transformed copies.
void ViderFormesEtCopiePinceau();
// Releases the SVG brush's shape records and leaves one blank element.
void ViderFormesPinceau();
// Replaces the stroke (the page's last object) by the stamped shapes, when
// there are any. Not built.
void InsererFormesPinceau();
// The envelope picker's calls: the pending brush result dropped, the SVG
// brush loaded for the guide, and stamped again along it. Not built.
void AnnulerPinceauSVG();
void ChargerPinceauSVG();
void RecalculerPinceauSVG();
// Makes FichierPinceauSVG the brush of the stroke being drawn. Not built.
void ChangerPinceauSVG();

} // namespace mod_PinceauPV_SVG

#endif
