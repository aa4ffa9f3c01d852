// Page thumbnails of the PDF viewer. Only the releases that the close needs
// are here so far.
#ifndef PDF_MOD_VIGNETTEPDF_H
#define PDF_MOD_VIGNETTEPDF_H

namespace mod_VignettePDF {

// Frees the texture brush of every page thumbnail.
void LibererVignettes();
// Frees the drawing surface of the page thumbnails.
void LibererDCVignette();

} // namespace mod_VignettePDF

#endif
