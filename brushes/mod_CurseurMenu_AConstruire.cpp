// Services of this module that later work builds: each does nothing.
#include "brushes/mod_CurseurMenu.h"

#include "platform/not_built.h"

namespace mod_CurseurMenu {

void DessinerCurseurTaille() { QB_NOT_BUILT_NAMED("mod_CurseurMenu::DessinerCurseurTaille"); }
void DessinerCurseurAngle() { QB_NOT_BUILT_NAMED("mod_CurseurMenu::DessinerCurseurAngle"); }
void DessinerCurseurDurete() { QB_NOT_BUILT_NAMED("mod_CurseurMenu::DessinerCurseurDurete"); }

} // namespace mod_CurseurMenu
