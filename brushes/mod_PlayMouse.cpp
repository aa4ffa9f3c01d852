#include "brushes/mod_PlayMouse.h"

#include "platform/not_built.h"

namespace mod_PlayMouse {

void RejouerTraceSouris() {
    QB_NOT_BUILT_NAMED("mod_PlayMouse::RejouerTraceSouris");
}

} // namespace mod_PlayMouse
