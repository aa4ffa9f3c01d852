// Brush strokes of picture mode (not built yet).
#ifndef DOCUMENT_MOD_PINCEAU_H
#define DOCUMENT_MOD_PINCEAU_H

#include <cstdint>

namespace mod_Pinceau {

// Validates the pending stroke and takes its undo snapshot.
void ValiderPinceau();

} // namespace mod_Pinceau

#endif
