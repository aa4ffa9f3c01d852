// PDF, EPS, PS and AI import. Only what start-up needs so far.
#ifndef PDF_MOD_PDF_H
#define PDF_MOD_PDF_H

#include <QString>

namespace mod_PDF {

// Path of Ghostscript's console program without extension; empty when not found.
QString ChercherGhostscript();

// Opens the PDF in the PDF viewer pane. Not built: does nothing.
void OuvrirPDF(const QString& path);

} // namespace mod_PDF

#endif
