// Working state of picture retouching that the reloads of the working picture
// (from the memorised picture, the base state or the picture saved for mask
// and blend editing) read and reset.
#ifndef DOCUMENT_STATE_RETOUCHE_H
#define DOCUMENT_STATE_RETOUCHE_H

#include "platform/vb_numbers.h"

#include <QBrush>
#include <QImage>
#include <QTransform>
#include <array>
#include <cstdint>

namespace mod_Declaration {

// A blend waits for the blend view; an attenuation preview and a stroke wait
// for their validation; command 3520 runs; the filter preview is suspended.
inline vb::Bool16 FusionEnAttente = vb::False;
inline vb::Bool16 AttenuationEnAttente = vb::False;
inline vb::Bool16 TraitAValider = vb::False;
inline vb::Bool16 Commande3520Active = vb::False;
inline vb::Bool16 ApercuSuspendu = vb::False;
// Variant of the paint brush (kind 2).
inline int32_t VariantePeinture = 0;
// Placement of the mask: element 1 marks it placed by hand.
inline std::array<vb::Bool16, 2> PlacementMasque{};
// The mask overlay and the blend layer: texture over the picture and its matrix.
inline QBrush MaskTexture;
inline QTransform MaskMatrix;
inline QImage FusionImage;
inline QBrush FusionTexture;
inline QTransform FusionMatrix;
inline vb::Bool16 FusionChargee = vb::False;
// A transparent layer made with a new workspace, and whether it is still empty.
inline vb::Bool16 CalqueTransparentCree = vb::False;
inline vb::Bool16 CalqueTransparentVide = vb::False;
// A full redraw of canvas and working picture is due once the new transparent
// layer's deferred timer fires.
inline vb::Bool16 RedessinCalqueDiffere = vb::False;

// Raster brush engine: the brush is ready; mouse strokes are recorded, the
// recorded strokes replayed; pixel edits are clipped to the current object.
inline vb::Bool16 PinceauPret = vb::False;
inline vb::Bool16 EnregistrementSouris = vb::False, RejeuTrace = vb::False;
inline vb::Bool16 ClipContourObjet = vb::False;
// A filter or blend result is shown and waits to be accepted or cancelled; a
// picture is memorised; a pixel selection mask exists; the colour-balance gizmo.
inline vb::Bool16 ResultatFiltreEnAttente = vb::False;
inline vb::Bool16 ImageMemorisee = vb::False;
inline vb::Bool16 SelectionPixelsActive = vb::False;
inline vb::Bool16 GizmoBalance = vb::False;
// Mask options: a mask picture is loaded, the texture repeats, the mask is
// inverted, the picture is stretched; mode 0 to 2 of the selection brush.
inline vb::Bool16 ImageMasqueChargee = vb::False;
inline vb::Bool16 TextureRepetee = vb::False, MasqueInverse = vb::False, ImageEtiree = vb::False;
inline int32_t ModePinceauSelection = 0;
// Blend layer: type (0 none, 1 incrustation, 2 darken, 3 lighten, 4
// recovery), the variant 0 or 1 of types 1 to 4, its options, and the blend
// brush's mode 0 or 1 (PinceauFusion says whether that brush is on).
inline int32_t TypeFusion = 0;
inline int32_t FusionIncrustationLab = 0, FusionObscurcirLab = 0, FusionEclaircirLab = 0, FusionRecupFonce = 0;
inline vb::Bool16 FusionOption1 = vb::False, FusionOption2 = vb::False, FusionOption3 = vb::False, FusionOption4 = vb::False;
inline int32_t ModePinceauFusion = 0;

// Choices of picture-editing commands: the warp kernel (command 3112); a
// recorded mouse stroke is there to replay; variant 0 or 1 of the
// colour-distance cut-out (3417, the command's tick as a number); the bevel
// style (list 5007).
inline int32_t ModeWarp = 0;
inline vb::Bool16 TraceEnregistre = vb::False;
inline int32_t OptionSelection3417 = 0;
inline int32_t StyleBevel = 0;

} // namespace mod_Declaration

#endif
