// Overlays and quick redraws of the canvas that later work builds. Each does
// the least its callers need: nothing.
#include "canvas/mod_Tracer.h"

#include "platform/not_built.h"

namespace mod_Tracer {

void RedessinerImage() { QB_NOT_BUILT(); }
void RedessinerApercuImage() { QB_NOT_BUILT(); }
void RedessinerBezier() { QB_NOT_BUILT(); }
void RedessinerTexteEdite() { QB_NOT_BUILT(); }
void RedessinerTableauEdite() { QB_NOT_BUILT(); }
void DessinerPoigneesTNL() { QB_NOT_BUILT(); }
void DessinerGrillePage() { QB_NOT_BUILT(); }
void DessinerGuides() { QB_NOT_BUILT(); }
void DessinerInfoPagination() { QB_NOT_BUILT(); }
void DessinerRectangleElastique() { QB_NOT_BUILT(); }
void DessinerPoigneesNoeuds() { QB_NOT_BUILT(); }
void DessinerMarqueursConstruction() { QB_NOT_BUILT(); }
void DessinerPoigneesFlot() { QB_NOT_BUILT(); }
void DessinerPoigneeCadre() { QB_NOT_BUILT(); }
void DessinerPoigneesDegrade() { QB_NOT_BUILT(); }
void DessinerPoigneesTransparence() { QB_NOT_BUILT(); }
void DessinerEditionTexte() { QB_NOT_BUILT(); }
void DessinerEditionCellule() { QB_NOT_BUILT(); }
void DessinerSelectionTexte() { QB_NOT_BUILT(); }
void DessinerSelectionCellules() { QB_NOT_BUILT(); }
void ConstruireCacheEdition() { QB_NOT_BUILT(); }

} // namespace mod_Tracer
