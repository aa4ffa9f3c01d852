// Services of this module that later work builds: each does nothing.
#include "pages/mod_Imprimer.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Imprimer {

void ConstruireDocumentImpression(bool apercu) {
    Q_UNUSED(apercu);
    QB_NOT_BUILT_NAMED("mod_Imprimer::ConstruireDocumentImpression");
}

} // namespace mod_Imprimer
