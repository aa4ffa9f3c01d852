// The pixel fill of picture mode (not built yet).
#include "document/mod_Remplissage.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Remplissage {

void Remplir(bool SansCanal, bool SansUndo) {
    Q_UNUSED(SansCanal);
    Q_UNUSED(SansUndo);
    QB_NOT_BUILT_NAMED("mod_Remplissage::Remplir");
}

} // namespace mod_Remplissage
