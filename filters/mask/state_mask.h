// State of the mask of the mask filter and of the blend layer that the mask
// routines share (the pictures themselves are in core/state_resources.h, the
// textures, matrices and options in document/state_retouche.h).
#ifndef FILTERS_MASK_STATE_MASK_H
#define FILTERS_MASK_STATE_MASK_H

#include "platform/vb_numbers.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Whether the mask texture (MaskTexture) and the blend-layer texture
// (FusionTexture) repeat over the picture or stop at the edge of their own
// picture: a Qt texture always tiles, so the fills clip a stopped one.
inline bool MaskTextureRepetee = false;
inline bool FusionTextureRepetee = false;
// The scale at which the picture behind the mask texture was reduced (at
// most 1): a turn of the texture about the centre marker works at it.
inline float EchelleTextureMasque = 1;
// The mask came from a picture-sized raw file or from the panel, not from a
// picture file (stretching it to the picture makes no sense then).
inline vb::Bool16 MasqueDepuisDonnees = vb::False;
// The mask panel's filter level 0 to 255, added to every mask value (the
// reduced pass on the worker reads it again after each pass; the passes work
// on the reduced copies while ApercuRapide is set).
inline std::atomic<int32_t> NiveauFiltreMasque{0};
// The filtered picture's pixels at reduced size, taken when the mask panel
// opens (the full-size ones are DataCopie of filters/state_filters.h; the
// untouched ones are DataRoot and sDataRoot).
extern std::vector<uint8_t> sDataCopie;
// The mask and blend-layer picture files last loaded (empty: the item
// selected in the mask library).
extern QString FichierMasque, FichierCalque;
// The mask panel: its inversion (command 402) is on; the painted working copy
// is newer than the mask; the mask changed since the panel opened. The
// overlays are suspended around a batch of mask changes.
inline vb::Bool16 MasqueInverse = vb::False;
inline vb::Bool16 MasqueTravailModifie = vb::False, MasqueModifie = vb::False;
inline vb::Bool16 DessinMasqueSuspendu = vb::False;
// DataFusion.dat holds a layer the user edited: entering the blend tool keeps
// it instead of making the layer from the picture (until picture mode is
// entered again). The blend type applied again when layer editing ends, and
// the picture put aside meanwhile (also kept in CurImage.dat).
inline vb::Bool16 CalqueFusionRetouche = vb::False;
inline int32_t TypeFusionSauve = 0;
// The radial mask's hardness in percent, from the panel's slider (the
// reduced radial passes on the worker read it again after each pass).
inline std::atomic<int32_t> DureteGradient{75};
// The mask panel's level slider was released: the filter timer makes the
// final full-size pass and lowers it.
inline vb::Bool16 NiveauMasqueRelache = vb::False;
// Mask edit mode: a mask has been made (the next entry loads it instead of
// copying the picture); the state the end of the mode returns to (0 plain
// painting, 1 and 2 a fill through the mask in fill mode 3 or 4, 3 a filter
// preview, 4 anything else) with the fill type and the previewed filter kept
// for it; the end of the mode is bringing the picture back.
inline vb::Bool16 MasqueExistant = vb::False;
inline int32_t EtatAvantEditionMasque = 0;
inline int32_t TypeRemplissageSauve = 0;
inline int32_t FamilleFiltreSauvee = 0, FiltreCourantSauve = 0;
inline int32_t FiltreFlouSauve = 0, FiltreMorphologieSauve = 0, FiltreEffetSauve = 0;
inline vb::Bool16 RetourEditionMasque = vb::False;
// The working picture put aside while the mask is edited: CurImage.dat holds
// it for the reload commands, this copy brings it back when the file is gone.
extern QImage ImageMiseDeCote;
// The filter's preview the user entered mask edit mode from: the untouched
// picture is what is put aside (the filter prepares again from it), this is
// shown again when the mode ends so that the panel reopens over the result.
extern QImage ApercuFiltreMisDeCote;

} // namespace mod_Declaration

#endif
