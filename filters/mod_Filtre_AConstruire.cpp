// Services of this module that later work builds: each does nothing.
#include "filters/mod_Filtre.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Filtre {

void AppliquerDetourNB() {
    QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerDetourNB");
}

void DefinirCurseurFiltre() {
    QB_NOT_BUILT_NAMED("mod_Filtre::DefinirCurseurFiltre");
}

void AppliquerSeuil() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerSeuil"); }
void AppliquerErosion() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerErosion"); }
void AppliquerDilatation() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerDilatation"); }
void AppliquerAmincissement() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerAmincissement"); }
void AppliquerAmincissementInverse() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerAmincissementInverse"); }
void AppliquerInversion() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerInversion"); }
void AppliquerMosaique() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerMosaique"); }
void AppliquerRoche() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerRoche"); }
void AppliquerRelief() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerRelief"); }
void AppliquerReductionCouleurs() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerReductionCouleurs"); }
void AppliquerNiveaux() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerNiveaux"); }
void AppliquerFlouGaussien() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerFlouGaussien"); }
void AppliquerFlouGaussien99() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerFlouGaussien99"); }
void AppliquerAccentuer() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerAccentuer"); }
void AppliquerAPlat() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerAPlat"); }
void AppliquerPeinture() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerPeinture"); }
void AppliquerContour() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerContour"); }
void AppliquerVibrance() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerVibrance"); }
void AppliquerReductionBruit() { QB_NOT_BUILT_NAMED("mod_Filtre::AppliquerReductionBruit"); }

void LibererImagesFiltre() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererImagesFiltre");
}

void LibererHistogramme() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererHistogramme");
}

void LibererEgaliseur() {
    QB_NOT_BUILT_NAMED("mod_Filtre::LibererEgaliseur");
}

void DemarrerProgression() {
    QB_NOT_BUILT_NAMED("mod_Filtre::DemarrerProgression");
}

} // namespace mod_Filtre
