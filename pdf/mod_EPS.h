// PostScript, EPS and AI import. Not built yet: only what the clipboard paste calls.
#ifndef PDF_MOD_EPS_H
#define PDF_MOD_EPS_H

#include <QString>

namespace mod_EPS {

// Imports a PostScript, EPS or AI file through Ghostscript and the SVG import. Not built: does nothing.
void ImporterEPS(const QString& path);


// Open dialog for a PS, EPS or AI file, then its import.
void ChoisirFichierEPS();

} // namespace mod_EPS

#endif
