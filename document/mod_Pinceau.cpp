// Brush strokes of picture mode (not built yet).
#include "document/mod_Pinceau.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Pinceau {

void ValiderPinceau() {
    QB_NOT_BUILT_NAMED("mod_Pinceau::ValiderPinceau");
}

} // namespace mod_Pinceau
