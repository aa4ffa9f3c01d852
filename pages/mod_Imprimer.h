// Printing of the document. Not built yet.
#ifndef PAGES_MOD_IMPRIMER_H
#define PAGES_MOD_IMPRIMER_H

namespace mod_Imprimer {

// Builds the print document of the pages and opens the print dialog (or
// with apercu, the preview). Not built.
void ConstruireDocumentImpression(bool apercu);

} // namespace mod_Imprimer

#endif
