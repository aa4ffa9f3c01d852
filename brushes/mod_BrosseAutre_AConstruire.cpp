// Services of this module that later work builds: each does nothing.
#include "brushes/mod_BrosseAutre.h"

#include "platform/not_built.h"

namespace mod_BrosseAutre {

void RemplirRegionMotif() { QB_NOT_BUILT_NAMED("mod_BrosseAutre::RemplirRegionMotif"); }
void TracerPeintureOpaque() { QB_NOT_BUILT_NAMED("mod_BrosseAutre::TracerPeintureOpaque"); }
void TracerPeinture() { QB_NOT_BUILT_NAMED("mod_BrosseAutre::TracerPeinture"); }
void TracerPeigne() { QB_NOT_BUILT_NAMED("mod_BrosseAutre::TracerPeigne"); }
void TracerMelange() { QB_NOT_BUILT_NAMED("mod_BrosseAutre::TracerMelange"); }
void AppliquerAqua() { QB_NOT_BUILT_NAMED("mod_BrosseAutre::AppliquerAqua"); }

} // namespace mod_BrosseAutre
