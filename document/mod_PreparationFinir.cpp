#include "document/mod_PreparationFinir.h"

#include "platform/not_built.h"

namespace mod_PreparationFinir {

// No stroke layer is made yet, so there is nothing to free.
void LibererBitmapTravail() { QB_NOT_BUILT(); }

// The ribbon's mode list is not built yet.
void RemplirListeMode() { QB_NOT_BUILT(); }

void EnregistrerImageObjet() { QB_NOT_BUILT(); }

void ActualiserListeMode() { QB_NOT_BUILT(); }
void SauverImageCourante() { QB_NOT_BUILT(); }
void CreerImagesReduites() { QB_NOT_BUILT(); }
void CopierPixels(bool reduit) {
    (void)reduit;
    QB_NOT_BUILT();
}
void CreerImageBlanche() { QB_NOT_BUILT(); }
void CreerBitmapTravail() { QB_NOT_BUILT(); }
void ReinitialiserNoirBlanc() { QB_NOT_BUILT(); }
void ChargerImageImagerie() { QB_NOT_BUILT(); }
void LibererSiPasFiltre() { QB_NOT_BUILT(); }
void PreparerRetouche() { QB_NOT_BUILT(); }
void FinirEffet(bool Flag, bool SansQuestion) {
    (void)Flag;
    (void)SansQuestion;
    QB_NOT_BUILT();
}
void QuitterModeTexte() { QB_NOT_BUILT(); }
void LibererCacheTexte() { QB_NOT_BUILT(); }
void LibererApercuRemplissage() { QB_NOT_BUILT(); }
void LibererApercuTransparence() { QB_NOT_BUILT(); }

} // namespace mod_PreparationFinir
