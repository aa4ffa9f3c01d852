// Services of this module that later work builds: each does nothing.
#include "templates/mod_Modele.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Modele {

void EnregistrerCommeModele() {
    QB_NOT_BUILT_NAMED("mod_Modele::EnregistrerCommeModele");
}

void AfficherEnConstruction() {
    QB_NOT_BUILT_NAMED("mod_Modele::AfficherEnConstruction");
}

void TelechargerModeles() {
    QB_NOT_BUILT_NAMED("mod_Modele::TelechargerModeles");
}

} // namespace mod_Modele
