// Members of the layers pane that later work builds: each reports that it is not built.
#include "ui/frm_Vignette.h"

#include "platform/not_built.h"

void frm_Vignette::Courbe2DataMouse() { QB_NOT_BUILT_NAMED("frm_Vignette::Courbe2DataMouse"); }
