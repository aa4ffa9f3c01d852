// The blend layer: its picture made from its texture, its raw file, and what
// later work builds.
#ifndef FILTERS_MASK_MOD_FUSION_H
#define FILTERS_MASK_MOD_FUSION_H

class QString;
class QTransform;

namespace mod_Fusion {

// Makes the texture follow the matrix, in the current picture's texture space.
void TransformerFusion(const QTransform& matrice);

// Starts editing the blend layer.
void EditerFusion();
// Ends editing the blend layer.
void FermerEditionFusion();
// Ends the work of the blend brush; shows the layer thumbnail box; refreshes
// the blend view; paints the blend overlay. Not built: do nothing.
void TerminerPinceauFusion();
void AfficherCalque();
void RafraichirFusion();
void DessinerFusion();

// Makes the picture in the file the blend layer being edited.
void OuvrirImageFusion(const QString& path);
// Loads a dropped picture (plain pictures and TIFF only) as the blend layer.
void DeposerImageCalque(const QString& path);

// Blends the layer into the working picture with the variant NiveauFusion;
// clears ActionEnCours at its end. Not built.
void AppliquerFusion();
// The blend-layer texture scale doubled, halved, about the picture's origin.
void AgrandirTextureCalque();
void ReduireTextureCalque();
// The picture-sized layer made again from the layer texture over a black or
// white ground (MasqueFondNoir); then the layer overlay.
void RecreerCalque();
// A white 100 x 100 tile as the layer texture, the layer made again from it.
void CreerCalqueBlanc();
// The layer texture, under its texture transform, becomes the working
// picture; the layer is freed.
void CopierCalqueDansImage();
// DataFusion.dat from the layer; the layer from it, stretched to the picture,
// with a stopped texture (nothing without the file, the layer kept).
void SauverDataFusion();
void ChargerDataFusion();
// The layer texture from the picture FichierCalque names, reduced to the
// preview scale and placed as the mask's is (always stopped at its edge);
// the layer made again.
void ChargerImageCalque(bool garderMatrice);
// The blended picture becomes the untouched copy, with an undo point.
void AccepterFusion();
// Asks for the blend-layer picture; a neutral grey layer; closes the layer.
void ChoisirImageCalque();
void CreerCalqueNeutre();
void FermerCalque();

// Makes the working picture from the blend-layer texture being edited.
void RendreFusionEnImage();

} // namespace mod_Fusion

#endif
