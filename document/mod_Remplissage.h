// The pixel fill of picture mode (not built yet).
#ifndef DOCUMENT_MOD_REMPLISSAGE_H
#define DOCUMENT_MOD_REMPLISSAGE_H

#include <cstdint>

namespace mod_Remplissage {

// Runs the fill of the fill sub-mode again with the current fill settings; with
// SansCanal the channel view is switched off.
void Remplir(bool SansCanal, bool SansUndo);

} // namespace mod_Remplissage

#endif
