// The blend layer. Not built yet: only what the transformations and the main window call.
#ifndef FILTERS_MOD_FUSION_H
#define FILTERS_MOD_FUSION_H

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

} // namespace mod_Fusion

#endif
