#include "ui/frm_Controles.h"

#include "platform/not_built.h"

void frm_Controles::RelancerTimerTextScale() { QB_NOT_BUILT(); }
