// Combining, splitting and joining paths (not built yet).
#include "vector/mod_CombineUnionDisjoint.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_CombineUnionDisjoint {

void CombinerSelection() {
    QB_NOT_BUILT_NAMED("mod_CombineUnionDisjoint::CombinerSelection");
}

void SeparerChemins(bool ParFigure) {
    Q_UNUSED(ParFigure);
    QB_NOT_BUILT_NAMED("mod_CombineUnionDisjoint::SeparerChemins");
}

void JoindreChemins() {
    QB_NOT_BUILT_NAMED("mod_CombineUnionDisjoint::JoindreChemins");
}

} // namespace mod_CombineUnionDisjoint
