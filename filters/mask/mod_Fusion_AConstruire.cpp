// Services of this module that later work builds: each does nothing.
#include "filters/mask/mod_Fusion.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Fusion {

void AppliquerFusion() {
    QB_NOT_BUILT_NAMED("mod_Fusion::AppliquerFusion");
}

void AccepterFusion() {
    QB_NOT_BUILT_NAMED("mod_Fusion::AccepterFusion");
}

void ChoisirImageCalque() {
    QB_NOT_BUILT_NAMED("mod_Fusion::ChoisirImageCalque");
}

void CreerCalqueNeutre() {
    QB_NOT_BUILT_NAMED("mod_Fusion::CreerCalqueNeutre");
}

void FermerCalque() {
    QB_NOT_BUILT_NAMED("mod_Fusion::FermerCalque");
}

void RendreFusionEnImage() {
    QB_NOT_BUILT_NAMED("mod_Fusion::RendreFusionEnImage");
}

} // namespace mod_Fusion
