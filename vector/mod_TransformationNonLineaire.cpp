#include "vector/mod_TransformationNonLineaire.h"

#include "document/ObjetDessin.h"
#include "platform/not_built.h"

namespace mod_TransformationNonLineaire {

void DebuterTNL() { QB_NOT_BUILT(); }
void QuitterTNL() { QB_NOT_BUILT(); }

void ActualiserTNL() { QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::ActualiserTNL"); }
void TerminerTNL() { QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::TerminerTNL"); }
void ReinitialiserTNL() { QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::ReinitialiserTNL"); }
void IsInBezierRegionsMoveTNL(float, float) {
    QB_NOT_BUILT_NAMED("mod_TransformationNonLineaire::IsInBezierRegionsMoveTNL");
}

void LibererRegionsNoeuds(ObjetDessin& objet) {
    for (NoeudChemin& noeud : objet.Noeuds) {
        noeud.RegionsPoignees = {};
        noeud.CheminSegment.reset();
    }
}

} // namespace mod_TransformationNonLineaire
