// Services of this module that later work builds: each does nothing.
#include "ui/mod_Vignette.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Vignette {

void RenommerCalque() {
    QB_NOT_BUILT_NAMED("mod_Vignette::RenommerCalque");
}

void VerrouillerCalques() {
    QB_NOT_BUILT_NAMED("mod_Vignette::VerrouillerCalques");
}

void DeverrouillerCalques() {
    QB_NOT_BUILT_NAMED("mod_Vignette::DeverrouillerCalques");
}

void ChangerOrdreCalque(int16_t direction) {
    Q_UNUSED(direction);
    QB_NOT_BUILT_NAMED("mod_Vignette::ChangerOrdreCalque");
}

} // namespace mod_Vignette
