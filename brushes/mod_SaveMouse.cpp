#include "brushes/mod_SaveMouse.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_SaveMouse {

void ActiverEnregistrementSouris() {
    QB_NOT_BUILT_NAMED("mod_SaveMouse::ActiverEnregistrementSouris");
}

void TerminerEnregistrementSouris() {
    QB_NOT_BUILT_NAMED("mod_SaveMouse::TerminerEnregistrementSouris");
}

} // namespace mod_SaveMouse
