// Ribbon parameter holder.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef UI_STATE_RIBBON_H
#define UI_STATE_RIBBON_H

#include "platform/vb_numbers.h"



namespace mod_Declaration {

// Ribbon parameter holder
// PDF actions asked while the thumbnail pass ran; the first one set runs
// when the pass ends: close the viewer, import with text, as vectors, as pictures.
inline vb::Bool16 FermerPDFEnAttente = vb::False;
inline vb::Bool16 ImporterTextePDFEnAttente = vb::False;
inline vb::Bool16 ImporterVecteursPDFEnAttente = vb::False;
inline vb::Bool16 ImporterImagePDFEnAttente = vb::False;

} // namespace mod_Declaration

#endif
