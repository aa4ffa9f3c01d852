#include "brushes/brush_pane.h"

#include "platform/not_built.h"

namespace brush_pane {

namespace {
double opacite = -1;
}

void DefinirOpacite(double position) {
    opacite = position;
    QB_NOT_BUILT_NAMED("frm_Brush::SliderOpacite");
}

double OpaciteDemandee() { return opacite; }

} // namespace brush_pane
