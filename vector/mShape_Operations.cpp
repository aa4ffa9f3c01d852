#include "vector/mShape_Operations.h"

#include "platform/not_built.h"

namespace mShape {

void CouperShape() { QB_NOT_BUILT_NAMED("mShape::CouperShape"); }
void CopierShape() { QB_NOT_BUILT_NAMED("mShape::CopierShape"); }
void CollerShape() { QB_NOT_BUILT_NAMED("mShape::CollerShape"); }
void SupprimerShape() { QB_NOT_BUILT_NAMED("mShape::SupprimerShape"); }
void SupprimerShapeAll() { QB_NOT_BUILT_NAMED("mShape::SupprimerShapeAll"); }
void RenommerShape() { QB_NOT_BUILT_NAMED("mShape::RenommerShape"); }
void EditerShape() { QB_NOT_BUILT_NAMED("mShape::EditerShape"); }
void EditerSVG() { QB_NOT_BUILT_NAMED("mShape::EditerSVG"); }
void EditerMotifPV() { QB_NOT_BUILT_NAMED("mShape::EditerMotifPV"); }
void InsererShape() { QB_NOT_BUILT_NAMED("mShape::InsererShape"); }

} // namespace mShape
