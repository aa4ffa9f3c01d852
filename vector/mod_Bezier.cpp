// The Bezier pen (not built yet).
#include "vector/mod_Bezier.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Bezier {

void ExecuterCommandeBezier(int32_t KeyCode) {
    Q_UNUSED(KeyCode);
    QB_NOT_BUILT_NAMED("mod_Bezier::ExecuterCommandeBezier");
}

} // namespace mod_Bezier
