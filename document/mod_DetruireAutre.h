// Release of the working buffers that the entered pixel tool does not use.
#ifndef DOCUMENT_MOD_DETRUIREAUTRE_H
#define DOCUMENT_MOD_DETRUIREAUTRE_H

namespace mod_DetruireAutre {

// Frees, by mod_Declaration::SousModeOutil (and in the brush sub-mode by the
// brush kind ModePinceau and its variants), the drawing surfaces and pixel
// arrays left by earlier tools that the entered one does not use, so that
// their memory is back before the new tool builds its own. Buffers not held
// are skipped; a second call frees nothing more. Sub-mode 11 and unknown
// sub-modes free nothing.
void DetruireAutre();

} // namespace mod_DetruireAutre

#endif
