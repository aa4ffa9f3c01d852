// Opening a picture into picture mode (not built yet).
#include "io/mod_OuverturePhotoRetouche.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_OuverturePhotoRetouche {

void OuvrirFichier(const QString& MonChemin) {
    Q_UNUSED(MonChemin);
    QB_NOT_BUILT_NAMED("mod_OuverturePhotoRetouche::OuvrirFichier");
}

void AcquerirScanner() {
    QB_NOT_BUILT_NAMED("mod_OuverturePhotoRetouche::AcquerirScanner");
}

} // namespace mod_OuverturePhotoRetouche
