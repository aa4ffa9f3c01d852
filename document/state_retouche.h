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
// A working picture has been parked in Box.dat (commands 2056 and 2057).
inline vb::Bool16 ImageMemorisee = vb::False;

} // namespace mod_Declaration

#endif
