// Overlays and quick redraws of the canvas that later work builds. Each does
// the least its callers need: nothing.
#include "canvas/mod_Tracer.h"

#include "platform/not_built.h"

namespace mod_Tracer {

void DessinerEditionCellule() { QB_NOT_BUILT(); }

} // namespace mod_Tracer
