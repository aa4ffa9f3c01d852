// Services of this module that later work builds: each does nothing.
#include "brushes/mod_Pinceau.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Pinceau {

void AppliquerPinceau() {
    QB_NOT_BUILT_NAMED("mod_Pinceau::AppliquerPinceau");
}

void DimensionnerCurseur() {
    QB_NOT_BUILT_NAMED("mod_Pinceau::DimensionnerCurseur");
}

} // namespace mod_Pinceau
