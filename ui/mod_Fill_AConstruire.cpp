// Services of this module that later work builds: each does nothing.
#include "ui/mod_Fill.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Fill {

void AppliquerRemplissage() {
    QB_NOT_BUILT_NAMED("mod_Fill::AppliquerRemplissage");
}

void AppliquerModeTransparence() {
    QB_NOT_BUILT_NAMED("mod_Fill::AppliquerModeTransparence");
}

void AjouterPointGradient() {
    QB_NOT_BUILT_NAMED("mod_Fill::AjouterPointGradient");
}

void SupprimerPointGradient() {
    QB_NOT_BUILT_NAMED("mod_Fill::SupprimerPointGradient");
}

} // namespace mod_Fill
