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
void DessinerPoigneeCadre() { QB_NOT_BUILT(); }
void DessinerEditionTexte() { QB_NOT_BUILT(); }
void DessinerEditionCellule() { QB_NOT_BUILT(); }
void DessinerSelectionTexte() { QB_NOT_BUILT(); }
void DessinerSelectionCellules() { QB_NOT_BUILT(); }

void RedessinerAttenuation() { QB_NOT_BUILT_NAMED("mod_Tracer::RedessinerAttenuation"); }

} // namespace mod_Tracer
