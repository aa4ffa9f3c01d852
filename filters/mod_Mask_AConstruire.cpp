// Services of this module that later work builds: each does nothing.
#include "filters/mod_Mask.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Mask {

// The marker takes the qualified name as a handwritten string, here and in the functions below, so
// renaming a function means changing its literal too.
void RecreerMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::RecreerMasque");
}

void AgrandirTextureMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::AgrandirTextureMasque");
}

void ReduireTextureMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::ReduireTextureMasque");
}

// Both values of avecTexture take the same path, and no picture is loaded.
void ChargerImageMasque(bool avecTexture) {
    Q_UNUSED(avecTexture);
    QB_NOT_BUILT_NAMED("mod_Mask::ChargerImageMasque");
}

void LibererMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::LibererMasque");
}

void ChargerDataMask() {
    QB_NOT_BUILT_NAMED("mod_Mask::ChargerDataMask");
}

void PreparerBrosseMotif() {
    QB_NOT_BUILT_NAMED("mod_Mask::PreparerBrosseMotif");
}

void FermerMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::FermerMasque");
}

void EditerMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::EditerMasque");
}

// Writes no mask data, so a caller cannot count on anything being stored after this returns.
void EnregistrerMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::EnregistrerMasque");
}

void ChargerImageCourante() {
    QB_NOT_BUILT_NAMED("mod_Mask::ChargerImageCourante");
}

void ReporterTravailSurMasque() {
    QB_NOT_BUILT_NAMED("mod_Mask::ReporterTravailSurMasque");
}

// depuisTravail is only marked unused, so the source it selects makes no difference here, and no
// busy flag is set or cleared.
void AppliquerMasqueCirculaire(bool depuisTravail) {
    Q_UNUSED(depuisTravail);
    QB_NOT_BUILT_NAMED("mod_Mask::AppliquerMasqueCirculaire");
}

void AppliquerMasque() { QB_NOT_BUILT_NAMED("mod_Mask::AppliquerMasque"); }

void RendreMasqueEnImage() {
    QB_NOT_BUILT_NAMED("mod_Mask::RendreMasqueEnImage");
}

// Touches no canvas state, so it needs neither the canvas lock nor a prepared view transform.
void DessinerPoigneesGradient() { QB_NOT_BUILT_NAMED("mod_Mask::DessinerPoigneesGradient"); }

} // namespace mod_Mask
