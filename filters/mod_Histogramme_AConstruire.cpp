// Services of this module that later work builds: the histogram draws nothing.
#include "filters/mod_Histogramme.h"

#include "platform/not_built.h"

namespace mod_Histogramme {

void DessinerHistogramme() { QB_NOT_BUILT_NAMED("mod_Histogramme::DessinerHistogramme"); }

} // namespace mod_Histogramme
