// Services of this module that later work builds: each does nothing.
#include "document/mod_Remplissage.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Remplissage {

void EroderCouleur() {
    // The string spells out the function's qualified name by hand. A rename of the function does
    // not reach it, so change both together, here and in the functions below, or the name handed
    // to the macro no longer matches its function.
    QB_NOT_BUILT_NAMED("mod_Remplissage::EroderCouleur");
}

void EroderTexture() {
    QB_NOT_BUILT_NAMED("mod_Remplissage::EroderTexture");
}

void EroderTransparence() {
    QB_NOT_BUILT_NAMED("mod_Remplissage::EroderTransparence");
}

void DilaterCouleur() {
    QB_NOT_BUILT_NAMED("mod_Remplissage::DilaterCouleur");
}

void DilaterTexture() {
    QB_NOT_BUILT_NAMED("mod_Remplissage::DilaterTexture");
}

void DilaterTransparence() {
    QB_NOT_BUILT_NAMED("mod_Remplissage::DilaterTransparence");
}

void ValiderRemplissage() {
    QB_NOT_BUILT_NAMED("mod_Remplissage::ValiderRemplissage");
}

} // namespace mod_Remplissage
