#include "brushes/brush_pane.h"

#include "platform/slider.h"
#include "ui/frm_Brush.h"

namespace brush_pane {

namespace {
double opacite = -1;
}

void DefinirOpacite(double position) {
    opacite = position;
    // Without the pane the value is written as its slider would write it.
    if (frm_Brush* volet = frm_Brush::Instance())
        volet->SliderOpacite->SetPosition(position);
    else
        frm_Brush::EcrireOpacite(position);
}

double OpaciteDemandee() { return opacite; }

} // namespace brush_pane
