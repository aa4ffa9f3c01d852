// Services of this module that later work builds: each does nothing.
#include "filters/mask/mod_Mask.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Mask {

void EditerMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::EditerMasque");
}

void ChargerImageCourante() {
    QB_NOT_BUILT_NAMED("mod_Mask::ChargerImageCourante");
}

void AppliquerMasqueCirculaire(bool depuisTravail) {
    Q_UNUSED(depuisTravail);
    QB_NOT_BUILT_NAMED("mod_Mask::AppliquerMasqueCirculaire");
}

void RendreMasqueEnImage() {
    QB_NOT_BUILT_NAMED("mod_Mask::RendreMasqueEnImage");
}

void DessinerPoigneesGradient() { QB_NOT_BUILT_NAMED("mod_Mask::DessinerPoigneesGradient"); }

} // namespace mod_Mask
