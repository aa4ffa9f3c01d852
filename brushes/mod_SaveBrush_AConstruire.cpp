// Services of this module that later work builds: each does nothing.
#include "brushes/mod_SaveBrush.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_SaveBrush {

void ChargerPinceauSauve(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT_NAMED("mod_SaveBrush::ChargerPinceauSauve");
}

void SupprimerPinceauSauve() {
    QB_NOT_BUILT_NAMED("mod_SaveBrush::SupprimerPinceauSauve");
}

} // namespace mod_SaveBrush
