// Services of this module that later work builds: each does nothing.
#include "brushes/mod_Curseur.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Curseur {

void CreerBitmapCurseur() {
    QB_NOT_BUILT_NAMED("mod_Curseur::CreerBitmapCurseur");
}

void DimensionnerTamponCurseur() {
    QB_NOT_BUILT_NAMED("mod_Curseur::DimensionnerTamponCurseur");
}

} // namespace mod_Curseur
