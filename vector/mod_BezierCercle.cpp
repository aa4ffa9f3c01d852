#include "vector/mod_BezierCercle.h"

#include "document/state_editing.h"
#include "platform/not_built.h"

namespace mod_BezierCercle {

void AimanterAngleCurseur(float& x, float& y) {
    mod_Declaration::SourisX = x;
    mod_Declaration::SourisY = y;
    QB_NOT_BUILT();
}

void DessinerPoigneesArc() { QB_NOT_BUILT_NAMED("mod_BezierCercle::DessinerPoigneesArc"); }
void TerminerConstructionArc() { QB_NOT_BUILT(); }
void PlacerArc(float&, float&) { QB_NOT_BUILT_NAMED("mod_BezierCercle::PlacerArc"); }
void DeplacerArc(float&, float&) { QB_NOT_BUILT_NAMED("mod_BezierCercle::DeplacerArc"); }
void RelacherArc(float&, float&) { QB_NOT_BUILT_NAMED("mod_BezierCercle::RelacherArc"); }

} // namespace mod_BezierCercle
