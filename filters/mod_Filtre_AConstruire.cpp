// Services of this module that later work builds: each does nothing.
#include "filters/mod_Filtre.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Filtre {

void AppliquerFiltre() {
    QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerFiltre");
}

void AppliquerDetourNB() {
    QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerDetourNB");
}

void RafraichirApercuFiltre(bool SansCanal) {
    Q_UNUSED(SansCanal);
    QB_NOT_BUILT_NAMED("mod_Filtre::RafraichirApercuFiltre");
}

void DessinerApercuFiltre(bool flag1, bool flag2) {
    Q_UNUSED(flag1);
    Q_UNUSED(flag2);
    QB_NOT_BUILT_NAMED("mod_Filtre::DessinerApercuFiltre");
}

void DefinirCurseurFiltre() {
    QB_NOT_BUILT_NAMED("mod_Filtre::DefinirCurseurFiltre");
}

void LibererGammasFixes() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererGammasFixes");
}

void LibererImagesFiltre() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererImagesFiltre");
}

void LibererHistogramme() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererHistogramme");
}

void LibererEgaliseur() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererEgaliseur");
}

void LibererTablesFiltre() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererTablesFiltre");
}

void DemarrerProgression() {
    QB_NOT_BUILT_NAMED("mod_Filtre::DemarrerProgression");
}

} // namespace mod_Filtre
