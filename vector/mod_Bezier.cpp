#include "vector/mod_Bezier.h"

#include "document/state_editing.h"
#include "platform/not_built.h"

namespace mod_Bezier {

void SupprimerDernierNoeud() { QB_NOT_BUILT(); }
void AjusterPositionCurseur(float& x, float& y) {
    mod_Declaration::SourisX = x;
    mod_Declaration::SourisY = y;
    QB_NOT_BUILT();
}

void AimanterAngleCurseur(float& x, float& y) {
    mod_Declaration::SourisX = x;
    mod_Declaration::SourisY = y;
    QB_NOT_BUILT();
}

void DessinerConstruction() { QB_NOT_BUILT_NAMED("mod_Bezier::DessinerConstruction"); }
void TerminerConstruction() { QB_NOT_BUILT(); }

void ExecuterCommandeBezier(int32_t KeyCode) {
    (void)KeyCode;
    QB_NOT_BUILT_NAMED("mod_Bezier::ExecuterCommandeBezier");
}

} // namespace mod_Bezier
