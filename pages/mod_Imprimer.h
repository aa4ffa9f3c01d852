// The print document. Not built yet: each service does nothing.
#ifndef PAGES_MOD_IMPRIMER_H
#define PAGES_MOD_IMPRIMER_H

#include <cstdint>

namespace mod_Imprimer {

// Builds the print document (True: the preview, with its page controls).
void ConstruireDocumentImpression(bool apercu);

} // namespace mod_Imprimer

#endif
