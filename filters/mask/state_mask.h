// State of the mask of the mask filter and of the blend layer that the mask
// routines share (the pictures themselves are in core/state_resources.h, the
// textures, matrices and options in document/state_retouche.h).
#ifndef FILTERS_MASK_STATE_MASK_H
#define FILTERS_MASK_STATE_MASK_H

#include "platform/vb_numbers.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Whether the mask texture (MaskTexture) and the blend-layer texture
// (FusionTexture) repeat over the picture or stop at the edge of their own
// picture: a Qt texture always tiles, so the fills clip a stopped one.
inline bool MaskTextureRepetee = false;
inline bool FusionTextureRepetee = false;
// The mask came from a picture-sized raw file or from the panel, not from a
// picture file (stretching it to the picture makes no sense then).
inline vb::Bool16 MasqueDepuisDonnees = vb::False;
// The mask panel's filter level 0 to 255, added to every mask value (the
// reduced pass on the worker reads it again after each pass; the passes work
// on the reduced copies while ApercuRapide is set).
inline std::atomic<int32_t> NiveauFiltreMasque{0};
// The filtered picture's pixels at full and at reduced size, taken when the
// mask panel opens (the untouched ones are DataRoot and sDataRoot).
inline std::vector<uint8_t> DataCopie, sDataCopie;

} // namespace mod_Declaration

#endif
