// Services of this module that later work builds: each does nothing.
#include "filters/mask/mod_Mask.h"

#include "platform/not_built.h"

#include <QString>
#include <QtGlobal>

namespace mod_Mask {

void ChargerImageCourante() {
    QB_NOT_BUILT_NAMED("mod_Mask::ChargerImageCourante");
}

} // namespace mod_Mask
