// Services of this module that later work builds: the preset list stays
// empty, as it is when the preset folder holds no file.
#include "filters/mod_Balance.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Balance {

void RemplirListeBalance() { QB_NOT_BUILT_NAMED("mod_Balance::RemplirListeBalance"); }

void AppliquerBalance(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT_NAMED("mod_Balance::AppliquerBalance");
}

void SupprimerBalance() { QB_NOT_BUILT_NAMED("mod_Balance::SupprimerBalance"); }

} // namespace mod_Balance
