// The blend layer: its picture made from its texture, its raw file, and what
// later work builds.
#ifndef FILTERS_MASK_MOD_FUSION_H
#define FILTERS_MASK_MOD_FUSION_H

#include <cstdint>
#include <vector>

class QRect;
class QString;
class QTransform;

namespace mod_Fusion {

// Makes the layer texture and FusionMatrix follow a handle-drag matrix given
// in document units, by the handle kind under the pointer: a move, a turn
// about the centre marker (frame handles while it shows), or any other; then
// the overlay.
void TransformerFusion(const QTransform& matrice);

// Layer edit mode: the picture goes aside (CurImage.dat and memory), the
// layer becomes the working picture of sub-mode 9; a blend shown is kept as
// the picture or dropped and applied again at the end, as the user answers.
void EditerFusion();
// Ends it: the edited picture becomes the layer (DataFusion.dat), the picture
// comes back (from memory, with one message, when CurImage.dat is gone) and
// the blend tool opens again, blending by the type saved.
void FermerEditionFusion();
// The picture at half opacity (AncCurImageTexture), shown over the layer
// or the mask being edited.
void CreerTextureApercu();
// The current filter's sliders back to their rest positions, no filter run.
void ReinitialiserCurseursFiltre();
// DataFusion.dat made anew from the working picture.
void CreerDataFusion();
// Opening the blend tool: the layer (from the picture unless an edited one
// is kept), the tables, the layer box, the untouched pixels, an undo state.
// Leaving it: the tables and the layer freed, the box hidden, no blend type.
void PreparerOutilFusion();
void QuitterOutilFusion();
// Applies PinceauFusion: on, the working picture becomes the untouched copy
// (DataRoot) and the reference (DataMask), and a white stamp buffer is made;
// off, they are freed. A stroke waiting for validation is offered first.
void TerminerPinceauFusion();
// The blend brush's reference: the mask the mask panel saved (DataMask.dat,
// stretched to the picture) when there is one, else the picture itself.
void PreparerReferenceFusion();
// The blend overlay over the cached view: the current picture object filled
// with the ground, the layer (black while there is none) and, asked for, the
// half-transparent picture; its frame and handles in layer edit mode; the
// pixel selection's outline when raster work is limited to it; the centre
// marker when it shows. Nothing while a scroll or a zoom awaits its
// pass or the overlays are suspended.
void DessinerFusion();
// The same on a canvas cleared to the mode's colour, for a scroll or a zoom
// in layer edit mode while the cached view is stale.
void RedessinerFusionRapide();
// The cached view made again with the layer (or the mask) overlay in it,
// clipped to the object's outline when pixel work is, before a centre-marker
// drag that redraws only the marker over it.
void MettreEnCacheVueCalque();
void MettreEnCacheVueMasque();
// The layer box on the canvas: shown, laid out and its thumbnail drawn just
// after the current event in the blend tool, hidden anywhere else.
void AfficherCalque();
void TracerVignetteCalque();
// The thumbnail's place in the box for a w x h picture: the layer fitted to
// a square of 120 x facteur, 8 x facteur from the left, 24 x facteur from the
// top, centred across its short side.
QRect PlacerVignette(int32_t w, int32_t h, double facteur);
// The centre marker of layer or mask editing at the canvas point (px, py):
// its point in document units and its 42 x 42 grab region from there; the
// marker then shows, and the frame handles turn the texture about it.
void PlacerMarqueurCentre(double px, double py);
// The working picture made again from the untouched pixels and shown: the
// picture without any blend.
void RafraichirFusion();

// Makes the picture in the file the blend layer being edited (empty: asks
// for it).
void OuvrirImageFusion(const QString& path);
// Loads a picture file as the layer, stretched to the picture (the file
// keeps it at its own size in DataFusion.dat); the blend shown is dropped.
void DeposerImageCalque(const QString& path);
// The layer pictures taken, by the path's last letters: bmp, gif, png, jpg,
// ico, tif and tiff in any case; the file dialog's filter list.
bool ImageCalqueAcceptee(const QString& chemin);
QString FiltreImagesCalque();

// Blends the layer into the working picture by TypeFusion, its variant and
// the level NiveauFusion, always from the untouched pixels DataRoot, and
// shows it; a layer that cannot be had at the picture's size refuses the
// blend with one message. Clears ActionEnCours however it ends.
void AppliquerFusion();
// What one pass over w x h pixel arrays did: no routine (type 0, another
// variant, a table or the selection missing), the level 0 that asks for the
// unblended picture, or the blend written into `destination` (blue, green
// and red only: the alpha stays the destination's).
enum class Passe { Aucune, SansFusion, Fusionnee };
Passe MelangerPixels(uint8_t* destination, const uint8_t* calque, const uint8_t* source,
                     const std::vector<uint8_t>& selection, int32_t w, int32_t h, int32_t niveau);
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
// Asks for the blend-layer picture in the mask library; an opaque grey
// (128, 128, 128) layer; the layer being edited cleared to white.
void ChoisirImageCalque();
void CreerCalqueNeutre();
void FermerCalque();

// The density (ModePinceau 9), saturation (10) and sharpness (11) brushes'
// two pictures from the working picture and DataRoot: DataPlus lighter, grey
// or softened, DataMoins darker, more saturated or sharpened (picture-sized
// plus the spare byte). Clears ActionEnCours.
void PreparerFourchettes();

} // namespace mod_Fusion

#endif
