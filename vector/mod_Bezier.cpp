#include "vector/mod_Bezier.h"

#include "platform/not_built.h"

namespace mod_Bezier {

void SupprimerDernierNoeud() { QB_NOT_BUILT(); }

void ExecuterCommandeBezier(int32_t KeyCode) {
    (void)KeyCode;
    QB_NOT_BUILT_NAMED("mod_Bezier::ExecuterCommandeBezier");
}

} // namespace mod_Bezier
