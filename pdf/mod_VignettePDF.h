// Page thumbnails of the PDF viewer. Only the releases that the close needs
// are here so far.
#ifndef PDF_MOD_VIGNETTEPDF_H
#define PDF_MOD_VIGNETTEPDF_H

namespace mod_VignettePDF {

// Frees the texture brush of every page thumbnail.
void LibererVignettes();
// Frees the drawing surface of the page thumbnails.
void LibererDCVignette();
// Redraws the page thumbnails (with flag, from the first page) and clears
// mod_Declaration::VignettesPDFEnDessin at its end. Not built: only clears it.
void RedessinerVignettes(bool flag);

// Worker job 600: lays out and draws the page thumbnails of the PDF viewer.
// Not built.
void DessinerVignettes();

} // namespace mod_VignettePDF

#endif
