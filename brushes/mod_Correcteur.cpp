#include "brushes/mod_Correcteur.h"

#include "platform/not_built.h"

namespace mod_Correcteur {

void DebuterRotation() { QB_NOT_BUILT(); }
void TerminerRotation() { QB_NOT_BUILT(); }
void DessinerApercuCorrecteur() { QB_NOT_BUILT(); }
void AppliquerCorrecteur() { QB_NOT_BUILT_NAMED("mod_Correcteur::AppliquerCorrecteur"); }

} // namespace mod_Correcteur
