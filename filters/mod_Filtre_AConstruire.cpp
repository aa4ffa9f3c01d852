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

void AppliquerFlouGaussien() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerFlouGaussien"); }
void AppliquerFlouGaussien99() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerFlouGaussien99"); }
void AppliquerAccentuer() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerAccentuer"); }
void AppliquerDepoussierage() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerDepoussierage"); }
void AppliquerAPlat() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerAPlat"); }
void AppliquerPeinture() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerPeinture"); }
void AppliquerContour() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerContour"); }
void AppliquerBalanceCouleurs() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerBalanceCouleurs"); }
void AppliquerVibrance() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerVibrance"); }
void AppliquerGammaLab() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerGammaLab"); }
void AppliquerReductionBruit() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerReductionBruit"); }
void AppliquerNettete() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerNettete"); }
void AppliquerPasseHaut() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerPasseHaut"); }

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
